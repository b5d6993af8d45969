#pragma once
// Serialization: the snapshot record of a dictionary, written as a JSON object with exactly two
// members in this order: "keys" (array) and "values" (array; element i is the value of key i).
// `target` is the dictionary itself and is not written.
//
//   writing: keys and values are taken from `target` in its own (insertion) order;
//   reading: `target` gets the first min(len(keys), len(values)) pairs, surplus elements are
//            ignored, and a key that occurs twice makes the read fail.
//
// Big numbers are written as decimal text ("values": ["120", "-5"]); reading also accepts JSON
// integers. Anything else in "values" (fractions, booleans, other texts) fails the read.
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/BigInt.h"
#include "core/OrderedDictionary.h"

namespace nlohmann {
template <>
struct adl_serializer<rb::BigInt> {
    template <class Json>
    static void to_json(Json& j, const rb::BigInt& v) {
        j = rb::ToDecimalText(v);
    }
    template <class Json>
    static void from_json(const Json& j, rb::BigInt& v) {
        if (j.is_string()) {
            auto parsed = rb::ParseDecimal(j.template get_ref<const std::string&>());
            if (!parsed) throw std::invalid_argument("text \"" + j.template get<std::string>() + "\" is not an integer");
            v = *parsed;
        } else if (j.is_number_unsigned()) {
            v = rb::ParseDecimal(std::to_string(j.template get<uint64_t>())).value();
        } else if (j.is_number_integer()) {
            v = rb::FromInt64(j.template get<int64_t>());
        } else {
            throw std::invalid_argument(std::string(j.type_name()) + " " + j.dump() + " is not an integer");
        }
    }
};
}  // namespace nlohmann

namespace rb {

template <class TKey, class TValue>
class Serialization {
public:
    using Dictionary = OrderedDictionary<TKey, TValue>;

    // --- written fields ---
    std::vector<TKey> keys;      ///< the dictionary's keys, in its order
    std::vector<TValue> values;  ///< values[i] belongs to keys[i]
    // --- not written ---
    Dictionary target;

    Serialization() = default;
    explicit Serialization(Dictionary dictionary) : target(std::move(dictionary)) {}

    /// The dictionary this record wraps (after a read: the pairs that were read).
    Dictionary& ToDictionary() { return target; }

    // --- writing ---
    /// Fills `keys` and `values` from `target`, position by position.
    void TakeFromTarget() {
        keys.clear();
        values.clear();
        keys.reserve(target.size());
        values.reserve(target.size());
        for (const auto& [k, v] : target) {
            keys.push_back(k);
            values.push_back(v);
        }
    }
    /// The snapshot document text (takes `keys` and `values` from `target` first).
    std::string ToJson() {
        TakeFromTarget();
        nlohmann::ordered_json doc = nlohmann::ordered_json::object();
        doc["keys"] = keys;
        doc["values"] = values;
        return doc.dump();
    }

    // --- reading ---
    /// Rebuilds `target` from `keys` and `values`; false (with the reason) for a key twice.
    bool BuildTarget(std::string* error) {
        const size_t n = std::min(keys.size(), values.size());
        target = Dictionary();
        target.Reserve(n);
        for (size_t i = 0; i < n; ++i) {
            if (!target.Add(keys[i], values[i])) {
                if (error) *error = "a key occurs twice: " + nlohmann::json(keys[i]).dump();
                return false;
            }
        }
        return true;
    }
    /// Reads a snapshot document; empty (with the reason in `error`) when the text is not valid
    /// JSON, not an object with "keys" and "values" arrays, holds a key twice, or holds an
    /// element of the wrong kind.
    static std::optional<Serialization> FromJson(std::string_view text, std::string* error) {
        auto fail = [&](std::string why) -> std::optional<Serialization> {
            if (error) *error = std::move(why);
            return std::nullopt;
        };
        nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
        if (doc.is_discarded()) return fail("not a JSON document");
        if (!doc.is_object()) return fail("not a JSON object");
        auto keysIt = doc.find("keys");
        auto valuesIt = doc.find("values");
        if (keysIt == doc.end() || !keysIt->is_array()) return fail("member \"keys\" is missing or not an array");
        if (valuesIt == doc.end() || !valuesIt->is_array())
            return fail("member \"values\" is missing or not an array");

        // Only the pairs are read: surplus elements of the longer array are ignored unread.
        const size_t n = std::min(keysIt->size(), valuesIt->size());
        Serialization record;
        record.keys.reserve(n);
        record.values.reserve(n);
        size_t i = 0;
        try {
            for (i = 0; i < n; ++i) record.keys.push_back((*keysIt)[i].template get<TKey>());
        } catch (const std::exception& e) {
            return fail("key " + std::to_string(i) + " is not valid: " + e.what());
        }
        try {
            for (i = 0; i < n; ++i) record.values.push_back((*valuesIt)[i].template get<TValue>());
        } catch (const std::exception& e) {
            return fail("value " + std::to_string(i) + " is not valid: " + e.what());
        }
        std::string why;
        if (!record.BuildTarget(&why)) return fail(why);
        return record;
    }
};

}  // namespace rb
