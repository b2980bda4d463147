// The shared game frame in a headless app with the shell's dialogs: the back key's order, the end card's
// delay on the game clock, Replay, the save hook, the status line and the look of help behind an ad.
#include <gtest/gtest.h>

#include "shell/dialogs/DialogEnd.h"
#include "shell/dialogs/tests/dialog_test_support.h"
#include "shell/frame/AdHelpButton.h"
#include "shell/frame/GameFrame.h"

namespace qb::dialog_test {
namespace {

class GameFrameTest : public DialogTest {
  protected:
    GameFrameTest() {
        scene = app.sceneLayer().Add<Node>("Mini-Test");
        scene->SetStretch();
        frame = scene->Add<GameFrame>("Test");
        frame->SetHooks({
            .stepBack = [this] { return stepBackTakes && ++steps; },
            .levelUp = [this] { ++ups; },
            .replay = [this] { ++replays; },
            .canPause = [this] { return running; },
        });
        frame->SetSave([this] { ++saves; });
        Frames(2);
    }
    DialogEndRequest Loss() {
        DialogEndRequest request;
        request.endState = EnumDialogEndState::Lose;
        request.line = "Score 8";
        return request;
    }

    Node* scene = nullptr;
    GameFrame* frame = nullptr;
    bool stepBackTakes = false;
    bool running = true;
    int steps = 0, ups = 0, replays = 0, saves = 0;
};

TEST_F(GameFrameTest, TheBackKeyGoesToTheDialogThenTheGamesStepThenThePauseThenOneLevelUp) {
    struct Case {
        const char* what;
        bool dialog, stepBack, running;
        const char* front;  // the dialog in front after the key
        int steps, ups;
    };
    const Case cases[] = {
        {"a dialog in front closes first", true, true, true, "", 0, 0},
        {"the game's own step back", false, true, true, "", 1, 0},
        {"a running game pauses", false, false, true, "DialogPause", 0, 0},
        {"nothing to pause: one level up", false, false, false, "", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        steps = ups = 0;
        stepBackTakes = c.stepBack;
        running = c.running;
        if (c.dialog) dialogs->ShowDialog(DialogIndex::DialogSetting);
        Settle();
        ASSERT_EQ(driver.Execute("back"), "");
        Settle();
        EXPECT_EQ(dialogs->GetNameCurrentDialog(), c.front);
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(ups, c.ups);
        dialogs->HideAllDialog();
        Settle();
    }
}

TEST_F(GameFrameTest, TheEndCardWaitsItsDelayOfGameTimeStoppedBehindADialogThenGoesUpOnBack) {
    // About one second of the final position, in plain seconds: a change of the shared delay shows here.
    frame->ShowEndCard(Loss());
    Seconds(0.5f);
    // The pause dialog stops the clock: however long it stays, the card still waits.
    dialogs->ShowDialog(DialogIndex::DialogPause);
    Seconds(3);
    EXPECT_EQ(dialogs->GetNameCurrentDialog(), "DialogPause");
    dialogs->HideDialog(DialogIndex::DialogPause);
    Frames(16);  // the pause dialog's hide, then game time again
    Seconds(0.1f);
    EXPECT_EQ(dialogs->GetNameCurrentDialog(), "") << "opened before the final position had its second";
    Seconds(0.4f);
    EXPECT_EQ(dialogs->GetNameCurrentDialog(), "DialogEnd");
    Settle();
    EXPECT_EQ(Dialog<DialogEnd>(DialogIndex::DialogEnd)->MiddleLabel()->text, "Score 8");
    // Its back key goes one level up, not to the hub.
    TopicLog topics(kAnswerTopics);
    ASSERT_EQ(driver.Execute("back"), "");
    Settle();
    EXPECT_EQ(ups, 1);
    EXPECT_TRUE(topics.lines.empty());
}

TEST_F(GameFrameTest, ReplayDropsThePendingCardAndRunsTheGamesReplay) {
    frame->ShowEndCard(Loss());
    Observer::Main().Notify(GameEventsConfig::OnReplayMiniGame);
    Seconds(2);
    EXPECT_EQ(replays, 1);
    EXPECT_EQ(dialogs->GetNameCurrentDialog(), "");
}

TEST_F(GameFrameTest, TheSaveRunsOnPauseOnTheBackgroundOnQuitAndOnLeaving) {
    (void)Tap("GameFrame/TopBar/BtnPause");
    EXPECT_EQ(saves, 1);
    dialogs->HideAllDialog();
    Settle();
    DeviceSettings::Current().RaisePause();
    EXPECT_EQ(saves, 2);
    DeviceSettings::Current().RaiseResume();
    Observer::Main().Notify(GameEventsConfig::OnBackHomeMenu);  // Home from a dialog
    EXPECT_EQ(saves, 3);
    DeviceSettings::Current().RaiseQuit();
    EXPECT_EQ(saves, 4);
}

TEST_F(GameFrameTest, ThePauseShowsOnlyWhenThereIsSomethingToPause) {
    EXPECT_TRUE(Visible("GameFrame/TopBar/BtnPause"));
    running = false;
    Frames(1);
    EXPECT_FALSE(Visible("GameFrame/TopBar/BtnPause"));
    EXPECT_TRUE(Visible("GameFrame/TopBar/BtnBack"));
}

TEST_F(GameFrameTest, TheStatusLineShowsAnEventForAMomentThenWhoseTurnItIsAgain) {
    std::string turn = TurnWords::kComputer;
    frame->Status().SetTurnSource([&] { return turn; });
    Frames(1);
    EXPECT_EQ(frame->StatusLabel()->text, "Computer's turn");
    frame->Status().ShowEvent("Three sixes! Red loses the turn");
    turn = TurnWords::kYou;
    Frames(1);
    EXPECT_EQ(frame->StatusLabel()->text, "Three sixes! Red loses the turn");
    // Behind a dialog the event's time stands still too.
    dialogs->ShowDialog(DialogIndex::DialogSetting);
    Seconds(StatusLine::kEventSeconds + 1);
    dialogs->HideAllDialog();
    Frames(1);
    EXPECT_EQ(frame->StatusLabel()->text, "Three sixes! Red loses the turn");
    Seconds(StatusLine::kEventSeconds);
    EXPECT_EQ(frame->StatusLabel()->text, "Your turn");
    EXPECT_EQ(TurnWords::Player(2), "Player 2's turn");
}

TEST(TopBarLayoutTest, ExtrasSitBesideThePauseAndTheTitleStaysCentredWhileItHasRoom) {
    const TopBarLayout bar = TopBarLayout::For(1080, 0, 2);
    EXPECT_FLOAT_EQ(bar.back.x, TopBarLayout::kMargin);
    EXPECT_FLOAT_EQ(bar.pause.x + bar.pause.w, 1080 - TopBarLayout::kMargin);
    ASSERT_EQ(bar.extras.size(), 2u);
    EXPECT_LT(bar.extras[0].x + bar.extras[0].w, bar.pause.x);
    EXPECT_LT(bar.extras[1].x + bar.extras[1].w, bar.extras[0].x);
    EXPECT_LE(bar.title.x + bar.title.w, bar.extras[1].x);
    EXPECT_GE(bar.back.w, 96.0f);
    // One extra leaves the title centred; two leave too little in the middle, and the title takes the
    // room between the back arrow and the extras.
    const TopBarLayout one = TopBarLayout::For(1080, 0, 1);
    EXPECT_NEAR(one.title.Center().x, 540, 0.01f);
    EXPECT_GE(one.title.w, TopBarLayout::kMinTitle);
    EXPECT_FLOAT_EQ(bar.title.x, bar.back.x + bar.back.w + TopBarLayout::kGap);
    EXPECT_FLOAT_EQ(bar.title.x + bar.title.w, bar.extras[1].x - TopBarLayout::kGap);
    EXPECT_GE(bar.title.w, TopBarLayout::kMinTitle);
    const TopBarLayout notched = TopBarLayout::For(1080, 90);
    EXPECT_FLOAT_EQ(notched.back.y - TopBarLayout::For(1080, 0).back.y, 90);
}

TEST_F(GameFrameTest, HelpBehindAnAdHasOneLookForEachState) {
    AdHelpButton tool =
        AdHelpButton::Add(*scene, "BtnHint", "Hint", static_cast<int>(style::Icon::Hint), 150);
    struct Case {
        FakeAds::Rewarded ads;
        bool started;
        AdHelpState state;
        const char* caption;
        bool tag, pressable;
    };
    const Case cases[] = {
        {FakeAds::Rewarded::Earned, false, AdHelpState::Available, "Hint", true, true},
        {FakeAds::Rewarded::Earned, true, AdHelpState::Loading, "Loading ad...", false, false},
        {FakeAds::Rewarded::NoAd, false, AdHelpState::NoAd, "No ad available", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        ads.rewarded = c.ads;
        tool.Refresh(c.started);
        Frames(1);
        EXPECT_EQ(tool.state(), c.state);
        EXPECT_EQ(tool.caption()->text, c.caption);
        EXPECT_EQ(Visible("Mini-Test/BtnHint/AdTag"), c.tag);
        EXPECT_EQ(tool.button()->interactable, c.pressable);
    }
}

}  // namespace
}  // namespace qb::dialog_test
