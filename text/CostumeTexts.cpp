// The costume shop's names and descriptions, by costume id.
#include "text/TextTables.h"

namespace rb::texts {

namespace {
// Costume ids are the positions here, and kDescriptions has to follow the same order.
// ArtifactTexts.cpp has a kNames and a kDescriptions as well; the unnamed namespaces keep them
// apart only while the two files are compiled separately.
constexpr Trio kNames[] = {
    {"Blessed One Piece", "축복의 원피스", "祝福のワンピース"},           // 0
    {"Black Rabbit One Piece", "흑토끼 원피스", "黒ウサギのワンピース"},  // 1
    {"Lucky One Piece", "행운의 원피스", "幸運のワンピース"},             // 2
    {"Thick Leather Clothes", "두터운 가죽옷", "厚い皮の服"},             // 3
    {"Black Witch", "검은 마녀", "黒魔女"},                               // 4
    {"Mana Shield", "마나실드", "マナシールド"},                          // 5
    {"Berserker", "버서커", "バーサーカー"},                              // 6
    {"Rabbit Princess", "토끼공주", "ウサギ姫"},                          // 7
    {"Full Plate", "풀플레이트", "フルプレート"},                         // 8
    {"Lucifer", "루시퍼", "ルシファー"},                                  // 9
};

// The figures are fixed words of the text, with no {###} to fill, so a changed bonus has to be
// edited in each language. The id comment closes an entry here instead of opening it. Costumes 1
// and 3 are the two that mention no gems. The 1% per 3 sec of costume 7 comes to twenty steps, or
// 20%, in a minute.
constexpr Trio kDescriptions[] = {
    {"Increases max health by 30% and grants 200 gems when equipped.",
     "착용시 체력 30% 증가, 보석 200개", "着用時、体力が30%増加、ジェム200個"},  // 0
    {"Increases max health by 20% when equipped.", "착용시 체력 20% 증가",
     "着用時、体力が20%増加"},  // 1
    {"Increases gold acquisition by 50% and grants 200 gems when equipped.",
     "착용시 골드 획득 50% 증가, 보석 200개", "着用時、ゴールド獲得が50%増加、ジェム200個"},  // 2
    {"Increases max health by 10% when equipped.", "착용시 체력 10% 증가",
     "着用時、体力が10%増加"},  // 3
    {"Enables lightning skill button during battles (60 sec cooldown) and grants 1000 gems when "
     "equipped.",
     "착용시 전투 중 번개 스킬 버튼 사용가능(60초 쿨타임), 보석 1000개",
     "着用時、戦闘中に雷スキルボタンを使用可能（60秒クールタイム）、ジェム1000個"},  // 4
    {"Increases max health by 50% and grants 1000 gems when equipped.",
     "착용시 체력 50% 증가, 보석 1000개", "着用時、体力が50%増加、ジェム1000個"},  // 5
    {"Increases equipped sword's damage by 100%, decreases max health by 30%, and grants 1000 gems "
     "when equipped.",
     "착용시 장착검 공격력 100% 상승, 체력 30% 감소, 보석 1000개",
     "着用時、装備武器の攻撃力が100%上昇、体力が30%減少、ジェム1000個"},  // 6
    {"Increases max health by 20% and slowly regenerates health (1% per 3 sec), and grants 1000 "
     "gems when equipped.",
     "착용시 체력 20% 증가, 조금씩 회복(3초당 1%),보석 1000개",
     "着用時、体力が20%増加、少しずつ回復する（3秒毎に1%）、ジェム1000個"},  // 7
    {"Increases max health by 150% and grants 2000 gems when equipped.",
     "체력 150% 증가, 보석 2000개", "体力が150%増加、ジェム2000個"},  // 8
    {"Enables triple jump and increases max health by 100%, and grants 2000 gems when equipped.",
     "3단 점프, 체력 100% 증가, 보석 2000개", "3段ジャンプ、体力が100%増加、ジェム2000個"},  // 9
};
}  // namespace

// The span refers to constant data with program lifetime, so it stays valid however long a caller
// holds it.
std::span<const Trio> CostumeNames() {
    return kNames;
}
// Read it with the same id as CostumeNames: id 8 gives Full Plate there and the 150% health text
// here.
std::span<const Trio> CostumeDescriptions() {
    return kDescriptions;
}

}  // namespace rb::texts
