#include <gtest/gtest.h>

#include "shell/dialogs/DialogEnd.h"
#include "shell/dialogs/EndCard.h"
#include "shell/dialogs/tests/dialog_test_support.h"

namespace qb::dialog_test {
namespace {

using DialogEndTest = DialogTest;

struct EndCase {
    EnumDialogEndState state;
    const char* title;
    bool next;  // Next shown instead of Replay
    DialogEnd::Look look;
    const char* badge;
    const char* primaryTopic;  // what the visible Replay or Next sends
};

TEST_F(DialogEndTest, EachEndStateSetsTitleButtonsBackgroundAndAnswer) {
    const EndCase cases[] = {
        {EnumDialogEndState::Draw, "DRAW", false, DialogEnd::Look::Draw, "BadgeDraw", "levelreplay"},
        {EnumDialogEndState::Lose, "GAME OVER", false, DialogEnd::Look::Lose, "BadgeLose", "levelreplay"},
        {EnumDialogEndState::LoseNext, "GAME OVER", false, DialogEnd::Look::Lose, "BadgeLose", "nextlevel"},
        {EnumDialogEndState::WinReplay, "YOU WIN!", false, DialogEnd::Look::Win, "BadgeWin", "levelreplay"},
        {EnumDialogEndState::WinNext, "YOU WIN!", true, DialogEnd::Look::Win, "BadgeWin", "nextlevel"},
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
        EXPECT_EQ(end->look(), c.look);
        EXPECT_TRUE(Visible(std::string("DialogEnd/Panel/Background/") + c.badge));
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
        {EnumDialogEndTypeShow::Text, {"Not shown"}, ""},  // the Text kind shows its line, here empty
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

struct TextCase {
    EnumDialogEndState state;
    const char* title;  // what the game passes
    const char* line;
    const char* shownTitle;
    DialogEnd::Look look;
};

TEST_F(DialogEndTest, TextKindShowsTheGamesTitleAndLineOverTheStatesPicture) {
    const TextCase cases[] = {
        {EnumDialogEndState::WinReplay, "PLAYER 2 WINS", "Four in a row", "PLAYER 2 WINS",
         DialogEnd::Look::Win},
        {EnumDialogEndState::Lose, "", "Score 120 · Best 480", "GAME OVER", DialogEnd::Look::Lose},
        {EnumDialogEndState::Draw, "", "The board is full", "DRAW", DialogEnd::Look::Draw},
        {EnumDialogEndState::WinReplay, "", "", "YOU WIN!", DialogEnd::Look::Win},  // no stale line
    };
    auto* end = Dialog<DialogEnd>(DialogIndex::DialogEnd);
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.shownTitle);
        DialogEndParam param;
        param.typeShow = EnumDialogEndTypeShow::Text;
        param.endState = c.state;
        param.title = c.title;
        param.line = c.line;
        param.txtShow = {"ignored"};
        dialogs->ShowDialog(DialogIndex::DialogEnd, param);
        Settle();
        EXPECT_EQ(end->Title()->text, c.shownTitle);
        EXPECT_EQ(end->MiddleLabel()->text, c.line);
        EXPECT_EQ(end->look(), c.look);
        dialogs->HideDialog(DialogIndex::DialogEnd);
        Settle();
    }
}

TEST_F(DialogEndTest, PendingCardOpensOnlyAfterItsDelayAndNotOnceCancelled) {
    DialogEndRequest request;
    request.endState = EnumDialogEndState::Lose;
    request.line = "Score 8";
    PendingEndCard pending;
    pending.Arm(request);
    EXPECT_FALSE(pending.Update(kEndCardDelaySeconds * 0.6f));
    EXPECT_EQ(dialogs->GetNameCurrentDialog(), "");
    EXPECT_TRUE(pending.Update(kEndCardDelaySeconds * 0.6f));
    EXPECT_FALSE(pending.IsArmed());
    Settle();
    EXPECT_EQ(Dialog<DialogEnd>(DialogIndex::DialogEnd)->MiddleLabel()->text, "Score 8");
    dialogs->HideDialog(DialogIndex::DialogEnd);
    Settle();

    pending.Arm(request);
    pending.Cancel();
    EXPECT_FALSE(pending.Update(10));
    EXPECT_EQ(dialogs->GetNameCurrentDialog(), "");
}

TEST_F(DialogEndTest, ShownWithoutAParameterIsADrawWithAWarning) {
    dialogs->ShowDialog(DialogIndex::DialogEnd);
    Settle();
    EXPECT_EQ(Dialog<DialogEnd>(DialogIndex::DialogEnd)->Title()->text, "DRAW");
    EXPECT_TRUE(logs.Contains("[DialogEnd]"));
}

TEST_F(DialogEndTest, TheCardTakesATapAsSoonAsItShowsAndNoneWhileItFadesOut) {
    TopicLog topics(kAnswerTopics);
    dialogs->ShowDialog(DialogIndex::DialogEnd, DialogEndParam{});
    Frames(6);  // fading in, partly visible
    auto* end = Dialog<DialogEnd>(DialogIndex::DialogEnd);
    ASSERT_GT(end->WorldOpacity(), 0.0f);
    ASSERT_LT(end->WorldOpacity(), 1.0f);
    ASSERT_EQ(Tap("DialogEnd/Panel/BtnReplay"), "");
    Frames(3);  // fading out: a second tap is not another answer
    (void)Tap("DialogEnd/Panel/BtnHome");
    Settle();
    ASSERT_EQ(topics.lines.size(), 1u);
    EXPECT_EQ(topics.lines[0].rfind("levelreplay ", 0), 0u) << topics.lines[0];
    EXPECT_EQ(dialogs->GetNameCurrentDialog(), "");
}

TEST_F(DialogEndTest, TheBackKeyGoesWhereTheGameSaysOneLevelUpIs) {
    TopicLog topics(kAnswerTopics);
    int up = 0;
    DialogEndParam param;
    param.onBack = [&] { ++up; };
    dialogs->ShowDialog(DialogIndex::DialogEnd, param);
    Settle();
    ASSERT_EQ(driver.Execute("back"), "");
    Settle();
    EXPECT_EQ(up, 1);
    EXPECT_TRUE(topics.lines.empty()) << "not Home";
    EXPECT_EQ(dialogs->GetNameCurrentDialog(), "");
}

}  // namespace
}  // namespace qb::dialog_test
