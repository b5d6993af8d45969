#pragma once
// RunBot: plays the game through its own input, as a person would. It looks at the scene (the
// girl, the monsters on the stage, the coins, the buttons on screen) and answers with key taps
// (Space, which the game reads as a touch over no button) and pointer clicks on buttons; it never
// writes a field of the game. It lives on a persistent object, so it follows the player from the
// lobby into runs and back, and it keeps the figures of the run report as it watches.
//
// In a run: it jumps over bombs and spikes, jumps for items and coins above her, presses the
// clear screen's next-stage button, picks a power at each level-up (health when she is low, else
// by what her swords need) and strikes with the thunder button when it is ready and
// monsters are there. In the lobby (RunBotLobby.cpp): it closes what blocks, follows the
// tutorial's balloons, tends the swords (summons, merges, wears the strongest), buys swords in
// the shop when the gold pays for a better grade (RunBotShop.cpp), claims quests, enhances
// artifacts and plays the infinite challenge (RunBotRewards.cpp), and starts the furthest stage
// it can from the stage screen.
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "bot/JumpForecast.h"
#include "bot/ProgressSamples.h"
#include "core/BigInt.h"
#include "engine/Engine.h"

namespace rb {

class AdCard;
class EnemyController;
class EnemyManager;
class GoldManager;
class GroundSpawner;
class PlayerController;
class PurchaseCard;
class Rewarded;
class UIManager;
class WeaponShopManager;

namespace botparts {
struct PurchasePlan;
}

/// What the bot saw, for the run report.
struct RunReport {
    int map = 0;             ///< map where play ended, from 0
    int stage = 1;           ///< stage where play ended, 1..10
    int stagesCleared = 0;   ///< clears seen (the boss killed while she lived)
    int kills = 0;           ///< ordinary monsters and bosses killed
    int bosses = 0;          ///< bosses killed
    BigInt goldEarned = 0;   ///< gold gained (purchases not subtracted)
    int64_t gemsEarned = 0;  ///< gems gained in the save store
    int deaths = 0;          ///< times the girl died
    double gameSeconds = 0;  ///< frame time played, seconds
    double wallSeconds = 0;  ///< real time since the bot began, seconds
    /// Powers picked at level-ups, by number, in order.
    std::vector<int> powers;
    int spins = 0;               ///< roulette spins
    int adsWatched = 0;          ///< ads played to their end
    int costume = -1;            ///< costume worn when last seen in the lobby, -1: none
    std::vector<int> artifacts;  ///< the twenty artifact levels as the lobby last showed them
    int questsClaimed = 0;       ///< quest rewards claimed
    int infiniteLevelMax = 0;    ///< highest infinite-challenge level played (0: none)
    int infiniteClaims = 0;      ///< infinite-challenge rewards claimed
    /// Game seconds each clear took since the one before (or the bot's start), in order.
    std::vector<double> stageTimes;
    int highestSword = 0;  ///< highest sword grade reached, 0..57
    /// The progress over game time that `--plot` draws (not in the JSON).
    ProgressSamples progress;
};

/// The English name of an in-run power, as its card shows it ("Adds 5 flying swords").
std::string_view PowerName(int power);

/// The report as the JSON object `--report` writes: `map` counts from 0, `stage_name` is the
/// "2-2" the game shows, and `power_names` names each of `powers`, in the same order.
std::string RunReportJson(const RunReport& report);

class RunBot : public eng::Component {
public:
    /// The bot's own object: it watches the game and is no part of its state.
    static constexpr const char* kObjectName = "RunBot";
    /// How the bot plays: reaction limits in seconds, distances in world units.
    struct Def {
        double tapInterval = 0.12;     ///< least time between two jump taps
        double buttonDelay = 0.6;      ///< a button is pressed this long after it shows
        float itemLeadSeconds = 0.45;  ///< jump for an item or coin above her this early
        float lookAhead = 20;          ///< nothing further ahead is considered
        double tendSeconds = 40;  ///< longest time spent on the swords and the shop per lobby visit
        double rewardSeconds = 40;  ///< longest time spent on artifacts and quests per lobby visit
        int lossesBeforeInfinite = 4;  ///< normal runs lost in a row on one stage before an
                                       ///< infinite run (when its gate and the gems allow)
    };
    Def def;

