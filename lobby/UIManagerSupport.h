#pragma once
// Small helpers the UIManager's source files share: showing objects held by handles that may be
// empty, and reading and saving progress values through the save store.
#include <spdlog/spdlog.h>

#include <cstdint>

#include "core/WriteJson.h"
#include "engine/Engine.h"

namespace rb::uimanager {

inline bool Shown(const eng::Ref<eng::GameObject>& o) {
    return o.Get() && o->activeSelf();
}

inline void Show(const eng::Ref<eng::GameObject>& o, bool shown) {
    if (eng::GameObject* g = o.Get()) g->SetActive(shown);
}

inline WriteJson* Store() {
    if (!WriteJson::instance) spdlog::error("LOBBY: no save store; progress is not saved");
    return WriteJson::instance;
}

/// The saved value of `key` as a 32-bit number (saturating), 0 without a store.
inline int32_t Read(const char* key) {
    return Store() ? ToInt32(Store()->GetBigInt(key)) : 0;
}

inline void Save(const char* key, int64_t value) {
    if (Store()) Store()->SetBigInt(key, FromInt64(value));
}

}  // namespace rb::uimanager
