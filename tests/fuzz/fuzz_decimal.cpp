// The saved-number reader: any text is either refused or read back to the same digits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/BigInt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto value = rb::ParseDecimal(text);
    if (value.has_value() != rb::IsDecimalText(text)) std::abort();
    if (!value) return 0;
    // The standard form drops leading zeros and "-0"; read again it is the same number.
    const std::string standard = rb::ToDecimalText(*value);
    const auto again = rb::ParseDecimal(standard);
    if (!again || *again != *value || rb::ToDecimalText(*again) != standard) std::abort();
    const int32_t small = rb::ToInt32(*value);
    if (*value >= INT32_MIN && *value <= INT32_MAX && rb::BigInt(small) != *value) std::abort();
    return 0;
}
