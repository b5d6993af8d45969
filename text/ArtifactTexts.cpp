// The artifacts: names, descriptions, what one level adds and its unit, by artifact id. The
// artifact screen shows the description followed by " (" + per level x level + unit + ")".
// Descriptions read: the effect, a comma, then the gain per level.
#include "text/TextTables.h"

namespace rb::texts {

namespace {
// The array position is the artifact id and the trailing number only repeats it, so an entry
// inserted in the middle renames every artifact after it. The three strings of an entry run
// English, Korean, Japanese, an order the other text tables of this file share.
constexpr Trio kNames[] = {
    {"Flame of Extinction", "절멸의 불꽃", "炎の一閃"},                // 0
    {"Blades of Darkness", "어둠의 칼날", "闇の刃"},                   // 1
    {"Embers of Hell", "지옥의 불씨", "地獄の炎"},                     // 2
    {"Gloves of Agility", "신속의 장갑", "迅速の手袋"},                // 3
    {"Blacksmith's Hammer", "대장장이의 망치", "鍛冶屋の鎚"},          // 4
    {"Thorns of Steel", "강철의 가시", "鉄の棘"},                      // 5
    {"Dice of Death", "죽음의 주사위", "死のサイコロ"},                // 6
    {"Hourglass of Regeneration", "재생의 모래시계", "再生の砂時計"},  // 7
    {"Blacksmith's Anvil", "대장장이의 모루", "鍛冶屋のつち"},         // 8
    {"Earring of Fortune", "행운의 귀걸이", "幸運のイヤリング"},       // 9
    {"Key of Fortune", "행운의 열쇠", "幸運の鍵"},                     // 10
    {"Coin of Fortune", "행운의 동전", "幸運のコイン"},                // 11
    {"Ring of Merchant", "대상인의 반지", "大商人の指輪"},             // 12
    {"Energy Orb", "에너지 구슬", "エネルギービーズ"},                 // 13
    {"Fruit of the Soul", "영혼의 열매", "魂の実"},                    // 14
    {"Fruit of Life", "생명의 열매", "命の実"},                        // 15
    {"Feather of Angels", "천사의 깃털", "天使の羽"},                  // 16
    {"Guardian Spirit's Blessing", "정령의 가호", "精霊の加護"},       // 17
    {"Necklace of Prophecy", "예언의 목걸이", "予言のネックレス"},     // 18
    {"Card of Stars", "별의 카드", "星のカード"},                      // 19
};

// The gain per level is spelled out in three languages here and held once more as a number in
// kPerLevel, so changing it takes four edits at the same id. For artifact 15 that means the 30 in
// each sentence and the 30 at position 15 of kPerLevel. Entries 7, 12 and 13 describe reductions,
// yet their figures in kPerLevel are positive: the direction is told by the wording alone.
constexpr Trio kDescriptions[] = {
    {"Increases equipped sword attack power, 10% increase per level.",  // 0
     "장착검 공격력을 증가, 레벨 마다 10% 증가.",
     "装備中の剣の攻撃力を上昇、レベルごとに10％増加。"},
    {"Increases equipped sword critical hit rate, 0.1% increase per level.",  // 1
     "장착검 치명타 확률 증가, 레벨 당 0.1% 증가.",
     "装備中の剣のクリティカル率を上昇、レベルごとに0.1％増加。"},
    {"Increases equipped sword critical hit damage, 5% increase per level.",  // 2
     "장착검 치명타 데미지 증가, 레벨 당 5% 증가.",
     "装備中の剣のクリティカルダメージを上昇、レベルごとに5％増加。"},
    {"Increases equipped sword double attack rate, 0.1% increase per level.",  // 3
     "장착검 더블 어택 확률 증가, 레벨 당 0.1% 증가.",
     "装備中の剣のダブルアタック率を上昇、レベルごとに0.1％増加。"},
    {"Increases flying sword attack power, 10% increase per level.",  // 4
     "비행검 공격력 증가, 레벨 당 10% 증가.",
     "フライングソードの攻撃力を上昇、レベルごとに10％増加。"},
    {"Increases flying sword critical hit rate, 0.1% increase per level.",  // 5
     "비행검 치명타 확률 증가, 레벨 당 0.1% 증가.",
     "フライングソードのクリティカル率を上昇、レベルごとに0.1％増加。"},
    {"Increases flying sword critical hit damage, 5% increase per level.",  // 6
     "비행검 치명타 데미지 증가, 레벨 당 5% 증가.",
     "フライングソードのクリティカルダメージを上昇、レベルごとに5％増加。"},
    {"Reduces flying sword summon time, 0.1 second reduction per level.",  // 7
     "비행검 재소환 시간 감소, 레벨 당 0.1초 감소.",
     "フライングソードのリコール時間を減少、レベルごとに0.1秒減少。"},
    {"Increases flying sword duration, 1 increase per level.",  // 8
     "비행검 지속시간 증가, 레벨 당 1 증가.",
     "フライングソードの持続時間を上昇、レベルごとに1増加。"},
    {"Increases gold obtained from monster kills, 1% increase per level.",  // 9
     "몬스터 처치 시 획득 골드 증가, 레벨 당 1% 증가.",
     "モンスター討伐時の獲得ゴールドを上昇、レベルごとに1％増加。"},
    {"Increases gold obtained from treasure boxes, 1% increase per level.",  // 10
     "보물상자 획득 골드 증가, 레벨 당 1% 증가.",
     "宝箱から獲得するゴールドを上昇、レベルごとに1％増加。"},
    {"Increases gold obtained from bonus zones, 1% increase per level.",  // 11
     "보너스 존 획득 골드 증가, 레벨 당 1% 증가.",
     "ボーナスゾーンで獲得するゴールドを上昇、レベルごとに1％増加。"},
    {"Decreases sale price of all weapons in weapon store, 1% reduction per level.",  // 12
     "무기 상점에서 판매하는 모든 무기의 판매가 할인률, 레벨 당 1% 증가.",
     "武器ショップで販売されているすべての武器の販売価格が割引され、レベル毎に1％増加します。"},
    {"Reduces sword summon energy recovery time, 1 second reduction per level.",  // 13
     "검 소환 에너지 회복 시간 감소, 레벨 당 1초 감소.",
     "剣召喚エネルギーの回復時間を減少、レベルごとに1秒減少。"},
    {"Increases sword summon energy max, 1 increase per level.",  // 14
     "검 소환 에너지 최대치 증가, 레벨 당 1 증가.",
     "剣召喚エネルギーの最大値を上昇、レベルごとに1増加。"},
    {"Increases maximum health, 30 increase per level.",  // 15
     "최대 체력 증가, 레벨 당 30 증가.", "最大体力を上昇、レベルごとに30増加。"},
    {"Increases potion recovery amount, 10 increase per level.",  // 16
     "포션 회복량 증가, 레벨 당 10 증가.", "ポーションの回復量を上昇、レベルごとに10増加。"},
    {"Increases duration of magnet items, 0.1 second increase per level.",  // 17
     "자석 아이템 지속 시간 증가, 레벨 당 0.1초 증가.",
     "マグネットアイテムの持続時間を上昇、レベルごとに0.1秒増加。"},
    {"Increases dodge chance against bomb-type monsters, 0.3% increase per level.",  // 18
     "폭탄형 몬스터 회피 확률 증가, 레벨 당 0.3% 증가.",
     "ボムタイプのモンスターの回避率を上昇、レベルごとに0.3％増加。"},
    {"Increases duration of invincibility items, 0.1 second increase per level.",  // 19
     "무적 아이템 지속 시간 증가, 레벨 당 0.1초 증가.",
     "無敵アイテムの持続時間が増加し、レベル毎に0.1秒増加します。"},
};

// The same figures in every language.
constexpr float kPerLevel[] = {10, 0.1f, 5, 0.1f, 10, 0.1f, 5,  0.1f, 1,    1,
                               1,  1,    1, 1,    1,  30,   10, 0.1f, 0.3f, 0.1f};

// No blank precedes the sign, so it joins the number directly: artifact 4 at level 3 gives 10 x 3
// and reads (30%).
constexpr Trio kPercent = {"%", "%", "%"};
// The one unit whose text differs by language. Artifact 7 at level 5 gives 0.1 x 5, which reads
// (0.5sec) in English and (0.5초) in Korean.
constexpr Trio kSeconds = {"sec", "초", "秒"};
// For gains that are plain amounts: artifacts 8, 14, 15 and 16, whose descriptions name neither a
// percentage nor a time unit.
constexpr Trio kNone = {"", "", ""};
// Has to match kPerLevel position by position, since the same figure can mean different things:
// the 0.1 of artifact 5 is a percentage, the 0.1 of artifact 7 is seconds. The rows here start at
// ids 0, 7 and 14, while those of kPerLevel start at 0 and 10, so count by id and not by column
// when editing.
constexpr Trio kUnits[] = {
    kPercent, kPercent, kPercent, kPercent, kPercent, kPercent, kPercent,
    kSeconds, kNone,    kPercent, kPercent, kPercent, kPercent, kSeconds,
    kNone,    kNone,    kNone,    kSeconds, kPercent, kSeconds,
};
}  // namespace

// The span points at a constant table that lives as long as the program, so a caller may keep it
// and has nothing to free. An id has to stay below size(), as the span's [] operator makes no
// range check.
std::span<const Trio> ArtifactNames() {
    return kNames;
}
// Gives the sentence without the total for the current level; that is worked out from
// ArtifactPerLevel and ArtifactUnits at the same id.
std::span<const Trio> ArtifactDescriptions() {
    return kDescriptions;
}
// Units are Trios too, so the language chosen for the description has to be chosen again here.
std::span<const Trio> ArtifactUnits() {
    return kUnits;
}
// Plain floats, because they are multiplied by the level. 0.1f and 0.3f have no exact binary form,
// so a product needs rounding when it is turned into text.
std::span<const float> ArtifactPerLevel() {
    return kPerLevel;
}

}  // namespace rb::texts
