// The notice board: shown over every scene for its seconds of real time; hook errors reach the
// application's handler.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/host/HeadlessHost.h"
#include "engine/ui/NoticeBoard.h"

using namespace eng;

TEST(NoticeBoard, ANoticeOutlivesSceneLoadsAndPausesAndEndsAfterItsSeconds) {
    Engine engine;
    HeadlessHost host(engine);
    engine.RegisterScene("A", [] { CreateGameObject("a"); });
    engine.RegisterScene("B", [] { CreateGameObject("b"); });
    engine.LoadSceneNow("A");
    NoticeBoard::Show("saving failed", 2);
    Time::SetTimeScale(0);  // a paused game still counts the notice down
    SceneManager::LoadScene("B");
    host.RunSeconds(1);
    EXPECT_EQ(NoticeBoard::Current(), "saving failed");
    EXPECT_NE(engine.Find("NoticeBoard"), nullptr);
    host.RunSeconds(1.05);
    EXPECT_EQ(NoticeBoard::Current(), "");
    EXPECT_EQ(engine.Find("NoticeBoard"), nullptr);  // hidden
}

TEST(EngineHookErrors, AnExceptionFromAHookReachesTheApplicationsHandler) {
    struct FailsOnce : Component {
        bool failed = false;
        void Update() override {
            if (!failed) {
                failed = true;
                throw std::runtime_error("disk full for key Gold");
            }
        }
    };
    Engine engine;
    std::string seen;
    engine.onHookError = [&](const std::exception& e) { seen = e.what(); };
    CreateGameObject("x")->AddComponent<FailsOnce>();
    engine.Frame(1.0 / 60);
    EXPECT_EQ(seen, "disk full for key Gold");
}
