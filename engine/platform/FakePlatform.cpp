/*
 * Records a URL even when urlOpens is false, but counts a screen saver request only while videoUp
 * is true.
 */
#include "engine/platform/FakePlatform.h"

namespace eng {

bool FakePlatform::OpenURL(const std::string& url) {
    openedUrls.push_back(url);
    return urlOpens;
}

bool FakePlatform::DisableScreenSaver() {
    if (!videoUp) return false;
    ++screenSaverDisabled;
    return true;
}

}  // namespace eng
