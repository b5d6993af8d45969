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
// (fractions, exponents, booleans, other texts) fails the read.
#include <algorithm>
#include <cstdint>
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
        } else if (j.is_binary()) {
            // An integer literal too long for 64 bits, kept as its digits (ExactIntegerDom).
            const auto& digits = j.get_binary();
            v = rb::ParseDecimal(std::string(digits.begin(), digits.end())).value();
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

namespace detail {

// Builds the document as nlohmann's own parser does, except that an integer literal too long for
// 64 bits keeps its exact digits: it becomes a binary value holding them, which JSON text never
// produces otherwise. The plain parser would turn it into a rounded double.
class ExactIntegerDom {
public:
    using json = nlohmann::json;

    explicit ExactIntegerDom(json& root) : root_(root) {}

    /// The parser's message when the text was not JSON.
    const std::string& error() const { return error_; }

    // --- SAX events ---
    bool null() { return Put(nullptr); }
    bool boolean(bool v) { return Put(v); }
    bool number_integer(json::number_integer_t v) { return Put(v); }
    bool number_unsigned(json::number_unsigned_t v) { return Put(v); }
    bool number_float(json::number_float_t v, const json::string_t& text) {
        if (IsDecimalText(text))
            return Put(json::binary(std::vector<std::uint8_t>(text.begin(), text.end())));
        return Put(v);
    }
    bool string(json::string_t& v) { return Put(std::move(v)); }
    bool binary(json::binary_t& v) {
        return Put(json::binary(std::move(static_cast<json::binary_t::container_type&>(v))));
    }
    bool start_object(std::size_t) { return Open(json::object()); }
    bool key(json::string_t& k) {
        key_ = std::move(k);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(json::array()); }
    bool end_array() { return Close(); }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& e) {
        error_ = e.what();
        return false;
    }

private:
    // Puts `value` where the parser is: the root, the next array element, or the last key's member.
    json* Place(json&& value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        json& parent = *open_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        json& member = parent[key_];
        member = std::move(value);
        return &member;
    }
    bool Put(json&& value) {
        Place(std::move(value));
        return true;
    }
    // Only the innermost open container grows, so the pointers to the outer ones stay valid.
    bool Open(json&& container) {
        open_.push_back(Place(std::move(container)));
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    json& root_;
    std::vector<json*> open_;
    std::string key_;
    std::string error_;
};

}  // namespace detail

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
        nlohmann::json doc;
        detail::ExactIntegerDom dom(doc);
        if (!nlohmann::json::sax_parse(text, &dom))
            return fail("not a JSON document: " + dom.error());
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
