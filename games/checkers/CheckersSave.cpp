#include "games/checkers/CheckersSave.h"

#include <set>
#include <utility>

#include "games/checkers/CheckersGame.h"
#include "games/checkers/CheckersPrefs.h"
#include "games/checkers/TilesGenerator.h"
#include "platform/storage/SaveJson.h"

namespace qb::checkers {

using namespace savejson;

GameSetup CheckersSave::ToSetup() const {
    GameSetup setup;
    setup.boardSize = boardSize;
    setup.pawns = pawns;
    setup.vsCpu = vsCpu;
    setup.difficulty = difficulty;
    setup.startingPawnColor = turn;
    setup.elapsedSeconds = seconds;
    setup.turnsPlayed = turnsPlayed;
    return setup;
}

std::string CheckersSave::ToJson() const {
    json list = json::array();
    for (const PawnPlacement& p : pawns)
        list.push_back({{"x", p.tile.Column},
                        {"y", p.tile.Row},
                        {"color", p.color == PawnColor::White ? "White" : "Black"},
                        {"king", p.isKing}});
    return json{{"version", 1},
                {"boardSize", boardSize},
                {"pawnRows", pawnRows},
                {"vsComputer", vsCpu},
                {"difficulty", difficulty},
                {"turn", turn == PawnColor::White ? "White" : "Black"},
                {"seconds", seconds},
                {"turns", turnsPlayed},
                {"pawns", list}}
        .dump();
}

std::optional<CheckersSave> CheckersSave::FromJson(std::string_view text, std::string& why) {
    return Parse(text, 1, why, [](const json& doc) {
        auto color = [](const json& object, const char* key) {
            const std::string name = String(object, key);
            Require(name == "White" || name == "Black",
                    std::string("\"") + key + "\" is neither White nor Black");
            return name == "White" ? PawnColor::White : PawnColor::Black;
        };
        CheckersSave save;
        save.boardSize =
            Int(doc, "boardSize", CheckersPrefs::kBoardSizeRange.min, CheckersPrefs::kBoardSizeRange.max);
        save.pawnRows =
            Int(doc, "pawnRows", CheckersPrefs::kMinPawnRows, CheckersPrefs::MaxPawnRows(save.boardSize));
        save.vsCpu = Bool(doc, "vsComputer");
        save.difficulty =
            Int(doc, "difficulty", CheckersPrefs::kDifficultyRange.min, CheckersPrefs::kExpertDifficulty);
        Require(CheckersPrefs::IsExpert(save.difficulty) ||
                    save.difficulty <= CheckersPrefs::MaxDepth(save.boardSize),
                "difficulty " + std::to_string(save.difficulty) + " is not offered on this board");
        save.turn = color(doc, "turn");
        Require(!save.vsCpu || save.turn == PawnColor::White || CheckersPrefs::IsExpert(save.difficulty),
                "the computer's turn is saved only for the Expert");
        save.seconds = static_cast<float>(Number(doc, "seconds", 0, 1e7));
        save.turnsPlayed = Int(doc, "turns", 1, 1 << 30);

        const int start = PawnsGenerator::StartingPawnCount(save.boardSize, save.pawnRows);
        const auto& list = Array(doc, "pawns", 2, static_cast<std::size_t>(2 * start));
        std::set<std::pair<int, int>> taken;
        int counts[2] = {0, 0};
        for (const json& entry : list) {
            PawnPlacement p;
            p.tile = {Int(entry, "x", 0, save.boardSize - 1), Int(entry, "y", 0, save.boardSize - 1)};
            p.color = color(entry, "color");
            p.isKing = Bool(entry, "king");
            const std::string at =
                "(" + std::to_string(p.tile.Column) + ", " + std::to_string(p.tile.Row) + ")";
            Require(TilesGenerator::IsDarkSquare(p.tile), "a piece stands on the light square " + at);
            Require(taken.insert({p.tile.Column, p.tile.Row}).second, "two pieces on " + at);
            const int promotionRow = p.color == PawnColor::White ? save.boardSize - 1 : 0;
            Require(p.isKing || p.tile.Row != promotionRow,
                    "an uncrowned piece on its crowning row at " + at);
            ++counts[static_cast<int>(p.color)];
            save.pawns.push_back(p);
        }
        Require(counts[0] > 0 && counts[1] > 0, "one side has no pieces left");
        Require(counts[0] <= start && counts[1] <= start, "more pieces than the game starts with");
        return save;
    });
}

std::optional<CheckersSave> CheckersSave::Read() {
    return Slot().Load<CheckersSave>(
        [](std::string_view text, std::string& why) { return FromJson(text, why); });
}

}  // namespace qb::checkers
