#include "stage/BGUpdate.h"

#include "stage/BGController.h"

namespace rb {

using namespace eng;

void BGUpdate::Start() {
    if (!bgcon && BGController::instance) bgcon = BGController::instance->ref<BGController>();
}

void BGUpdate::FixedUpdate() {
    BGController* con = bgcon.Get();
    if (!con) return;
    GameObject* girl = con->player.Get();
    if (!girl) return;
    y = girl->transform().position().y;
    if (++slowUpdate >= def.layEvery) {
        slowUpdate = 0;
        con->BgSet();
    }
    for (size_t i = 0; i < con->bgLists.size(); ++i) {
        // Every tile moves by the same step; they are set from the oldest one so that rounding
        // never opens a seam between neighbours over a long run.
        const BGController::BGList& layer = con->bgLists[i];
        const float ty = y * con->LayerFollow(i);
        float x = 0;
        bool first = true;
        for (const Ref<GameObject>& ref : layer.backgroundList)
            if (GameObject* tile = ref.Get()) {
                const Vector3 p = tile->transform().localPosition();
                x = first ? p.x + def.drift * static_cast<float>(i) : x + layer.bgWidth;
                first = false;
                tile->transform().SetLocalPosition({x, ty, 0});
            }
    }
}

}  // namespace rb
