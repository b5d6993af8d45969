#pragma once
// ArtBook: every picture and clip of the game, painted at start-up (the game ships no art files).
// Built once on first use, deterministically: the same pixels on every start. Everything is in one
// sprite library, by (category, label):
//
//   girl       "Arm2_R" ... "hair" (the fourteen parts): label = category (plain look) or
//              category + "_" + k for costume k = 0..9 ("body_3"); the pivot of every look of a
//              part sits on the part's joint (GirlRig.h)
//   costume    "0" ... "9": the whole girl in each costume (wardrobe pictures), "plain"
//   swList     "1" ... "58": the sword of grade n upright, pivot on the grip (hand sword)
//   swIcon     "1" ... "58": the same sword turned 45 degrees in a square (inventory slots, the
//              run's sword bar, flying swords; sprite table index = grade - 1)
//   backdrop   "<map>_<layer>" with map 0..6 and layer sky, far, near, detail (BackdropArt);
//              "<map>_orb" the sun or moon
//   ground     "<map>": a ground tile 16 units wide, pivot at the left end of its walking surface;
//              "<map>_platform": a one-way platform 8 units wide, pivot likewise (GroundArt.h)
//   ui         panels, buttons, bars, badges, lock, slot frames, carrot gauge, coin, gem ...
//              (UiArt.h lists the labels)
//   fx         "slash", "shadow", "swordGlow", "swordAura1".."swordAura4", "blur", "shield",
//              "spark", "hit", "warning"; the frames of the animated effects (coins, jump pad,
//              sparks, explosion, item flash, lightning, boss death: EffectArt.h)
//   monster    "<kind>_<frame>", "<kind>_hit" for every kind of MonsterArt.h, "bonus_pop"
//
// Clips: the girl's six states (GirlAnimations.h); "<kind>_move", "<kind>_hit", "bonus_pop",
// "spike_land" (MonsterArt.h); one per effect strip (EffectArt.h). README.md in this folder has
// the whole table.
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "art/GirlRig.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibraryAsset.h"

namespace art {

/// One parallax layer of a backdrop tile.
struct BackdropLayerArt {
    std::string label;      ///< "sky", "far", "near", "detail"
    eng::SpritePtr sprite;  ///< pivot at the lower-left corner; exactly one tile wide
    float bottom = 0;       ///< world height of the sprite's lower edge while the girl stands on
                            ///< the ground; its local y under a tile = bottom - follow x her
                            ///< standing height (tiles sit at her height x bgHeight)
    float follow = 0;       ///< suggested bgHeight: how much the layer follows her height
    int sortingOrder = 0;   ///< suggested order: sky -40, far -30, near -20, detail -10
};

/// A backdrop theme: its layers, all tiling seamlessly every `bgWidth` units, nearest first as
/// the backdrop controller numbers them (its layer i drifts 0.05 units per step more than layer
/// i - 1, so the far ones seem to lag): detail, near, far, sky. Draw them in the reverse order.
struct BackdropArt {
    std::string name;    ///< "meadow", "ruined kingdom", ...
    float bgWidth = 48;  ///< world units per tile
    std::vector<BackdropLayerArt> layers;
    eng::Color sky;            ///< camera clear colour that matches the sky's lower half
    eng::SpritePtr orb;        ///< the sun or moon; keep it still on screen (a child of the camera)
    eng::Vector2 orbViewport;  ///< suggested place on screen, viewport 0..1
};

class ArtBook {
public:
    /// The shared book, built on the first call (thread-safe) and kept for the process. From
    /// PaintTitleFirst until TitleBuilt it holds only the title's art; after that the first call
    /// waits for the rest (painting it now if PaintRestMeanwhile has not started it).
    static const ArtBook& Get();
    /// A new, independent build (tests compare two builds; the game uses Get()).
    static std::unique_ptr<ArtBook> Build();
    ~ArtBook();

