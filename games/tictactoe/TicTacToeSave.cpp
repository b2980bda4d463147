#include "games/tictactoe/TicTacToeSave.h"

#include "games/tictactoe/RulesBoard.h"
#include "platform/storage/SaveJson.h"

namespace qb::tictactoe {

using namespace savejson;

namespace {
const char* SymbolName(TurnPlay symbol) {
    return symbol == TurnPlay::X ? "X" : "O";
}

TurnPlay Symbol(const json& object, const char* key) {
    const std::string name = String(object, key);
    Require(name == "X" || name == "O", std::string("\"") + key + "\" is neither X nor O");
    return name == "X" ? TurnPlay::X : TurnPlay::O;
}
}  // namespace

std::string TicTacToeSave::ToJson() const {
    json marks = json::array();
    for (const SavedMark& m : moves)
        marks.push_back({{"x", m.cell.x}, {"y", m.cell.y}, {"mark", SymbolName(m.symbol)}});
    return json{
        {"version", 1},           {"board", TypeBoardName(board)},  {"vsComputer", play == TypePlay::AI},
        {"strength", difficulty}, {"campaignLevel", campaignLevel}, {"computer", SymbolName(computerSymbol)},
        {"moves", marks}}
        .dump();
}

std::optional<TicTacToeSave> TicTacToeSave::FromJson(std::string_view text,
                                                     const CampaignCatalogue& catalogue, std::string& why) {
    return Parse(text, 1, why, [&](const json& doc) {
        TicTacToeSave save;
        const std::string board = String(doc, "board");
        Require(IsTypeBoardName(board), "no board \"" + board + "\"");
        save.board = TypeBoardFromName(board);
        save.play = Bool(doc, "vsComputer") ? TypePlay::AI : TypePlay::Player;
        save.difficulty = Int(doc, "strength", 0, 3);
        save.campaignLevel = Int(doc, "campaignLevel", 0, CampaignCatalogue::kLevelCount);
        save.computerSymbol = Symbol(doc, "computer");

        RulesBoard rules(save.board);
        if (save.campaignLevel > 0) {
            const ConfigTicTacToeCampaign* level = catalogue.Level(save.campaignLevel);
            Require(level != nullptr,
                    "campaign level " + std::to_string(save.campaignLevel) + " is not there");
            Require(save.play == TypePlay::AI, "a campaign level against a second player");
            Require(level->typeBoard == save.board, "the campaign level is on another board");
            Require(save.computerSymbol == TurnPlay::X, "the computer plays O in the campaign");
            for (const auto* cells : {&level->xpoint, &level->ypoint})
                for (const PointInBoardTicTacToe& p : *cells)
                    rules.OnTick(BoardCell(p.x, p.y), GridEntry::Lock);
        }
        const int side = rules.BoardSize();
        const json& marks = Array(doc, "moves", 1, static_cast<std::size_t>(side * side));
        for (const json& mark : marks) {
            SavedMark m{BoardCell(Int(mark, "x", 0, side - 1), Int(mark, "y", 0, side - 1)),
                        Symbol(mark, "mark")};
            const std::string at = "(" + std::to_string(m.cell.x) + ", " + std::to_string(m.cell.y) + ")";
            Require(rules.CanTick(m.cell), "the cell " + at + " is taken");
            Require(save.moves.empty() || m.symbol != save.moves.back().symbol,
                    "one side moves twice at " + at);
            rules.OnTick(m.cell, static_cast<int>(m.symbol));
            Require(rules.OnCheckWhenComplete(m.cell) == CompleteDirection::None,
                    "the game is already over at " + at);
            save.moves.push_back(m);
        }
        if (save.campaignLevel > 0)
            Require(save.moves.front().symbol != save.computerSymbol, "the computer opened a campaign level");
        return save;
    });
}

}  // namespace qb::tictactoe
