#pragma once
// The error a preference write raises when the store refuses it (read-only file or folder, full
// disk, damaged file). The store is unchanged when it is thrown: nothing was half-written.
#include <stdexcept>
#include <string>

namespace eng {

class PrefsWriteError : public std::runtime_error {
public:
    /// `message` is the whole text shown to the player or logged; it names the key.
    PrefsWriteError(std::string key, const std::string& message)
        : std::runtime_error(message), key_(std::move(key)) {}

    /// The key whose write failed ("" for DeleteAll).
    const std::string& key() const { return key_; }

private:
    std::string key_;
};

}  // namespace eng
