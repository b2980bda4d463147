#include <gtest/gtest.h>

#include "shell/dialogs/DialogEnd.h"
#include "shell/dialogs/DialogPause.h"
#include "shell/dialogs/DialogRate.h"
#include "shell/dialogs/tests/dialog_test_support.h"

namespace qb::dialog_test {
namespace {

using DialogManagerTest = DialogTest;

DialogEndParam EndParam(EnumDialogEndState state, std::vector<std::string> text = {}) {
    DialogEndParam p;
    p.endState = state;
    p.txtShow = std::move(text);
    return p;
}

TEST_F(DialogManagerTest, ShowsADialogNamedAfterItsTemplateAndHidesIt) {
    EXPECT_EQ(dialogs->GetNameCurrentDialog(), "");
    int shown = 0, hidden = 0;
    dialogs->ShowDialog(DialogIndex::DialogPause, nullptr, [&] { ++shown; });
    BaseDialog* pause = dialogs->OnGetDialog(DialogIndex::DialogPause);
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->name(), "DialogPause");
    EXPECT_EQ(pause->parent(), dialogs->anchorView);
    EXPECT_EQ(dialogs->GetNameCurrentDialog(), "DialogPause");
    EXPECT_EQ(dialogs->DialogShows(), std::vector<BaseDialog*>{pause});
    EXPECT_EQ(shown, 0);  // the reveal waits for the next frame, then 0.25 s of pop
    Frames(14);
    EXPECT_EQ(shown, 0);
    Frames(2);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(Visible("DialogPause/Panel/BtnHome"));

