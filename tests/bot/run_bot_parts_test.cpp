// The bot's kept look-ups: what it remembers between frames answers as a fresh search would,
// also after the lobby was built anew or the object was hidden.
#include <gtest/gtest.h>

#include "bot/RunBotParts.h"
#include "rewards/AdCard.h"
#include "scenes/SceneFixture.h"

namespace rb {
namespace {

using botparts::FindKept;
using eng::FindObjectOfType;

class RunBotParts : public test::SceneFixture {};

TEST_F(RunBotParts, AKeptFindFollowsTheLobbyAsAFreshSearchWould) {
    LoadLobbyPastTutorial();
    eng::Ref<AdCard> kept;
    AdCard* first = FindKept(kept);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, FindObjectOfType<AdCard>());
    EXPECT_EQ(FindKept(kept), first) << "kept while it stays";

    // A new visit: the old card is gone, the new one is found.
    engine->LoadSceneNow("Lobby");
    host->Step();
    AdCard* second = FindKept(kept);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second, FindObjectOfType<AdCard>());
    EXPECT_EQ(kept.Get(), second);

    // Hidden, it is not found, as the search does not find it; shown again, it is.
    second->gameObject().SetActive(false);
    EXPECT_EQ(FindObjectOfType<AdCard>(), nullptr);
    EXPECT_EQ(FindKept(kept), nullptr);
    second->gameObject().SetActive(true);
    EXPECT_EQ(FindKept(kept), second);
}

}  // namespace
}  // namespace rb
