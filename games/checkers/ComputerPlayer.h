#pragma once
// The computer side on the visible board: follows the person's steps on its mirror board and plays Black by
// tapping the visible squares like a person would. As the Expert it reads the visible board instead, works
// out the whole turn on a worker (no frame waits for it) and taps its jumps one by one.
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "games/checkers/ExpertPlayer.h"
#include "games/checkers/Move.h"
#include "games/checkers/MoveTreeBuilder.h"
#include "platform/core/BackgroundTask.h"

namespace qb::checkers {

class TileClickDetector;
class TileGetter;
class TurnHandler;

class ComputerPlayer {
  public:
    ComputerPlayer(MoveTreeBuilder& moveTreeBuilder, TurnHandler& turnHandler)
        : _moveTreeBuilder(moveTreeBuilder), _turnHandler(turnHandler) {}

    void SetClickDetector(TileClickDetector* clickDetector) { _clickDetector = clickDetector; }
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    // Plays as the Expert from the visible board, with this thinking time a turn.
    void SetExpert(const TileGetter& visibleTiles,
                   std::chrono::milliseconds budget = ExpertPlayer::kDefaultBudget);
    bool IsExpert() const { return _visibleTiles != nullptr; }

    void DoPlayerMove(const Move& move);
    // Black is to move, or must go on with a chain: play the best step, or forfeit without one. The Expert
    // starts thinking instead, or taps the next jump of the turn it chose.
    void DoCPUMove();
    // Once a frame: takes the Expert's answer when it is in and plays its first step.
    void Update();
    // The Expert is working out its turn; the screen shows a cue meanwhile.
    bool IsThinking() const { return _thinking; }

  private:
    void ChooseAndDoMove();
    void Tap(TileIndex from, TileIndex to);

    MoveTreeBuilder& _moveTreeBuilder;
    TurnHandler& _turnHandler;
    TileClickDetector* _clickDetector = nullptr;
    bool _enabled = true;

    const TileGetter* _visibleTiles = nullptr;
    std::chrono::milliseconds _budget = ExpertPlayer::kDefaultBudget;
    bool _thinking = false;
    std::vector<TileIndex> _plannedLandings;  // the jumps of the chosen turn still to tap
    TileIndex _at;                            // where the moving piece stands
    // The Expert keeps its table from turn to turn; only one search uses it at a time.
    std::shared_ptr<ExpertPlayer> _expert;
    BackgroundTask<ExpertChoice> _search;  // last: stops before the members its job may read go away
};

}  // namespace qb::checkers
