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
// integer literals of any length, read exactly (not through a double). Anything else in "values"
// (fractions, exponents, booleans, other texts) fails the read. A document nested deeper than
// kMaxSnapshotDepth is refused, and no error message quotes more than a few dozen characters of
// the input, however long it is.
#include <algorithm>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/BigInt.h"
#include "core/OrderedDictionary.h"

namespace rb::detail {

/// Arrays and objects inside each other; a snapshot needs two.
constexpr size_t kMaxSnapshotDepth = 32;

/// `text` cut to a short quote for an error message.
std::string ShortQuote(std::string_view text);

/// A snapshot's big number from its JSON value: decimal text, or an integer literal of any length
/// (kept exact by ParseSnapshotDocument). Throws std::invalid_argument for anything else.
BigInt BigIntFromJson(const nlohmann::json& j);

/// Parses `text` into `doc` as nlohmann's parser does, except that integer literals of any length
/// keep their exact digits; false (with a short reason in `error`) when the text is not JSON or is
/// nested deeper than kMaxSnapshotDepth.
bool ParseSnapshotDocument(std::string_view text, nlohmann::json& doc, std::string& error);

}  // namespace rb::detail

namespace nlohmann {
template <>
struct adl_serializer<rb::BigInt> {
    template <class Json>
    static void to_json(Json& j, const rb::BigInt& v) {
        j = rb::ToDecimalText(v);
    }
    static void from_json(const nlohmann::json& j, rb::BigInt& v) {
        v = rb::detail::BigIntFromJson(j);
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
    size_t documentKeys = 0;    ///< after a read: elements of the document's "keys"
    size_t documentValues = 0;  ///< after a read: elements of its "values" (only pairs are kept)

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
        // A key that is not UTF-8 (an entry edited by hand) is written with U+FFFD in place of
        // the bad bytes instead of failing the whole export.
        return doc.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }

    // --- reading ---
    /// Rebuilds `target` from `keys` and `values`; false (with the reason) for a key twice.
    bool BuildTarget(std::string* error) {
        const size_t n = std::min(keys.size(), values.size());
        target = Dictionary();
        target.Reserve(n);
        for (size_t i = 0; i < n; ++i) {
            if (!target.Add(keys[i], values[i])) {
                if (error)
                    *error =
                        "a key occurs twice: " + detail::ShortQuote(nlohmann::json(keys[i]).dump());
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
        nlohmann::json doc;
        std::string why;
        if (!detail::ParseSnapshotDocument(text, doc, why)) return fail(why);
        if (!doc.is_object()) return fail("not a JSON object");
        auto keysIt = doc.find("keys");
        auto valuesIt = doc.find("values");
        if (keysIt == doc.end() || !keysIt->is_array())
            return fail("member \"keys\" is missing or not an array");
        if (valuesIt == doc.end() || !valuesIt->is_array())
            return fail("member \"values\" is missing or not an array");

        // Only the pairs are read: surplus elements of the longer array are ignored unread.
        const size_t n = std::min(keysIt->size(), valuesIt->size());
        Serialization record;
        record.documentKeys = keysIt->size();
        record.documentValues = valuesIt->size();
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
        if (!record.BuildTarget(&why)) return fail(why);
        return record;
    }
};

}  // namespace rb
