#pragma once
// Test helper: a dictionary's value as an optional, so a missing key fails the check instead of
// dereferencing null.
#include <optional>
#include <string>

#include "core/BigInt.h"
#include "core/OrderedDictionary.h"

namespace rb::test {

inline std::optional<BigInt> At(const OrderedDictionary<std::string, BigInt>& dict,
                                const std::string& key) {
    const BigInt* value = dict.Find(key);
    return value ? std::optional<BigInt>(*value) : std::nullopt;
}

}  // namespace rb::test
