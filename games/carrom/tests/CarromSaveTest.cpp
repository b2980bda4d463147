#include <gtest/gtest.h>

#include "games/carrom/CarromMatch.h"
#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"

namespace qb::carrom {
namespace {

void ToHumanAim(CarromMatch& match) {
    for (int i = 0; i < 100000 && !match.HumanToAim(); ++i) match.FixedStep();
    ASSERT_TRUE(match.HumanToAim());
}

// A straight shot up the board from the human's striker.
void Shoot(CarromMatch& match) {
    const Vec2 at = match.board().strikerPosition();
    ASSERT_TRUE(match.PointerDown(at));
    match.PointerMove(at + Vec2{0, 1.0f});
    match.PointerUp(at + Vec2{0, 1.0f});
}

TEST(CarromSaveTest, AMatchSavesItselfBetweenShotsAndResumesWithItsCoinsScoresAndTurn) {
    ScopedTempDataFolder data;
    CarromMatch first;
    first.EnableSaves(true);
    MatchConfig config;
    config.vsComputer = false;
    first.Start(config, Side::One);
    ToHumanAim(first);
    EXPECT_FALSE(first.Capture());  // no shot yet
    Shoot(first);
    EXPECT_FALSE(first.Capture());  // never the physics in flight
    ToHumanAim(first);              // the shot is over: the next one's start saved the match
    ASSERT_TRUE(data.folder().Exists(CarromSave::kFileName));
    const auto saved = first.Capture();
    ASSERT_TRUE(saved);

    auto read = CarromSave::Slot().Load<CarromSave>(
        [](std::string_view text, std::string& why) { return CarromSave::FromJson(text, why); });
    ASSERT_TRUE(read);
    CarromMatch second;
    second.Restore({}, *read);
    EXPECT_FALSE(second.IsComputer(Side::Two));
    ToHumanAim(second);
    const auto again = second.Capture();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->ToJson(), saved->ToJson());
    EXPECT_EQ(second.shooter(), first.shooter());
    EXPECT_EQ(second.referee().side(Side::One).lives, first.referee().side(Side::One).lives);
}

TEST(CarromSaveTest, ADamagedOrImpossibleSaveIsRefusedWithAWarning) {
    CarromSave base;
    base.vsComputer = true;
    base.difficulty = 2;
    base.coins = {{CoinKind::White, {0, 0}}, {CoinKind::Black, {0.5f, 0}}, {CoinKind::Red, {-0.5f, 0.5f}}};
    base.referee.sides[0] = {2, 4, false};
    base.referee.sides[1] = {3, 5, false};
    base.shots = 12;
    const std::string good = base.ToJson();
    auto with = [&](auto change) {
        CarromSave s = base;
        change(s);
        return s.ToJson();
    };
    struct Case {
        const char* name;
        std::string text;
        const char* why;
    };
    const Case cases[] = {
        {"cut short", good.substr(0, 40), "not valid JSON"},
        {"strength 3", with([](CarromSave& s) { s.difficulty = 3; }), "\"strength\" out of range"},
        {"a coin off the board", with([](CarromSave& s) { s.coins[0].position.x = 2.5f; }),
         "\"x\" out of range"},
        {"two coins in one place", with([](CarromSave& s) {
             s.coins[1].position = {0.05f, 0};
         }),
         "lie on each other"},
        {"no lives", with([](CarromSave& s) { s.referee.sides[0].lives = 0; }), "\"lives\" out of range"},
        {"nine earned", with([](CarromSave& s) { s.referee.sides[1].earned = 9; }),
         "\"earned\" out of range"},
        {"two reds", with([](CarromSave& s) { s.referee.sides[0].holdsRed = true; }),
         "the red is in 2 places"},
        {"no red", with([](CarromSave& s) { s.coins.pop_back(); }), "the red is in 0 places"},
        {"too many whites", with([](CarromSave& s) {
             s.referee.sides[0].earned = 8;
             s.coins.push_back({CoinKind::White, {1, 1}});
         }),
         "more white coins"},
        {"a revive between people", with([](CarromSave& s) {
             s.vsComputer = false;
             s.referee.reviveUsed = true;
         }),
         "a revive used between two people"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedTempDataFolder data;
        ASSERT_TRUE(data.folder().WriteAtomic(CarromSave::kFileName, c.text));
        CapturingLogSink log;
        EXPECT_FALSE(CarromSave::Slot().Load<CarromSave>(
            [](std::string_view text, std::string& why) { return CarromSave::FromJson(text, why); }));
        ASSERT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains("[Carrom] the saved game SaveFiles/carrom_game.json is damaged"));
        EXPECT_TRUE(log.Contains(c.why)) << log.Lines()[0];
        EXPECT_EQ(data.folder().Read(CarromSave::kFileName), c.text);
    }
    std::string why;
    EXPECT_TRUE(CarromSave::FromJson(good, why)) << why;
}

}  // namespace
}  // namespace qb::carrom