    RunBot();
    ~RunBot() override;

    /// The bot's figures so far.
    const RunReport& report() const { return report_; }
    /// The figures with a closing progress sample taken now, for the end of a run.
    const RunReport& Finish();

    // --- lifecycle ---
    void Awake() override;
    void Update() override;

    /// Puts a bot on a new persistent object of the current engine.
    static RunBot* Install(const Def& def);
    static RunBot* Install();

private:
    // --- playing ---
    void PlayRun(EnemyManager& stage, PlayerController& girl);
    void PlayLobby();
    bool ClosePrompts(UIManager& ui);
    bool FollowTutorial(UIManager& ui);
    bool TendCollection(UIManager& ui);
    /// The sword shop (RunBotShop.cpp): buys what makes her stronger, then closes it.
    bool ShopForSwords(UIManager& ui);
    /// What the shop's prices and her gold let it buy next.
    botparts::PurchasePlan ShopPlan() const;
    /// Canvas distance between two rows of the shop's list as shown.
    static float RowStep(const WeaponShopManager& shop);
    /// The shop's ad rewards and costumes and the roulette (RunBotPrizes.cpp).
    bool TendPrizes(UIManager& ui);
    bool PrizesOpen(UIManager& ui) const;
    void StartFurthestStage(UIManager& ui);
    /// Artifacts, quests and the infinite challenge (RunBotRewards.cpp).
    bool TendRewards(UIManager& ui);
    bool ClaimQuests(UIManager& ui);
    bool EnhanceArtifacts(UIManager& ui);
    bool PlayInfinite(UIManager& ui);
    /// Gold kept for the better sword on sale that the gold does not pay for yet.
    BigInt SwordReserve() const;
    void WatchRewards();
    /// Logs the swords and gold she starts a run with.
    void LogGrid(UIManager& ui, int stage);
    /// The jumps (RunBotJump.cpp): over hazards at the right moment, for coins and items.
    /// Reads her, the platforms, the pads and the hazards near her path into `f`.
    bool ReadForecast(EnemyManager& stage, PlayerController& girl, JumpForecast& f);
    bool WantsJump(EnemyManager& stage, PlayerController& girl);
    /// The forecast's jump window, made again only when it is older than a forecast step or the
    /// hazards have changed (the search is the bot's dearest work, and hazards move little in
    /// 1/40 s).
    bool PlannedJump(const JumpForecast& f, float touch, JumpChoice& choice);
    bool CoinAbove(const PlayerController& girl) const;
    void Jump();
    /// The level-up choice: presses the card of the power it prefers.
    void ChoosePower(EnemyManager& stage, const PlayerController& girl);
    /// The thunder button, when it is ready and there are monsters to strike.
    bool PressThunder(const EnemyManager& stage);
    /// Presses the button on `obj` once it has been on screen for buttonDelay.
    bool PressWhenReady(eng::GameObject* obj);
    void Click(eng::GameObject& obj);
    /// Clicks `obj` once it has been on screen for buttonDelay (a player notices it first).
    void ClickAfterDelay(eng::GameObject& obj);
    /// Taps the centre of `obj` (a button or not) once it has been on screen for buttonDelay.
    bool TouchWhenReady(eng::GameObject* obj);
    /// Queues a finger's drag from `from` to `to` (screen points), one pointer event a frame.
    void Drag(eng::Vector2 from, eng::Vector2 to);
    /// Sends the next pointer event of a queued gesture; false when none is left.
    bool PlayGesture();

