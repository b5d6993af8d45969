/*
 * Switches a platform's collider by comparing two heights at each physics step, using the shadow
 * reference taken once in Start.
 */
#include "run/JumpPass.h"

#include "core/SceneNames.h"
#include "engine/physics/BoxCollider2D.h"
#include "run/InputMgr.h"
#include "run/PlayerController.h"

namespace rb {

using namespace eng;

void JumpPass::Awake() {
    if (SceneManager::GetActiveSceneName() == SceneNames::Lobby) gameObject().SetActive(false);
}

void JumpPass::Start() {
    coll = GetComponent<BoxCollider2D>();
    if (InputMgr* input = InputMgr::instance)
        if (PlayerController* player = input->player.Get()) playerBottom = player->shadow;
}

void JumpPass::FixedUpdate() {
    GameObject* bottom = playerBottom.Get();
    // Without a collider or a shadow reference the platform keeps whatever state its collider
    // already had.
    if (!coll || !bottom) return;
    coll->SetEnabled(bottom->transform().position().y > transform().position().y);
}

}  // namespace rb
