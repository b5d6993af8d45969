#include "lobby/TouchPlayer.h"

#include "engine/render/Animator.h"

namespace rb {

void TouchPlayer::Start() {
    if (eng::Animator* a = ani.Get())
        a->SetEventHandler(
            kIdleEvent, [this] { IdleAni(); }, this);
}

void TouchPlayer::OnPointerClick(eng::PointerEventData&) {
    // A second tap during the flourish starts it again from its first frame.
    if (eng::Animator* a = ani.Get()) a->Play(kTouchState, 0);
}

void TouchPlayer::IdleAni() {
    if (eng::Animator* a = ani.Get()) a->Play(kIdleState);
}

}  // namespace rb