    dialogs->HideDialog(DialogIndex::DialogPause, [&] { ++hidden; });
    EXPECT_EQ(dialogs->GetNameCurrentDialog(), "");
    EXPECT_TRUE(pause->activeSelf());  // hiding takes the animation's time
    Settle();
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(pause->activeSelf());
    EXPECT_TRUE(dialogs->DialogShows().empty());
    EXPECT_EQ(shown, 1);
}

TEST_F(DialogManagerTest, HideOfADialogNeverShownLogsAnErrorAndDoesNothingElse) {
    bool called = false;
    dialogs->HideDialog(DialogIndex::DialogRevive, [&] { called = true; });
    Settle();
    EXPECT_FALSE(called);
    EXPECT_EQ(logs.Count(LogLevel::Error), 1);
    EXPECT_TRUE(logs.Contains("DialogRevive"));
    EXPECT_EQ(dialogs->anchorView->Child("DialogRevive"), nullptr);  // not created by the call
}

TEST_F(DialogManagerTest, ReplacingTheEndDialogFadesItOutWithoutAnyTopic) {
    TopicLog topics(kAnswerTopics);
    dialogs->ShowDialog(DialogIndex::DialogEnd, EndParam(EnumDialogEndState::Lose));
    Settle();
    BaseDialog* end = dialogs->OnGetDialog(DialogIndex::DialogEnd);
    dialogs->ShowDialog(DialogIndex::DialogPause);
    BaseDialog* pause = dialogs->OnGetDialog(DialogIndex::DialogPause);
    EXPECT_EQ(dialogs->DialogShows(), std::vector<BaseDialog*>{pause});
    EXPECT_EQ(dialogs->GetNameCurrentDialog(), "DialogPause");
    EXPECT_GT(pause->order, end->order);  // in front

    Frames(8);  // half-way: the end dialog fades as a whole, the pause card pops
    EXPECT_GT(end->opacity, 0.2f);
    EXPECT_LT(end->opacity, 0.8f);
    EXPECT_EQ(end->scale.x, 1.0f);
    Node* pauseCard = pause->Find("Panel");
    EXPECT_GT(pauseCard->scale.x, 0.1f);
    Settle();
    EXPECT_FALSE(end->activeSelf());
    EXPECT_TRUE(pause->activeSelf());
    EXPECT_FLOAT_EQ(pauseCard->scale.x, 1.0f);
    EXPECT_TRUE(topics.lines.empty());
}

TEST_F(DialogManagerTest, ShowingTheCurrentDialogAgainSetsItUpAfterAHideAndShow) {
    dialogs->ShowDialog(DialogIndex::DialogEnd, EndParam(EnumDialogEndState::WinNext));
    Settle();
    auto* end = Dialog<DialogEnd>(DialogIndex::DialogEnd);
    int shown = 0;
    dialogs->ShowDialog(DialogIndex::DialogEnd, EndParam(EnumDialogEndState::Lose), [&] { ++shown; });
    EXPECT_EQ(end->Title()->text, "YOU WIN!");  // the new parameter waits for the hide
    Frames(8);
    EXPECT_TRUE(end->activeSelf());
    EXPECT_EQ(end->Title()->text, "YOU WIN!");
    Frames(30);
    EXPECT_EQ(end->Title()->text, "GAME OVER");
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(end->activeSelf());
    EXPECT_FLOAT_EQ(end->opacity, 1.0f);
    EXPECT_EQ(dialogs->DialogShows(), std::vector<BaseDialog*>{end});
}

TEST_F(DialogManagerTest, PopRunsOnTheUnscaledClockAndFadeOnTheGameClock) {
    Time::SetTimeScale(0);  // a paused game
    bool popped = false;
    dialogs->ShowDialog(DialogIndex::DialogPause, nullptr, [&] { popped = true; });
    Settle();
    EXPECT_TRUE(popped);
    dialogs->HideDialog(DialogIndex::DialogPause);
    Settle();

    Time::SetTimeScale(0.5f);
    bool faded = false;
    dialogs->ShowDialog(DialogIndex::DialogEnd, EndParam(EnumDialogEndState::Draw), [&] { faded = true; });
    Frames(20);
    EXPECT_FALSE(faded);  // 0.25 s of game time takes 0.5 s here
    Frames(14);
    EXPECT_TRUE(faded);
}

TEST_F(DialogManagerTest, APopThatAsksForAnInterstitialWaitsForIt) {
    ads.deferInterstitial = true;
    dialogs->OnGetDialog(DialogIndex::DialogPause)->baseDialogAnimation->isShowInterWhenShow = true;
    bool shown = false;
    dialogs->ShowDialog(DialogIndex::DialogPause, nullptr, [&] { shown = true; });
    Settle();
    EXPECT_EQ(ads.interstitialCalls, 1);
    EXPECT_FALSE(shown);
    EXPECT_EQ(dialogs->OnGetDialog(DialogIndex::DialogPause)->Find("Panel")->scale.x, 0.0f);
    ads.pendingInterstitial();
    Settle();
    EXPECT_TRUE(shown);
}

TEST_F(DialogManagerTest, ADialogBecomingActiveStartsFromNothing) {
    dialogs->ShowDialog(DialogIndex::DialogPause);
    Node* card = dialogs->OnGetDialog(DialogIndex::DialogPause)->Find("Panel");
    EXPECT_EQ(card->scale.x, 0.0f);
    dialogs->ShowDialog(DialogIndex::DialogEnd, EndParam(EnumDialogEndState::Draw));
    EXPECT_EQ(dialogs->OnGetDialog(DialogIndex::DialogEnd)->opacity, 0.0f);
}

TEST_F(DialogManagerTest, ShowDialogBackKeepsOthersAndHideAllHidesEverythingAtOnce) {
    dialogs->ShowDialog(DialogIndex::DialogPause);
    Settle();
    bool shown = false;
    dialogs->ShowDialogBack(DialogIndex::DialogRate, nullptr, [&] { shown = true; });
    BaseDialog* pause = dialogs->OnGetDialog(DialogIndex::DialogPause);
    BaseDialog* rate = dialogs->OnGetDialog(DialogIndex::DialogRate);
    EXPECT_EQ(dialogs->DialogShows(), (std::vector<BaseDialog*>{pause, rate}));
    EXPECT_EQ(dialogs->GetNameCurrentDialog(), "DialogRate");
    Settle();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(pause->activeSelf());

    dialogs->HideAllDialog();
    EXPECT_EQ(dialogs->GetNameCurrentDialog(), "");
    EXPECT_TRUE(dialogs->DialogShows().empty());
    EXPECT_FALSE(pause->activeSelf());
    EXPECT_FALSE(rate->activeSelf());
    Settle();
    EXPECT_FALSE(pause->activeSelf());
}

TEST_F(DialogManagerTest, ABackAndForthWithinOneFrameEndsWithTheLastDialogShown) {
    dialogs->ShowDialog(DialogIndex::DialogPause);
    Settle();
    dialogs->ShowDialog(DialogIndex::DialogRate);
    dialogs->ShowDialog(DialogIndex::DialogPause);
    Settle();
    BaseDialog* pause = dialogs->OnGetDialog(DialogIndex::DialogPause);
    EXPECT_TRUE(pause->activeSelf());
    EXPECT_FLOAT_EQ(pause->Find("Panel")->scale.x, 1.0f);
    EXPECT_FALSE(dialogs->OnGetDialog(DialogIndex::DialogRate)->activeSelf());
    EXPECT_EQ(dialogs->DialogShows(), std::vector<BaseDialog*>{pause});
}

TEST_F(DialogManagerTest, AMissingTemplateIsAnErrorLine) {
    DialogManager::RegisterTemplate("Dialog/DialogRate", [] { return std::unique_ptr<BaseDialog>(); });
    dialogs->ShowDialog(DialogIndex::DialogRate);
    DialogManager::RegisterTemplate("Dialog/DialogRate", [] { return std::make_unique<DialogRate>(); });
    EXPECT_TRUE(logs.Contains("no dialog template Dialog/DialogRate"));
    EXPECT_EQ(dialogs->GetNameCurrentDialog(), "");
}

TEST_F(DialogManagerTest, TheScrimTakesTapsMeantForWhatLiesBelow) {
    int below = 0;
    auto* button = app.sceneLayer().Add<Button>("Below");
    button->size = {2000, 3000};
    button->AddListener([&] { ++below; });
    Frames(1);
    ASSERT_EQ(driver.Execute("tapat 100 100"), "");
    EXPECT_EQ(below, 1);
    dialogs->ShowDialog(DialogIndex::DialogPause);
    Settle();
    ASSERT_EQ(driver.Execute("tapat 100 100"), "");
    EXPECT_EQ(below, 1);
}

TEST_F(DialogManagerTest, UnderReducedMotionACardFadesAtItsFullSizeInsteadOfGrowing) {
    Tweens::SetReduceMotion(true);
    dialogs->ShowDialog(DialogIndex::DialogPause);
    Node* card = dialogs->OnGetDialog(DialogIndex::DialogPause)->Find("Panel");
    Frames(4);
    EXPECT_EQ(card->scale.x, 1.0f);
    EXPECT_GT(card->opacity, 0.0f);
    EXPECT_LT(card->opacity, 1.0f);
    Settle();
    EXPECT_EQ(card->opacity, 1.0f);
    dialogs->HideDialog(DialogIndex::DialogPause);
    Frames(4);
    EXPECT_EQ(card->scale.x, 1.0f);
    EXPECT_LT(card->opacity, 1.0f);
    Settle();
    Tweens::SetReduceMotion(false);
}

}  // namespace
}  // namespace qb::dialog_test
