#include "engine/core/WorldHash.h"

#include <bit>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

#include "engine/Engine.h"

namespace eng {

namespace {

// FNV-1a, 64 bits: simple, and the same on every platform.
struct Fnv {
    uint64_t h = 0xcbf29ce484222325ull;
    void Bytes(const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
    }
    void Text(std::string_view s) {
        Number(s.size());
        Bytes(s.data(), s.size());
    }
    void Number(uint64_t v) { Bytes(&v, sizeof v); }
    void Float(float f) { Number(std::bit_cast<uint32_t>(f)); }
    void Vec(const Vector3& v) {
        Float(v.x);
        Float(v.y);
        Float(v.z);
    }
};

// A component's kind by its type's name, hashed once per type (names are long, components many).
uint64_t KindHash(const std::type_info& type) {
    static std::unordered_map<const std::type_info*, uint64_t> cache;
    auto [it, added] = cache.try_emplace(&type, 0);
    if (added) {
        Fnv f;
        f.Text(type.name());
        it->second = f.h;
    }
    return it->second;
}

void HashObject(Fnv& f, const GameObject& o, const std::function<bool(const GameObject&)>& skip) {
    if (skip && skip(o)) return;
    f.Text(o.name);
    f.Text(o.tag);
    f.Number(static_cast<uint64_t>(o.layer));
    f.Number(o.activeSelf() ? 1 : 0);
    const Transform& t = o.transform();
    f.Vec(t.localPosition());
    f.Vec(t.localScale());
    f.Float(t.localRotation());
    f.Number(o.components().size());
    for (const auto& c : o.components()) {
        const auto& component = *c;  // typeid of a named reference: no side effect to warn of
        f.Number(KindHash(typeid(component)));
        f.Number(c->enabled() ? 1 : 0);
    }
    f.Number(t.children().size());
    for (const Transform* child : t.children()) HashObject(f, child->gameObject(), skip);
}

}  // namespace

uint64_t WorldHash(Engine& engine, const std::function<bool(const GameObject&)>& skip) {
    Fnv f;
    f.Number(engine.time().frameCount);
    f.Number(std::bit_cast<uint64_t>(engine.time().time));
    f.Float(engine.time().timeScale);
    std::mt19937_64 random = Random::generator();  // a copy: hashing must not draw
    f.Number(random());
    for (const GameObject* root : engine.roots()) HashObject(f, *root, skip);
    return f.h;
}

}  // namespace eng
