#include "games/carrom/CarromSave.h"

#include <cmath>

#include "platform/storage/SaveJson.h"

namespace qb::carrom {

using namespace savejson;

namespace {
const char* SideName(Side s) {
    return s == Side::One ? "one" : "two";
}
}  // namespace

std::string CarromSave::ToJson() const {
    json coinList = json::array();
    for (const CoinPlacement& c : coins)
        coinList.push_back({{"kind", CoinName(c.kind)}, {"x", c.position.x}, {"y", c.position.y}});
    json sides = json::array();
    for (const SideState& s : referee.sides)
        sides.push_back({{"lives", s.lives}, {"earned", s.earned}, {"holdsRed", s.holdsRed}});
    return json{{"version", 1},
                {"vsComputer", vsComputer},
                {"strength", difficulty},
                {"coins", coinList},
                {"sides", sides},
                {"shooter", SideName(referee.shooter)},
                {"reviveUsed", referee.reviveUsed},
                {"redWaiting", referee.redWaiting},
                {"shots", shots}}
        .dump();
}

std::optional<CarromSave> CarromSave::FromJson(std::string_view text, std::string& why) {
    return Parse(text, 1, why, [](const json& doc) {
        CarromSave save;
        save.vsComputer = Bool(doc, "vsComputer");
        save.difficulty = Int(doc, "strength", 0, 2);
        const float limit = BoardSpec::kHalf - BoardSpec::kCoinRadius;
        int counts[3] = {0, 0, 0};
        for (const json& coin : Array(doc, "coins", 1, 19)) {
            const std::string kind = String(coin, "kind");
            CoinPlacement c{CoinKind::White, {}};
            if (kind == "black")
                c.kind = CoinKind::Black;
            else if (kind == "red")
                c.kind = CoinKind::Red;
            else
                Require(kind == "white", "a coin is \"" + kind + "\"");
            c.position = {static_cast<float>(Number(coin, "x", -limit, limit)),
                          static_cast<float>(Number(coin, "y", -limit, limit))};
            for (const CoinPlacement& other : save.coins) {
                const float dx = other.position.x - c.position.x, dy = other.position.y - c.position.y;
                Require(std::sqrt(dx * dx + dy * dy) >= BoardSpec::kCoinRadius,
                        "two coins lie on each other");
            }
            ++counts[static_cast<int>(c.kind)];
            save.coins.push_back(c);
        }
        const json& sides = Array(doc, "sides", 2, 2);
        for (int i = 0; i < 2; ++i) {
            SideState& s = save.referee.sides[static_cast<std::size_t>(i)];
            s.lives = Int(sides[static_cast<std::size_t>(i)], "lives", 1, SideState::kLives);
            s.earned = Int(sides[static_cast<std::size_t>(i)], "earned", 0, Referee::kCoinsToWin - 1);
            s.holdsRed = Bool(sides[static_cast<std::size_t>(i)], "holdsRed");
        }
        const std::string shooter = String(doc, "shooter");
        Require(shooter == "one" || shooter == "two", "\"shooter\" is \"" + shooter + "\"");
        save.referee.shooter = shooter == "one" ? Side::One : Side::Two;
        save.referee.vsComputer = save.vsComputer;
        save.referee.reviveUsed = Bool(doc, "reviveUsed");
        save.referee.redWaiting = Bool(doc, "redWaiting");
        save.shots = Int(doc, "shots", 1, 1 << 30);

        const auto& one = save.referee.sides[0];
        const auto& two = save.referee.sides[1];
        Require(counts[0] + one.earned <= Referee::kCoinsToWin, "more white coins than the board has");
        Require(counts[1] + two.earned <= Referee::kCoinsToWin, "more black coins than the board has");
        const int reds = counts[2] + one.holdsRed + two.holdsRed + save.referee.redWaiting;
        Require(reds == 1, "the red is in " + std::to_string(reds) + " places");
        Require(save.vsComputer || !save.referee.reviveUsed, "a revive used between two people");
        return save;
    });
}

}  // namespace qb::carrom
