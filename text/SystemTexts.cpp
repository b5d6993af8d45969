// Messages of the game (systemText): notices, refusals and rewards, by message number.
// Entry 31 keeps its leading blank: it is appended to a number. 32..39 are unused.
#include "text/TextTables.h"

namespace rb::texts {

namespace {
// The position is the message number, so entries may be reworded but not moved. {###} marks the
// place of a value: message 14 with 250 reads "Received 250 gems." Where it occurs, it stands once
// in each language, though not at the same place in the sentence, so keep it when translating. In
// message 19 it takes a name, and the Korean writes 을(를) because the right particle depends on
// that name's last sound. Other numbers, such as the 50 gems of message 0 or the top 3 grades of
// message 7, are fixed wording to be edited in every language.
constexpr Trio kSystem[] = {
    {"Reward of 50 gems when you reach {###} grade", "{###}등급 달성시 50보석 보상",
     "ランク{###}を達成すると50個の宝石がもらえます"},             // 0
    {"Final level {###}", "최종 레벨 {###}", "最終レベル {###}"},  // 1
    {"OK", "확인", "確認"},                                        // 2
    {"Cancel", "취소", "キャンセル"},                              // 3
    {"Equip", "장착", "装備"},                                     // 4
    {"Unequip", "해제", "解除"},                                   // 5
    {"If you don't have any equipped swords, the strongest sword will be equipped automatically.",
     "장착한 검이 없으면 가장 강한 검을 자동으로 장착합니다.",
     "装備中の武器がない場合、最も強力な武器を自動的に装備します。"},  // 6
    {"You cannot remove swords of the top 3 grades.", "상위 3등급의 검은 제거할 수 없습니다.",
     "上位3ランクの武器は削除できません。"},  // 7
    {"You cannot merge equipped swords.", "장착한 검은 합성할 수 없습니다.",
     "装備中の武器は合成できません。"},                                        // 8
    {"Not enough gold.", "골드가 부족합니다.", "ゴールドが不足しています。"},  // 9
    {"Available for purchase from grade {###} and below.", "{###} 등급 이하 부터 구입 가능합니다.",
     "{###}ランク以下で購入可能です。"},                                    // 10
    {"Not enough slots.", "슬롯이 부족합니다.", "スロットが足りません。"},  // 11
    {"Received {###} gold.", "골드를 {###}개 얻었습니다.",
     "ゴールドを{###}個手に入れました。"},                               // 12
    {"Not enough gems.", "보석이 부족합니다.", "ジェムが足りません。"},  // 13
    {"Received {###} gems.", "보석을 {###}개 얻었습니다.",
     "ジェムを{###}個手に入れました。"},  // 14
    {"Available for purchase at the store.", "상점에서 구매하실 수 있습니다.",
     "ショップで購入可能です。"},  // 15
    {"Press when 10 gems are ready.", "보석 10개가 준비 된 상태에서 눌러주십시오.",
     "ジェム10個が準備された状態でタップしてください。"},                         // 16
    {"Reward doubled.", "보상내용이 2배가 되었습니다", "報酬が2倍になりました"},  // 17
    {"Received {###} summoning points.", "소환포인트를 {###}개 얻었습니다.",
     "召喚ポイントを{###}個手に入れました。"},  // 18
    {"You must first enhance {###}.", "{###}을(를) 먼저 강화해야 합니다",
     "{###}を先に強化しなければなりません。"},                                             // 19
    {"Max enhancement level reached.", "강화 최대치입니다.", "強化の限界に達しました。"},  // 20
    {"Infinite mode stage has been reset.", "무한모드 스테이지가 초기화되었습니다.",
     "無限モードステージがリセットされました。"},  // 21
    {"Clear stage {###} or higher to proceed.", "{###} 스테이지 이상 클리어가 필요합니다.",
     "{###}ステージ以上のクリアが必要です。"},                                                 // 22
    {"Bonus time.", "보너스 타임", "ボーナスタイム"},                                          // 23
    {"Move on to the next stage.", "다음스테이지로 이동합니다.", "次のステージに進みます。"},  // 24
    {"Invincible mode activated.", "무적모드가 됐습니다.", "無敵モードになりました。"},        // 25
    {"It is recommended to avoid bomb-type monsters.", "폭탄타입의 몬스터는 피하는것이 좋습니다.",
     "ボムタイプのモンスターは避ける方が良いです。"},  // 26
    {"If you can't defeat a normal monster at once, you will receive some damage.",
     "일반몬스터는 한번에 처치하지 못하면 약간의 데미지를 받게 됩니다.",
     "通常のモンスターは一度に倒せない場合、少しのダメージを受けることになります。"},    // 27
    {"Sold out.", "판매완료", "販売完了"},                                               // 28
    {"Watch ad {###}", "광고 시청 후 골드 {###}", "広告を見た後、ゴールド{###}"},        // 29
    {"Activates after {###}", "{###} 후에 활성화됩니다.", "{###}後に有効になります。"},  // 30
    {" Add", " 추가", " 追加"},                                                          // 31
    {"", "", ""},                                                                        // 32
    {"", "", ""},                                                                        // 33
    {"", "", ""},                                                                        // 34
    {"", "", ""},                                                                        // 35
    {"", "", ""},                                                                        // 36
    {"", "", ""},                                                                        // 37
    {"", "", ""},                                                                        // 38
    {"", "", ""},                                                                        // 39
};
}  // namespace

// Hands out the texts with {###} still in them; the caller puts the value in, working on its own
// copy because the table is constant. Entry 31 has no mark and is joined on instead: 6 followed by
// " Add" reads "6 Add", and trimming the text would run the two together. The span has 40 entries,
// of which 32 to 39 are blank, so a number in that range gives an empty message rather than an
// error. Messages 2 and 3 have the same wording as the OK and Cancel captions of the lobby, so
// change them together.
std::span<const Trio> SystemTexts() {
    return kSystem;
}

}  // namespace rb::texts
