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
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/BigInt.h"
#include "core/OrderedDictionary.h"

namespace rb::detail {

/// Arrays and objects inside each other; a snapshot needs two.
constexpr size_t kMaxSnapshotDepth = 32;

/// `text` cut to a short quote for an error message.
inline std::string ShortQuote(std::string_view text) {
    constexpr size_t kMax = 40;
    if (text.size() <= kMax) return "\"" + std::string(text) + "\"";
    return "\"" + std::string(text.substr(0, kMax)) + "...\" (" + std::to_string(text.size()) +
           " characters)";
}

/// A JSON value named for an error message without writing it out (it may be nested deeply).
template <class Json>
std::string Describe(const Json& j) {
    if (j.is_array()) return "an array of " + std::to_string(j.size()) + " elements";
    if (j.is_object()) return "an object";
    return std::string(j.type_name()) + " " + ShortQuote(j.dump());
}

}  // namespace rb::detail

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
            if (!parsed)
                throw std::invalid_argument(
                    "text " + rb::detail::ShortQuote(j.template get_ref<const std::string&>()) +
                    " is not an integer");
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
            throw std::invalid_argument(rb::detail::Describe(j) + " is not an integer");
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

    /// `longIntegers`: the digits of integer literals too long for the parser, by their position
    /// among the document's numbers (see ShortenLongIntegers).
    ExactIntegerDom(json& root, std::vector<std::pair<size_t, std::string>> longIntegers)
        : root_(root), long_(std::move(longIntegers)) {}

    /// The parser's message when the text was not JSON (cut short), or why it was refused.
    const std::string& error() const { return error_; }

    /// Replaces each integer literal of more than kLongDigits digits (outside strings) by "0" and
    /// returns the text with the literals' digits by their position among the numbers. The
    /// parser reads such a literal as a double, which overflows past 308 digits.
    static std::string ShortenLongIntegers(std::string_view text,
                                           std::vector<std::pair<size_t, std::string>>& found) {
        constexpr size_t kLongDigits = 40;
        std::string out;
        out.reserve(text.size());
        size_t numbers = 0;
        for (size_t i = 0; i < text.size();) {
            const char c = text[i];
            if (c == '"') {  // copy the string through, escapes included
                size_t j = i + 1;
                while (j < text.size() && text[j] != '"') j += text[j] == '\\' ? 2 : 1;
                j = std::min(j + 1, text.size());
                out.append(text.substr(i, j - i));
                i = j;
                continue;
            }
            if (c == '-' || (c >= '0' && c <= '9')) {
                size_t j = i + 1;
                while (j < text.size() &&
                       std::string_view("0123456789+-.eE").find(text[j]) != std::string_view::npos)
                    ++j;
                const std::string_view token = text.substr(i, j - i);
                const std::string_view digits = token.substr(token[0] == '-' ? 1 : 0);
                const bool plain = !digits.empty() && digits[0] != '0' &&
                                   digits.find_first_not_of("0123456789") == std::string_view::npos;
                if (plain && digits.size() > kLongDigits) {
                    found.emplace_back(numbers, std::string(token));
                    out += '0';
                } else {
                    out.append(token);
                }
                ++numbers;
                i = j;
                continue;
            }
            out += c;
            ++i;
        }
        return out;
    }

    // --- SAX events ---
    bool null() { return Put(nullptr); }
    bool boolean(bool v) { return Put(v); }
    bool number_integer(json::number_integer_t v) { return Number(v); }
    bool number_unsigned(json::number_unsigned_t v) { return Number(v); }
    bool number_float(json::number_float_t v, const json::string_t& text) {
        if (IsDecimalText(text)) return Digits(text);
        return Number(v);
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
    bool parse_error(std::size_t position, const std::string& token, const Exception&) {
        error_ = "syntax error at byte " + std::to_string(position) + " near " + ShortQuote(token);
        return false;
    }

private:
    bool Digits(std::string_view text) {
        return Put(json::binary(std::vector<std::uint8_t>(text.begin(), text.end())));
    }
    // The next number of the document: a long literal put back as its digits, or `v`.
    template <class T>
    bool Number(T v) {
        const size_t index = numbers_++;
        if (nextLong_ < long_.size() && long_[nextLong_].first == index)
            return Digits(long_[nextLong_++].second);
        return Put(v);
    }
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
        if (open_.size() >= kMaxSnapshotDepth) {
            error_ = "nested more than " + std::to_string(kMaxSnapshotDepth) + " levels deep";
            return false;
        }
        open_.push_back(Place(std::move(container)));
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    json& root_;
    std::vector<std::pair<size_t, std::string>> long_;
    size_t nextLong_ = 0;
    size_t numbers_ = 0;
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
        std::vector<std::pair<size_t, std::string>> longIntegers;
        const std::string shortened =
            detail::ExactIntegerDom::ShortenLongIntegers(text, longIntegers);
        detail::ExactIntegerDom dom(doc, std::move(longIntegers));
        if (!nlohmann::json::sax_parse(shortened, &dom))
            return fail("not a JSON document: " + dom.error());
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
        std::string why;
        if (!record.BuildTarget(&why)) return fail(why);
        return record;
    }
};

}  // namespace rb
