// Building the art book: painting jobs run on a few threads, then one atlas pack.
#include "art/ArtBook.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cctype>
#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <mutex>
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
#include "art/FreeMemory.h"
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

}  // namespace

// What a build is painting: every job, the sketches and plans they paint from, and the pictures
// of the plain look kept for the wardrobe once the title's part is packed.
struct ArtBook::Work {
    std::vector<Job> jobs;
    std::vector<std::array<Sketch, 14>> parts;
    std::vector<Sketch> swords;
    std::vector<BackdropPlan> plans;
    size_t girlFirst = 0, swordFirst = 0;
    std::map<size_t, Picture> kept;  // job index -> its picture, taken before it was packed
    size_t laidOut = 0;              // plans whose backdrop layout is made
};

// What one part of a build made, for the book to adopt on the thread that reads it.
struct ArtBook::Staged {
    std::vector<std::pair<std::string, std::string>> names;  // (category, label)
    std::vector<eng::SpritePtr> sprites;
    std::vector<std::shared_ptr<eng::Texture>> pages;
    bool rest = false;  // the monsters and effects: their frame clips come with it
};

ArtBook::ArtBook() : library_(std::make_shared<eng::SpriteLibraryAsset>()), rig_(GirlRig::Get()) {}

ArtBook::~ArtBook() {
    if (rest_.valid()) delete rest_.get();  // waits: the painting threads read the plans
}

namespace {

std::mutex g_sharedMutex;

// The shared book, made by whichever comes first: the title's part or the whole book. A local
// static, so that it goes before the tables the painting made (a painting thread still running
// at exit is waited for while they are there).
std::unique_ptr<ArtBook>& Shared(std::unique_ptr<ArtBook> (*make)()) {
    static std::unique_ptr<ArtBook> book = make();
    return book;
}

}  // namespace

const ArtBook& ArtBook::Get() {
    std::lock_guard lock(g_sharedMutex);
    std::unique_ptr<ArtBook>& book = Shared(&ArtBook::Build);
    if (!book->titleOnly_ && book->work_ && !book->rest_.valid())
        book->StartRest();  // a scene needs it now
    if (book->rest_.valid()) book->FinishRest();
    return *book;
}

void ArtBook::PaintTitleFirst() {
    std::lock_guard lock(g_sharedMutex);
    Shared(&ArtBook::BuildTitle);
}

void ArtBook::TitleBuilt() {
    std::lock_guard lock(g_sharedMutex);
    Shared(&ArtBook::BuildTitle)->titleOnly_ = false;
}

void ArtBook::PaintRestMeanwhile() {
    std::lock_guard lock(g_sharedMutex);
    std::unique_ptr<ArtBook>& book = Shared(&ArtBook::BuildTitle);
    book->titleOnly_ = false;
    if (book->work_ && !book->rest_.valid()) book->StartRest();
}

void ArtBook::WaitUntilPainted() {
    std::shared_future<Staged*> rest;
    {
        std::lock_guard lock(g_sharedMutex);
        rest = Shared(&ArtBook::BuildTitle)->rest_;
    }
    if (rest.valid()) rest.wait();
}

bool ArtBook::ForTitle(const std::string& category, const std::string& label) {
    // The title card: the first map's backdrop and ground, the girl in the plain look with the
    // effect holders of her rig and the first sword in her hand.
    if (category == "backdrop") return label.starts_with("0_");
    if (category == "ground") return label == "0" || label == "0_platform";
    if (category == "swList") return label == "1";
    if (category == "fx")
        return label == "slash" || label == "swordGlow" || label == "shadow" ||
               label.starts_with("swordAura");
    return std::find(kGirlParts.begin(), kGirlParts.end(), category) != kGirlParts.end() &&
           label == category;
}

std::unique_ptr<ArtBook> ArtBook::Build() {
    std::unique_ptr<ArtBook> book(new ArtBook());
    auto start = std::chrono::steady_clock::now();
    book->Plan();
    std::vector<size_t> all(book->work_->jobs.size());
    for (size_t i = 0; i < all.size(); ++i) all[i] = i;
    std::unique_ptr<Staged> staged = book->PaintPart(all, true);
    book->Adopt(*staged);
    book->work_.reset();
    book->buildSeconds_ =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    GiveBackFreeMemory();
    MapLargeBuffersFromNowOn();
    spdlog::info("ART: painted {} sprites on {} pages in {:.0f} ms", book->library_->size(),
                 book->pages_.size(), book->buildSeconds_ * 1000);
    return book;
}

