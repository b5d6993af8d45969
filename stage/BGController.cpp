/*
 * Lays the background tiles of one map as layers. Start takes one of two paths by the lobby flag.
 * In a run, GameStart settles bgNum, Bgscroll lays the first tile of each layer, and BgSet extends
 * the layers from their newest tile while KeepBehind fills in at the back. In the lobby,
 * LobbyStart and LobbyBgSet pick a map, save it and have ShowLobbyBackdrop lay one tile per layer.
 * Both paths share bgLists, whose index is also the layer index into the backdrop's pools and
 * heights, so its order must not change.
 */
#include "stage/BGController.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>

#include "core/SaveKeys.h"
#include "core/SavedValue.h"
#include "core/SceneSingleton.h"
#include "core/WriteJson.h"
#include "engine/render/Camera.h"
#include "run/InputMgr.h"
#include "run/PlayerController.h"
#include "stage/EnemyManager.h"
#include "text/TextCatalogue.h"
#include "text/TranslationManager.h"

namespace rb {

using namespace eng;

namespace {
// Tied to Def::maxTiles: BgSet adds a tile before it drops the oldest, so the default of 6 peaks
// at 6 + 1 = 7.
constexpr int kTilesPerLayer = 8;  // a layer of a run's backdrop holds up to seven at once
}  // namespace

BGController* BGController::instance = nullptr;

// =============================================================================================
// Lifecycle

void BGController::Awake() {
    // Start and LobbyBgSet return early on this flag, so a second controller neither lays tiles
    // nor writes the save.
    duplicate_ = !ClaimInstance(instance, *this);
}

void BGController::OnDestroy() {
    ReleaseInstance(instance, *this);
}

void BGController::Start() {
    if (duplicate_) return;
    // GameStart clamps to the range 1..count, and std::clamp is undefined when the upper bound is
    // below the lower, so an empty list must stop here.
    if (bgDataList.empty()) {
        spdlog::error("BG: no backdrop defined; nothing is shown");
        return;
    }
    if (lobby)
        LobbyStart();
    else
        GameStart();
}

// =============================================================================================
// The run

void BGController::GameStart() {
    // Without a player the run still gets its first tiles: Bgscroll then takes height 0, and BgSet
    // returns at once.
    if (InputMgr::instance)
        if (PlayerController* p = InputMgr::instance->player.Get()) {
            playerControll = p->ref<PlayerController>();
            player = p->gameObject().ref();
        }

    const int count = static_cast<int>(bgDataList.size());
    // The stage manager has read the map and mode already (it starts first).
    const EnemyManager* stage = EnemyManager::instance;
    if (!stage) spdlog::error("BG: no stage manager; the run shows map 1");
    const int map = stage ? stage->mapLevel : 0;
    bgNum = map;
    if (stage && stage->infiniteMode) {
        // The infinite challenge plays a map drawn among those up to its own (among all of them
        // once it is past the last), with that map's monsters.
        bgNum = Random::Range(0, std::clamp(map + 1, 1, count));
        // The monsters must match the drawn map, not mapLevel. With 7 backdrops, mapLevel 2 draws
        // from 0 to 2, while mapLevel 9 is clamped to 7 and draws from 0 to 6.
        EnemyManager::instance->MonsterSet(bgNum);
    } else if (bgNum < 0 || bgNum >= count) {
        // A map past the defined backdrops plays the one the lobby drew for it.
        const int saved = Saved::Int(SaveKeys::RanBgNum);
        // The saved number may come from a longer list or be negative, so it is checked before it
        // is used as an index; backdrop 0 is the fallback.
        bgNum = saved >= 0 && saved < count ? saved : 0;
        if (saved != bgNum)
            spdlog::warn("BG: saved random backdrop {} is not one of {}; playing {}", saved, count,
                         bgNum);
    }
    // The shown backdrop's tiles are made now, not as the run first reaches each one.
    if (bgNum >= 0 && bgNum < count)
        for (const Ref<ObjectPooler>& pool : bgDataList[static_cast<size_t>(bgNum)].backgrounds)
            if (ObjectPooler* p = pool.Get()) p->FillTo(kTilesPerLayer);
    ShowSky(bgNum);
    Bgscroll();
    BgSet();  // the view is covered from the first frame, not from the first lay 21 steps later
}

// Starts each layer with a single tile at x = 0, from which BgSet continues. Needs bgNum and
// player to be set already.
void BGController::Bgscroll() {
    ClearLayers();
    if (bgNum < 0 || bgNum >= static_cast<int>(bgDataList.size())) return;
    const BGDataList& data = bgDataList[static_cast<size_t>(bgNum)];
    const float girlY = player ? player->transform().position().y : 0;
    for (size_t i = 0; i < data.backgrounds.size(); ++i) {
        // The entry is added even if the pool then gives no tile, because later calls use the
        // position in bgLists as the layer number. BgSet skips such a layer, as its beforeTran is
        // empty.
        BGList& list = bgLists.emplace_back();
        list.bgWidth = data.bgWidth;
        // Room for the most tiles a layer holds while a new set is laid before the oldest go.
        list.backgroundList.reserve(static_cast<size_t>(std::max(0, def.maxTiles)) +
                                    static_cast<size_t>(std::max(0, def.tilesPerLay)) + 1);
        AddTile(list, bgNum, i, {0, girlY * LayerFollow(i), 0});
    }
}

// Extends a layer once its newest tile is less than def.ahead in front of the girl. With the
// defaults, tiles 40 wide, a layer that does not drift and the girl at 0, the tile at 0 brings
// tiles at 40 and 80, and the next call adds 120 and 160. Nothing more is laid ahead until she
// passes x = 60.
void BGController::BgSet() {
    GameObject* girl = player.Get();
    if (!girl || lobby) return;
    const float girlX = girl->transform().position().x;
    for (size_t i = 0; i < bgLists.size(); ++i) {
        BGList& list = bgLists[i];
        GameObject* newest = list.beforeTran.Get();
        if (!newest) continue;
        if (newest->transform().localPosition().x < girlX + def.ahead) {
            for (int k = 0; k < def.tilesPerLay; ++k) {
                // Read anew on each pass, since AddTile moves beforeTran to the tile it has just
                // laid.
                const Vector3 at = list.beforeTran->transform().localPosition();
                AddTile(list, bgNum, i, {at.x + list.bgWidth, at.y, 0});
                while (static_cast<int>(list.backgroundList.size()) > def.maxTiles) {
                    if (GameObject* oldest = list.backgroundList.front().Get())
                        oldest->SetActive(false);
                    list.backgroundList.erase(list.backgroundList.begin());
                }
            }
        }
        KeepBehind(i, girlX);
    }
}

// Works from the oldest tile backwards until its left edge is at least def.behind behind the girl.
// It prefers to move a spare tile from the front, takes a new one only while the layer is below
// maxTiles, and otherwise leaves the layer as it is.
void BGController::KeepBehind(size_t layer, float girlX) {
    BGList& list = bgLists[layer];
    const float w = list.bgWidth;
    // The pass count is capped at maxTiles + 1, so the loop ends even if the width is 0 and the
    // oldest tile never gets farther back.
    for (size_t guard = 0;
         guard <= static_cast<size_t>(def.maxTiles) && !list.backgroundList.empty(); ++guard) {
        GameObject* oldest = list.backgroundList.front().Get();
        GameObject* newest = list.beforeTran.Get();
        if (!oldest || !newest) return;
        const Vector3 first = oldest->transform().localPosition();
        // x is the tile's middle, hence the half width. With width 20, the girl at 0 and the
        // oldest tile at -25, the left edge is -35, short of -40, so a tile goes to -45; its edge
        // at -55 ends the loop.
        if (first.x - w / 2 <= girlX - def.behind) return;
        const Vector3 behind{first.x - w, first.y, 0};
        // newest.x - w is the middle of the tile before it, which becomes the newest after the
        // move. It must still meet the ahead limit, or the next BgSet would lay the front again. A
        // lone tile cannot be moved behind itself.
        if (list.backgroundList.size() > 1 &&
            newest->transform().localPosition().x - w >= girlX + def.ahead) {
            // The farthest tile is not needed ahead: it goes round behind the oldest.
            newest->transform().SetLocalPosition(behind);
            list.backgroundList.pop_back();
            list.backgroundList.insert(list.backgroundList.begin(), newest->ref());
            list.beforeTran = list.backgroundList.back();
        } else if (static_cast<int>(list.backgroundList.size()) < def.maxTiles) {
            // AddTile does not fit here: it appends at the back and makes its tile beforeTran,
            // while this one belongs at the front as the oldest.
            GameObject* tile = TakeTile(bgNum, layer);
            if (!tile) return;
            tile->transform().SetLocalPosition(behind);
            tile->transform().SetLocalScale({1, 1, 1});
            tile->SetActive(true);
            list.backgroundList.insert(list.backgroundList.begin(), tile->ref());
        } else {
            return;
        }
    }
}

// =============================================================================================
// The lobby

void BGController::LobbyStart() {
    WriteJson* store = WriteJson::instance;
    if (!store) spdlog::error("BG: no save store; the lobby shows map 1");
    const int furthest = store ? std::max(0, ToInt32(store->GetBigInt(SaveKeys::MapLevel))) : 0;
    currentBgNum = mapLevel = bgNum = furthest;

    // Shown before it is saved: a refused write (reported by the store) leaves no empty lobby.
    const bool random = bgNum >= static_cast<int>(bgDataList.size());
    // Map numbers count from 0, so with 7 backdrops maps 0 to 6 show their own and map 7 is the
    // first to get a drawn one.
    const int shown = random ? RandomBackdrop() : bgNum;
    ShowLobbyBackdrop(shown, random);
    if (store) {
        // CurrentBgNum keeps the map number itself, even past the last backdrop; the drawn index
        // goes to RanBgNum, where GameStart looks it up.
        store->SetBigInt(SaveKeys::CurrentBgNum, BigInt(furthest));
        if (random) store->SetBigInt(SaveKeys::RanBgNum, BigInt(shown));
    }
    StageBarSet();
}

void BGController::LobbyBgSet(int a) {
    if (duplicate_) return;
    const bool next = a == 1;
    // Steps stay within 0..mapLevel; a press past either end skips to the stage bar redraw.
    if (next ? bgNum < mapLevel : bgNum > 0) {
        const int map = bgNum + (next ? 1 : -1);
        const bool random = map >= static_cast<int>(bgDataList.size());
        const int shown = random ? RandomBackdrop() : map;
        // Saved before anything changes: a refused write leaves the lobby as it was.
        if (WriteJson* store = WriteJson::instance) {
            store->SetBigInt(SaveKeys::CurrentBgNum, BigInt(map));
            if (random) store->SetBigInt(SaveKeys::RanBgNum, BigInt(shown));
        }
        // Must be set before ShowLobbyBackdrop, because MapName builds the name from bgNum.
        bgNum = currentBgNum = map;
        ClearLayers();
        ShowLobbyBackdrop(shown, random);
    }
    StageBarSet();
}

// `backdrop` selects the tiles and sky, while the name comes from bgNum; the two differ when the
// backdrop was drawn at random.
void BGController::ShowLobbyBackdrop(int backdrop, bool random) {
    ClearLayers();
    if (backdrop < 0 || backdrop >= static_cast<int>(bgDataList.size())) return;
    const BGDataList& data = bgDataList[static_cast<size_t>(backdrop)];
    Transform* panel = lobbyBGpanel ? &lobbyBGpanel->transform() : nullptr;
    for (size_t i = 0; i < data.backgrounds.size(); ++i) {
        BGList& list = bgLists.emplace_back();
        list.bgWidth = data.bgWidth;
        GameObject* tile = TakeTile(backdrop, i);
        if (!tile) continue;
        // Parented first, so that the zero position and unit scale set next are relative to the
        // panel.
        tile->transform().SetParent(panel, false);
        ResetBG(tile);
        tile->transform().SetLocalScale({1, 1, 1});
        tile->SetActive(true);
        list.backgroundList.push_back(tile->ref());
        list.beforeTran = tile->ref();
    }
    ShowSky(backdrop);
    if (Text* name = mapNameText.Get()) name->text = MapName(random);
}

// =============================================================================================
// Shared

void BGController::ResetBG(GameObject* bg01) {
    if (bg01) bg01->transform().SetLocalPosition({0, 0, 0});
}

// BGUpdate multiplies the girl's height by this each step, so a layer without a height entry stays
// at y = 0.
float BGController::LayerFollow(size_t i) const {
    if (bgNum < 0 || bgNum >= static_cast<int>(bgDataList.size())) return 0;
    const std::vector<float>& heights = bgDataList[static_cast<size_t>(bgNum)].bgHeight;
    return i < heights.size() ? heights[i] : 0;
}

// Hides the tiles before dropping the references to them, or they would stay on screen with
// nothing here left to move them.
void BGController::ClearLayers() {
    for (BGList& list : bgLists)
        for (const Ref<GameObject>& tile : list.backgroundList)
            if (GameObject* t = tile.Get()) t->SetActive(false);
    bgLists.clear();
}

// An index out of range still switches every orb off but leaves the camera's colour alone.
void BGController::ShowSky(int backdrop) {
    for (size_t b = 0; b < bgDataList.size(); ++b)
        if (GameObject* orb = bgDataList[b].orb.Get())
            orb->SetActive(static_cast<int>(b) == backdrop);
    if (backdrop < 0 || backdrop >= static_cast<int>(bgDataList.size())) return;
    if (Camera* cam = Camera::main())
        cam->backgroundColor = bgDataList[static_cast<size_t>(backdrop)].sky;
}

// Only the layer is checked here; the caller must pass a valid backdrop index. A null result is
// logged, and callers must handle it.
GameObject* BGController::TakeTile(int backdrop, size_t layer) {
    const BGDataList& data = bgDataList[static_cast<size_t>(backdrop)];
    ObjectPooler* pool = layer < data.backgrounds.size() ? data.backgrounds[layer].Get() : nullptr;
    GameObject* tile = pool ? pool->GetPooledObject() : nullptr;
    if (!tile) spdlog::error("BG: backdrop {} layer {} has no tile pool", backdrop, layer);
    return tile;
}

// Without a tile the list and beforeTran stay as they were, so the next lay tries the same place
// again.
void BGController::AddTile(BGList& list, int backdrop, size_t layer, Vector3 position) {
    GameObject* tile = TakeTile(backdrop, layer);
    if (!tile) return;
    tile->transform().SetLocalPosition(position);
    tile->transform().SetLocalScale({1, 1, 1});
    tile->SetActive(true);
    list.backgroundList.push_back(tile->ref());
    list.beforeTran = tile->ref();
}

int BGController::RandomBackdrop() const {
    return Random::Range(0, static_cast<int>(bgDataList.size()));
}

void BGController::StageBarSet() {
    if (links.stageBarSet) links.stageBarSet();
}

std::string BGController::MapName(bool random) const {
    // A map drawn at random reads as its number and the random map's name ("8. Random Map").
    const std::string key = texts::TableKey("mapNameText", bgNum);
    if (random || !TranslationManager::HasText(key))
        return fmt::format("{}. {}", bgNum + 1, TranslationManager::TextOf("randomMapText"));
    return TranslationManager::TextOf(key);
}

}  // namespace rb
