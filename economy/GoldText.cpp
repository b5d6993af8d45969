// The big-number display of GoldManager and the infinite-mode reward: pure functions.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>

#include "economy/GoldManager.h"

namespace rb {

namespace {

constexpr std::array<const char*, 5> kUnits = {"", "K", "M", "B", "T"};
constexpr int kLastLetterCount = 31;  // groups of "ZZ"; beyond it "AAA+n"

// Decimal digits of a value of 1000 or more: the text tells them exactly and at once (a split by
// repeated division costs one division per group).
int GroupsOfDigits(size_t digits) {
    return static_cast<int>((digits + 2) / 3);
}

// Appends `whole` in decimal with a ',' between groups of three digits.
void AppendGrouped(std::string& out, long long whole) {
    const std::string digits = std::to_string(whole);
    const size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out.append(digits, 0, lead);
    for (size_t at = lead; at < digits.size(); at += 3) {
        out += ',';
        out.append(digits, at, 3);
    }
}

}  // namespace

// =============================================================================================
// GetGoldText

std::string GoldManager::GetGoldText(const BigInt& value) {
    if (value < 1000) return value.get_str(10);
    const std::string digits = value.get_str(10);
    const int count = GroupsOfDigits(digits.size());
    // The top group holds 1 to 3 digits; a = top x 1000 + next group.
    const size_t topLength = digits.size() - 3 * static_cast<size_t>(count - 1);
    const long a = std::strtol(digits.substr(0, topLength + 3).c_str(), nullptr, 10);
    const float f = static_cast<float>(a) / 1000.0f;
    return getRetstr(count, f);
}

// =============================================================================================
// GetNumCount

int GoldManager::GetNumCount(const BigInt& value) {
    if (value < 1000) return 1;
    if (value.fits_slong_p()) {
        int count = 0;
        for (long v = value.get_si(); v >= 1; v /= 1000) ++count;
        return count;
    }
    return GroupsOfDigits(value.get_str(10).size());
}

// =============================================================================================
// getRetstr

std::string GoldManager::getRetstr(int count, float f) {
    // The mantissa comes from a = f x 1000 (at most six digits, exact in single precision); its
    // two decimals round half up on the third (1.005 shows 1.01), which a binary float format
    // would not do.
    const bool negative = f < 0;
    const long long a = std::llround(std::fabs(static_cast<double>(f)) * 1000.0);
    const long long cents = (a + 5) / 10;
    std::string text = negative ? "-" : "";
    AppendGrouped(text, cents / 100);
    fmt::format_to(std::back_inserter(text), ".{:02}", cents % 100);

    if (count > kLastLetterCount) {
        fmt::format_to(std::back_inserter(text), " AAA+{}", count - kLastLetterCount);
        return text;
    }
    text += ' ';
    text += count >= 1 && count <= 5 ? std::string(kUnits[count - 1]) : GetUnitText(count - 1);
    return text;
}

// =============================================================================================
// GetUnitText

std::string GoldManager::GetUnitText(int index) {
    if (index < 5) return {};
    const char letter = static_cast<char>('A' + (index - 5) % 26);
    return std::string(2, letter);
}

// =============================================================================================
// InfiniteReward

BigInt GoldManager::InfiniteReward(int level) {
    level = std::clamp(level, 0, kMaxInfiniteLevel);
    const int q = level / 10;
    const int r = level % 10;
    // Single precision at every step, as the reward table was tuned with it (level 30 gives
    // 48,000,008, not 48,000,006).
    const double exact = std::pow(200.0, q);
    const float p = exact > std::numeric_limits<float>::max()
                        ? std::numeric_limits<float>::infinity()
                        : static_cast<float>(exact);
    const float square = static_cast<float>((r + 1) * (r + 1));
    float s = p + 1.0f;
    s = s * square;
    s = s * 6.0f;
    if (std::isfinite(s)) {
        BigInt out;
        mpz_set_d(out.get_mpz_t(), static_cast<double>(s));  // truncates
        return out;
    }
    // Beyond single precision (from about level 160 on) the exact value.
    BigInt power;
    mpz_ui_pow_ui(power.get_mpz_t(), 200, static_cast<unsigned long>(q));
    return (power + 1) * ((r + 1) * (r + 1)) * 6;
}

}  // namespace rb
