// The fixed captions of the screens, by caption name, and the game's own lines (the title card,
// the save notices) that sit outside the numbered tables.
#include "text/TextTables.h"

namespace rb::texts {

namespace {
// The lobby's screens. The OK and Cancel captions say what messages 2 and 3 say.
constexpr NamedText kLobby[] = {
    {"openingDescriptionText",
     {"After a long time, this world has become more desolate and silent than ever. \n\nOne day, a "
      "girl from the Big Ear tribe appeared suddenly, \n\nand she was constantly wandering in "
      "search of the ultimate sword that could become the hope of this world.",
      "긴 세월이 흐른 이 세상은 그 어느 때보다 적막하고 황량해졌다. \n\n그러던 어느 날, 홀연히 "
      "나타난 큰귀 부족의 소녀, \n\n그녀는 이 세상의 희망이 될 수 있는 최강의 검을 찾기 위해 "
      "끊임없이 헤매고 있었다.",
      "時が経ち、この世界は何よりも静かで荒涼としていた。\n\nある日、突然現れた大きな耳の族の少女。"
      "\n\n彼女はこの世界の希望になる最強の剣を探すため、絶え間なくさまよっていた。"}},
    {"adDiaText", {"Watch ad 20 gems", "광고 시청 후 보석 20", "広告を見た後、ジェム20"}},
    {"autoMergeText",
     {"Enable sword merge button", "검 합성 버튼 활성화", "自動合成\nボタンを有効"}},
    {"adRemoveText",
     {"Remove ads and add 6 slots", "광고제거, 슬롯추가(6)", "広告削除\nスロット追加(6)"}},
    {"dia800Text", {"800 gems", "보석 800", "ジェム 800"}},
    {"dia4000Text", {"4000 gems", "보석 4000", "ジェム 4000"}},
    {"dia15000Text", {"150000 gems", "보석 150000", "ジェム 150000"}},
    {"spin2xBonusText",
     {"Watch an ad to double your reward on the roulette. (One time only)",
      "광고를 보면 룰렛의 보상내용이 2배가 됩니다. (1회만)",
      "2倍報酬が欲しいなら広告を見よう（1回のみ）"}},
    {"spin4xBonusText",
     {"Watch an ad and double your reward again!", "광고를 보고 보상 2배 한번더!",
      "広告を見て報酬を2倍にしよう！"}},
    {"spinRwOkText", {"Just receive", "그냥 받기", "もらう"}},
    {"infModeTitleText", {"Infinite Challenge", "무한 모드 챌린지", "無限モード"}},
    {"infModeTotalRwText", {"Total Accumulated Rewards", "총 누적 보상", "累計報酬"}},
    {"infModeEnterText", {"Enter", "입장", "入場"}},
    {"infModeTotalRwScreenOnText", {"Get Reward", "보상받기", "報酬受取"}},
    {"infModeTotalRwScriptText",
     {"Reset the stage when you receive accumulated rewards.",
      "누적 보상을 받으면 스테이지를 초기화합니다.",
      "累積報酬を受け取ると、\nステージがリセットされます。"}},
    {"infModeTotalRwOkText", {"OK", "확인", "確認"}},
    {"infModeTotalRwCancleText", {"Cancel", "취소", "キャンセル"}},
    {"inGameMenuText", {"PLAY", "PLAY", "PLAY"}},
    {"weaponDeleteTitle",
     {"Are you sure you want to remove it?", "정말로 제거하시겠습니까?",
      "削除してもよろしいですか？"}},
    {"weaponDeleteOk", {"Remove", "제거", "削除"}},
    {"weaponDeleteCancle", {"Cancel", "취소", "キャンセル"}},
    {"reviewTitle",
     {"If you enjoyed the game, would you like to leave a review?",
      "게임이 맘에 드셨다면 리뷰를 남겨주시겠어요?",
      "ゲームが気に入ったらレビューを残してくれませんか？"}},
    {"nextTime", {"Next time", "다음 기회에", "次回に"}},
    {"gameExitTitle",
     {"Do you want to exit the game?", "게임을 종료 하시겠습니까?", "ゲームを終了しますか？"}},
    {"gameExitButton", {"Exit", "종료", "終了"}},
};

constexpr NamedText kGame[] = {
    {"rwText", {"Reward", "보상", "報酬"}},
    {"nextStageText", {"Next Stage", "다음 스테이지", "次のステージ"}},
    {"guide01Text",
     {"Touch the screen to jump.", "화면을 터치해서 점프하세요.",
      "画面をタッチしてジャンプしてください。"}},
    {"guide02Text",
     {"Try to jump higher by touching continuously.", "연속으로 터치해서 더 높게 점프해보세요.",
      "連続してタッチして、もっと高くジャンプしてみてください。"}},
};

// The HUD's short tokens stay as they are in every language, as the run's counters read in
// Latin letters everywhere; the trailing blank of a prefix belongs to it (a number follows).
constexpr NamedText kOwn[] = {
    {"title", {"RUNBLADE", "RUNBLADE", "RUNBLADE"}},
    {"stagePrefix", {"STAGE ", "STAGE ", "STAGE "}},
    {"levelPrefix", {"LV ", "LV ", "LV "}},
    {"expPrefix", {"EXP ", "EXP ", "EXP "}},
    {"artifactLevelPrefix", {"Lv ", "Lv ", "Lv "}},        // an artifact slot's level
    {"artifactNamePrefix", {"lv ", "lv ", "lv "}},         // before the level in an artifact's name
    {"artifactEnhanceText", {"Enhance", "강화", "強化"}},  // the artifact screen's button
    {"clearText", {"CLEAR!!", "CLEAR!!", "CLEAR!!"}},
    {"missText", {"MISS", "MISS", "MISS"}},
    {"resetGameText", {"Reset Game", "게임 초기화", "ゲームリセット"}},
    // The shop's confirmation card: this build has no payment provider, so nothing is charged.
    {"purchaseTitle", {"Confirm purchase", "구매 확인", "購入の確認"}},
    {"purchaseGrants", {"You receive: {###}", "받는 보상: {###}", "受け取るもの：{###}"}},
    {"purchaseGems", {"{###} gems", "보석 {###}개", "ジェム{###}個"}},
    {"purchaseSlots",
     {"6 more inventory slots, rewards without ads", "인벤토리 슬롯 6개 추가, 광고 없이 보상",
      "インベントリのスロット6つ追加、広告なしで報酬"}},
    {"purchaseMerge", {"The sword merge button", "검 합성 버튼", "剣の合成ボタン"}},
    {"purchaseNoCharge",
     {"Test store: nothing is charged.", "테스트 상점: 요금이 청구되지 않습니다.",
      "テストストア：料金はかかりません。"}},
    {"purchaseConfirm", {"Confirm", "확인", "確認"}},
    {"purchaseCancel", {"Cancel", "취소", "キャンセル"}},
    // The ad card of the build without an ad network: it promotes the game's own features.
    {"adCardTitle", {"Advertisement", "광고", "広告"}},
    {"adCardCountdown", {"Reward in {###} s", "{###}초 후 보상", "{###}秒後に報酬"}},
    {"adPromo0",
     {"Merge two equal swords into a stronger one!", "같은 검 두 자루를 합성해 더 강한 검을!",
      "同じ剣を2本合成して、もっと強い剣に！"}},
    {"adPromo1",
     {"Spin the roulette for gems, gold and summoning points!",
      "룰렛을 돌려 보석, 골드, 소환포인트를 받으세요!",
      "ルーレットを回してジェム、ゴールド、召喚ポイントをゲット！"}},
    {"adPromo2",
     {"Dress up in costumes that make you stronger!", "더 강해지는 코스튬을 입어 보세요!",
      "強くなれるコスチュームを着てみよう！"}},
    // What the bottom menu's buttons open, shown while the mouse rests on one.
    {"menuHintHome", {"Home", "홈", "ホーム"}},
    {"menuHintSwords", {"Swords", "검", "剣"}},
    {"menuHintArtifacts", {"Artifacts", "유물", "アーティファクト"}},
    {"menuHintQuests", {"Quests", "퀘스트", "クエスト"}},
    {"menuHintShop", {"Shop", "상점", "ショップ"}},
    {"menuHintStages", {"Stages", "스테이지", "ステージ"}},
    {"mergeLocked",
     {"The merge button is locked.", "합성 버튼이 잠겨 있습니다.",
      "合成ボタンはロックされています。"}},
    {"saveDamaged",
     {"The save file was damaged and has been kept as {###}; a new one was started.",
      "저장 파일이 손상되어 {###}(으)로 보관했습니다. 새 저장 파일로 시작합니다.",
      "セーブデータが破損していたため、{###}として保管しました。新しいセーブデータで始めます。"}},
    {"saveFailed",
     {"Progress could not be saved: {###}", "진행 상황을 저장하지 못했습니다: {###}",
      "進行状況を保存できませんでした：{###}"}},
};
}  // namespace

std::span<const NamedText> LobbyCaptions() {
    return kLobby;
}
std::span<const NamedText> GameCaptions() {
    return kGame;
}
std::span<const NamedText> GameTexts() {
    return kOwn;
}

}  // namespace rb::texts
