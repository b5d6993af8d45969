/*
 * Keeps a window of ground tiles and platforms around the runner. Start sets two running edges,
 * nextTileX and nextPlatformX; Refresh then lays pieces at those edges, appends them to the live
 * lists and switches off the ones left behind. The edges move only to the right, so both lists
 * stay ordered by x, and dropping from the front relies on that.
 */
#include "run/GroundSpawner.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "core/ObjectPooler.h"

namespace rb {

GroundSpawner::GroundSpawner(const Def& def)
    : surfaceY(def.surfaceY),
      tileWidth(def.tileWidth),
      ahead(def.ahead),
      behind(def.behind),
      platformLength(def.platformLength),
      firstPlatform(def.firstPlatform),
      platformGapMin(def.platformGapMin),
      platformGapMax(def.platformGapMax),
      platformYMin(def.platformYMin),
      platformYMax(def.platformYMax),
      platformTop(def.platformTop) {}

using namespace eng;

namespace {
constexpr size_t kLiveReserved = 64;  // pieces in the window around her, with room to spare
// Gives back every piece at the front of `live` whose right edge lies left of `limit`.
// The lists are vectors of a screenful, kept: a deque would take and free blocks as pieces pass.
void DropBehind(std::vector<Ref<GameObject>>& live, float halfWidth, float limit) {
    size_t dropped = 0;
    for (; dropped < live.size(); ++dropped) {
        GameObject* obj = live[dropped].Get();
        // The first piece still in reach ends the search. With half width 8 and limit 76, a tile
        // centred at 64 ends at 72 and goes, while one at 80 stays.
        if (obj && obj->transform().position().x + halfWidth >= limit) break;
        if (obj) obj->SetActive(false);
    }
    live.erase(live.begin(), live.begin() + static_cast<std::ptrdiff_t>(dropped));
}

GameObject* Place(ObjectPooler& pool, Vector3 at) {
    GameObject* obj = pool.GetPooledObject();
    if (!obj) return nullptr;
    // Moved before it is switched on, so that a reused piece does not come on at its former place.
    obj->transform().SetPosition(at);
    obj->SetActive(true);
    return obj;
}
}  // namespace

void GroundSpawner::Start() {
    liveTiles.reserve(kLiveReserved);
    livePlatforms.reserve(kLiveReserved);
    // A tile width of 0 would leave nextTileX where it is, and the laying loop in Refresh could
    // not reach its end.
    if (tileWidth <= 0 || platformLength <= 0) {
        spdlog::error("RUN: GroundSpawner needs positive tile and platform widths");
        tileWidth = std::max(tileWidth, 1.0f);
        platformLength = std::max(platformLength, 1.0f);
    }
    const float x = RunnerX();
    // Snaps to the tile grid: with x 45, behind 24 and width 16, floor(21 / 16) * 16 = 16, just
    // left of the window's edge at 21.
    nextTileX = std::floor((x - behind) / tileWidth) * tileWidth;
    nextPlatformX = x + firstPlatform;
    Refresh(x);
}

void GroundSpawner::LateUpdate() {
    Refresh(RunnerX());
}

void GroundSpawner::Refresh(float x) {
    // After a jump far ahead (a teleport), lay only the window around her, not the way there.
    nextTileX = std::max(nextTileX, std::floor((x - behind) / tileWidth) * tileWidth);
    nextPlatformX = std::max(nextPlatformX, x - behind);
    if (ObjectPooler* pool = groundTiles.Get()) {
        while (nextTileX < x + ahead) {
            GameObject* tile = Place(*pool, {nextTileX + tileWidth / 2, surfaceY, 0});
            // When the pool gives nothing the edge stays put, so the next Refresh tries the same
            // place again.
            if (!tile) break;
            liveTiles.push_back(tile->ref());
            nextTileX += tileWidth;
        }
    }
    if (ObjectPooler* pool = platforms.Get()) {
        while (nextPlatformX < x + ahead) {
            const float top = Random::Range(platformYMin, platformYMax);
            GameObject* platform =
                Place(*pool, {nextPlatformX + platformLength / 2, top - platformTop, 0});
            if (!platform) break;
            livePlatforms.push_back(platform->ref());
            // With length 12 and gaps of 14 to 40, the next left edge lies 26 to 52 units on.
            nextPlatformX += platformLength + Random::Range(platformGapMin, platformGapMax);
        }
    }
    DropBehind(liveTiles, tileWidth / 2, x - behind);
    DropBehind(livePlatforms, platformLength / 2, x - behind);
    // Comes after the dropping, because the body goes under the first tile that is left.
    PlaceGroundBody();
}

void GroundSpawner::PlaceGroundBody() {
    GameObject* body = groundBody.Get();
    GameObject* first = liveTiles.empty() ? nullptr : liveTiles.front().Get();
    if (!body || !first) return;
    const Vector3 at{first->transform().position().x - tileWidth / 2, surfaceY, 0};
    const Vector3 now = body->transform().position();
    if (now.x != at.x || now.y != at.y) body->transform().SetPosition(at);
}

// Without a runner the window stays around the spawner's own position.
float GroundSpawner::RunnerX() const {
    GameObject* r = runner.Get();
    return r ? r->transform().position().x : transform().position().x;
}

}  // namespace rb
