#include <gtest/gtest.h>

#include "games/ludo/GameMaster.h"
#include "games/ludo/tests/LudoTestBoard.h"
#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"

namespace qb::ludo {
namespace {

using testing::kStep;
using testing::RunUntil;
using testing::StartGame;
using testing::TokenOf;

constexpr Seat kBlueHuman{TokenType::Blue, TokenPlayer::Human};
constexpr Seat kRedExpert{TokenType::Red, TokenPlayer::Computer, SeatStrength::Expert};
constexpr Seat kGreenHuman{TokenType::Green, TokenPlayer::Human};

std::vector<int> Places(GameMaster& g, TokenType type) {
    std::vector<int> out;
    for (const Token* t : g.tokens().Tokens(type))
        out.push_back(t->state() == TokenState::Locked ? -1 : t->CurrentWaypointIndex());
    return out;
}

void Roll(GameMaster& g, int n) {
    ASSERT_TRUE(RunUntil(g, [&] { return g.turns().phase() == TurnManager::Phase::HumanRoll; }));
    g.dice().Force({n});
    g.turns().OnDiceTapped();
    g.Update(Dice::kRollSeconds + kStep);
}

TEST(LudoSaveTest, APersonsTurnIsSavedByItselfAndResumesWithSeatsTokensAndTurn) {
    ScopedTempDataFolder data;
    GameMaster first(3);
    StartGame(first, {kBlueHuman, kRedExpert}, {{TokenType::Blue, 0, 10}, {TokenType::Red, 2, 30}});
    Roll(first, 3);  // Blue moves its only token out; then Red plays, then Blue's roll is due again
    ASSERT_TRUE(RunUntil(first, [&] { return first.turns().phase() == TurnManager::Phase::HumanRoll; }));
    ASSERT_TRUE(data.folder().Exists(LudoSave::kFileName));  // saved when Blue's roll came due

    GameMaster second(4);
    auto saved = second.ReadSavedGame();
    ASSERT_TRUE(saved);
    ASSERT_TRUE(second.Restore(*saved));
    EXPECT_EQ(second.seats(), first.seats());
    EXPECT_EQ(Places(second, TokenType::Blue), Places(first, TokenType::Blue));
    EXPECT_EQ(Places(second, TokenType::Red), Places(first, TokenType::Red));
    EXPECT_EQ(second.turns().current(), TokenType::Blue);
    EXPECT_EQ(second.turns().turns(), first.turns().turns());
    EXPECT_TRUE(RunUntil(second, [&] { return second.turns().phase() == TurnManager::Phase::HumanRoll; }));
}

TEST(LudoSaveTest, ARolledDieWaitingForAChoiceResumesWithTheSameChoice) {
    ScopedTempDataFolder data;
    GameMaster first(5);
    StartGame(first, {kBlueHuman, kGreenHuman}, {{TokenType::Blue, 0, 4}, {TokenType::Blue, 1, 9}});
    first.turns().Resume(0, 6, 0, 0);
    Roll(first, 2);
    ASSERT_EQ(first.turns().phase(), TurnManager::Phase::HumanChoose);
    first.SaveProgress();

    GameMaster second(6);
    auto saved = second.ReadSavedGame();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->die, 2);
    ASSERT_TRUE(second.Restore(*saved));
    EXPECT_EQ(second.turns().phase(), TurnManager::Phase::HumanChoose);
    EXPECT_EQ(second.dice().number(), 2);
    EXPECT_TRUE(TokenOf(second, TokenType::Blue, 0).selectionMode());
    EXPECT_TRUE(TokenOf(second, TokenType::Blue, 1).selectionMode());
    // The choice goes on as it would have: the token moves two squares.
    ASSERT_TRUE(second.turns().OnBoardTapped(TokenOf(second, TokenType::Blue, 1).position, 0.4f));
    RunUntil(second, [&] { return !second.tokens().AnyAnimating(); });
    EXPECT_EQ(TokenOf(second, TokenType::Blue, 1).CurrentWaypointIndex(), 11);
}

TEST(LudoSaveTest, ADamagedOrImpossibleSaveIsRefusedWithAWarning) {
    GameMaster probe(1);
    const int last = probe.PathLength() - 1;
    LudoSave base;
    base.seats = {kBlueHuman, kRedExpert};
    base.tokens = {{-1, 3, -1, -1}, {-1, -1, -1, 20}};
    base.turns = 9;
    const std::string good = base.ToJson();
    auto with = [&](auto change) {
        LudoSave s = base;
        change(s);
        return s.ToJson();
    };
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    struct Case {
        const char* name;
        std::string text;
        const char* why;
    };
    const Case cases[] = {
        {"cut short", good.substr(0, 30), "not valid JSON"},
        {"one seat", with([](LudoSave& s) { s.seats.pop_back(), s.tokens.pop_back(); }),
         "\"seats\" has 1 entries"},
        {"a purple seat", replaced("\"Red\"", "\"Purple\""), "\"colour\" is \"Purple\""},
        {"Blue twice", with([](LudoSave& s) { s.seats[1].type = TokenType::Blue; }), "Blue sits twice"},
        {"three tokens", with([](LudoSave& s) { s.tokens[0].pop_back(); }), "\"tokens\" has 3 entries"},
        {"off the path", with([&](LudoSave& s) { s.tokens[0][1] = last + 1; }),
         "a token's place out of range"},
        {"a colour home", with([&](LudoSave& s) {
             s.tokens[1] = {last, last, last, last};
         }),
         "Red is already home"},
        {"no such seat's turn", with([](LudoSave& s) { s.current = 2; }), "\"current\" out of range"},
        {"three sixes", with([](LudoSave& s) { s.sixes = 3; }), "\"sixes\" out of range"},
        {"a seven", with([](LudoSave& s) { s.die = 7; }), "\"die\" out of range"},
        {"a computer's rolled die", with([](LudoSave& s) { s.current = 1, s.die = 4; }),
         "computer seat waits"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedTempDataFolder data;
        ASSERT_TRUE(data.folder().WriteAtomic(LudoSave::kFileName, c.text));
        CapturingLogSink log;
        GameMaster g(2);
        EXPECT_FALSE(g.ReadSavedGame());
        ASSERT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains("[Ludo] the saved game SaveFiles/ludo_game.json is damaged"));
        EXPECT_TRUE(log.Contains(c.why)) << log.Lines()[0];
        g.SaveProgress();  // nothing running: the file stays
        EXPECT_EQ(data.folder().Read(LudoSave::kFileName), c.text);
    }
    ScopedTempDataFolder data;
    data.folder().WriteAtomic(LudoSave::kFileName, good);
    EXPECT_TRUE(probe.ReadSavedGame());
}

}  // namespace
}  // namespace qb::ludo