std::unique_ptr<ArtBook> ArtBook::BuildTitle() {
    std::unique_ptr<ArtBook> book(new ArtBook());
    book->titleOnly_ = true;
    book->startedAt_ = std::chrono::steady_clock::now();
    book->Plan();
    std::vector<size_t> title;
    for (size_t i = 0; i < book->work_->jobs.size(); ++i)
        if (ForTitle(book->work_->jobs[i].category, book->work_->jobs[i].label)) title.push_back(i);
    std::unique_ptr<Staged> staged = book->PaintPart(title, false);
    book->Adopt(*staged);
    spdlog::info("ART: painted the title's {} sprites in {:.0f} ms", book->library_->size(),
                 std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                           book->startedAt_)
                     .count());
    return book;
}

void ArtBook::StartRest() {
    assert(work_ && !rest_.valid());
    std::vector<size_t> rest;
    for (size_t i = 0; i < work_->jobs.size(); ++i)
        if (!ForTitle(work_->jobs[i].category, work_->jobs[i].label)) rest.push_back(i);
    rest_ =
        std::async(std::launch::async, [this, rest] {
            const auto start = std::chrono::steady_clock::now();
            Staged* staged = PaintPart(rest, true).release();
            spdlog::info(
                "ART: painted the other {} sprites in {:.0f} ms", staged->sprites.size(),
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
            return staged;
        }).share();
}

void ArtBook::FinishRest() {
    if (!rest_.valid()) return;
    std::unique_ptr<Staged> staged(rest_.get());
    rest_ = {};
    Adopt(*staged);
    work_.reset();
    buildSeconds_ =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt_).count();
    GiveBackFreeMemory();
    MapLargeBuffersFromNowOn();
    spdlog::info("ART: {} sprites on {} pages", library_->size(), pages_.size());
}

