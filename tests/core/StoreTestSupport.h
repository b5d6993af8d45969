#pragma once
// The save-store fixture under its former name, for test files that still include it.
#include "StoreFixture.h"
