/*
 * Owns the process-wide advertising service in a function-local static: Install fills it,
 * Uninstall empties it, and Current and HasCurrent read it. The enum names come from plain
 * switches that hand back string literals, so callers never free them.
 */
#include "engine/platform/AdsService.h"

#include <cassert>
#include <stdexcept>

namespace eng {

namespace {
// Built on first use, so the order in which static objects are initialised does not matter.
std::unique_ptr<AdsService>& Installed() {
    static std::unique_ptr<AdsService> service;
    return service;
}
}  // namespace

const char* AdCompletionName(AdCompletion state) {
    switch (state) {
        case AdCompletion::Completed:
            return "Completed";
        case AdCompletion::Skipped:
            return "Skipped";
        case AdCompletion::Unknown:
            break;
    }
    // Sits outside the switch so that a value cast from outside the enum also gets text.
    return "Unknown";
}

const char* AdsErrorName(AdsError error) {
    switch (error) {
        case AdsError::Unknown:
            return "Unknown";
        case AdsError::NotInitialized:
            return "NotInitialized";
        case AdsError::InvalidArgument:
            return "InvalidArgument";
        case AdsError::NotSupported:
            return "NotSupported";
        case AdsError::NoFill:
            return "NoFill";
        case AdsError::NotReady:
            return "NotReady";
        case AdsError::AlreadyShowing:
            return "AlreadyShowing";
        case AdsError::Internal:
            return "Internal";
    }
    return "Unknown";
}

AdsService& AdsService::Current() {
    auto& service = Installed();
    assert(service && "ADS: no advertising service installed");
    // With NDEBUG defined the assert vanishes, and this throw is what prevents a null dereference.
    if (!service) throw std::logic_error("ADS: no advertising service installed");
    return *service;
}

bool AdsService::HasCurrent() {
    return Installed() != nullptr;
}

AdsService& AdsService::Install(std::unique_ptr<AdsService> service) {
    assert(service);
    // The assignment destroys the service installed before, so references obtained earlier from
    // Current() or Install() dangle.
    Installed() = std::move(service);
    return *Installed();
}

void AdsService::Uninstall() {
    Installed().reset();
}

}  // namespace eng
