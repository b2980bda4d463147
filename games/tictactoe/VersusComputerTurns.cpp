#include "games/tictactoe/VersusComputerTurns.h"

#include "games/tictactoe/CampaignGame.h"
#include "games/tictactoe/ExpertPlayer.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace qb::tictactoe {
namespace {
TurnPlay Coin() {
    return Random::Range(0, 2) == 0 ? TurnPlay::X : TurnPlay::O;
}
}  // namespace

VersusComputerTurns::VersusComputerTurns(TicTacToeBoardSink& ui, const ConfigTicTacToeCampaign* config,
                                         std::optional<std::uint64_t> seed, bool expert)
    : TurnController(ui), _seed(seed), _expert(expert && !config) {
    if (config) configGame = *config;
    _turnPlayAI = configGame ? TurnPlay::X : Coin();
}

void VersusComputerTurns::OnStart(TypeBoard type) {
    _core = std::make_unique<RulesBoard>(type);
    const int side = _core->BoardSize();
    const int win = _core->NumberCellComplete();
    _computerPlayer = _seed ? std::make_unique<ComputerPlayer>(side, win, *_seed)
                            : std::make_unique<ComputerPlayer>(side, win);
    _timeTic = 0;
    _over = false;
    _ui.OnTurnIcons(HumanSymbol(), _turnPlayAI);
    if (configGame) {
        turnPlay = TurnPlay::O;
        isFirst = true;
        PlacePreplaced();
        // The human moves first in a campaign level, so the human's icon is lit.
        _ui.OnHighlightTurn(0);
    } else {
        turnPlay = Coin();
        isFirst = turnPlay == _turnPlayAI;
        _ui.OnHighlightTurn(isFirst ? 1 : 0);
    }
}

void VersusComputerTurns::PlacePreplaced() {
    // Lock in the rules board, so pre-placed cells never complete a line; shown as blocked. The search
    // keeps them as decoys (PreplacedForSearch).
    for (const auto* cells : {&configGame->xpoint, &configGame->ypoint}) {
        for (const PointInBoardTicTacToe& p : *cells) {
            BoardCell cell(p.x, p.y);
            if (!_core->CanTick(cell)) continue;
            _computerPlayer->SetMove(p.x, p.y, PreplacedForSearch(cells == &configGame->xpoint));
            _core->OnTick(cell, GridEntry::Lock);
            _ui.OnCellBlocked(cell);
        }
    }
}

void VersusComputerTurns::Finish(CompleteDirection result, const BoardCell& cell, const char* lineText,
                                 TurnPlay mover) {
    _over = true;
    if (result == CompleteDirection::Draw)
        _ui.OnEndLevel("", true);
    else
        _ui.OnLineComplete(lineText, _core->OnGetLineComplete(cell, result), mover);
}

std::optional<Point> VersusComputerTurns::ExpertMove(float now) {
    if (!_searchStarted) {
        _searchStarted = true;
        _answer.reset();
        _search.Start(
            [board = _computerPlayer->Board(), win = _core->NumberCellComplete()](std::stop_token stop) {
                return ExpertPlayer::Choose(board, win, kCaroComputer, ExpertPlayer::kDefaultBudget, stop);
            });
    }
    if (_search.Running()) return std::nullopt;
    if (auto result = _search.Poll()) _answer = *result;
    if (now < _timeTic) return std::nullopt;
    _searchStarted = false;
    return _answer ? _computerPlayer->PlayComputerMove(*_answer) : Point::None();
}

void VersusComputerTurns::OnUpdate(float now) {
    if (_over || !_core || turnPlay != _turnPlayAI) return;
    // The Expert thinks through the answer delay, so it rarely makes anyone wait past it.
    if (!_expert && now < _timeTic) return;
    std::optional<Point> chosen =
        _expert ? ExpertMove(now) : std::optional<Point>(_computerPlayer->NextMove());
    if (!chosen) return;
    Point move = *chosen;
    BoardCell cell(move.X, move.Y);
    if (move.IsNone() || !_core->CanTick(cell)) {
        if (!move.IsNone()) Log::Error("VersusComputerTurns", "the computer chose a taken cell");
        _over = true;
        _ui.OnEndLevel("", true);
        return;
    }
    _core->OnTick(cell, static_cast<int>(_turnPlayAI));
    _ui.OnMarkPlaced(cell, _turnPlayAI, true);
    CompleteDirection result = _core->OnCheckWhenComplete(cell);
    if (result != CompleteDirection::None) {
        Finish(result, cell, kYouLose, _turnPlayAI);
        return;
    }
    turnPlay = HumanSymbol();
    _ui.OnHighlightTurn(0);
}

void VersusComputerTurns::OnPointerHeld(std::optional<BoardCell> cell) {
    bool free = IsHumanTurn() && cell && _core->CanTick(*cell);
    _ui.OnTargetFrame(free ? cell : std::nullopt);
}

void VersusComputerTurns::OnPointerReleased(const BoardCell& cell, float now) {
    if (!IsHumanTurn() || !_core->CanTick(cell)) return;
    _core->OnTick(cell, static_cast<int>(turnPlay));
    _ui.OnMarkPlaced(cell, turnPlay, true);
    _computerPlayer->OnPlayerTick({cell.x, cell.y});
    CompleteDirection result = _core->OnCheckWhenComplete(cell);
    if (result != CompleteDirection::None) {
        Finish(result, cell, kYouWin, turnPlay);
        return;
    }
    _timeTic = now + Random::Range(kMinDelay, kMaxDelay);
    turnPlay = _turnPlayAI;
    _ui.OnHighlightTurn(1);
}

void VersusComputerTurns::RestoreMoves(const std::vector<SavedMark>& moves, TurnPlay computerSymbol) {
    if (!_core || moves.empty()) return;
    if (!configGame) {
        _turnPlayAI = computerSymbol;
        isFirst = moves.front().symbol == _turnPlayAI;
        _ui.OnTurnIcons(HumanSymbol(), _turnPlayAI);
    }
    for (const SavedMark& m : moves) {
        _core->OnTick(m.cell, static_cast<int>(m.symbol));
        if (m.symbol == _turnPlayAI)
            _computerPlayer->PlayComputerMove({m.cell.x, m.cell.y});
        else
            _computerPlayer->OnPlayerTick({m.cell.x, m.cell.y});
        _ui.OnMarkPlaced(m.cell, m.symbol, false);
    }
    turnPlay = Other(moves.back().symbol);
    _timeTic = 0;
    _ui.OnHighlightTurn(turnPlay == _turnPlayAI ? 1 : 0);
}

bool VersusComputerTurns::CanUndo() const {
    return IsHumanTurn() && _computerPlayer->CanUndo();
}

void VersusComputerTurns::OnUndo(const UndoCallback& callback) {
    if (!CanUndo()) return;
    _computerPlayer->OnUndo([&](Point current, Point previous) {
        if (callback) callback(current, previous);
        if (previous.X != -1 && previous.Y != -1) _core->OnTick(BoardCell(previous.X, previous.Y), 0);
        _core->OnTick(BoardCell(current.X, current.Y), 0);
    });
}

void VersusComputerTurns::OnHint(const HintCallback& callback) {
    if (!IsHumanTurn()) return;
    Point hint = _computerPlayer->NextMovePlayer();
    if (callback) callback(hint);
}

}  // namespace qb::tictactoe
