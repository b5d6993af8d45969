// Building the art book: painting jobs run on a few threads, then one atlas pack.
#include "art/ArtBook.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <functional>
#include <map>
#include <thread>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "art/ArtifactArt.h"
#include "art/AtlasPacker.h"
#include "art/BackdropArt.h"
#include "art/CostumeLook.h"
#include "art/EffectArt.h"
#include "art/GirlAnimations.h"
#include "art/GirlCompositor.h"
#include "art/GirlPainter.h"
#include "art/GroundArt.h"
#include "art/HudArt.h"
#include "art/LobbyArt.h"
#include "art/MonsterArt.h"
#include "art/PowerArt.h"
#include "art/SwordArt.h"
#include "art/UiArt.h"

namespace art {

namespace {

constexpr float kGirlPixelsPerUnit = 40;
constexpr float kSwordPixelsPerUnit = 40;
constexpr int kSwordIconSize = 128;

struct Job {
    std::string category, label;
    std::function<Picture()> paint;
    Picture result;
    bool neededLater = false;  // its pixels feed a later picture (a wardrobe picture, an icon)
    std::string group;         // pictures drawn together share atlas pages (AtlasPacker)
    std::shared_ptr<const PackedPicture> packed;  // the result packed, its pixels freed
};

// A job not yet painted. Made field by field: the compiler cannot follow an empty picture through
// a braced temporary and warns of pixels used uninitialized.
Job MakeJob(std::string category, std::string label, std::function<Picture()> paint,
            std::string group) {
    Job job;
    job.category = std::move(category);
    job.label = std::move(label);
    job.paint = std::move(paint);
    job.group = std::move(group);
    return job;
}

// Which pictures share pages: a scene uploads only the pages of what it draws, so pictures that
// appear together go together (one map's backdrop and ground, one monster's frames, one effect
// strip, the run's HUD, the lobby's screens).
std::string GroupOf(const std::string& category, const std::string& label) {
    if (category == "backdrop" || category == "ground")
        return "map" + label.substr(0, label.find('_'));
    // Interface pieces by kind (buttons, panels, icons, the HUD's pieces, ...).
    if (category == "ui") return "ui/" + label.substr(0, label.find('_'));
    // Swords six grades at a time: a player owns a few neighbouring grades.
    if (category == "swList" || category == "swIcon")
        return category + "/" + std::to_string((std::stoi(label) - 1) / 6);
    if (category == "costume") return "costume/" + label;
    if (category == "monster" || category == "fx") {
        const size_t cut = label.rfind('_');
        const bool numbered = cut != std::string::npos && cut + 1 < label.size() &&
                              std::isdigit(static_cast<unsigned char>(label[cut + 1]));
        if (numbered || label.ends_with("_hit") || label.ends_with("_pop"))
            return category + "/" + label.substr(0, cut);
    }
    return category;
}

// A picture's pixels go as soon as it is painted, so no more than a few pictures are alive at
// once: a run that keeps no page pixels needs only its size and pivot, a drawing run keeps it
// packed.
void DropPixels(Picture& picture) {
    std::vector<eng::Rgba8>().swap(picture.image.pixels);
}
void Settle(Job& job, int gutter) {
    if (AtlasPacker::pagePixels() == PagePixels::Packed && !job.result.image.pixels.empty())
        job.packed = std::make_shared<PackedPicture>(job.result.image, gutter);
    if (AtlasPacker::pagePixels() != PagePixels::Full) DropPixels(job.result);
}

// Runs `task(i)` once for every i < count on a few threads; tasks touch only their own job, so
// the outcome does not depend on the threads' timing.
void ParallelFor(size_t count, const std::function<void(size_t)>& task) {
    unsigned hw = std::max(1u, std::thread::hardware_concurrency());
    size_t threads = std::min<size_t>({size_t(hw), size_t(4), count});
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < count; i = next++) task(i);
    };
    std::vector<std::thread> pool;
    for (size_t t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
}

// Paints every job; those that nothing composes later are settled at once.
void RunJobs(std::vector<Job>& jobs, int gutter) {
    ParallelFor(jobs.size(), [&](size_t i) {
        jobs[i].result = jobs[i].paint();
        if (!jobs[i].neededLater) Settle(jobs[i], gutter);
    });
}

// Painting makes hundreds of canvases of a few hundred kilobytes to several megabytes, on a few
// threads, each freed soon after. glibc raises its mmap and trim thresholds after every large
// free, so freed canvases stay resident in the threads' arenas (ten megabytes and more at the
// peak). Fixed thresholds give free memory back: the biggest canvases are mapped and unmapped
// directly, the rest reuse arena memory. 8 MB rather than glibc's 128 KB start: mapping every
// canvas afresh would cost a sixth of the painting time in page faults, this costs a few percent.
// Set before main: the sounds are synthesised on other threads while the art is painted, and
// their buffers must follow the same rule.
bool KeepLargeBuffersMapped() {
#if defined(__GLIBC__)
    return mallopt(M_MMAP_THRESHOLD, 8 << 20) == 1;
#else
    return false;
#endif
}
[[maybe_unused]] const bool g_largeBuffersMapped = KeepLargeBuffersMapped();

void GiveBackFreeMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

ArtBook::ArtBook() : library_(std::make_shared<eng::SpriteLibraryAsset>()), rig_(GirlRig::Get()) {}

const ArtBook& ArtBook::Get() {
    static const std::unique_ptr<ArtBook> book = Build();
    return *book;
}

std::unique_ptr<ArtBook> ArtBook::Build() {
    std::unique_ptr<ArtBook> book(new ArtBook());
    auto start = std::chrono::steady_clock::now();
    book->Paint();
    book->buildSeconds_ =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    GiveBackFreeMemory();
    spdlog::info("ART: painted {} sprites on {} pages in {:.0f} ms", book->library_->size(),
                 book->pages_.size(), book->buildSeconds_ * 1000);
    return book;
}

void ArtBook::Paint() {
    std::vector<Job> jobs;
    const AtlasPacker::Def atlas;
    auto add = [&](std::string category, std::string label, std::function<Picture()> paint) {
        std::string group = GroupOf(category, label);
        jobs.push_back(
            MakeJob(std::move(category), std::move(label), std::move(paint), std::move(group)));
    };

    // --- the girl: every look of a part on one shared canvas, so the pivot is shared ---
    const std::vector<CostumeLook>& looks = CostumeLooks();
    std::vector<std::array<Sketch, 14>> parts;
    for (const CostumeLook& look : looks) parts.push_back(SketchGirlParts(look));
    std::array<Bounds, 14> shared;
    std::array<float, 14> line{};
    for (auto& p : parts)
        for (size_t i = 0; i < 14; ++i) {
            shared[i].Add(p[i].bounds());
            line[i] = std::max(line[i], p[i].maxLine());
        }
    size_t girlFirst = jobs.size();
    for (size_t k = 0; k < looks.size(); ++k)
        for (size_t i = 0; i < 14; ++i) {
            const Sketch* sketch = &parts[k][i];
            eng::Vector2 joint = rig_.Find(kGirlParts[i])->joint;
            Bounds frame = shared[i];
            float margin = line[i];
            add(kGirlParts[i], kGirlParts[i] + looks[k].suffix, [sketch, joint, frame, margin] {
                return sketch->Rasterize(kGirlPixelsPerUnit, joint, frame, margin);
            });
            jobs.back().neededLater = true;  // composed into the wardrobe pictures
            jobs.back().group = "girl" + looks[k].suffix;
        }

    // --- swords ---
    swordCount_ = int(SwordDesigns().size());
    std::vector<Sketch> swords;
    for (int id = 0; id < swordCount_; ++id) swords.push_back(SketchSword(id));
    size_t swordFirst = jobs.size();
    for (int id = 0; id < swordCount_; ++id) {
        const Sketch* s = &swords[size_t(id)];
        add("swList", std::to_string(id + 1), [s] {
            return s->Rasterize(kSwordPixelsPerUnit, {0, 0});
        });
        jobs.back().neededLater = true;  // turned into its icon
    }

    // --- backdrops, ground, interface, effects ---
    std::vector<BackdropPlan> plans = PlanBackdrops();
    for (const BackdropPlan& plan : plans)
        for (const BackdropLayerPlan& layer : plan.layers) {
            const BackdropLayerPlan* lp = &layer;
            add("backdrop", std::to_string(plan.index) + "_" + layer.label,
                [lp] { return lp->paint(); });
        }
    for (const BackdropPlan& plan : plans) {
        const BackdropPlan* pp = &plan;
        add("backdrop", std::to_string(plan.index) + "_orb", [pp] { return pp->orb(); });
    }
    for (ArtPiece& g : GroundPieces()) add("ground", g.label, std::move(g.paint));
    for (ArtPiece& u : UiPieces()) add("ui", u.label, std::move(u.paint));
    for (ArtPiece& u : HudPieces()) add("ui", u.label, std::move(u.paint));
    for (ArtPiece& u : PowerPieces()) add("ui", u.label, std::move(u.paint));
    for (ArtPiece& u : ArtifactPieces()) add("ui", u.label, std::move(u.paint));
    for (ArtPiece& u : LobbyPieces()) add("ui", u.label, std::move(u.paint));
    for (ArtPiece& e : EffectPieces()) add("fx", e.label, std::move(e.paint));
    for (ArtPiece& m : MonsterPieces()) add("monster", m.label, std::move(m.paint));

    RunJobs(jobs, atlas.gutter);

    // --- pivots of the rig and the wardrobe pictures (composed from the painted parts) ---
    for (size_t i = 0; i < 14; ++i) rig_.SetPivot(kGirlParts[i], jobs[girlFirst + i].result.pivot);
    clips_ = BuildGirlClips(rig_);
    eng::AnimationClipPtr standing = PoseClip(rig_, StandingPose());
    std::vector<Job> wardrobe;
    for (size_t k = 0; k < looks.size(); ++k) {
        std::map<std::string, const Picture*> pics;
        for (size_t i = 0; i < 14; ++i) pics[kGirlParts[i]] = &jobs[girlFirst + k * 14 + i].result;
        const GirlRig* rig = &rig_;
        std::string label = k == 0 ? "plain" : std::to_string(k - 1);
        wardrobe.push_back(MakeJob(
            "costume", label,
            [rig, pics, standing] {
                GirlComposeDef def;
                def.clip = standing.get();
                def.pixelsPerUnit = 48;
                return ComposeGirl(*rig, pics, def);
            },
            "costume/" + label));
    }
    // Sword icons: the painted swords turned 45 degrees. They share one scale, floored so that the
    // first swords still fill most of a slot while the long late ones reach the corners.
    float longest = 0;
    for (int id = 0; id < swordCount_; ++id) {
        const Picture& p = jobs[swordFirst + size_t(id)].result;
        longest = std::max(longest, p.image.height / p.pixelsPerUnit);
    }
    for (int id = 0; id < swordCount_; ++id) {
        const Picture* upright = &jobs[swordFirst + size_t(id)].result;
        float span = std::max(upright->image.height / upright->pixelsPerUnit, longest * 0.72f);
        wardrobe.push_back(MakeJob(
            "swIcon", std::to_string(id + 1),
            [upright, span] {
                return TurnPicture(*upright, kSwordIconSize, -45, span, kSwordPixelsPerUnit);
            },
            GroupOf("swIcon", std::to_string(id + 1))));
    }
    RunJobs(wardrobe, atlas.gutter);
    ParallelFor(jobs.size(), [&](size_t i) {
        if (jobs[i].neededLater) Settle(jobs[i], atlas.gutter);
    });
    for (Job& j : wardrobe) jobs.push_back(std::move(j));

    // --- one atlas for everything ---
    AtlasPacker packer(atlas);
    std::vector<int> slots;
    for (Job& j : jobs)
        slots.push_back(packer.Add(j.category + "/" + j.label, std::move(j.result),
                                   std::move(j.packed), std::move(j.group)));
    packer.Pack();
    for (size_t i = 0; i < jobs.size(); ++i)
        library_->Add(jobs[i].category, jobs[i].label, packer.sprite(slots[i]));
    pages_ = packer.pages();

    // --- layouts that point at sprites ---
    for (const BackdropPlan& plan : plans) {
        BackdropArt b;
        b.name = plan.name;
        b.bgWidth = plan.bgWidth;
        b.sky = plan.sky;
        for (const BackdropLayerPlan& layer : plan.layers) {
            int order = layer.label == "sky"    ? -40
                        : layer.label == "far"  ? -30
                        : layer.label == "near" ? -20
                                                : -10;
            b.layers.push_back(
                {layer.label,
                 library_->Get("backdrop", std::to_string(plan.index) + "_" + layer.label),
                 layer.bottom, layer.follow, order});
        }
        b.orb = library_->Get("backdrop", std::to_string(plan.index) + "_orb");
        b.orbViewport = plan.orbViewport;
        backdrops_.push_back(std::move(b));
    }
    AddFrameClips();
    groundTileWidth_ = kGroundTileWidth;
    platformWidth_ = kPlatformWidth;
}

eng::SpritePtr ArtBook::Sprite(const std::string& category, const std::string& label) const {
    eng::SpritePtr s = library_->Get(category, label);
    if (!s) spdlog::warn("ART: no sprite ({}, {})", category, label);
    return s;
}

eng::SpritePtr ArtBook::SwordSprite(int swordId) const {
    return Sprite("swList", std::to_string(swordId + 1));
}
eng::SpritePtr ArtBook::SwordIcon(int swordId) const {
    return Sprite("swIcon", std::to_string(swordId + 1));
}

// Clips that step through frames: the monsters' moves and flinches, the effect strips.
void ArtBook::AddFrameClips() {
    auto strip = [this](const std::string& name, const std::string& category,
                        const std::vector<std::string>& labels, float fps, bool loop) {
        auto clip = std::make_shared<eng::AnimationClip>();
        clip->name = name;
        clip->loop = loop;
        clip->length = float(labels.size()) / fps;
        eng::AnimationTrack track;
        for (size_t i = 0; i < labels.size(); ++i)
            track.sprite.push_back({float(i) / fps, library_->Get(category, labels[i])});
        track.alpha.push_back({0, 1});  // undoes a fade-out left by an earlier clip
        clip->tracks.push_back(std::move(track));
        return clip;
    };
    for (const MonsterKind& kind : kMonsterKinds) {
        std::vector<std::string> move;
        for (int f = 0; f < kind.frames; ++f) move.push_back(MonsterFrameLabel(kind, f));
        frameClips_.push_back(
            strip(std::string(kind.name) + "_move", "monster", move, kind.fps, true));
        // the flinch, then moving again until the hit state's second is up
        auto hit = strip(std::string(kind.name) + "_hit", "monster", {MonsterHitLabel(kind)},
                         1 / 0.3f, false);
        auto& keys = hit->tracks[0].sprite;
        for (float t = 0.3f; t < 1.0f - 1e-4f; t += 1 / kind.fps)
            keys.push_back({t, library_->Get("monster", move[(keys.size() - 1) % move.size()])});
        hit->length = 1;
        frameClips_.push_back(hit);
    }
    // the bonus zone bursting: the pop, fading out (the object itself stays on the stage)
    auto pop = strip("bonus_pop", "monster", {"bonus_pop"}, 1 / 0.4f, false);
    pop->tracks[0].alpha = {{0, 1}, {0.15f, 1}, {0.4f, 0}};
    frameClips_.push_back(pop);
    frameClips_.push_back(strip("spike_land", "monster", {"spike_1"}, 1, false));
    for (const FrameStrip& fx : kEffectStrips) {
        std::vector<std::string> labels;
        for (int i = 0; i < fx.frames; ++i) labels.push_back(EffectFrameLabel(fx, i));
        frameClips_.push_back(strip(fx.name, "fx", labels, fx.fps, fx.loop));
    }
}

eng::AnimationClipPtr ArtBook::Clip(const std::string& name, const std::string& path) const {
    eng::AnimationClipPtr clip = Clip(name);
    if (!clip || path.empty()) return clip;
    auto copy = std::make_shared<eng::AnimationClip>(*clip);
    for (eng::AnimationTrack& t : copy->tracks) t.path = path;
    return copy;
}

eng::AnimationClipPtr ArtBook::Clip(const std::string& name) const {
    for (const auto& c : clips_)
        if (c->name == name) return c;
    for (const auto& c : frameClips_)
        if (c->name == name) return c;
    spdlog::warn("ART: no clip {}", name);
    return nullptr;
}

}  // namespace art
