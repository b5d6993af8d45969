#pragma once
// The save store's values read and written by key where a scene may have no store (a test scene,
// a tool): reading gives 0, writing is skipped. Every game file reads and saves its counters
// through these instead of checking WriteJson::instance itself.
#include <cstdint>
#include <string_view>

#include "core/BigInt.h"

namespace rb::Saved {

/// The saved value of `key`; 0 without a store.
BigInt Big(std::string_view key);
/// The saved value of `key` as a 32-bit number (saturating); 0 without a store.
int32_t Int(std::string_view key);
/// Saves `value` under `key` at once; without a store it is logged and skipped.
void Set(std::string_view key, const BigInt& value);

}  // namespace rb::Saved
