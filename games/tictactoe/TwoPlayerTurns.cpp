#include "games/tictactoe/TwoPlayerTurns.h"

#include "platform/core/Random.h"

namespace qb::tictactoe {

void TwoPlayerTurns::OnStart(TypeBoard type) {
    _core = std::make_unique<RulesBoard>(type);
    _ArrBoard.clear();
    _over = false;
    turnPlay = Random::Range(0, 2) == 0 ? TurnPlay::X : TurnPlay::O;
    _turnStart = turnPlay;
    _ui.OnTurnIcons(_turnStart, Other(_turnStart));
    _ui.OnHighlightTurn(0);
}

void TwoPlayerTurns::HighlightTurn() {
    _ui.OnHighlightTurn(turnPlay == _turnStart ? 0 : 1);
}

void TwoPlayerTurns::OnPointerHeld(std::optional<BoardCell> cell) {
    bool free = !_over && _core && cell && _core->CanTick(*cell);
    _ui.OnTargetFrame(free ? cell : std::nullopt);
}

void TwoPlayerTurns::OnPointerReleased(const BoardCell& cell, float) {
    if (_over || !_core || !_core->CanTick(cell)) return;
    _ArrBoard.push_back(cell);
    _core->OnTick(cell, static_cast<int>(turnPlay));
    _ui.OnMarkPlaced(cell, turnPlay, true);
    CompleteDirection result = _core->OnCheckWhenComplete(cell);
    if (result == CompleteDirection::Draw) {
        _over = true;
        _ui.OnEndLevel("", true);
    } else if (result != CompleteDirection::None) {
        _over = true;
        _ui.OnLineComplete(turnPlay == _turnStart ? kPlayer1Win : kPlayer2Win,
                           _core->OnGetLineComplete(cell, result), turnPlay);
    } else {
        turnPlay = Other(turnPlay);
        HighlightTurn();
    }
}

void TwoPlayerTurns::RestoreMoves(const std::vector<SavedMark>& moves, TurnPlay) {
    if (!_core || moves.empty()) return;
    _turnStart = moves.front().symbol;
    _ui.OnTurnIcons(_turnStart, Other(_turnStart));
    for (const SavedMark& m : moves) {
        _ArrBoard.push_back(m.cell);
        _core->OnTick(m.cell, static_cast<int>(m.symbol));
        _ui.OnMarkPlaced(m.cell, m.symbol, false);
    }
    turnPlay = Other(moves.back().symbol);
    HighlightTurn();
}

void TwoPlayerTurns::OnUndo(const UndoCallback& callback) {
    if (_over || _ArrBoard.empty()) return;
    BoardCell cell = _ArrBoard.back();
    _ArrBoard.pop_back();
    turnPlay = Other(turnPlay);
    if (callback) callback(Point{cell.x, cell.y}, Point::None());
    _core->OnTick(cell, 0);
    HighlightTurn();
}

}  // namespace qb::tictactoe
