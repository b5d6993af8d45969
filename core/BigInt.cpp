#include "core/BigInt.h"

#include <limits>

namespace rb {

std::string ToDecimalText(const BigInt& value) {
    return value.get_str(10);
}

bool IsDecimalText(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

std::optional<BigInt> ParseDecimal(std::string_view text) {
    if (!IsDecimalText(text)) return std::nullopt;
    // mpz_set_str needs a terminated string; the check above already refused every other form.
    BigInt value;
    value.set_str(std::string(text), 10);
    return value;
}

int32_t ToInt32(const BigInt& value) {
    static const BigInt kMax(std::numeric_limits<int32_t>::max());
    static const BigInt kMin(std::numeric_limits<int32_t>::min());
    if (value > kMax) return std::numeric_limits<int32_t>::max();
    if (value < kMin) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value.get_si());
}

BigInt FromInt64(int64_t value) {
    // mpz_class has no 64-bit constructor where long is 32 bits; go through text-free limbs.
    BigInt out;
    const bool negative = value < 0;
    uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    mpz_import(out.get_mpz_t(), 1, 1, sizeof(magnitude), 0, 0, &magnitude);
    if (negative) out = -out;
    return out;
}

}  // namespace rb
