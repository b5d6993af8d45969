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
        const float dx = def.drift * static_cast<float>(i);
        const float ty = y * con->LayerFollow(i);
        for (const Ref<GameObject>& ref : con->bgLists[i].backgroundList)
            if (GameObject* tile = ref.Get()) {
                Vector3& p = tile->transform().localPosition;
                p = {p.x + dx, ty, 0};
            }
    }
}

}  // namespace rb
