// Sprite renderers' draw order, the camera's conversions and sprite swapping by category and label.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteResolver.h"

using namespace eng;

namespace {

// At 32 pixels per unit the default 32 x 32 sprite measures one world unit a side. The pivot is a
// fraction of the size, so {0.5, 0.5} is the centre and {0, 0.5} the middle of the left edge.
SpritePtr MakeSprite(const std::string& name, int w = 32, int h = 32,
                     Vector2 pivot = {0.5f, 0.5f}) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->w = w;
    s->h = h;
    s->pivot = pivot;
    s->pixelsPerUnit = 32;
    return s;
}

// Turns a draw list into object names in the same order, so a failed comparison prints something
// readable.
std::vector<std::string> Names(const std::vector<SpriteRenderer*>& list) {
    std::vector<std::string> out;
    for (auto* r : list) out.push_back(r->gameObject().name);
    return out;
}

// The object and its sprite share one name, which is how the draw order is recognised later. The
// depth z is local to the parent, if one is given.
SpriteRenderer* AddRenderer(const std::string& name, int layer, int order, float z,
                            Transform* parent = nullptr) {
    GameObject* o = CreateGameObject(name, parent);
    const Vector3 at = o->transform().localPosition();
    // Only z is replaced; x and y stay as the new object had them.
    o->transform().SetLocalPosition({at.x, at.y, z});
    return o->AddComponent<SpriteRenderer>(SpriteRenderer::Def{
        .sprite = MakeSprite(name), .sortingLayer = layer, .sortingOrder = order});
}

}  // namespace

TEST(SpriteDrawOrder, SortsByLayerThenOrderThenFartherDepthThenCreation) {
    Engine engine;
    AddRenderer("front-layer", 1, -5, 0);
    AddRenderer("high-order", 0, 3, 0);
    AddRenderer("near", 0, 0, -1);
    AddRenderer("far", 0, 0, 4);
    AddRenderer("older", 0, 0, 0);
    AddRenderer("younger", 0, 0, 0);
    AddRenderer("back-layer", -1, 100, 0);
    // Layer decides first: "back-layer" leads despite its order of 100, and "front-layer" ends the
    // list despite -5. Within layer 0, order 3 puts "high-order" last; the rest tie at order 0 and
    // go by depth 4, 0, 0, -1, with the two at depth 0 in order of creation.
    EXPECT_EQ(Names(RenderWorld::Get().SpriteDrawList()),
              (std::vector<std::string>{"back-layer", "far", "older", "younger", "near",
                                        "high-order", "front-layer"}));
}

TEST(SpriteDrawOrder, LeavesOutInactiveDisabledAndSpritelessRenderers) {
    Engine engine;
    AddRenderer("shown", 0, 0, 0);
    AddRenderer("inactive", 0, 0, 0)->gameObject().SetActive(false);
    AddRenderer("disabled", 0, 0, 0)->SetEnabled(false);
    AddRenderer("no-sprite", 0, 0, 0)->sprite = nullptr;
    SpriteRenderer* parented = AddRenderer("under-inactive-parent", 0, 0, 0);
    GameObject* parent = CreateGameObject("parent");
    // The parent is attached after the renderer was made, so visibility has to follow the present
    // hierarchy, not the one at creation.
    parented->transform().SetParent(&parent->transform());
    parent->SetActive(false);
    EXPECT_EQ(Names(RenderWorld::Get().SpriteDrawList()), (std::vector<std::string>{"shown"}));

    // The child was never switched off itself, so it returns with its parent and joins "shown",
    // making two; the other three stay out.
    parent->SetActive(true);
    EXPECT_EQ(RenderWorld::Get().SpriteDrawList().size(), 2u);
}

TEST(SpriteDrawOrder, ASortingGroupSortsItsMembersAsOneUnit) {
    Engine engine;
    GameObject* boss = CreateGameObject("boss");
    auto* group = boss->AddComponent<SortingGroup>();
    group->sortingOrder = 5;
    AddRenderer("boss-body", 0, 2, 0, &boss->transform());
    AddRenderer("boss-shadow", 0, -10, 0, &boss->transform());
    AddRenderer("loose", 0, 1, 0);
    AddRenderer("loose-top", 0, 6, 0);
    // The group stands among the loose sprites with its own order 5, between 1 and 6. The members'
    // orders -10 and 2 count only inside the group; compared globally, the body's 2 would still
    // follow "loose", but the shadow's -10 would put it first of all.
    EXPECT_EQ(Names(RenderWorld::Get().SpriteDrawList()),
              (std::vector<std::string>{"loose", "boss-shadow", "boss-body", "loose-top"}));

    // The field is written directly with no notification, so the next draw list has to read the
    // group's current value.
    group->sortingOrder = -1;  // a boss put behind the rest
    EXPECT_EQ(Names(RenderWorld::Get().SpriteDrawList()),
              (std::vector<std::string>{"boss-shadow", "boss-body", "loose", "loose-top"}));
}