    // --- the title first ---
    /// Paints what the title card shows into the shared book, now (start-up, before the first
    /// frame): the rest comes with PaintRestMeanwhile.
    static void PaintTitleFirst();
    /// The title card is built: from now on Get gives the whole book.
    static void TitleBuilt();
    /// Starts painting the rest of the shared book on other threads.
    static void PaintRestMeanwhile();
    /// Waits until the rest is painted (not yet taken into the book: Get does that).
    static void WaitUntilPainted();
    /// A book holding the title's art only; StartRest paints the rest on other threads and
    /// FinishRest, on the thread that reads the book, waits for it and takes it in.
    static std::unique_ptr<ArtBook> BuildTitle();
    void StartRest();
    void FinishRest();
    /// Whether the picture (category, label) belongs to the title card's art.
    static bool ForTitle(const std::string& category, const std::string& label);

    // --- sprites ---
    std::shared_ptr<const eng::SpriteLibraryAsset> library() const { return library_; }
    /// The sprite at (category, label); null with a log line when there is none.
    eng::SpritePtr Sprite(const std::string& category, const std::string& label) const;
    /// The sword of id `swordId` (0-based): upright (hand) or as an icon.
    eng::SpritePtr SwordSprite(int swordId) const;
    eng::SpritePtr SwordIcon(int swordId) const;
    /// Number of swords (58).
    int swordCount() const { return swordCount_; }

    // --- animation ---
    /// The clip of that state name; null with a log line when there is none.
    eng::AnimationClipPtr Clip(const std::string& name) const;
    /// A copy of that clip with every track aimed at the child `path` (frame clips key the
    /// animator's own object; a monster whose sprite sits on a child "art" asks for that path).
    eng::AnimationClipPtr Clip(const std::string& name, const std::string& path) const;
    /// The girl's clips.
    const std::vector<eng::AnimationClipPtr>& clips() const { return clips_; }
    /// The clips that step through frames: monsters and effects.
    const std::vector<eng::AnimationClipPtr>& frameClips() const { return frameClips_; }

    // --- layouts ---
    /// The girl's rig with the sprites' pivots filled in.
    const GirlRig& girlRig() const { return rig_; }
    const std::vector<BackdropArt>& backdrops() const { return backdrops_; }
    /// Width of a ground tile and of a platform, world units.
    float groundTileWidth() const { return groundTileWidth_; }
    float platformWidth() const { return platformWidth_; }

    // --- pixels ---
    /// The atlas pages; what they hold follows AtlasPacker::pagePixels() at the build (pixels,
    /// packed pictures or sizes only: AtlasPacker::ReadPage gives the pixels of either of the
    /// first two).
    const std::vector<std::shared_ptr<eng::Texture>>& pages() const { return pages_; }
    /// Wall-clock time the build took, seconds.
    double buildSeconds() const { return buildSeconds_; }

private:
    struct Work;
    struct Staged;

    ArtBook();
    void Plan();
    std::unique_ptr<Staged> PaintPart(const std::vector<size_t>& which, bool wardrobe);
    void Adopt(Staged& staged);
    void AddFrameClips();

    std::shared_ptr<eng::SpriteLibraryAsset> library_;
    std::vector<eng::AnimationClipPtr> clips_;
    std::vector<eng::AnimationClipPtr> frameClips_;
    GirlRig rig_;
    std::vector<BackdropArt> backdrops_;
    std::vector<std::shared_ptr<eng::Texture>> pages_;
    float groundTileWidth_ = 16, platformWidth_ = 8;
    int swordCount_ = 0;
    double buildSeconds_ = 0;
    std::chrono::steady_clock::time_point startedAt_;
    bool titleOnly_ = false;            // Get gives the title's part as it stands
    std::unique_ptr<Work> work_;        // while parts are still to be painted or taken in
    std::shared_future<Staged*> rest_;  // the rest being painted (after work_: goes first)
};

}  // namespace art
