// The Ludo screen in a headless app: the status line after three sixes says so for a moment, then whose
// turn it is again, though no roll follows to clear it (the next seat's die waits for a tap).
#include <gtest/gtest.h>

#include "games/ludo/ui/LudoScene.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/routines/Routine.h"
#include "platform/routines/Tween.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"
#include "shell/boot/ShellServices.h"
#include "shell/bus/Observer.h"
#include "shell/data/GameSettingMgr.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/frame/StatusLine.h"
#include "shell/testing/RecordingAds.h"

namespace qb::ludo {
namespace {

class LudoSceneTest : public ::testing::Test {
  protected:
    LudoSceneTest() {
        Time::Reset();
        GameSettingMgr::ResetSession();
        ShellServices::Install(&ads, nullptr, nullptr);
        app.persistentLayer().Add<DialogManager>();
        scene = app.sceneLayer().Add<LudoScene>(7);
        scene->SetStretch();
        Frames(2);
    }
    ~LudoSceneTest() override {
        RoutineRunner::Main().StopAll();
        Tweens::KillAll();
        GameSettingMgr::ResetSession();
        ShellServices::Install(nullptr, nullptr, nullptr);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.Frame(1.0f / 60, false);
    }
    std::string Status() { return scene->frame()->Status().Text(); }

    ScopedMemoryPrefs prefs;
    ScopedTempDataFolder folder;
    Observer bus;
    testing::RecordingAds ads;
    Application app{{.headless = true, .width = 540, .height = 960}};
    LudoScene* scene = nullptr;
};

TEST_F(LudoSceneTest, AfterThreeSixesTheStatusLineComesBackToWhoseTurnItIs) {
    scene->OnPlay(2, 1);  // you against the computer
    for (int i = 0; i < 600 && !(scene->game().playing() && scene->game().turns().currentIsHuman() &&
                                 scene->game().turns().phase() == TurnManager::Phase::HumanRoll);
         ++i)
        Frames(1);
    ASSERT_EQ(scene->game().turns().phase(), TurnManager::Phase::HumanRoll);
    ASSERT_EQ(Status().rfind(TurnWords::kYou, 0), 0u) << Status();

    // The computer's third six: its turn is lost, and the person's die is live at once.
    scene->game().turns().events().push_back({LudoEvent::Kind::SixThreeTimes, TokenType::Red, 6});
    Frames(1);
    EXPECT_EQ(Status(), "Three sixes! Red loses the turn");
    for (int i = 0; i < static_cast<int>(StatusLine::kEventSeconds * 60) + 2; ++i) Frames(1);
    EXPECT_EQ(Status().rfind(TurnWords::kYou, 0), 0u) << Status();
}

}  // namespace
}  // namespace qb::ludo