TEST(SpriteRendererSize, DefaultsToTheSpriteAndStretchesWhenOverridden) {
    Engine engine;
    GameObject* bar = CreateGameObject("bar");
    bar->transform().SetLocalPosition({10, 5, 0});
    bar->transform().SetLocalScale({2, 1, 1});
    // 64 x 16 pixels at 32 per unit make 2 x 0.5 units.
    auto* r = bar->AddComponent<SpriteRenderer>(
        SpriteRenderer::Def{.sprite = MakeSprite("bar", 64, 16, {0, 0.5f})});
    // The size is in local units: the object's horizontal scale of 2 is not included here, but it
    // is in WorldBounds.
    EXPECT_EQ(r->size(), (Vector2{2, 0.5f}));

    r->SetSize({1, 0.5f});  // a bar at half width, growing from its left pivot
    // Width is 1 x scale 2 = 2. The left pivot keeps x at 10, and the vertical middle pivot puts
    // the lower edge at 5 - 0.25 = 4.75.
    EXPECT_EQ(r->WorldBounds(), (Rect{10, 4.75f, 2, 0.5f}));
    r->ResetSize();
    // Back at the sprite's own width: 2 x scale 2 = 4, with the left edge still at 10.
    EXPECT_EQ(r->WorldBounds(), (Rect{10, 4.75f, 4, 0.5f}));
}

TEST(CameraConversions, MapTheReferenceScreenOntoTheOrthographicView) {
    Engine engine;
    GameObject* camObj = CreateGameObject("Main Camera");
    camObj->tag = "MainCamera";
    // The camera stands at z = -10, so a screen point with z = 10, its distance in front of the
    // camera, lands on world z = 0.
    camObj->transform().SetLocalPosition({10, 5, -10});
    Camera* cam = camObj->AddComponent<Camera>();
    ASSERT_EQ(Camera::main(), cam);

    struct Case {
        Vector3 screen;
        Vector3 world;
    };
    // The 1280 x 720 screen shows 64 x 36 units, or 20 pixels per unit, centred on the camera. For
    // {320, 540}: (320 - 640) / 20 = -16 and (540 - 360) / 20 = 9, added to the camera's 10 and 5.
    const Case cases[] = {
        {{640, 360, 10}, {10, 5, 0}},
        {{0, 0, 10}, {10 - 32, 5 - 18, 0}},
        {{1280, 720, 10}, {10 + 32, 5 + 18, 0}},
        {{320, 540, 10}, {10 - 16, 5 + 9, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 w = cam->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4) << c.screen.x << "," << c.screen.y;
        EXPECT_NEAR(w.y, c.world.y, 1e-4);
        EXPECT_NEAR(w.z, c.world.z, 1e-4);
        // Converting back must give the starting point. The pixel tolerance is wider because one
        // world unit spans 20 pixels, which magnifies rounding errors.
        const Vector3 back = cam->WorldToScreenPoint(w);
        EXPECT_NEAR(back.x, c.screen.x, 1e-3);
        EXPECT_NEAR(back.y, c.screen.y, 1e-3);
        EXPECT_NEAR(back.z, c.screen.z, 1e-4);
    }
    // The right screen edge that a warning sign uses: viewport (1, 1).
    const Vector3 corner = cam->ViewportToWorldPoint({1, 1, 0});
    // Viewport (1, 1) is half a view away from the centre: 10 + 32 = 42 and 5 + 18 = 23.
    EXPECT_NEAR(corner.x, 42, 1e-4);
    EXPECT_NEAR(corner.y, 23, 1e-4);
    const Vector3 vp = cam->WorldToViewportPoint({26, 14, 0});
    // (26 - 10) / 64 + 0.5 = 0.75, and for y (14 - 5) / 36 + 0.5 = 0.75.
    EXPECT_NEAR(vp.x, 0.75f, 1e-5);
    EXPECT_NEAR(vp.y, 0.75f, 1e-5);
}

TEST(CameraConversions, MainPrefersTheTaggedCameraAndSkipsInactiveOnes) {
    Engine engine;
    Camera* other = CreateGameObject("other")->AddComponent<Camera>();
    // An untagged camera serves as the main one as long as no active tagged camera exists.
    EXPECT_EQ(Camera::main(), other);
    GameObject* mainObj = CreateGameObject("main");
    mainObj->tag = "MainCamera";
    Camera* tagged = mainObj->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), tagged);
    mainObj->SetActive(false);
    // The choice follows the current state: once the tagged camera's object is inactive, the
    // untagged one takes over again.
    EXPECT_EQ(Camera::main(), other);
    other->SetEnabled(false);
    // With no usable camera the result is null, so callers must check it.
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(SpriteResolverSwap, SwapsTheRenderersSpriteByCategoryAndLabelFromALibraryAbove) {
    Engine engine;
    auto asset = std::make_shared<SpriteLibraryAsset>();
    SpritePtr sword11 = MakeSprite("sword11"), sword12 = MakeSprite("sword12"),
              body3 = MakeSprite("body3");
    asset->Add("swList", "11", sword11);
    asset->Add("swList", "12", sword12);
    asset->Add("body", "body_3", body3);

    GameObject* root = CreateGameObject("girl");
    root->AddComponent<SpriteLibrary>(asset);
    // The part sits two levels below the library, so the resolver has to search up through its
    // ancestors, not just its direct parent.
    GameObject* part =
        CreateGameObject("weapon", &CreateGameObject("arm", &root->transform())->transform());
    auto* r = part->AddComponent<SpriteRenderer>();
    auto* resolver = part->AddComponent<SpriteResolver>(SpriteResolver::Def{"swList", "11"});
    EXPECT_EQ(r->sprite, sword11);  // resolved when enabled

    resolver->SetCategoryAndLabel("swList", "12");
    EXPECT_EQ(r->sprite, sword12);
    EXPECT_EQ(resolver->GetCategory(), "swList");
    EXPECT_EQ(resolver->GetLabel(), "12");

    resolver->SetCategoryAndLabel("swList", "99");  // unknown: the picture stays
    EXPECT_EQ(r->sprite, sword12);
    // The unknown label makes resolving fail, and a failure leaves the renderer's sprite alone
    // instead of clearing it.
    EXPECT_FALSE(resolver->ResolveSpriteToSpriteRenderer());

    resolver->SetCategoryAndLabel("body", "body_3");
    EXPECT_EQ(r->sprite, body3);
}

