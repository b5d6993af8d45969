#pragma once
// Controlled random draws for a test: while one lives, a draw of eng::Random::Range(a, b) over a
// range given an answer returns that answer; every other draw comes from the seeded generator.
// Every range asked for is recorded, so a test also sees which draws the code made.
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace rb::test {

class ControlledDraws {
public:
    ControlledDraws() {
        eng::Random::ControlIntDraws([this](int a, int b) -> std::optional<int> {
            asked_.emplace_back(a, b);
            const auto it = answers_.find({a, b});
            if (it == answers_.end()) return std::nullopt;
            return it->second;
        });
    }
    ~ControlledDraws() { eng::Random::ControlIntDraws({}); }
    ControlledDraws(const ControlledDraws&) = delete;
    ControlledDraws& operator=(const ControlledDraws&) = delete;

    /// Every draw of Range(a, b) from now on gives `value`.
    void Answer(int a, int b, int value) { answers_[{a, b}] = value; }
    /// Draws of Range(a, b) come from the generator again.
    void Forget(int a, int b) { answers_.erase({a, b}); }
    /// How many draws of Range(a, b) were made since the last Clear().
    int Count(int a, int b) const {
        int n = 0;
        for (const auto& r : asked_) n += r == std::pair{a, b};
        return n;
    }
    /// Every range drawn from, in order, since the last Clear().
    const std::vector<std::pair<int, int>>& asked() const { return asked_; }
    void Clear() { asked_.clear(); }

private:
    std::map<std::pair<int, int>, int> answers_;
    std::vector<std::pair<int, int>> asked_;
};

}  // namespace rb::test
