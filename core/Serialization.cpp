#include "core/Serialization.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>

namespace rb::detail {

std::string ShortQuote(std::string_view text) {
    constexpr size_t kMax = 40;
    // Built by appending: gcc 12 warns falsely about "x" + std::string&& (-Wrestrict).
    std::string quoted = "\"";
    if (text.size() <= kMax) {
        quoted.append(text).append("\"");
    } else {
        quoted.append(text.substr(0, kMax)).append("...\" (");
        quoted.append(std::to_string(text.size())).append(" characters)");
    }
    return quoted;
}

namespace {

// A JSON value named for an error message without writing it out (it may be nested deeply).
std::string Describe(const nlohmann::json& j) {
    if (j.is_array()) return "an array of " + std::to_string(j.size()) + " elements";
    if (j.is_object()) return "an object";
    return std::string(j.type_name()) + " " + ShortQuote(j.dump());
}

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
        // Counted like every other number (an integer literal of 21 to 40 digits arrives here),
        // so that the positions of the long literals stay those the shortening gave.
        if (auto digits = NextLong()) return Digits(*digits);
        if (IsDecimalText(text)) return Digits(text);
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
    bool parse_error(std::size_t position, const std::string& token, const Exception&) {
        error_ = "syntax error at byte " + std::to_string(position) + " near " + ShortQuote(token);
        return false;
    }

private:
    bool Digits(std::string_view text) {
        return Put(json::binary(std::vector<std::uint8_t>(text.begin(), text.end())));
    }
    // Counts the document's next number: the digits of the long literal it stands for, if any.
    std::optional<std::string> NextLong() {
        const size_t index = numbers_++;
        if (nextLong_ < long_.size() && long_[nextLong_].first == index)
            return std::move(long_[nextLong_++].second);
        return std::nullopt;
    }
    // The next number of the document: a long literal put back as its digits, or `v`.
    template <class T>
    bool Number(T v) {
        if (auto digits = NextLong()) return Digits(*digits);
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

}  // namespace

BigInt BigIntFromJson(const nlohmann::json& j) {
    if (j.is_string()) {
        const auto& text = j.get_ref<const std::string&>();
        auto parsed = ParseDecimal(text);
        if (!parsed) throw std::invalid_argument("text " + ShortQuote(text) + " is not an integer");
        return *parsed;
    }
    if (j.is_binary()) {
        // An integer literal too long for 64 bits, kept as its digits (ExactIntegerDom).
        const auto& digits = j.get_binary();
        return ParseDecimal(std::string(digits.begin(), digits.end())).value();
    }
    if (j.is_number_unsigned()) return ParseDecimal(std::to_string(j.get<uint64_t>())).value();
    if (j.is_number_integer()) return FromInt64(j.get<int64_t>());
    throw std::invalid_argument(Describe(j) + " is not an integer");
}

bool ParseSnapshotDocument(std::string_view text, nlohmann::json& doc, std::string& error) {
    std::vector<std::pair<size_t, std::string>> longIntegers;
    const std::string shortened = ExactIntegerDom::ShortenLongIntegers(text, longIntegers);
    ExactIntegerDom dom(doc, std::move(longIntegers));
    if (nlohmann::json::sax_parse(shortened, &dom)) return true;
    error = "not a JSON document: " + dom.error();
    return false;
}

}  // namespace rb::detail
