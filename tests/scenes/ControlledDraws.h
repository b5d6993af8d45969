#pragma once
// Controlled random draws for a test: while one lives, a draw of eng::Random::Range(a, b) over a
// range given answers returns the next queued answer, else the standing one; every other draw
// comes from the seeded generator. Every range asked for is recorded, so a test also sees which
// draws the code made.
#include <deque>
#include <initializer_list>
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
            if (auto q = queued_.find({a, b}); q != queued_.end() && !q->second.empty()) {
                const int next = q->second.front();
                q->second.pop_front();
                return next;
            }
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
    /// The next draws of Range(a, b) give `values` in order, before any standing answer.
    void Queue(int a, int b, std::initializer_list<int> values) {
        queued_[{a, b}].insert(queued_[{a, b}].end(), values);
    }
    /// Draws of Range(a, b) come from the generator again.
    void Forget(int a, int b) {
        answers_.erase({a, b});
        queued_.erase({a, b});
    }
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
    std::map<std::pair<int, int>, std::deque<int>> queued_;
    std::vector<std::pair<int, int>> asked_;
};

}  // namespace rb::test
