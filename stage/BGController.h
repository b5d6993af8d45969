#pragma once
// BGController: the backdrop of a map, one per scene, reached through `instance`.
//
// In the game scene it lays the tiles of the stage's map in a row of layers (nearest first):
// every layer keeps a rolling window of tiles, new ones laid ahead of the running girl and the
// oldest dropped behind her; BGUpdate moves them for the parallax. In the lobby it shows the
// backdrop of the chosen map behind the stage bar, steps between the maps reached so far with
// the two arrows and saves the choice as the map to play ("currentBgNum"). A map past the last
// defined backdrop shows one drawn at random (saved as "ranBgNum", which the run reads).
//
// Tiles come from one pool per layer of each backdrop; a run tile's x is its middle, so the first
// tile at x = 0 covers the girl's start on both sides.
#include <functional>
#include <string>
#include <vector>

#include "core/ObjectPooler.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace rb {

class PlayerController;

class BGController : public eng::Component {
public:
    /// The live controller of the scene; null when there is none.
    static BGController* instance;

    /// One defined backdrop (scene data).
    struct BGDataList {
        /// One pool of tiles per layer, nearest first.
        std::vector<eng::Ref<ObjectPooler>> backgrounds;
        /// Width of one tile, world units.
        float bgWidth = 0;
        /// Per layer: the share of the girl's height the layer follows (0 stays, 1 goes along).
        std::vector<float> bgHeight;
        /// Not used.
        float speed = 0;
        /// The camera's clear colour behind the layers.
        eng::Color sky = eng::Color::Rgb(122, 186, 232);
        /// The sun or moon, kept still on screen; shown with this backdrop (may be empty).
        eng::Ref<eng::GameObject> orb;
    };

    /// One layer now shown.
    struct BGList {
        std::vector<eng::Ref<eng::GameObject>> backgroundList;  ///< its tiles, oldest first
        eng::Ref<eng::GameObject> beforeTran;                   ///< the newest tile
        float bgWidth = 0;              ///< copied from the backdrop, world units
        float generationPoint = 1.75f;  ///< not used
    };

    /// How the rolling window of a run's layer is kept (world units, tiles).
    struct Def {
        float ahead = 100;    ///< tiles are added while the newest lies less than this ahead of her
        int tilesPerLay = 2;  ///< tiles added at once
        int maxTiles = 6;     ///< a layer holding more drops its oldest tiles
        /// A layer that drifts forward while she stands still (death, clear) takes its farthest
        /// tile round behind its oldest once that one's left edge is less than this behind her,
        /// so the view (about 10 units behind her) never runs out of backdrop.
        float behind = 40;
    };

    /// What the backdrop asks of the lobby above it; the lobby scene wires it, unset is skipped.
    struct Links {
        std::function<void()> stageBarSet;  ///< the stage bar follows the map shown
    };

    // --- settings (scene data) ---
    Def def;
    Links links;
    std::vector<BGDataList> bgDataList;      ///< every defined backdrop, by map number
    bool lobby = false;                      ///< this is the lobby's controller
    eng::Ref<eng::GameObject> lobbyBGpanel;  ///< lobby: the panel the tiles are laid under
    eng::Ref<eng::Text> mapNameText;         ///< lobby: the name of the map shown (may be empty)

    // --- state ---
    std::vector<BGList> bgLists;       ///< the layers now shown, nearest first
    int bgNum = 0;                     ///< the backdrop in use; in the lobby, the map shown
    int currentBgNum = 0;              ///< lobby: the map chosen to play
    int mapLevel = 0;                  ///< lobby: the furthest map reached
    eng::Ref<eng::GameObject> player;  ///< run: the girl's object
    eng::Ref<PlayerController> playerControll;  ///< run: the girl

    // --- lifecycle ---
    void Awake() override;  ///< becomes instance, or destroys its object when one lives
    void Start() override;  ///< run: picks the backdrop and lays it; lobby: shows the furthest map
    void OnDestroy() override;  ///< clears instance when it is this one

    // --- operations ---
    /// The lobby's map arrows: `a` = 1 steps to the next map reached, anything else to the
    /// previous one; past either end only the stage bar is redrawn.
    void LobbyBgSet(int a);
    /// Run: lays the first tile of every layer of backdrop `bgNum` at the origin.
    void Bgscroll();
    /// Run: lays tiles ahead of the girl and drops the oldest (BGUpdate calls it).
    void BgSet();
    /// Puts `bg01` at local position (0, 0, 0).
    void ResetBG(eng::GameObject* bg01);

    // --- queries ---
    /// The share of the girl's height layer `i` of the backdrop in use follows (0 when unset).
    float LayerFollow(size_t i) const;

private:
    void GameStart();
    void LobbyStart();
    void ShowLobbyBackdrop(int backdrop, bool random);
    void ClearLayers();
    void ShowSky(int backdrop);
    eng::GameObject* TakeTile(int backdrop, size_t layer);
    void AddTile(BGList& list, int backdrop, size_t layer, eng::Vector3 position);
    void KeepBehind(size_t layer, float girlX);
    int RandomBackdrop() const;
    void StageBarSet();
    std::string MapName(bool random) const;  // the name of map bgNum in the current language

    bool duplicate_ = false;
};

}  // namespace rb
