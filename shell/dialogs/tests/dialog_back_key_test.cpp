#include <gtest/gtest.h>

#include "shell/dialogs/DialogConfirm.h"
#include "shell/dialogs/tests/dialog_test_support.h"

namespace qb::dialog_test {
namespace {

using DialogBackKeyTest = DialogTest;

struct BackCase {
    DialogIndex dialog;
    std::vector<std::string> answer;  // what the back key sends, as the button it stands for would
};

TEST_F(DialogBackKeyTest, TheFrontDialogTakesTheBackKeyBeforeTheSceneAndActsAsItsDismissButton) {
    int sceneHeard = 0;
    // Subscribed after the dialogs, so without a modal layer it would hear the key first.
    KeySubscription scene = app.events().OnKey([&](Key key) { return key == Key::Back && ++sceneHeard; });
    GameSettingMgr::NameMiniGame = "Sudoku";
    GameSettingMgr::LevelNumber = 2;
    const BackCase cases[] = {
        {DialogIndex::DialogSetting, {}},                  // Close
        {DialogIndex::DialogPause, {"levelup Sudoku/2"}},  // Continue
        {DialogIndex::DialogDifficulty, {}},               // Exit
        {DialogIndex::DialogRate, {}},                     // Later
        {DialogIndex::DialogEnd, {"OnBackHomeMenu -"}},    // Home
    };
    for (const BackCase& c : cases) {
        SCOPED_TRACE(DialogIndexName(c.dialog));
        TopicLog topics({GameEventsConfig::OnBackHomeMenu, GameEventsConfig::OnReplayMiniGame,
                         GameEventsConfig::OnContinueMiniGame});
        dialogs->ShowDialog(c.dialog);
        Settle();
        ASSERT_EQ(driver.Execute("back"), "");
        Settle();
        EXPECT_EQ(dialogs->GetNameCurrentDialog(), "");
        EXPECT_FALSE(dialogs->OnGetDialog(c.dialog)->activeSelf());
        EXPECT_EQ(topics.lines, c.answer);
        EXPECT_EQ(sceneHeard, 0);
    }
    ASSERT_EQ(driver.Execute("back"), "");
    EXPECT_EQ(sceneHeard, 1) << "with no dialog in front the scene hears it";
}

TEST_F(DialogBackKeyTest, ADialogWithNothingToDoStillKeepsTheKeyFromTheScene) {
    int sceneHeard = 0;
    KeySubscription scene = app.events().OnKey([&](Key key) { return key == Key::Back && ++sceneHeard; });
    int cancelled = 0;
    DialogReviveParam revive;
    revive._callbackCancel = [&] { ++cancelled; };
    dialogs->ShowDialog(DialogIndex::DialogRevive, revive);
    Settle();
    ASSERT_EQ(driver.Execute("back"), "");  // its "No thanks" is not offered yet
    Settle();
    EXPECT_EQ(dialogs->GetNameCurrentDialog(), "DialogRevive");
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(sceneHeard, 0);
    Seconds(3.5f);  // the count has reached 2: now it is offered
    ASSERT_EQ(driver.Execute("back"), "");
    Settle();
    EXPECT_EQ(cancelled, 1);
}

TEST_F(DialogBackKeyTest, TheConfirmDialogAnswersItsChoiceOnceItHasHidden) {
    struct Case {
        const char* how;
        int yes, no;
    } cases[] = {
        {"tap DialogConfirm/Panel/BtnYes", 1, 0}, {"tap DialogConfirm/Panel/BtnNo", 0, 1}, {"back", 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        int yes = 0, no = 0;
        DialogConfirmParam param;
        param.title = "Quit Quirkbox?";
        param.yesText = "Quit";
        param.onYes = [&] { ++yes; };
        param.onNo = [&] { ++no; };
        dialogs->ShowDialog(DialogIndex::DialogConfirm, param);
        Settle();
        EXPECT_TRUE(driver.FindLabel("Quit Quirkbox?"));
        EXPECT_TRUE(driver.FindLabel("Quit"));
        ASSERT_EQ(driver.Execute(c.how), "");
        EXPECT_EQ(yes + no, 0) << "not before the hide";
        ASSERT_EQ(driver.Execute(c.how), "");  // a second press while it hides does nothing
        Settle();
        EXPECT_EQ(yes, c.yes);
        EXPECT_EQ(no, c.no);
        EXPECT_EQ(dialogs->GetNameCurrentDialog(), "");
    }
}

}  // namespace
}  // namespace qb::dialog_test