void ArtBook::Plan() {
    work_ = std::make_unique<Work>();
    Work& w = *work_;
    auto add = [&](std::string category, std::string label, std::function<Picture()> paint) {
        std::string group = GroupOf(category, label);
        w.jobs.push_back(
            MakeJob(std::move(category), std::move(label), std::move(paint), std::move(group)));
    };

    // --- the girl: every look of a part on one shared canvas, so the pivot is shared ---
    const std::vector<CostumeLook>& looks = CostumeLooks();
    for (const CostumeLook& look : looks) w.parts.push_back(SketchGirlParts(look));
    std::array<Bounds, 14> shared;
    std::array<float, 14> line{};
    for (auto& p : w.parts)
        for (size_t i = 0; i < 14; ++i) {
            shared[i].Add(p[i].bounds());
            line[i] = std::max(line[i], p[i].maxLine());
        }
    w.girlFirst = w.jobs.size();
    for (size_t k = 0; k < looks.size(); ++k)
        for (size_t i = 0; i < 14; ++i) {
            const Sketch* sketch = &w.parts[k][i];
            eng::Vector2 joint = rig_.Find(kGirlParts[i])->joint;
            Bounds frame = shared[i];
            float margin = line[i];
            add(kGirlParts[i], kGirlParts[i] + looks[k].suffix, [sketch, joint, frame, margin] {
                return sketch->Rasterize(kGirlPixelsPerUnit, joint, frame, margin);
            });
            w.jobs.back().neededLater = true;  // composed into the wardrobe pictures
            w.jobs.back().group = "girl" + looks[k].suffix;
        }

    // --- swords ---
    swordCount_ = int(SwordDesigns().size());
    for (int id = 0; id < swordCount_; ++id) w.swords.push_back(SketchSword(id));
    w.swordFirst = w.jobs.size();
    for (int id = 0; id < swordCount_; ++id) {
        const Sketch* s = &w.swords[size_t(id)];
        add("swList", std::to_string(id + 1), [s] {
            return s->Rasterize(kSwordPixelsPerUnit, {0, 0});
        });
        w.jobs.back().neededLater = true;  // turned into its icon
    }

    // --- backdrops, ground, interface, effects ---
    w.plans = PlanBackdrops();
    backdrops_.reserve(w.plans.size());  // scenes keep pointers into it while the rest comes
    for (const BackdropPlan& plan : w.plans)
        for (const BackdropLayerPlan& layer : plan.layers) {
            const BackdropLayerPlan* lp = &layer;
            add("backdrop", std::to_string(plan.index) + "_" + layer.label,
                [lp] { return lp->paint(); });
        }
    for (const BackdropPlan& plan : w.plans) {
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
    groundTileWidth_ = kGroundTileWidth;
    platformWidth_ = kPlatformWidth;
}

// Paints the jobs `which` (and with `wardrobe`, the wardrobe pictures and sword icons) and packs
// them on pages of their own. Touches only the work's jobs in `which`, so it may run on other
// threads while the book is read.
std::unique_ptr<ArtBook::Staged> ArtBook::PaintPart(const std::vector<size_t>& which,
                                                    bool wardrobe) {
    Work& w = *work_;
    const AtlasPacker::Def atlas;
    std::vector<Job*> mine;
    for (size_t i : which) mine.push_back(&w.jobs[i]);
    ParallelFor(mine.size(), [&](size_t i) {
        mine[i]->result = mine[i]->paint();
        if (!mine[i]->neededLater) Settle(*mine[i], atlas.gutter);
    });
    auto has = [&](size_t index) {
        return std::find(which.begin(), which.end(), index) != which.end();
    };

    // --- pivots of the rig (the plain look's parts), the girl's clips ---
    const std::vector<CostumeLook>& looks = CostumeLooks();
    if (has(w.girlFirst)) {
        for (size_t i = 0; i < 14; ++i)
            rig_.SetPivot(kGirlParts[i], w.jobs[w.girlFirst + i].result.pivot);
        clips_ = BuildGirlClips(rig_);
    }
    if (!wardrobe)  // pictures composed later, after these are packed
        for (size_t i : which)
            if (w.jobs[i].neededLater) w.kept[i] = w.jobs[i].result;
    auto picture = [&](size_t index) -> const Picture* {
        auto it = w.kept.find(index);
        return it != w.kept.end() ? &it->second : &w.jobs[index].result;
    };

    // --- the wardrobe pictures (composed from the painted parts) and the sword icons ---
    std::vector<Job> composed;
    if (wardrobe) {
        eng::AnimationClipPtr standing = PoseClip(rig_, StandingPose());
        for (size_t k = 0; k < looks.size(); ++k) {
            std::map<std::string, const Picture*> pics;
            for (size_t i = 0; i < 14; ++i) pics[kGirlParts[i]] = picture(w.girlFirst + k * 14 + i);
            const GirlRig* rig = &rig_;
            std::string label = k == 0 ? "plain" : std::to_string(k - 1);
            composed.push_back(MakeJob(
                "costume", label,
                [rig, pics, standing] {
                    GirlComposeDef def;
                    def.clip = standing.get();
                    def.pixelsPerUnit = 48;
                    return ComposeGirl(*rig, pics, def);
                },
                "costume/" + label));
        }
        // Sword icons: the painted swords turned 45 degrees. They share one scale, floored so
        // that the first swords still fill most of a slot while the long late ones reach the
        // corners.
        float longest = 0;
        for (int id = 0; id < swordCount_; ++id) {
            const Picture& p = *picture(w.swordFirst + size_t(id));
            longest = std::max(longest, p.image.height / p.pixelsPerUnit);
        }
        for (int id = 0; id < swordCount_; ++id) {
            const Picture* upright = picture(w.swordFirst + size_t(id));
            float span = std::max(upright->image.height / upright->pixelsPerUnit, longest * 0.72f);
            composed.push_back(MakeJob(
                "swIcon", std::to_string(id + 1),
                [upright, span] {
                    return TurnPicture(*upright, kSwordIconSize, -45, span, kSwordPixelsPerUnit);
                },
                GroupOf("swIcon", std::to_string(id + 1))));
        }
        RunJobs(composed, atlas.gutter);
        w.kept.clear();
    }
    ParallelFor(mine.size(), [&](size_t i) {
        if (mine[i]->neededLater) Settle(*mine[i], atlas.gutter);
    });

    // --- one atlas for the part ---
    auto staged = std::make_unique<Staged>();
    staged->rest = wardrobe;
    AtlasPacker packer(atlas);
    std::vector<int> slots;
    auto pack = [&](Job& j) {
        slots.push_back(packer.Add(j.category + "/" + j.label, std::move(j.result),
                                   std::move(j.packed), std::move(j.group)));
        staged->names.emplace_back(j.category, j.label);
    };
    for (Job* j : mine) pack(*j);
    for (Job& j : composed) pack(j);
    packer.Pack();
    for (int slot : slots) staged->sprites.push_back(packer.sprite(slot));
    staged->pages = packer.pages();
    return staged;
}

// Takes a painted part into the book, and the layouts that point at its sprites.
void ArtBook::Adopt(Staged& staged) {
    for (size_t i = 0; i < staged.sprites.size(); ++i)
        library_->Add(staged.names[i].first, staged.names[i].second, staged.sprites[i]);
    for (auto& page : staged.pages) pages_.push_back(std::move(page));
    Work& w = *work_;
    for (; w.laidOut < w.plans.size(); ++w.laidOut) {
        const BackdropPlan& plan = w.plans[w.laidOut];
        if (!library_->Get("backdrop", std::to_string(plan.index) + "_orb")) break;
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
        assert(backdrops_.size() < backdrops_.capacity());  // no pointer into it moves
        backdrops_.push_back(std::move(b));
    }
    if (staged.rest) AddFrameClips();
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
