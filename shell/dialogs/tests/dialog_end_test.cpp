#include <gtest/gtest.h>

#include "shell/dialogs/tests/dialog_test_support.h"
#include "shell/dialogs/DialogEnd.h"

namespace qb::dialog_test {
namespace {

using DialogEndTest = DialogTest;

struct EndCase {
    EnumDialogEndState state;
    const char* title;
    bool next;  // Next shown instead of Replay
    bool win;
    const char* primaryTopic;  // what the visible Replay or Next sends
};

TEST_F(DialogEndTest, EachEndStateSetsTitleButtonsBackgroundAndAnswer) {
    const EndCase cases[] = {
        {EnumDialogEndState::Draw, "DRAW", false, true, "levelreplay"},
        {EnumDialogEndState::Lose, "GAME OVER", false, false, "levelreplay"},
        {EnumDialogEndState::LoseNext, "GAME OVER", false, false, "nextlevel"},
        {EnumDialogEndState::WinReplay, "YOU WIN!", false, true, "levelreplay"},
        {EnumDialogEndState::WinNext, "YOU WIN!", true, true, "nextlevel"},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.title + std::string(" ") + c.primaryTopic);
        TopicLog topics(kAnswerTopics);
        GameSettingMgr::NameMiniGame = "Tic Tac Toe";
        GameSettingMgr::GameType = "caro";
        GameSettingMgr::LevelNumber = 1;
        DialogEndParam param;
        param.endState = c.state;
        dialogs->ShowDialog(DialogIndex::DialogEnd, &param);
        Settle();
        auto* end = Dialog<DialogEnd>(DialogIndex::DialogEnd);
        EXPECT_EQ(end->Title()->text, c.title);
        EXPECT_EQ(end->IsWinBackground(), c.win);
        EXPECT_EQ(Visible("DialogEnd/Panel/BtnNext"), c.next);
        EXPECT_EQ(Visible("DialogEnd/Panel/BtnReplay"), !c.next);

        GameSettingMgr::LevelNumber = 7;  // the payload is built when the button is pressed
        ASSERT_EQ(Tap(c.next ? "DialogEnd/Panel/BtnNext" : "DialogEnd/Panel/BtnReplay"), "");
        EXPECT_TRUE(topics.lines.empty());  // only once the dialog has hidden
        Settle();
        EXPECT_EQ(topics.lines,
                  std::vector<std::string>{std::string(c.primaryTopic) + " Tic Tac Toe/caro/7"});
        EXPECT_FALSE(end->activeSelf());
        EXPECT_EQ(dialogs->GetNameCurrentDialog(), "");
    }
}

TEST_F(DialogEndTest, HomeSendsOneBackHomeEvenWhenTappedTwice) {
    TopicLog topics(kAnswerTopics);
    DialogEndParam param;
    param.endState = EnumDialogEndState::WinNext;
    dialogs->ShowDialog(DialogIndex::DialogEnd, param);
    Settle();
    ASSERT_EQ(Tap("DialogEnd/Panel/BtnHome"), "");
    (void)Tap("DialogEnd/Panel/BtnHome");  // still on screen while it fades
    (void)Tap("DialogEnd/Panel/BtnNext");
    Settle();
    EXPECT_EQ(topics.lines, std::vector<std::string>{"OnBackHomeMenu -"});

    // A new showing answers again.
    dialogs->ShowDialog(DialogIndex::DialogEnd, param);
    Settle();
    ASSERT_EQ(Tap("DialogEnd/Panel/BtnHome"), "");
    Settle();
    EXPECT_EQ(topics.lines.size(), 2u);
}

struct MiddleCase {
    EnumDialogEndTypeShow typeShow;
    std::vector<std::string> txtShow;
    const char* expected;
};

TEST_F(DialogEndTest, MiddleTextComesOnlyFromShowTypeNoneAndIsNeverStale) {
    const MiddleCase cases[] = {
        {EnumDialogEndTypeShow::None, {"Player 2 wins"}, "PLAYER 2 WINS"},
        {EnumDialogEndTypeShow::Text, {"Not shown"}, ""},  // right after a None showing: no stale text
        {EnumDialogEndTypeShow::None, {"alice", "bob"}, "ALICE"},
        {EnumDialogEndTypeShow::ScoreAndBestScore, {"1200"}, ""},
        {EnumDialogEndTypeShow::None, {}, ""},
        {EnumDialogEndTypeShow::Image, {}, ""},
    };
    auto* end = Dialog<DialogEnd>(DialogIndex::DialogEnd);
    for (const MiddleCase& c : cases) {
        DialogEndParam param;
        param.typeShow = c.typeShow;
        param.txtShow = c.txtShow;
        dialogs->ShowDialog(DialogIndex::DialogEnd, param);
        Settle();
        dialogs->HideDialog(DialogIndex::DialogEnd);
        Settle();
        EXPECT_EQ(end->MiddleLabel()->text, c.expected) << static_cast<int>(c.typeShow);
    }
}

TEST_F(DialogEndTest, ShownWithoutAParameterIsADrawWithAWarning) {
    dialogs->ShowDialog(DialogIndex::DialogEnd);
    Settle();
    EXPECT_EQ(Dialog<DialogEnd>(DialogIndex::DialogEnd)->Title()->text, "DRAW");
    EXPECT_TRUE(logs.Contains("[DialogEnd]"));
}

TEST_F(DialogEndTest, ButtonsIgnoreTapsWhileFadingIn) {
    TopicLog topics(kAnswerTopics);
    dialogs->ShowDialog(DialogIndex::DialogEnd, DialogEndParam{});
    Frames(6);
    (void)Tap("DialogEnd/Panel/BtnHome");
    Settle();
    EXPECT_TRUE(topics.lines.empty());
    EXPECT_EQ(dialogs->GetNameCurrentDialog(), "DialogEnd");
}

}  // namespace
}  // namespace qb::dialog_test
