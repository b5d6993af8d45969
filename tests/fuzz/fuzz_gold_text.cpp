// The gold display: any saved number, however long or negative, gives a short text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/BigInt.h"
#include "economy/GoldManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto value =
        rb::ParseDecimal(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!value) return 0;
    const std::string text = rb::GoldManager::GetGoldText(*value);
    if (text.empty()) std::abort();
    if (*value >= 0 && *value < 1000 && text != rb::ToDecimalText(*value)) std::abort();
    // A positive amount always fits a counter: two decimals and a unit, never a column of digits.
    if (*value >= 0 && text.size() > 24) std::abort();
    const int groups = rb::GoldManager::GetNumCount(*value);
    if (groups < 1) std::abort();
    return 0;
}
