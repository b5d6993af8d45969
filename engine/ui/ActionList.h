#pragma once
// ActionList: an ordered list of parameterless actions invoked together (a button's onClick).
#include <functional>
#include <utility>
#include <vector>

namespace eng {

class ActionList {
public:
    using Action = std::function<void()>;

    void AddListener(Action a) { actions_.push_back(std::move(a)); }  ///< runs after earlier ones
    void RemoveAllListeners() { actions_.clear(); }
    size_t size() const { return actions_.size(); }
    bool empty() const { return actions_.empty(); }
    /// Runs every action in order. A copy is walked, so an action may add or clear listeners.
    void Invoke() const {
        std::vector<Action> copy = actions_;
        for (const Action& a : copy)
            if (a) a();
    }

private:
    std::vector<Action> actions_;
};

}  // namespace eng