TEST(SpriteResolverSwap, ANewLibraryAssetReResolvesTheResolversBelow) {
    Engine engine;
    auto plain = std::make_shared<SpriteLibraryAsset>();
    auto costume = std::make_shared<SpriteLibraryAsset>();
    SpritePtr a = MakeSprite("plain"), b = MakeSprite("costume");
    plain->Add("body", "body_3", a);
    // Both assets use the same category and label, so the resolver's own key stays valid when the
    // library is exchanged.
    costume->Add("body", "body_3", b);
    GameObject* root = CreateGameObject("girl");
    auto* lib = root->AddComponent<SpriteLibrary>(plain);
    GameObject* body = CreateGameObject("body", &root->transform());
    auto* r = body->AddComponent<SpriteRenderer>();
    body->AddComponent<SpriteResolver>(SpriteResolver::Def{"body", "body_3"});
    ASSERT_EQ(r->sprite, a);
    // Nothing calls the resolver here; setting the asset must itself reach the resolvers below and
    // update their renderers.
    lib->SetAsset(costume);
    EXPECT_EQ(r->sprite, b);
}

TEST(SpriteResolverSwap, ResolvesWhateverOrderATemplateAddsLibraryResolverAndRenderer) {
    Engine engine;
    auto asset = std::make_shared<SpriteLibraryAsset>();
    SpritePtr body3 = MakeSprite("body3");
    asset->Add("body", "body_3", body3);
    GameObject* root = CreateGameObject("girl");
    GameObject* body = CreateGameObject("body", &root->transform());
    body->AddComponent<SpriteResolver>(
        SpriteResolver::Def{"body", "body_3"});  // no library, no renderer yet
    auto* r = body->AddComponent<SpriteRenderer>();
    // Adding the renderer made the resolver's target available, but without a library there is
    // still nothing to show.
    EXPECT_EQ(r->sprite, nullptr);
    // The library arrives last and above the resolver, so its arrival has to trigger the lookup.
    root->AddComponent<SpriteLibrary>(asset);
    EXPECT_EQ(r->sprite, body3);

    GameObject* arm = CreateGameObject("arm", &root->transform());
    arm->AddComponent<SpriteResolver>(SpriteResolver::Def{"body", "body_3"});
    // The opposite gap: the library is already there and the renderer comes last, so adding the
    // renderer must complete the lookup before AddComponent returns.
    EXPECT_EQ(arm->AddComponent<SpriteRenderer>()->sprite, body3);
}
