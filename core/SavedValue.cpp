/*
 * Forwards keyed reads and writes to WriteJson::instance, tested anew on each call, so callers
 * keep working when the store appears or goes away between calls.
 */
#include "core/SavedValue.h"

#include <spdlog/spdlog.h>

#include "core/WriteJson.h"

namespace rb::Saved {

BigInt Big(std::string_view key) {
    return WriteJson::instance ? WriteJson::instance->GetBigInt(key) : BigInt(0);
}

int32_t Int(std::string_view key) {
    return ToInt32(Big(key));
}

void Set(std::string_view key, const BigInt& value) {
    if (WriteJson::instance)
        WriteJson::instance->SetBigInt(key, value);
    else
        spdlog::warn("SAVE: no save store; {} = {} is not saved", key, ToDecimalText(value));
}

}  // namespace rb::Saved
