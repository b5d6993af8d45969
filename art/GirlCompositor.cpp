// Composing the rig's parts with their world transforms.
#include "art/GirlCompositor.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/GirlAnimations.h"
#include "art/Painter.h"

namespace art {

// Poses the rig in one pass over its parts, building each world transform from its parent's, then
// paints the visible parts in sorting order into a picture. A parent must come before its children
// in rig.parts(), because the lookups by parent name throw otherwise. A clip's tracks override the
// rest position, rotation and visibility, and a hidden part hides its children too.
Picture ComposeGirl(const GirlRig& rig, const std::map<std::string, const Picture*>& pictures,
                    const GirlComposeDef& def) {
    const float ppu = def.pixelsPerUnit;
    const Bounds& f = def.frame;
    int w = std::max(1, int(std::ceil(f.width() * ppu)));
    int h = std::max(1, int(std::ceil(f.height() * ppu)));
    Painter painter(w, h, ppu / kScreenPixelsPerUnit);
    painter.Translate(-f.minX * ppu, f.maxY * ppu);
    // Model y runs up and image y runs down, hence the flip. With the default frame at 40 pixels
    // per unit the model's origin lands on pixel (128, 292).
    painter.Scale(ppu, -ppu);
    const Affine base = painter.transform();

    struct Placed {
        int order;
        Affine world;
        const GirlPartLayout* part;
    };
    std::map<std::string, Affine> world;
    std::map<std::string, bool> shown;
    std::vector<Placed> placed;
    for (const GirlPartLayout& p : rig.parts()) {
        eng::Vector3 pos = p.localPosition;
        float rot = p.localRotation;
        bool active = p.costumePart || p.name == "sword";  // effect holders start hidden
        if (def.clip) {
            std::string path = rig.PathOf(p.name);
            for (const eng::AnimationTrack& tr : def.clip->tracks)
                if (tr.path == path) {
                    pos = SamplePosition(tr, def.time, pos);
                    rot = SampleRotation(tr, def.time, rot);
                    active = SampleActive(tr, def.time, active);
                }
        }
        // Nothing is drawn on this painter; it only multiplies the transforms, parent first, then
        // move, then turn.
        Painter step(1, 1);
        step.SetTransform(p.parent.empty() ? Affine{} : world.at(p.parent));
        step.Translate(pos.x, pos.y);
        step.Rotate(rot);
        world[p.name] = step.transform();
        shown[p.name] = active && (p.parent.empty() || shown.at(p.parent));
        if (shown[p.name]) placed.push_back({p.sortingOrder, step.transform(), &p});
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.order < b.order; });
    for (const Placed& pl : placed) {
        auto it = pictures.find(pl.part->name);
        if (it == pictures.end() || !it->second) continue;
        const Picture& pic = *it->second;
        float iw = pic.image.width / pic.pixelsPerUnit, ih = pic.image.height / pic.pixelsPerUnit;
        painter.SetTransform(base.Then(pl.world));
        painter.Translate(-pic.pivot.x * iw, (1 - pic.pivot.y) * ih);
        painter.Scale(1 / pic.pixelsPerUnit, -1 / pic.pixelsPerUnit);
        painter.DrawImage(pic.image, {0, 0}, 1);
    }
    Picture out;
    out.image = painter.ToImage();
    out.pixelsPerUnit = ppu;
    // The pivot marks the model's origin: the default frame gives 3.2 / 6.6 = 0.485 across and 0.3
    // / 7.6 = 0.039 up.
    out.pivot = {-f.minX / f.width(), -f.minY / f.height()};
    return out;
}

}  // namespace art
