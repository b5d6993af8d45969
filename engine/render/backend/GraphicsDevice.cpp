/*
 * Judges by names in the device folder alone, without opening a device; on Linux a folder that
 * cannot be opened counts as having none.
 */
#include "engine/render/backend/GraphicsDevice.h"

#include <string>
#include <system_error>

namespace eng {

bool HasGraphicsDevice(const std::filesystem::path& devices) {
#ifdef __linux__
    std::error_code ec;
    if (std::filesystem::exists(devices / "dri", ec)) return true;
    for (const auto& entry : std::filesystem::directory_iterator(devices, ec))
        if (entry.path().filename().string().starts_with("nvidia")) return true;
    return false;
#else
    (void)devices;
    return true;
#endif
}

}  // namespace eng
