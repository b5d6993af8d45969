#pragma once
// ActionList: an ordered list of parameterless actions invoked together (a button's onClick).
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

class ActionList {
public:
    using Action = std::function<void()>;

    void AddListener(Action a) { Writable().push_back(std::move(a)); }  ///< runs after earlier ones
    void RemoveAllListeners() {
        if (actions_) Writable().clear();
    }
    size_t size() const { return actions_ ? actions_->size() : 0; }
    bool empty() const { return size() == 0; }
    /// Runs every action in order. The list as it stood is walked, so an action may add or clear
    /// listeners, or destroy the list's owner; a click copies nothing.
    void Invoke() const {
        const std::shared_ptr<const std::vector<Action>> walked = actions_;  // no copy of it
        if (!walked) return;
        for (const Action& a : *walked)
            if (a) a();
    }

private:
    // Shared with an Invoke that is walking it; a change while it is walked goes to a copy.
    std::shared_ptr<std::vector<Action>> actions_;

    std::vector<Action>& Writable() {
        if (!actions_ || actions_.use_count() > 1)
            actions_ =
                std::make_shared<std::vector<Action>>(actions_ ? *actions_ : std::vector<Action>());
        return *actions_;
    }
};

}  // namespace eng
