#pragma once
// Whether the machine has a graphics device that an OpenGL driver could draw with. Without one,
// Mesa's OpenGL is a rasteriser on the CPU: the same work as SDL's software renderer, with some
// 80 MB of its own (a shader compiler, its copies of the textures), so the window takes the
// software renderer unless SDL_RENDER_DRIVER asks otherwise.
#include <filesystem>

namespace eng {

/// True when `devices` (the system's device folder) holds a DRM node folder ("dri") or an
/// NVIDIA device node; always true off Linux, where there is no such folder to look in.
bool HasGraphicsDevice(const std::filesystem::path& devices = "/dev");

}  // namespace eng
