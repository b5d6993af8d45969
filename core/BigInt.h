#pragma once
// Big numbers of the game: gold, hit points, damage, attack and every saved counter. An alias of
// GMP's mpz_class: exact, signed, and `/` truncates towards zero (mpz_tdiv_q).
//
// Saved values are decimal text ("1234", "-5"); counters that the game keeps as 32-bit integers
// are taken from a big number with ToInt32, which saturates instead of wrapping. The display of
// gold (two decimals and a unit) belongs to GoldManager.
#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rb {

using BigInt = mpz_class;

// --- decimal text ---
/// Standard decimal form: digits only, a leading '-' when negative, no grouping or leading zeros.
std::string ToDecimalText(const BigInt& value);
/// True for an optional '-' followed by one or more ASCII digits, nothing else (no '+', no spaces).
bool IsDecimalText(std::string_view text);
/// The value of a decimal text (see IsDecimalText); empty when the text is not one.
std::optional<BigInt> ParseDecimal(std::string_view text);

// --- conversions ---
/// The value clamped to the 32-bit range [INT32_MIN, INT32_MAX].
int32_t ToInt32(const BigInt& value);
/// A 64-bit value as a big number (the clock's seconds, counters).
BigInt FromInt64(int64_t value);

}  // namespace rb
