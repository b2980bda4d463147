#include "games/connect_four/ConnectFourSave.h"

#include <algorithm>

#include "games/connect_four/Field.h"
#include "games/connect_four/WinChecker.h"
#include "platform/storage/SaveJson.h"

namespace qb::connect_four {

using namespace savejson;

namespace {
bool HasLine(const Field& field, Piece piece, const ConnectFourSettings& settings) {
    WinChecker checker;
    checker.Begin(field, piece, settings.numPiecesToWin, settings.allowDiagonally);
    while (!checker.Step()) {
    }
    return checker.found();
}
}  // namespace

int ConnectFourSave::Moves() const {
    return static_cast<int>(std::count_if(cells.begin(), cells.end(), [](int c) { return c != 0; }));
}

std::string ConnectFourSave::ToJson() const {
    return json{{"version", 1},
                {"columns", columns},
                {"rows", rows},
                {"cells", cells},
                {"vsComputer", typePlay == PlayType::AI},
                {"strength", static_cast<int>(aiType)},
                {"playersTurn", isPlayersTurn}}
        .dump();
}

std::optional<ConnectFourSave> ConnectFourSave::FromJson(std::string_view text,
                                                         const ConnectFourSettings& settings,
                                                         std::string& why) {
    return Parse(text, 1, why, [&](const json& doc) {
        ConnectFourSave save;
        save.columns = Int(doc, "columns", settings.numColumns, settings.numColumns);
        save.rows = Int(doc, "rows", settings.numRows, settings.numRows);
        const auto count = static_cast<std::size_t>(save.columns * save.rows);
        Field field(save.columns, save.rows);
        int index = 0;
        for (const json& cell : Array(doc, "cells", count, count)) {
            const int piece = static_cast<int>(IntValue(cell, 0, 2, "a cell"));
            save.cells.push_back(piece);
            field.Set(index / save.rows, index % save.rows, static_cast<Piece>(piece));
            ++index;
        }
        save.typePlay = Bool(doc, "vsComputer") ? PlayType::AI : PlayType::Dual;
        save.aiType = static_cast<AIType>(Int(doc, "strength", 0, 3));
        save.isPlayersTurn = Bool(doc, "playersTurn");

        for (int c = 0; c < save.columns; ++c)
            for (int r = 0; r + 1 < save.rows; ++r)
                Require(field.Get(c, r) == Piece::Empty || field.Get(c, r + 1) != Piece::Empty,
                        "a piece floats in column " + std::to_string(c + 1));
        const int blue = field.CountOf(Piece::Blue), red = field.CountOf(Piece::Red);
        Require(blue + red > 0, "the board is empty");
        Require(std::abs(blue - red) <= 1, "the two sides' pieces do not alternate");
        Require(blue <= red || !save.isPlayersTurn, "Blue moves twice in a row");
        Require(red <= blue || save.isPlayersTurn, "Red moves twice in a row");
        // Two players start with Blue; only the computer may have opened.
        Require(save.typePlay == PlayType::AI || blue >= red, "Red opened a two-player game");
        Require(field.ContainsEmptyCell(), "the board is full");
        Require(!HasLine(field, Piece::Blue, settings) && !HasLine(field, Piece::Red, settings),
                "the game is already won");
        return save;
    });
}

}  // namespace qb::connect_four
