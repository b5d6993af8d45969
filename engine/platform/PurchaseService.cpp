/*
 * Owns the process's one purchase service, which Install must set before Current may be called;
 * HasCurrent tells whether it is there.
 */
#include "engine/platform/PurchaseService.h"

#include <cassert>
#include <stdexcept>

namespace eng {

namespace {
std::unique_ptr<PurchaseService>& Installed() {
    static std::unique_ptr<PurchaseService> service;
    return service;
}
}  // namespace

const char* PurchaseResultName(PurchaseResult result) {
    switch (result) {
        case PurchaseResult::Completed:
            return "Completed";
        case PurchaseResult::Cancelled:
            return "Cancelled";
        case PurchaseResult::Failed:
            // Shares the last return with any value outside the enum.
            break;
    }
    return "Failed";
}

PurchaseService& PurchaseService::Current() {
    auto& service = Installed();
    assert(service && "PLATFORM: no purchase service installed");
    // Reached where NDEBUG removes the assert, so the caller gets an exception instead of a null
    // dereference.
    if (!service) throw std::logic_error("PLATFORM: no purchase service installed");
    return *service;
}

bool PurchaseService::HasCurrent() {
    return Installed() != nullptr;
}

PurchaseService& PurchaseService::Install(std::unique_ptr<PurchaseService> service) {
    assert(service);
    // Destroys the service installed before, so references to it end here.
    Installed() = std::move(service);
    return *Installed();
}

void PurchaseService::Uninstall() {
    Installed().reset();
}

}  // namespace eng
