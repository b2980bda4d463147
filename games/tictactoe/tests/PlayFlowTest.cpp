#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>
#include <thread>

#include "games/tictactoe/CampaignProgress.h"
#include "games/tictactoe/TicTacToePlayFlow.h"
#include "games/tictactoe/TwoPlayerTurns.h"
#include "games/tictactoe/VersusComputerTurns.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/storage/KeyValueStore.h"

namespace qb::tictactoe {
namespace {

enum class AdOutcome { Reward, Fail };

class PlayFlowTest : public ::testing::Test {
  protected:
    void SetUp() override { Random::Seed(1234); }

    void Open(const CampaignCatalogue* catalogue = nullptr) {
        TicTacToeServices services;
        services.isRewardReady = [this] { return adReady; };
        services.showReward = [this](std::function<void()> ok, std::function<void()> fail) {
            ++adsShown;
            if (adOutcome == AdOutcome::Reward)
                ok();
            else
                fail();
        };
        services.isShowInterAll = [this] { return interAll; };
        services.showInterstitial = [this](std::function<void()> done) {
            pendingInterstitial = std::move(done);
        };
        TicTacToeFlowOptions options;
        options.aiSeed = 77;
        flow = std::make_unique<TicTacToePlayFlow>(services, options, catalogue);
        Drain();
    }

    void Drain() {
        for (auto& e : flow->TakeEvents()) events.push_back(std::move(e));
    }
    void Advance(float dt) {
        flow->Advance(dt);
        Drain();
    }
    void Tap(BoardCell cell) {
        flow->OnPointerReleased(cell);
        Drain();
    }
    template <class E>
    std::vector<E> All() const {
        std::vector<E> out;
        for (const auto& e : events)
            if (auto* p = std::get_if<E>(&e)) out.push_back(*p);
        return out;
    }
    template <class E>
    int Count() const {
        return static_cast<int>(All<E>().size());
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& f : All<flow::FloatingText>()) out.push_back(f.text);
        return out;
    }
    const TurnController& Input() const { return *flow->Game().Input(); }
    TurnPlay Turn() const { return Input().turnPlay; }
    const VersusComputerTurns& AIGame() const { return dynamic_cast<const VersusComputerTurns&>(Input()); }
    bool ComputerToMove() const { return flow->Game().IsGameStart() && !AIGame().IsHumanTurn(); }

    // Runs frames until the computer has answered; returns the time it took.
    float WaitForComputer() {
        float waited = 0;
        while (ComputerToMove() && waited < 2.0f) {
            Advance(0.01f);
            waited += 0.01f;
        }
        return waited;
    }

    // Plays the human's side with the paid hint until the game is over.
    void PlayWithHints() {
        while (flow->Game().IsGameStart()) {
            if (ComputerToMove()) {
                WaitForComputer();
                continue;
            }
            size_t before = events.size();
            flow->OnClickHint();
            Drain();
            std::optional<BoardCell> hint;
            for (size_t i = before; i < events.size(); ++i)
                if (auto* h = std::get_if<flow::HintShown>(&events[i])) hint = h->cell;
            ASSERT_TRUE(hint);
            Tap(*hint);
        }
    }

