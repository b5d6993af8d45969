// Sword names (weaponTitle), by sword id: grade order, weakest first. Ids 58 and 59 are unused.
// The shop and merge rows show a name after the sword's number, so names stay short.
#include "text/TextTables.h"

namespace rb::texts {

namespace {
// The position is the sword id and, by the grade order, also its rank: 0 is the Wooden Plank Sword
// and 57, Blazing Chaos, is the highest with a name. Inserting or swapping entries therefore gives
// existing ids another name, and an insertion moves every later sword up by one. The strings run
// English, Korean, Japanese and are names in their own right rather than strict translations: the
// Katana of id 13 is a ronin's blade in Japanese. Similar names are separate swords, such as
// Golden Devil Sword at 33 and Golden Sword at 44.
constexpr Trio kSwords[] = {
    {"Wooden Plank Sword", "나무판자검", "木の棒剣"},             // 0
    {"Old Wooden Sword", "낡은 목검", "古びた木剣"},              // 1
    {"Stone Sword", "돌검", "石の剣"},                            // 2
    {"Advanced Wooden Sword", "고급 목검", "上質な木剣"},         // 3
    {"Iron Sword", "철검", "鉄の剣"},                             // 4
    {"Longsword", "롱소드", "ロングソード"},                      // 5
    {"Broadsword", "브로드소드", "ブロードソード"},               // 6
    {"Greatsword", "대검", "大剣"},                               // 7
    {"Falchion", "펄션", "パルサー"},                             // 8
    {"Advanced Longsword", "고급 롱소드", "上質なロングソード"},  // 9
    {"Dragon Heaven Sword", "용천검", "龍天剣"},                  // 10
    {"Willow Leaf Sword", "유엽검", "柳葉剣"},                    // 11
    {"White Dragon Sword", "백룡검", "白竜剣"},                   // 12
    {"Katana", "카타나", "浪人の刀"},                             // 13
    {"War Sword", "전쟁의 검", "戦の剣"},                         // 14
    {"Pirate Sword", "해적검", "海賊の剣"},                       // 15
    {"Dark Knight Sword", "흑기사의 검", "暗黒騎士の剣"},         // 16
    {"White Knight Sword", "백기사의 검", "白騎士の剣"},          // 17
    {"Ancient Sword", "고대의 검", "古代の剣"},                   // 18
    {"Ghost Katana", "유령 카타나", "亡霊の刀"},                  // 19
    {"Giant Sword", "거인의 검", "巨人の剣"},                     // 20
    {"King's Sword", "왕의 검", "王の剣"},                        // 21
    {"Hero Sword", "영웅의 검", "勇者の剣"},                      // 22
    {"Holy Knight Sword", "성기사의 검", "聖騎士の剣"},           // 23
    {"Butcher Sword", "도살자의 검", "ブッチャーソード"},         // 24
    {"Angel Sword", "천사의 검", "天使の剣"},                     // 25
    {"Wave Sword", "파도의 검", "波濤の剣"},                      // 26
    {"Valkyrie Sword", "발키리의 검", "ヴァルキリーの剣"},        // 27
    {"Wind Sword", "바람의 검", "風の剣"},                        // 28
    {"Flame Sword", "화염검", "炎の剣"},                          // 29
    {"Fairy Sword", "요정의 검", "妖精の剣"},                     // 30
    {"Venus Sword", "비너스의 검", "ヴィーナスの剣"},             // 31
    {"Hell Sword", "지옥검", "地獄の剣"},                         // 32
    {"Golden Devil Sword", "황금 악마의 검", "黄金の魔剣"},       // 33
    {"Legendary Sword", "전설의 검", "伝説の剣"},                 // 34
    {"Arctic Sword", "북극의 검", "極氷の剣"},                    // 35
    {"Immortal Sword", "불멸의 검", "不滅の剣"},                  // 36
    {"Shadow Sword", "그림자 검", "影の剣"},                      // 37
    {"Zeus' Thunderbolt", "제우스의 번개", "ゼウスの雷霆"},       // 38
    {"Dragon Master Sword", "용제의 검", "竜王の剣"},             // 39
    {"Titanium Sword", "티타늄 검", "チタンの剣"},                // 40
    {"Heavenly Sword", "천령검", "天翎剣"},                       // 41
    {"Cursed Scissors", "저주받은 가위", "呪われた鋏"},           // 42
    {"Sword of Doom", "파멸의 검", "破滅の剣"},                   // 43
    {"Golden Sword", "황금검", "黄金の剣"},                       // 44
    {"Blade of Chaos", "혼돈의 칼날", "混沌の刃"},                // 45
    {"Winter Fang", "겨울의 송곳니", "冬の牙"},                   // 46
    {"Guardian of Light", "빛의 수호자", "光の守護者"},           // 47
    {"Darkness Dominator", "어둠의 지배자", "闇の支配者"},        // 48
    {"Pink Destructor", "분홍빛 파괴자", "桃色の破壊者"},         // 49
    {"Venomous Fang", "맹독의 송곳니", "猛毒の牙"},               // 50
    {"Ancient Memories", "고대의 기억", "古の記憶"},              // 51
    {"Celestial Judgment", "천상의 심판", "天の裁き"},            // 52
    {"Phoenix", "불사조", "不死鳥"},                              // 53
    {"Ra's Sunblade", "라의 태양검", "ラーの太陽剣"},             // 54
    {"Empress's Ironpiece", "여제의 철검", "女帝の鉄剣"},         // 55
    {"Green Dragon's Bone", "청룡의 뼈", "青竜の骨"},             // 56
    {"Blazing Chaos", "타오르는 혼돈", "燃える混沌"},             // 57
    {"", "", ""},                                                 // 58
    {"", "", ""},                                                 // 59
};
}  // namespace

// The span covers all 60 entries, so size() is 60 although only 58 swords have a name. A loop over
// the whole span also meets the two blank ones at the end, and code that lists or draws swords
// from it has to stop at id 57 or skip blanks. Ids from 60 up are out of range, and the span's []
// operator does not catch them. Name and id travel separately: the text holds no number, so
// whoever shows one puts it in front. The table is constant and lives as long as the program, so
// the span may be kept.
std::span<const Trio> SwordNames() {
    return kSwords;
}

}  // namespace rb::texts
