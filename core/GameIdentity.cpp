#include "core/GameIdentity.h"

#include "engine/platform/Platform.h"
#include "engine/platform/SqlitePrefs.h"
#include "engine/render/backend/FontLocator.h"

namespace rb {

void ApplyGameIdentity() {
    eng::Platform::SetAppIdentity(kGameTitle, kGameTitle);
    eng::SqlitePrefs::SetDefaultApplicationId(kStoreMark);
    // 'A' and 'z', Hangul "설정", kana "あア", kanji "設定": one of each script the texts use.
    eng::FontLocator::SetRequest({.samples = {U'A', U'z', U'설', U'정', U'あ', U'ア', U'設', U'定'},
                                  .languages = {"ko", "ja"},
                                  .overrideVariable = "RUNBLADE_FONT",
                                  .hint = "install fonts-wqy-zenhei"});
}

}  // namespace rb