    ScopedMemoryPrefs prefs;
    std::unique_ptr<TicTacToePlayFlow> flow;
    std::vector<flow::Event> events;
    bool adReady = true;
    AdOutcome adOutcome = AdOutcome::Reward;
    int adsShown = 0;
    bool interAll = false;
    std::function<void()> pendingInterstitial;
};

TEST_F(PlayFlowTest, TwoPlayerGameToAWinThenReplayThenBack) {
    Open();
    Advance(0.3f);
    flow->OnClickTwoPlayers();
    Drain();
    ASSERT_TRUE(flow->IsPlayPanelShown());
    EXPECT_EQ(flow->NameLabels(), std::make_pair(std::string("Player 1"), std::string("Player 2")));
    EXPECT_FALSE(flow->IsHintButtonShown());
    ASSERT_EQ(Count<flow::TrackEvent>(), 1);
    EXPECT_EQ(All<flow::TrackEvent>()[0].eventName, "Mini_TicTacToe");
    EXPECT_EQ(All<flow::TrackEvent>()[0].paramValue,
              (std::vector<std::string>{"BoardType", "Line_3", "PlayType", "Player"}));
    const TurnPlay first = Turn();
    EXPECT_EQ(flow->TurnIcons().first, first);
    EXPECT_EQ(flow->HighlightedIcon(), 0);

    for (BoardCell c : {BoardCell(0, 0), BoardCell(1, 0), BoardCell(0, 1), BoardCell(1, 1)}) Tap(c);
    EXPECT_EQ(flow->HighlightedIcon(), 0);
    Tap({0, 2});
    ASSERT_EQ(Count<flow::LineStarted>(), 1);
    const WinningLine line = All<flow::LineStarted>()[0].line;
    EXPECT_EQ(line.text, "Player 1 Wins");
    EXPECT_EQ(line.cells, (std::vector<BoardCell>{{0, 0}, {0, 1}, {0, 2}}));
    EXPECT_EQ(line.color, first == TurnPlay::O ? kColorO : kColorX);
    EXPECT_FALSE(flow->Game().IsGameStart());
    Tap({2, 2});
    EXPECT_EQ(flow->Marks().size(), 5u);

    // The result is known with the last mark; the screen's frame holds the card back for its second while
    // the line draws.
    ASSERT_TRUE(flow->EndDialog());
    EXPECT_EQ(Count<flow::OpenEndDialog>(), 1);
    Advance(line.duration - 0.05f);
    EXPECT_NE(All<flow::PlaySound>().back().sound, flow::Sound::Win);
    Advance(0.1f);
    EXPECT_EQ(All<flow::PlaySound>().back().sound, flow::Sound::Win);
    EXPECT_EQ(Count<flow::OpenEndDialog>(), 1);
    EXPECT_EQ(flow->EndDialog()->endState, EnumDialogEndState::WinReplay);
    EXPECT_EQ(flow->EndDialog()->typeShow, EnumDialogEndTypeShow::Text);
    EXPECT_EQ(flow->EndDialog()->txtShow, std::vector<std::string>{"Player 1 Wins"});
    EXPECT_EQ(flow->EndDialog()->title, "PLAYER 1 WINS");
    EXPECT_EQ(flow->EndDialog()->line, "Player 1 lined up 3 on the 3x3 board");
    EXPECT_FALSE(flow->IsInteractive());

    flow->OnLevelReplay();
    Drain();
    EXPECT_EQ(Count<flow::LineReset>(), 1);
    EXPECT_TRUE(flow->Marks().empty());
    EXPECT_TRUE(flow->IsInteractive());
    EXPECT_TRUE(flow->Game().IsGameStart());
    EXPECT_EQ(flow->CurrentTypePlay(), TypePlay::Player);
    Tap({1, 1});
    EXPECT_EQ(flow->Marks().size(), 1u);

    flow->OnClickBack();
    Drain();
    EXPECT_FALSE(flow->IsPlayPanelShown());
    EXPECT_FALSE(flow->HighlightedIcon());
    EXPECT_TRUE(flow->Marks().empty());
    EXPECT_FALSE(flow->Game().IsGameStart());
}

TEST_F(PlayFlowTest, ADrawEndsWithTheLastMarkInOneDrawCard) {
    Open();
    Advance(0.3f);
    flow->OnClickTwoPlayers();
    // First mover: (0,0) (2,0) (1,1) (0,1)... a known drawn order of play.
    for (BoardCell c : {BoardCell(1, 1), BoardCell(0, 0), BoardCell(2, 2), BoardCell(0, 2), BoardCell(0, 1),
                        BoardCell(2, 1), BoardCell(1, 0), BoardCell(1, 2), BoardCell(2, 0)})
        Tap(c);
    ASSERT_TRUE(flow->EndDialog());
    EXPECT_EQ(flow->EndDialog()->endState, EnumDialogEndState::Draw);
    EXPECT_EQ(flow->EndDialog()->txtShow, std::vector<std::string>{"DRAW"});
    // "DRAW" is the card's title once; the line says what happened.
    EXPECT_EQ(flow->EndDialog()->title, "");
    EXPECT_EQ(flow->EndDialog()->line, "The 3x3 board is full, no line of 3");
    Drain();
    Advance(2);
    EXPECT_EQ(Count<flow::OpenEndDialog>(), 1);
    EXPECT_EQ(All<flow::PlaySound>().back().sound, flow::Sound::Draw);
    EXPECT_EQ(Count<flow::LineStarted>(), 0);
}

TEST_F(PlayFlowTest, TapsInTheFirstQuarterSecondAreIgnored) {
    Open();
    flow->OnClickTwoPlayers();
    Advance(0.2f);
    Tap({0, 0});
    EXPECT_TRUE(flow->Marks().empty());
    Advance(0.05f);
    Tap({0, 0});
    EXPECT_EQ(flow->Marks().size(), 1u);
    EXPECT_TRUE(All<flow::MarkPlaced>()[0].animated);
}

TEST_F(PlayFlowTest, TheTargetFrameFollowsAHeldPointerOverFreeCells) {
    Open();
    Advance(0.3f);
    flow->OnClickTwoPlayers();
    flow->OnPointerHeld(BoardCell(1, 1));
    EXPECT_EQ(flow->TargetFrame(), BoardCell(1, 1));
    Tap({1, 1});
    flow->OnPointerHeld(BoardCell(1, 1));
    EXPECT_FALSE(flow->TargetFrame());
    flow->OnPointerHeld(std::nullopt);
    EXPECT_FALSE(flow->TargetFrame());
}

TEST_F(PlayFlowTest, TwoPlayerUndoTakesBackOneMoveAndHandsTheTurnBack) {
    Open();
    Advance(0.3f);
    flow->OnClickTwoPlayers();
    flow->OnClickUndo();
    Drain();
    EXPECT_EQ(Texts().back(), "Can't go back now!");
    EXPECT_EQ(adsShown, 0);
    const TurnPlay first = Turn();
    Tap({2, 1});
    Tap({0, 0});
    flow->OnClickUndo();
    Drain();
    ASSERT_EQ(Count<flow::MarksHidden>(), 1);
    EXPECT_EQ(All<flow::MarksHidden>()[0].cells, (std::vector<BoardCell>{{0, 0}}));
    EXPECT_EQ(Turn(), Other(first));
    EXPECT_EQ(flow->HighlightedIcon(), 1);
    EXPECT_EQ(flow->Marks().size(), 1u);
    EXPECT_TRUE(flow->Game().Input()->Core()->CanTick({0, 0}));
}

TEST_F(PlayFlowTest, AdsThatAreNotReadyOrFailLeaveTheGameAsItWas) {
    Open();
    Advance(0.3f);
    flow->OnClickTwoPlayers();
    Tap({1, 1});
    adReady = false;
    flow->OnClickUndo();
    Drain();
    EXPECT_EQ(Texts().back(), "Reward Video Not Ready! Please try again later.");
    adReady = true;
    adOutcome = AdOutcome::Fail;
    flow->OnClickUndo();
    Drain();
    EXPECT_EQ(Texts().back(), "Fail To Show Reward Video! Try again later!!!");
    EXPECT_EQ(flow->Marks().size(), 1u);
    EXPECT_EQ(Count<flow::MarksHidden>(), 0);
}

TEST_F(PlayFlowTest, TheComputerAnswersAQuarterToThreeQuartersOfASecondLater) {
    Open();
    Advance(0.3f);
    flow->SetSharedDifficulty(0);
    flow->OnClickComputer();
    Drain();
    EXPECT_EQ(flow->NameLabels(), std::make_pair(std::string("You"), std::string("Computer")));
    EXPECT_TRUE(flow->IsHintButtonShown());
    EXPECT_EQ(All<flow::TrackEvent>().back().paramValue,
              (std::vector<std::string>{"BoardType", "Line_3", "PlayType", "AI"}));
    if (ComputerToMove()) {
        Advance(0.0f);  // a computer moving first moves on the first frame
        EXPECT_EQ(flow->Marks().size(), 1u);
    }
    for (int move = 0; move < 2 && flow->Game().IsGameStart(); ++move) {
        BoardCell free;
        for (int i = 0; i < 9; ++i)
            if (Input().Core()->CanTick({i % 3, i / 3})) free = {i % 3, i / 3};
        Tap(free);
        if (!ComputerToMove()) break;
        const size_t marks = flow->Marks().size();
        EXPECT_EQ(flow->HighlightedIcon(), 1);
        Tap({-1, -1});
        Advance(0.24f);
        EXPECT_EQ(flow->Marks().size(), marks) << "moved too soon";
        float waited = 0.24f + WaitForComputer();
        EXPECT_GE(waited, 0.25f - 0.011f);
        EXPECT_LE(waited, 0.75f + 0.011f);
        EXPECT_EQ(flow->Marks().size(), marks + 1);
    }
}

TEST_F(PlayFlowTest, UndoAgainstTheComputerTakesBackTheExchangeAndWaitsForTheHuman) {
    Open();
    Advance(0.3f);
    for (int i = 0; i < 2; ++i) flow->OnClickRight();  // 9x9
    flow->OnClickComputer();
    Drain();
    WaitForComputer();
    const size_t start = flow->Marks().size();
    Tap({4, 4});
    ASSERT_TRUE(ComputerToMove());
    flow->OnClickUndo();
    Drain();
    EXPECT_EQ(Texts().back(), "Can't go back now!");
    WaitForComputer();
    ASSERT_EQ(flow->Marks().size(), start + 2);
    flow->OnClickUndo();
    Drain();
    ASSERT_EQ(Count<flow::MarksHidden>(), 1);
    EXPECT_EQ(All<flow::MarksHidden>()[0].cells.size(), 2u);
    EXPECT_EQ(flow->Marks().size(), start);
    EXPECT_TRUE(Input().Core()->CanTick({4, 4}));
    EXPECT_FALSE(ComputerToMove());
}

TEST_F(PlayFlowTest, UndoTakesAwayAHintThatWasShownForTheOldPosition) {
    Open();
    Advance(0.3f);
    flow->OnClickComputer();
    Drain();
    WaitForComputer();
    Tap({1, 1});
    WaitForComputer();
    flow->OnClickHint();
    Drain();
    ASSERT_TRUE(flow->HintCell());
    flow->OnClickUndo();
    Drain();
    ASSERT_EQ(Count<flow::MarksHidden>(), 1);
    EXPECT_FALSE(flow->HintCell());
}

TEST_F(PlayFlowTest, TheHintShowsACellForTheHumanAndChangesNothing) {
    Open();
    Advance(0.3f);
    flow->OnClickRight();  // 6x6
    flow->OnClickComputer();
    Drain();
    WaitForComputer();
    Tap({2, 3});
    flow->OnClickHint();
    Drain();
    EXPECT_EQ(Texts().back(), "Can't use hint now!");
    WaitForComputer();
    const auto marks = flow->Marks();
    const CaroBoard board = AIGame().Computer()->Board();
    flow->OnClickHint();
    Drain();
    ASSERT_EQ(Count<flow::HintShown>(), 1);
    const BoardCell hint = All<flow::HintShown>()[0].cell;
    EXPECT_EQ(flow->HintCell(), hint);
    EXPECT_TRUE(Input().Core()->CanTick(hint));
    EXPECT_EQ(flow->Marks(), marks);
    EXPECT_EQ(AIGame().Computer()->Board().cells, board.cells);
    EXPECT_EQ(AIGame().Computer()->Board().CurrMove, board.CurrMove);
    Tap(hint);
    EXPECT_FALSE(flow->HintCell());  // a placed mark hides the marker
}

TEST_F(PlayFlowTest, TheHintDoesNothingInTwoPlayerMode) {
    Open();
    Advance(0.3f);
    flow->OnClickTwoPlayers();
    flow->OnClickHint();
    Drain();
    EXPECT_EQ(adsShown, 1);
    EXPECT_EQ(Count<flow::HintShown>(), 0);
}

TEST_F(PlayFlowTest, ButtonsWaitForTheInterstitialWhenAllInterstitialsAreOn) {
    interAll = true;
    Open();
    flow->OnClickTwoPlayers();
    Drain();
    EXPECT_FALSE(flow->Game().IsGameStart());
    ASSERT_TRUE(pendingInterstitial);
    pendingInterstitial();
    EXPECT_TRUE(flow->Game().IsGameStart());
}

TEST_F(PlayFlowTest, SettingsPauseInputAndHomePublishesTheTopic) {
    Open();
    Advance(0.3f);
    flow->OnClickTwoPlayers();
    flow->OnClickSettings();
    Drain();
    EXPECT_EQ(Count<flow::OpenPauseDialog>(), 1);
    Tap({0, 0});
    EXPECT_TRUE(flow->Marks().empty());
    flow->OnPauseClosed();
    Tap({0, 0});
    EXPECT_EQ(flow->Marks().size(), 1u);
    flow->OnClickBack();
    flow->OnClickHome();
    Drain();
    EXPECT_EQ(All<flow::PublishTopic>().back().topic, "OnBackHomeMenu");
}

TEST_F(PlayFlowTest, BackDuringTheWinningLineLeavesTheFinishedGame) {
    Open();
    Advance(0.3f);
    flow->OnClickTwoPlayers();
    for (BoardCell c : {BoardCell(0, 0), BoardCell(1, 0), BoardCell(0, 1), BoardCell(1, 1), BoardCell(0, 2)})
        Tap(c);
    ASSERT_TRUE(flow->ActiveLine());
    flow->OnClickBack();  // the screen drops the card it was holding back
    Advance(5.0f);
    EXPECT_FALSE(flow->EndDialog());
    EXPECT_FALSE(flow->ActiveLine());
    EXPECT_EQ(Count<flow::OpenEndDialog>(), 1);
}

ConfigTicTacToeCampaign TestLevel(int n, TypeBoard type, int typeAi,
                                  std::vector<PointInBoardTicTacToe> xs = {},
                                  std::vector<PointInBoardTicTacToe> ys = {}, int typePlay = 3) {
    ConfigTicTacToeCampaign c;
    c.numberLevel = n;
    c.typeBoard = type;
    c.typeBoardName = TypeBoardName(type);
    c.typeAi = typeAi;
    c.typePlay = typePlay;
    c.xpoint = std::move(xs);
    c.ypoint = std::move(ys);
    return c;
}

TEST_F(PlayFlowTest, ACampaignLevelPrePlacesLockedMarksAndTheHumanStartsAsO) {
    CampaignCatalogue catalogue = CampaignCatalogue::FromLevels(
        {{1, TestLevel(1, TypeBoard::Line_4, 3, {{1, 1}, {2, 2}}, {{4, 4}}, 2)}});
    Open(&catalogue);
    Advance(0.3f);
    flow->OnPlayCampaignLevel(1);
    Drain();
    EXPECT_EQ(flow->Picker().Type(), TypeBoard::Line_4);
    EXPECT_EQ(flow->Layout().cellsPerSide, 6);
    EXPECT_EQ(All<flow::SetDifficulty>().back().value, 2);
    EXPECT_EQ(flow->SharedDifficulty(), 2);
    EXPECT_EQ(Texts().back(), "5 seconds to each turn");
    EXPECT_FLOAT_EQ(All<flow::FloatingText>().back().timeShow, 3.0f);
    EXPECT_EQ(All<flow::TrackEvent>().back().eventName, "Mini_TicTacToe_Campaign");
    EXPECT_EQ(All<flow::TrackEvent>().back().paramValue, (std::vector<std::string>{"Level", "1"}));
    // Pre-placed cells are dead for the rules and shown as blocked; the search keeps them as decoys.
    EXPECT_TRUE(All<flow::MarkPlaced>().empty());
    EXPECT_EQ(All<flow::CellBlocked>().size(), 3u);
    EXPECT_EQ(Input().Core()->EntryAt({1, 1}), GridEntry::Lock);
    EXPECT_EQ(AIGame().Computer()->Board().Cell(4, 4), kCaroHuman);
    EXPECT_EQ(AIGame().Computer()->Board().Cell(1, 1), kCaroComputer);
    EXPECT_EQ(AIGame().HumanSymbol(), TurnPlay::O);
    EXPECT_FALSE(ComputerToMove());
    EXPECT_EQ(flow->HighlightedIcon(), 0);
    // Pre-placed cells are outside the undo history.
    EXPECT_FALSE(flow->Game().CanUndo());
}

TEST_F(PlayFlowTest, WinningCampaignLevelOneUnlocksLevelTwoAndNextLevelPlaysIt) {
    // Level 2 is broken, so "next level" falls back to level 3.
    const std::vector<PointInBoardTicTacToe> decoys = {{2, 2}, {3, 3}};
    CampaignCatalogue catalogue =
        CampaignCatalogue::FromLevels({{1, TestLevel(1, TypeBoard::Line_4, 0, decoys, {{2, 3}})},
                                       {2, std::nullopt},
                                       {3, TestLevel(3, TypeBoard::Line_3, 0)}});
    Open(&catalogue);
    Advance(0.3f);
    flow->OnPlayCampaignLevel(1);
    Drain();
    int games = 0;
    while (games < 12) {
        ++games;
        PlayWithHints();
        Advance(3.0f);
        ASSERT_TRUE(flow->EndDialog());
        if (flow->EndDialog()->endState == EnumDialogEndState::WinNext) break;
        flow->OnLevelReplay();
        Drain();
    }
    ASSERT_EQ(flow->EndDialog()->endState, EnumDialogEndState::WinNext) << "no win in " << games << " games";
    EXPECT_EQ(flow->EndDialog()->txtShow, std::vector<std::string>{"You Win"});
    EXPECT_EQ(flow->EndDialog()->line, "Level 1: you lined up 4 on the 6x6 board");
    EXPECT_EQ(Prefs::GetInt(CampaignProgress::kKey), 2);
    // The level on screen and the map move on only once the player has pressed Next.
    EXPECT_EQ(Count<flow::CampaignLevelCompleted>(), 0);
    EXPECT_EQ(flow->NumberCampaignPlay(), 1);
    // Pre-placed marks never belong to the winning line.
    const WinningLine line = All<flow::LineStarted>().back().line;
    for (const BoardCell& c : line.cells) {
        for (const auto& p : decoys) EXPECT_FALSE(c == BoardCell(p.x, p.y));
        EXPECT_FALSE(c == BoardCell(2, 3));
    }
    CapturingLogSink log;
    flow->OnNextLevel();
    Drain();
    ASSERT_EQ(Count<flow::CampaignLevelCompleted>(), 1);
    EXPECT_EQ(All<flow::CampaignLevelCompleted>().back().progress, 2);
    EXPECT_TRUE(log.Contains("playing level 3"));
    EXPECT_EQ(flow->NumberCampaignPlay(), 3);
    EXPECT_EQ(flow->Layout().cellsPerSide, 3);
    EXPECT_TRUE(flow->Game().IsGameStart());
}

TEST_F(PlayFlowTest, LosingACampaignLevelKeepsItAndReplayPlaysItAgain) {
    CampaignCatalogue catalogue = CampaignCatalogue::FromLevels({{1, TestLevel(1, TypeBoard::Line_3, 2)}});
    Open(&catalogue);
    Advance(0.3f);
    flow->OnPlayCampaignLevel(1);
    Drain();
    // The human always takes the last free cell from the top row downward: the hard computer wins.
    while (flow->Game().IsGameStart()) {
        for (int i = 8; i >= 0; --i) {
            BoardCell c(i % 3, i / 3);
            if (Input().Core()->CanTick(c)) {
                Tap(c);
                break;
            }
        }
        WaitForComputer();
    }
    Advance(3.0f);
    ASSERT_TRUE(flow->EndDialog());
    EXPECT_EQ(flow->EndDialog()->endState, EnumDialogEndState::Lose);
    EXPECT_EQ(flow->EndDialog()->txtShow, std::vector<std::string>{"You Lose"});
    EXPECT_EQ(flow->EndDialog()->title, "");  // the dialog's own "GAME OVER"
    EXPECT_EQ(flow->EndDialog()->line, "Level 1: the Computer lined up 3 on the 3x3 board");
    EXPECT_EQ(All<flow::PlaySound>().back().sound, flow::Sound::Lose);
    EXPECT_FALSE(Prefs::HasKey(CampaignProgress::kKey));
    flow->OnLevelReplay();
    Drain();
    EXPECT_EQ(flow->NumberCampaignPlay(), 1);
    EXPECT_TRUE(flow->Marks().empty());
    EXPECT_TRUE(flow->Game().IsGameStart());
}

}  // namespace
}  // namespace qb::tictactoe

