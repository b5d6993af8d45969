// Texts of the run and of progress: the in-run powers, the quest goals, the map names and the
// tutorial's hints. The Japanese power texts carry their own line breaks.
#include "text/TextTables.h"

namespace rb::texts {

namespace {
// The position is the power's id. The amounts in entries 1 to 4 (5 swords, 50%, 30% and 20%) are
// part of the wording and have to be changed in all three languages together; the other entries
// promise an effect without naming its size. The Japanese texts break into two or three lines, so
// a reworded one should keep its lines about as short, while the English and Korean ones contain
// no break.
constexpr Trio kPowers[] = {
    {"Increased duration for flying sword", "비행검 지속시간 증가",
     "フライングソードの\n持続時間が\n増加します"},                                    // 0
    {"Adds 5 flying swords", "비행검 5개 추가", "フライングソードを\n5つ追加します"},  // 1
    {"50% increased damage for flying sword", "비행검 데미지 50% 증가",
     "フライングソードの\nダメージが50％\n増加します"},  // 2
    {"30% increased damage for equipped sword", "장착검 데미지 30% 증가",
     "装備剣の\nダメージが\n30％増加します"},                                       // 3
    {"20% increased max health", "체력 20% 증가", "体力が20％\n増加します"},        // 4
    {"Increased experience gain", "획득 경험치 증가", "獲得経験値が\n増加します"},  // 5
    {"Increased gold gain", "획득 골드 증가", "獲得ゴールドが\n増加します"},        // 6
    {"Instant health recovery", "체력 즉시 회복", "直ちに体力を\n回復します"},      // 7
};

// Each text names the kind of goal only. No entry has a count or a {###} for one, so a target
// number has to be shown separately from this text.
constexpr Trio kQuests[] = {
    {"Defeat monsters", "몬스터 처치하기", "モンスターを倒す"},                // 0
    {"Get magnet items", "자석 아이템 획득", "マグネットアイテムを入手する"},  // 1
    {"Get invincible items", "무적 아이템 획득", "無敵アイテムを入手する"},    // 2
    {"Clear stages", "스테이지 클리어", "ステージクリア"},                     // 3
    {"Summon swords", "검 소환하기", "剣を召喚する"},                          // 4
    {"Merge swords", "검 합성하기", "剣を合成する"},                           // 5
    {"Purchase swords", "검 구매하기", "剣を購入する"},                        // 6
    {"Enhance artifacts", "유물 강화하기", "アーティファクトを強化する"},      // 7
};

// Maps 7..13 have no name of their own.
constexpr Trio kMaps[] = {
    {"1. The Beginning of the Journey", "1. 여행의 시작", "1. 旅の始まり"},  // 0
    {"2. The Destroyed Kingdom", "2. 파괴된 왕국", "2. 破壊された王国"},     // 1
    {"3. The Abandoned Ruins", "3. 버려진 폐허", "3. 捨てられた遺跡"},       // 2
    {"4. The Forest of Despair", "4. 절망의 숲", "4. 絶望の森"},             // 3
    {"5. The Tomb of Giants", "5. 거인의 무덤", "5. 巨人の墓"},              // 4
    {"6. The Night of the Abyss", "6. 마계의 밤", "6. 魔界の夜"},            // 5
    {"7. The Forgotten Castle", "7. 잊혀진 성", "7. 忘れられた城"},          // 6
    {"", "", ""},                                                            // 7
    {"", "", ""},                                                            // 8
    {"", "", ""},                                                            // 9
    {"", "", ""},                                                            // 10
    {"", "", ""},                                                            // 11
    {"", "", ""},                                                            // 12
    {"", "", ""},                                                            // 13
};

// Kept outside kMaps, so no map index leads to it, and it has no leading number like the named
// maps.
constexpr Trio kRandomMap = {"Random Map", "랜덤맵", "ランダムマップ"};

// Steps 8 and 13 show no hint.
constexpr Trio kTutorial[] = {
    {"Touch here.", "이곳을 터치하세요.", "ここをタッチしてください。"},                      // 0
    {"Summon a sword.", "검을 소환하세요.", "剣を召喚してください。"},                        // 1
    {"Summon another sword.", "검을 한번 더 소환하세요.", "剣をもう一度召喚してください。"},  // 2
    {"Drag and merge the same swords.", "같은 검을 끌어서 합성하세요.",
     "同じ剣を引っ張って合成してください。"},  // 3
    {"Touch the merged sword.", "합성한 검을 터치하세요.",
     "合成した剣をタッチしてください。"},                                // 4
    {"Equip the sword.", "검을 장착하세요.", "剣を装備してください。"},  // 5
    {"Now, start the battle.", "이제 전투를 시작하세요.",
     "これで戦闘を始めることができます。"},  // 6
    {"Press the stage button.", "스테이지 버튼을 누르세요.",
     "ステージボタンを押してください。"},  // 7
    {"", "", ""},                          // 8
    {"The weapon shop is unlocked.", "무기상점이 해제되었습니다.",
     "武器店が解放されました。"},  // 9
    {"You can purchase swords here.", "이곳에서 검을 구입할 수 있습니다.",
     "ここで剣を購入することができます。"},  // 10
    {"The artifact shop is unlocked.", "유물이 해제되었습니다.",
     "アーティファクトが解除されました。"},  // 11
    {"You can develop various abilities here.", "이곳에서 다양한 능력을 개발할 수 있습니다.",
     "ここでさまざまな能力を開発することができます。"},  // 12
    {"", "", ""},                                        // 13
};
}  // namespace

// Indexed by power id, 0 to 7; the span carries the length, so callers need no count of their own.
std::span<const Trio> PowerDescriptions() {
    return kPowers;
}
// Indexed by quest id, 0 to 7, which has to stay below size() because the span does not check it.
std::span<const Trio> QuestDescriptions() {
    return kQuests;
}
// The number inside a name is the index plus one: index 0 reads "1. The Beginning of the Journey"
// and index 6 reads "7. The Forgotten Castle". The span has 14 entries, not 7, so indices 7 to 13
// are valid but give blank texts.
std::span<const Trio> MapNames() {
    return kMaps;
}
// Returns a reference to a constant with program lifetime, so holding on to it is fine.
const Trio& RandomMapName() {
    return kRandomMap;
}
// Indexed by tutorial step, 0 to 13. The blank steps keep their places so that later hints stay on
// their step: without entry 8, the weapon shop notice of step 9 would appear one step early.
std::span<const Trio> TutorialTexts() {
    return kTutorial;
}

}  // namespace rb::texts
