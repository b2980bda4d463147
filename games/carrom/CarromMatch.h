#pragma once
// One match on the physics board, frame by frame: the opening zoom, each turn's striker shown on its
// baseline, the human's placement and pull or the computer's planned shot, the rolling in fixed physics
// steps until everything rests, the referee's verdict, the revive offer and the end. Pure model: the
// screen feeds it pointer positions in board units and reads its state and events.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "games/carrom/CarromBoard.h"
#include "games/carrom/CarromRules.h"
#include "games/carrom/CarromSave.h"
#include "games/carrom/ComputerPlayer.h"
#include "games/carrom/ShotClock.h"
#include "games/carrom/StrikerAim.h"
#include "platform/core/Random.h"
#include "shell/dialogs/DialogEndTypes.h"

namespace qb::carrom {

enum class Phase { Idle, Opening, Showing, Aiming, Rolling, Revive, Over };

struct MatchConfig {
    bool vsComputer = true;                     // player 2 is the computer
    std::array<bool, 2> computer{false, true};  // who the computer plays (both for a demo match)
    std::array<int, 2> difficulty{1, 1};        // 0 easy, 1 medium, 2 hard
    // A seat played by another shooter than its strength's (the simulated person of the tool).
    std::array<std::optional<ShooterModel>, 2> model;
    std::uint64_t seed = 1;
};

struct MatchEvent {
    enum class Kind {
        Banner,
        RedMessage,
        HideRedMessage,
        Shot,
        Hit,
        RailHit,
        Pocketed,
        Foul,
        ReviveOffer,
        Ended
    };
    Kind kind;
    std::string text;
    float volume = 0;
    CoinKind coin = CoinKind::White;
};

// One finished shot, for the tool's listing.
struct ShotRecord {
    Side shooter;
    float x;
    Vec2 force;
    bool straight;
    std::vector<CoinKind> pocketed;
    bool foul;
    int steps;
    ShotResult result;
};

// The end card, from the player's side: against the computer the human is player 1 ("YOU WIN!" or
// "GAME OVER"); between two people the winner by seat. The line carries the coins credited.
DialogEndRequest MakeEndCard(const Referee& referee, bool humanVsComputer, bool byFouls);

struct AimView {
    bool active = false;  // a pull past the threshold is held
    Vec2 direction;       // where the shot would go (unit)
    float power = 0;      // the display's 0..1
    float pull = 0;       // in-plane pull length, board units
};

class CarromMatch {
  public:
    static constexpr float kOpenSeconds = 0.5f;   // the board zooms in
    static constexpr float kShowSeconds = 0.2f;   // a striker fades in
    static constexpr float kThinkSeconds = 0.4f;  // the computer looks before it moves
    static constexpr float kMoveSeconds = 3 * kShowSeconds;

    void Start(const MatchConfig& config, Side first);
    // Back to no match (the menu).
    void Stop();
    // Advances by whole physics steps; leftovers wait for the next frame.
    void Update(float dt);
    void FixedStep();

    // Human control, board units. A press on the striker starts a pull; true when it did.
    bool PointerDown(Vec2 p);
    void PointerMove(Vec2 p);
    void PointerUp(Vec2 p);
    // The pull is dropped without a shot (a dialog came up under the finger).
    void CancelPull() { _dragging = false; }
    // The placement slider: the striker moves along its baseline, clear of coins.
    void SlideStriker(float x);
    void AnswerRevive(bool accepted);

    Phase phase() const { return _phase; }
    bool started() const { return _phase != Phase::Idle; }
    bool over() const { return _phase == Phase::Over; }
    const CarromBoard& board() const { return _board; }
    const Referee& referee() const { return _referee; }
    const MatchConfig& config() const { return _config; }
    Side shooter() const { return _referee.shooter(); }
    bool HumanToAim() const;
    bool IsComputer(Side s) const { return _config.computer[static_cast<int>(s)]; }
    const std::string& Name(Side s) const { return _names[static_cast<int>(s)]; }
    float openProgress() const;    // 0..1 of the opening zoom
    float strikerOpacity() const;  // the striker's fade
    bool dragging() const { return _dragging; }
    AimView aim() const;
    const AimSettings& aimSettings() const { return _aim; }
    const std::vector<ShotRecord>& shots() const { return _shots; }
    int shotCount() const { return static_cast<int>(_shots.size()); }

    std::vector<MatchEvent> TakeEvents();
    std::optional<DialogEndRequest> TakeEndRequest();
    // The end card's texts, from the player's side.
    DialogEndRequest EndRequest() const;

    // The match between shots as a save: nothing before the first shot, while a shot rolls or waits for
    // the revive answer, during a pull, or after the end.
    std::optional<CarromSave> Capture() const;
    // A saved match goes on: the board zooms in on its coins, and the side to shoot has its turn.
    void Restore(const MatchConfig& config, const CarromSave& save);
    // The screen's match saves itself as each shot begins (the tool's and the benchmarks' never do).
    void EnableSaves(bool on) { _saves = on; }
    bool savesEnabled() const { return _saves; }
    // At the save moments: written between shots (mid-shot the last save stays); removed after the end.
    void SaveProgress() const;

  private:
    void ShowTurn(bool announce);
    void Fire(Vec2 force);
    void ComputerStep();
    void ShotOver();
    void Apply(const ShotResult& r);
    void Emit(MatchEvent::Kind kind, std::string text = {}, float volume = 0,
              CoinKind coin = CoinKind::White);

    MatchConfig _config;
    CarromBoard _board;
    Referee _referee;
    AimSettings _aim;
    ShotClock _clock;
    Rng _rng{1};
    Phase _phase = Phase::Idle;
    std::array<std::string, 2> _names{"Player 1", "Player 2"};
    float _accumulator = 0;
    float _timer = 0;  // seconds left in the timed phases

    bool _dragging = false;
    Vec2 _pointer;

    // The computer's turn: looking, moving along the baseline, then the flick.
    std::optional<ComputerShot> _plan;
    float _moveFrom = 0;

    ShotRecord _current{};
    std::vector<ShotRecord> _shots;
    std::vector<MatchEvent> _events;
    bool _endPending = false;
    bool _saves = false;
    int _shotsBefore = 0;  // a resumed match's shots before the restart
};

// The computer against itself, from a seed that also tosses for the first shot, stepped to the end or
// until `maxShots` shots are played; `onStep` sees the match after every physics step. The winner, or none
// when it ran past the limit.
using MatchWatcher = std::function<void(const CarromMatch&)>;
std::optional<Side> PlayComputerMatch(CarromMatch& match, std::uint64_t seed, std::array<int, 2> difficulty,
                                      int maxShots, const MatchWatcher& onStep = {});
// The same with any shooter in each seat.
std::optional<Side> PlayModelMatch(CarromMatch& match, std::uint64_t seed, std::array<ShooterModel, 2> models,
                                   int maxShots);

}  // namespace qb::carrom