namespace qb::tictactoe {
namespace {

// Expert from the shared strength: the computer's moves come from its worker while frames go on, a full
// 3 x 3 game against taps on free cells never ends in the computer's loss, and Replay keeps the Expert.
TEST_F(PlayFlowTest, ExpertWorkerAnswersEachTurnAndReplayKeepsIt) {
    Open();
    Advance(0.3f);
    flow->SetSharedDifficulty(TicTacToePlayFlow::kExpertDifficulty);
    flow->OnClickComputer();
    Drain();
    ASSERT_TRUE(AIGame().IsExpert());
    for (int round = 0; round < 2; ++round) {
        const auto over = [this] {
            return flow->ActiveLine() || flow->EndDialog() || flow->Marks().size() == 9;
        };
        while (!over()) {
            const std::size_t before = flow->Marks().size();
            if (ComputerToMove()) {
                // Frames go on while the worker thinks; the answer lands within the delay or soon after.
                for (int i = 0; i < 3000 && flow->Marks().size() == before; ++i) {
                    Advance(0.01f);
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
                }
                ASSERT_EQ(flow->Marks().size(), before + 1);
                continue;
            }
            for (int i = 0; i < 9; ++i) {
                const BoardCell cell(i % 3, i / 3);
                if (!flow->Marks().count(cell)) {
                    Tap(cell);
                    break;
                }
            }
        }
        for (int i = 0; i < 400 && !flow->EndDialog(); ++i) Advance(0.01f);
        ASSERT_TRUE(flow->EndDialog());
        EXPECT_NE(flow->EndDialog()->title, "YOU WIN!");
        flow->OnLevelReplay();
        Drain();
        ASSERT_TRUE(AIGame().IsExpert());
    }
}

}  // namespace
}  // namespace qb::tictactoe
