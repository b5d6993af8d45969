#pragma once
// Checked handles: a reference to an object or component that can die. `Get()` is null once the
// target was destroyed, so a routine or a manager never follows a dangling pointer.
#include <memory>

namespace eng {

/// Liveness token held by every GameObject and Component; handles observe it.
using AliveToken = std::shared_ptr<const char>;

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target, const AliveToken& token) : target_(target), token_(token) {}
    /// The target, or null once it was destroyed.
    T* Get() const { return token_.expired() ? nullptr : target_; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }

private:
    T* target_ = nullptr;
    std::weak_ptr<const char> token_;
};

}  // namespace eng
