// activeInHierarchy is a cached flag: after any mix of activations, re-parenting and objects
// made under inactive parents it must equal the walk up the parent chain, for every object.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/Engine.h"

namespace eng {
namespace {

bool WalkedActive(const GameObject& obj) {
    for (const Transform* t = &obj.transform(); t; t = t->parent())
        if (!t->gameObject().activeSelf()) return false;
    return true;
}

// Counts OnEnable/OnDisable, which must still follow the flag exactly.
class Probe : public Component {
public:
    int enables = 0, disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

TEST(ActiveInHierarchy, TheCachedFlagMatchesTheParentChainAfterAnyChange) {
    Engine engine;
    std::mt19937 rng(7);
    std::vector<GameObject*> objs;
    std::vector<Probe*> probes;
    for (int i = 0; i < 24; ++i) {
        GameObject* parent = objs.empty() || rng() % 4 == 0 ? nullptr : objs[rng() % objs.size()];
        GameObject* o = CreateGameObject("o", parent ? &parent->transform() : nullptr);
        probes.push_back(o->AddComponent<Probe>());
        objs.push_back(o);
    }
    for (int step = 0; step < 2000; ++step) {
        GameObject* o = objs[rng() % objs.size()];
        switch (rng() % 3) {
            case 0:
                o->SetActive(!o->activeSelf());
                break;
            case 1: {
                GameObject* p = objs[rng() % objs.size()];
                if (!p->transform().IsChildOf(o->transform()))
                    o->transform().SetParent(&p->transform(), rng() % 2);
                break;
            }
            case 2:
                o->transform().SetParent(nullptr);
                break;
        }
        if (step % 97 == 0) {  // a new object under whatever it lands on
            GameObject* parent = objs[rng() % objs.size()];
            GameObject* made = CreateGameObject("late", &parent->transform());
            probes.push_back(made->AddComponent<Probe>());
            objs.push_back(made);
        }
        for (size_t i = 0; i < objs.size(); ++i) {
            ASSERT_EQ(objs[i]->activeInHierarchy(), WalkedActive(*objs[i]))
                << "object " << i << " after step " << step;
            const int balance = probes[i]->enables - probes[i]->disables;
            ASSERT_EQ(balance, WalkedActive(*objs[i]) ? 1 : 0)
                << "object " << i << " after step " << step;
        }
    }
}

}  // namespace
}  // namespace eng
