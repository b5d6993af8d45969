#include "bot/RunBot.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "bot/RunBotParts.h"
#include "core/ObjectPooler.h"
#include "core/SaveKeys.h"
#include "core/WriteJson.h"
#include "economy/GoldManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "lobby/UIManager.h"
#include "run/GroundSpawner.h"
#include "run/InputMgr.h"
#include "run/PlayerController.h"
#include "stage/EnemyController.h"
#include "stage/EnemyManager.h"
#include "text/TextTables.h"

namespace rb {

using namespace eng;
using botparts::PressableButton;
using botparts::Shown;

std::string_view PowerName(int power) {
    const auto powers = texts::PowerDescriptions();
    if (power < 0 || static_cast<size_t>(power) >= powers.size()) return "unknown power";
    return powers[static_cast<size_t>(power)][texts::kEnglish];
}

std::string RunReportJson(const RunReport& r) {
    std::vector<std::string> powerNames;
    for (int power : r.powers) powerNames.emplace_back(PowerName(power));
    const nlohmann::ordered_json doc = {
        {"map", r.map},
        {"stage", r.stage},
        {"stage_name", fmt::format("{}-{}", r.map + 1, r.stage)},
        {"stages_cleared", r.stagesCleared},
        {"kills", r.kills},
        {"bosses", r.bosses},
        {"gold_earned", r.goldEarned.get_str(10)},
        {"gems_earned", r.gemsEarned},
        {"deaths", r.deaths},
        {"game_seconds", r.gameSeconds},
        {"wall_seconds", r.wallSeconds},
        {"powers", r.powers},
        {"power_names", powerNames},
        {"spins", r.spins},
        {"ads_watched", r.adsWatched},
        {"costume", r.costume},
        {"artifacts", r.artifacts},
        {"quests_claimed", r.questsClaimed},
        {"infinite_level_max", r.infiniteLevelMax},
        {"infinite_claims", r.infiniteClaims},
        {"stage_times", r.stageTimes},
        {"highest_sword", r.highestSword},
    };
    return doc.dump(2) + "\n";
}

// =============================================================================================
// Lifecycle

RunBot* RunBot::Install(const Def& def) {
    GameObject* obj = CreateGameObject(kObjectName);
    DontDestroyOnLoad(obj);
    RunBot* bot = obj->AddComponent<RunBot>();
    bot->def = def;
    return bot;
}

RunBot* RunBot::Install() {
    return Install(Def{});
}

// Level-up picks held before the list grows: many stages of a long autoplay.
constexpr size_t kPowersReserved = 512;

void RunBot::Awake() {
    wallStart_ = std::chrono::steady_clock::now();
    report_.powers.reserve(kPowersReserved);  // a pick in a run frame does not grow the list
}

void RunBot::Update() {
    now_ += Time::unscaledDeltaTime();
    report_.gameSeconds = now_;
    report_.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
    Watch();

    // A press is let go in the next frame, as a finger would.
    Input& input = Engine::Current().input();
    if (pointerHeld_) {
        input.QueuePointer({PointerEvent::Type::Up, pointerAt_});
        pointerHeld_ = false;
        return;
    }
    if (keyHeld_) {
        input.QueueKey(Key::Space, false);
        input.QueuePointer({PointerEvent::Type::Up, {}, true});
        keyHeld_ = false;
        return;
    }
    if (PlayGesture()) return;

    EnemyManager* stage = EnemyManager::instance;
    PlayerController* girl = InputMgr::instance ? InputMgr::instance->player.Get() : nullptr;
    if (stage && girl) {
        PlayRun(*stage, *girl);
    } else if (UIManager::instance) {
        PlayLobby();
    }
}

// =============================================================================================
// Playing

void RunBot::PlayRun(EnemyManager& stage, PlayerController& girl) {
    if (PressWhenReady(stage.nextStageButton.Get())) return;
    if (Shown(stage.SelectLevelUpSkillScreen.Get())) {
        ChoosePower(stage, girl);
        return;
    }
    if (girl.playerDead || Time::timeScale() == 0) return;
    if (PressThunder(stage)) return;
    if (WantsJump(stage, girl) && now_ - lastTap_ >= def.tapInterval) Jump();
}

// Health first when she is low; otherwise more flying swords, then damage, then the rest.
void RunBot::ChoosePower(EnemyManager& stage, const PlayerController& girl) {
    // Powers: 0 flying swords last longer, 1 five more flying swords, 2 flying swords hit
    // harder, 3 her sword hits harder, 4 more health, 5 more experience, 6 more gold, 7 health
    // back. Her sword first while it needs more than one blow (each blow that does not kill may
    // hurt her); more health against the bombs; the flying swords only when theirs is a blow
    // that counts; and gold, which buys the next sword.
    constexpr int kHeal = 7;
    constexpr int kPreference[2][2][8] = {
        // her sword kills at one blow       needs more
        {{4, 6, 3, 1, 2, 0, 5, 7}, {3, 4, 6, 1, 2, 0, 5, 7}},  // flying swords too weak
        {{4, 1, 2, 6, 3, 0, 5, 7}, {3, 2, 4, 1, 6, 0, 5, 7}},  // flying swords that count
    };
    const bool weak = girl.maxWeapon.atk < stage.enemyHp;
    const bool flying = std::any_of(girl.weaponList.begin(), girl.weaponList.end(), [&](auto& w) {
        return w.slot != girl.maxWeapon.slot && w.atk * 2 >= stage.enemyHp;
    });
    const int* order = kPreference[flying][weak];
    const int offered[3] = {stage.skillSelect01, stage.skillSelect02, stage.skillSelect03};
    const bool low = girl.heartHp * 10 < girl.heartHpMax * 4;  // under 40 %
    auto rank = [&](int power) {
        if (low && power == kHeal) return -1;
        return static_cast<int>(std::find(order, order + 8, power) - order);
    };
    int best = 0;
    for (int k = 1; k < 3; ++k)
        if (rank(offered[k]) < rank(offered[best])) best = k;
    GameObject* card = stage.skillSelectButtons[static_cast<size_t>(best)].Get();
    if (!PressableButton(card)) return;
    const bool waited = waitingButton_.Get() == card && now_ - waitingSince_ >= def.buttonDelay;
    PressWhenReady(card);
    if (waited) {
        report_.powers.push_back(offered[best]);
        spdlog::info("BOT: power {} ({}) at level {}", offered[best], PowerName(offered[best]),
                     stage.playerLv + 1);
    }
}

bool RunBot::PressThunder(const EnemyManager& stage) {
    const InputMgr* input = InputMgr::instance;
    if (!input || !input->skillOn) return false;
    GameObject* icon = input->skillIcon.Get();
    if (!Shown(icon)) return false;
    auto* button = icon->GetComponentInChildren<Button>();
    if (!button) return false;
    const bool monsters = std::any_of(stage.enemyList.begin(), stage.enemyList.end(), [](auto* e) {
        return e && !e->dead && e->nomalMon && Shown(&e->gameObject());
    });
    if (!monsters) return false;
    // Waiting for the press leaves her free to jump; only the frame of the click is spent.
    PressWhenReady(&button->gameObject());
    return pointerHeld_;
}

void RunBot::Jump() {
    Input& input = Engine::Current().input();
    input.QueueKey(Key::Space, true);
    input.QueuePointer({PointerEvent::Type::Down, {}, true});
    keyHeld_ = true;
    lastTap_ = now_;
}

bool RunBot::PressWhenReady(GameObject* obj) {
    if (!PressableButton(obj)) return false;
    ClickAfterDelay(*obj);
    return true;
}

// A player notices what shows before pressing it: the click comes buttonDelay after it showed.
void RunBot::ClickAfterDelay(GameObject& obj) {
    if (waitingButton_.Get() != &obj) {
        waitingButton_ = obj.ref();
        waitingSince_ = now_;
        return;
    }
    if (now_ - waitingSince_ < def.buttonDelay) return;
    Click(obj);
    waitingButton_ = {};
}

void RunBot::Click(GameObject& obj) {
    auto* rect = obj.GetComponent<RectTransform>();
    if (!rect) return;
    const Rect r = rect->CanvasRect();
    pointerAt_ = {r.x + r.w / 2, r.y + r.h / 2};
    Engine::Current().input().QueuePointer({PointerEvent::Type::Down, pointerAt_});
    pointerHeld_ = true;
}

// =============================================================================================
// Watching

void RunBot::Watch() {
    if (EnemyManager* stage = EnemyManager::instance) WatchStage(*stage);
    WatchGold();
    WatchRewards();
    if (now_ >= nextGemCheck_) {
        nextGemCheck_ = now_ + 0.5;
        WatchGems();
    }
    if (report_.progress.Due(now_)) SampleProgress(true);
}

void RunBot::SampleProgress(bool timed) {
    const ProgressSample s = ReadProgress(now_);
    report_.highestSword = std::max(report_.highestSword, s.sword);
    report_.progress.Add(s, timed);
}

const RunReport& RunBot::Finish() {
    SampleProgress(false);
    return report_;
}

void RunBot::WatchStage(EnemyManager& stage) {
    if (stage_.Get() != &stage) {
        stage_ = stage.ref<EnemyManager>();
        stageCleared_ = false;
        bossSeen_ = false;
        playingMap_ = stage.mapLevel;
        playingStage_ = stage.stageLevel;
        lastMonsters_.clear();
        girl_ = {};
        girlDead_ = false;
        jumpAt_ = -1;
        GroundSpawner* ground = FindObjectOfType<GroundSpawner>();
        ground_ = ground ? ground->ref<GroundSpawner>() : Ref<GroundSpawner>();
    }
    if (!stage.clearOn) {
        playingMap_ = stage.mapLevel;
        playingStage_ = stage.stageLevel;
    }
    if (!stage.infiniteMode) {  // an infinite level is no place on the maps
        report_.map = playingMap_;
        report_.stage = playingStage_;
    }

    PlayerController* girl = stage.player.Get();
    if (girl && girl_.Get() != girl) {
        girl_ = girl->ref<PlayerController>();
        girlDead_ = girl->playerDead;
    }
    if (girl && girl->playerDead && !girlDead_) {
        ++report_.deaths;
        report_.progress.AddDeath(now_);
        SampleProgress(false);
        spdlog::info("BOT: died on {}-{} at {:.1f} s", playingMap_ + 1, playingStage_, now_);
    }
    if (girl) girlDead_ = girl->playerDead;
    if (stage.bossTime && !bossSeen_) {
        bossSeen_ = true;
        spdlog::info("BOT: the boss of {}-{} came at {:.1f} s", playingMap_ + 1, playingStage_,
                     now_);
    }
    if (stage.clearOn && !stageCleared_) {
        stageCleared_ = true;
        if (!girl || !girl->playerDead) {
            ++report_.stagesCleared;
            report_.stageTimes.push_back(now_ - lastClearAt_);
            lastClearAt_ = now_;
            SampleProgress(false);
            spdlog::info("BOT: cleared {}-{} at {:.1f} s", playingMap_ + 1, playingStage_, now_);
        }
    }

    // A monster that left the live list dead was killed.
    for (const Ref<EnemyController>& ref : lastMonsters_) {
        const EnemyController* e = ref.Get();
        // Monsters also leave when she has run past them: only those cut to 0 were killed.
        if (!e || !e->dead || e->hp > 0) continue;
        if (std::find(stage.enemyList.begin(), stage.enemyList.end(), e) != stage.enemyList.end())
            continue;
        ++report_.kills;
        if (e->bossMon) ++report_.bosses;
    }
    // The live ones for the next frame: the list is made again only when it changed, as its
    // handles cost a count each.
    auto living = [](const EnemyController* e) {
        return e && !e->dead && (e->nomalMon || e->bossMon);
    };
    size_t same = 0;
    bool changed = false;
    for (EnemyController* e : stage.enemyList) {
        if (!living(e)) continue;
        changed = changed || same >= lastMonsters_.size() || lastMonsters_[same].Get() != e;
        ++same;
    }
    if (!changed && same == lastMonsters_.size()) return;
    lastMonsters_.clear();
    for (EnemyController* e : stage.enemyList)
        if (living(e)) lastMonsters_.push_back(e->ref<EnemyController>());
}

void RunBot::WatchGold() {
    GoldManager* gold = GoldManager::instance;
    if (!gold) return;
    if (gold_.Get() != gold) {
        gold_ = gold->ref<GoldManager>();
        lastGold_ = gold->gold;
        return;
    }
    if (gold->gold > lastGold_) {
        // In place, without a temporary number: a coin's frame allocates nothing here.
        report_.goldEarned += gold->gold;
        report_.goldEarned -= lastGold_;
    }
    lastGold_ = gold->gold;
}

void RunBot::WatchGems() {
    if (!WriteJson::instance) return;
    const int64_t gems = ToInt32(WriteJson::instance->GetBigInt(SaveKeys::Sapphire));
    if (lastGems_ >= 0 && gems > lastGems_) report_.gemsEarned += gems - lastGems_;
    lastGems_ = gems;
}

}  // namespace rb