    // --- watching ---
    void Watch();
    void WatchStage(EnemyManager& stage);
    void WatchGold();
    void WatchGems();
    /// Adds a progress sample (`timed`: the interval's; else a clear's or a death's).
    void SampleProgress(bool timed);

    RunReport report_;
    std::chrono::steady_clock::time_point wallStart_;
    double lastTap_ = -1e9;
    double jumpAt_ = -1;  // when the jump over the coming hazard is due, game seconds; -1: none
    struct JumpPlan {
        double madeAt = -1;  // game seconds; -1: none
        float touch = 0;     // the first touch it was made for, seconds from then
        size_t hazards = 0;
        bool found = false;
        JumpChoice choice;
    } plan_;
    double now_ = 0;                          // game seconds played
    std::unique_ptr<JumpForecast> forecast_;  // refilled each frame (its lists keep their room)
    // The hazards a reading found near her path, with their boxes (kept for its room).
    std::vector<std::pair<EnemyController*, eng::Rect>> nearHazards_;
    // A button seen on screen, and since when.
    eng::Ref<eng::GameObject> waitingButton_;
    double waitingSince_ = 0;
    // A pointer released in the frame after it was pressed.
    bool pointerHeld_ = false;
    eng::Vector2 pointerAt_;
    bool keyHeld_ = false;
    // A drag under way, and when the last one began.
    std::deque<eng::PointerEvent> gesture_;
    double lastGesture_ = -1e9;
    // The lobby visit the swords were last tended in, and until when this one may.
    eng::Ref<UIManager> tendVisit_;
    double tendUntil_ = 0;
    eng::Ref<UIManager> loggedVisit_;  // the visit whose start of a run was logged
    // The lobby visit the shop was last considered in; its gate refused it; when it was asked.
    eng::Ref<UIManager> shopVisit_;
    bool shopRefused_ = false;
    double shopAskedAt_ = -1;
    // The lobby visit the rewards were last tended in: its spins, the shop asked for or shut.
    eng::Ref<UIManager> prizeVisit_;
    int visitSpins_ = 0;
    double shopAskedFor_ = -1;
    bool shopShut_ = false;
    bool adOnScreen_ = false;
    // The lobby's cards and ads, found once a visit instead of in every frame's walk.
    mutable eng::Ref<AdCard> adCard_;
    eng::Ref<PurchaseCard> purchaseCard_;
    eng::Ref<Rewarded> rewarded_;
    // The lobby visit the rewards were last tended in, until when, and what it decided.
    eng::Ref<UIManager> rewardVisit_;
    double rewardUntil_ = 0;
    bool enterInfinite_ = false;      // this visit starts an infinite run instead of a stage
    int deathsSeen_ = 0;              // deaths counted at the last lobby visit
    int lostAt_ = -1;                 // the normal stage of the last run, map x 100 + stage
    int lossesInARow_ = 0;            // normal runs lost in a row on that stage
    bool savingForArtifact_ = false;  // the gold waits for an artifact level worth more
    bool lastRunInfinite_ = false;    // the run before this visit was an infinite one
    // Monsters on the stage last frame, to tell the ones that died.
    std::vector<eng::Ref<EnemyController>> lastMonsters_;
    eng::Ref<EnemyManager> stage_;
    bool stageCleared_ = false;
    bool bossSeen_ = false;
    int playingMap_ = 0,
        playingStage_ = 1;  // the stage as it began (a clear moves the saved one on)
    eng::Ref<PlayerController> girl_;
    eng::Ref<GroundSpawner> ground_;  // the run's ground and platforms
    bool girlDead_ = false;
    eng::Ref<GoldManager> gold_;
    BigInt lastGold_ = 0;
    int64_t lastGems_ = -1;
    double nextGemCheck_ = 0;
    double lastClearAt_ = 0;  // game seconds of the last clear (0: none yet)
};

}  // namespace rb
