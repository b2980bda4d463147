#include "games/checkers/ComputerPlayer.h"

#include <algorithm>
#include <utility>

#include "games/checkers/TileClickDetector.h"
#include "games/checkers/TurnHandler.h"

namespace qb::checkers {

void ComputerPlayer::SetExpert(const TileGetter& visibleTiles, std::chrono::milliseconds budget) {
    _visibleTiles = &visibleTiles;
    _budget = budget;
}

void ComputerPlayer::DoPlayerMove(const Move& move) {
    // The Expert reads the visible board when its turn comes; the mirror and its tree are not needed.
    if (!IsExpert()) _moveTreeBuilder.DoPlayerMove(move);
}

void ComputerPlayer::DoCPUMove() {
    if (!_enabled || _turnHandler.IsGameOver()) return;
    if (IsExpert()) {
        if (!_plannedLandings.empty()) {
            const TileIndex to = _plannedLandings.front();
            _plannedLandings.erase(_plannedLandings.begin());
            Tap(std::exchange(_at, to), to);
            return;
        }
        if (_thinking) return;
        _thinking = true;
        if (!_expert) _expert = std::make_shared<ExpertPlayer>();
        _search.Start([expert = _expert,
                       position = CheckersPosition::FromBoard(*_visibleTiles, PawnColor::Black),
                       budget = _budget](std::stop_token stop) {
            return expert->Choose(position, ExpertLimits{.budget = budget}, stop);
        });
        return;
    }
    if (_moveTreeBuilder.HasNextMove())
        ChooseAndDoMove();
    else
        _turnHandler.Forfeit();
}

void ComputerPlayer::Update() {
    if (!_thinking) return;
    std::optional<ExpertChoice> choice = _search.Poll();
    if (!choice) return;
    _thinking = false;
    if (!_enabled || _turnHandler.IsGameOver()) return;
    if (!choice->found) {
        _turnHandler.Forfeit();
        return;
    }
    const Turn& turn = choice->turn;
    const int size = _visibleTiles->BoardSize();
    auto index = [size](int square) { return TileIndex{square % size, square / size}; };
    _plannedLandings.clear();
    for (int i = 2; i <= turn.landings; ++i)
        _plannedLandings.push_back(index(turn.path[static_cast<std::size_t>(i)]));
    _at = index(turn.path[1]);
    Tap(index(turn.From()), _at);
}

void ComputerPlayer::Tap(TileIndex from, TileIndex to) {
    if (!_clickDetector) return;
    // During a chain the first tap is ignored by the selection rules and the second makes the jump.
    _clickDetector->ClickTile(from);
    _clickDetector->ClickTile(to);
}

void ComputerPlayer::ChooseAndDoMove() {
    const Move best = _moveTreeBuilder.ChooseNextCPUMove();
    Tap(best.From, best.To);
}

}  // namespace qb::checkers
