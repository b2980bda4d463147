#pragma once
// A game against the computer. Outside the campaign a coin picks each side's symbol and the first
// mover; a campaign level gives the human O and the first move and pre-places its cells as Lock.
#include <cstdint>
#include <memory>
#include <optional>

#include "games/tictactoe/ComputerPlayer.h"
#include "games/tictactoe/ConfigTicTacToeCampaign.h"
#include "games/tictactoe/RulesBoard.h"
#include "games/tictactoe/TurnController.h"
#include "platform/core/BackgroundTask.h"

namespace qb::tictactoe {

class VersusComputerTurns : public TurnController {
  public:
    static constexpr const char* kYouWin = "You Win";
    static constexpr const char* kYouLose = "You Lose";
    static constexpr float kMinDelay = 0.25f;  // the computer's answer comes 0.25 to 0.75 s later
    static constexpr float kMaxDelay = 0.75f;

    // `seed` makes the computer's choices reproducible; without it the searcher seeds from the clock.
    // `expert`: the computer plays the Expert, worked out on a worker while the frames go on.
    VersusComputerTurns(TicTacToeBoardSink& ui, const ConfigTicTacToeCampaign* config,
                        std::optional<std::uint64_t> seed = std::nullopt, bool expert = false);

    void OnStart(TypeBoard type) override;
    void OnUpdate(float now) override;
    void OnHint(const HintCallback& callback) override;
    void OnUndo(const UndoCallback& callback) override;
    bool CanUndo() const override;
    bool CanHint() const override { return IsHumanTurn(); }
    void RestoreMoves(const std::vector<SavedMark>& moves, TurnPlay computerSymbol) override;
    void OnPointerHeld(std::optional<BoardCell> cell) override;
    void OnPointerReleased(const BoardCell& cell, float now) override;

    const RulesBoard* Core() const override { return _core.get(); }
    const ComputerPlayer* Computer() const { return _computerPlayer.get(); }
    TurnPlay ComputerSymbol() const { return _turnPlayAI; }
    TurnPlay HumanSymbol() const { return Other(_turnPlayAI); }
    bool IsHumanTurn() const { return !_over && _core && turnPlay != _turnPlayAI; }
    float TimeTic() const { return _timeTic; }
    bool IsFirst() const { return isFirst; }
    bool IsExpert() const { return _expert; }
    // The Expert's search is running.
    bool IsThinking() const { return _search.Running(); }

  private:
    void PlacePreplaced();
    // The Expert's move: starts its search, and places the answer once it is in and the delay is over.
    std::optional<Point> ExpertMove(float now);
    void Finish(CompleteDirection result, const BoardCell& cell, const char* lineText, TurnPlay mover);

    std::unique_ptr<RulesBoard> _core;
    TurnPlay _turnPlayAI = TurnPlay::X;
    std::unique_ptr<ComputerPlayer> _computerPlayer;
    float _timeTic = 0;  // the computer does not move before this time
    // True when the computer moves first; for a campaign level it is set although the human starts.
    bool isFirst = false;
    std::optional<ConfigTicTacToeCampaign> configGame;
    std::optional<std::uint64_t> _seed;
    bool _over = false;
    bool _expert = false;
    bool _searchStarted = false;
    std::optional<Position> _answer;
    BackgroundTask<std::optional<Position>> _search;  // last: stops before the members above go
};

}  // namespace qb::tictactoe
