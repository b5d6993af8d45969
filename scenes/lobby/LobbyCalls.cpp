// Button actions bound to the UIManager through a checked handle: a button pressed in the frame
// the lobby is left does nothing instead of reaching a destroyed manager.
#include "lobby/UIManager.h"
#include "scenes/lobby/LobbyScreens.h"

namespace rb::lobby {

std::function<void()> Call(UIManager& m, void (UIManager::*op)()) {
    eng::Ref<UIManager> self = m.ref<UIManager>();
    return [self, op] {
        if (UIManager* u = self.Get()) (u->*op)();
    };
}

std::function<void()> Call(UIManager& m, void (UIManager::*op)(int), int arg) {
    eng::Ref<UIManager> self = m.ref<UIManager>();
    return [self, op, arg] {
        if (UIManager* u = self.Get()) (u->*op)(arg);
    };
}

}  // namespace rb::lobby
