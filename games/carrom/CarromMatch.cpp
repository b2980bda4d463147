#include "games/carrom/CarromMatch.h"

#include <algorithm>
#include <cmath>

namespace qb::carrom {
namespace {

constexpr float kStep = BoardSpec::kStep;

float EaseInOut(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

std::string Score(const std::array<std::string, 2>& names, const Referee& ref) {
    return names[0] + " " + std::to_string(ref.side(Side::One).earned) + " \xC2\xB7 " + names[1] + " " +
           std::to_string(ref.side(Side::Two).earned);
}

}  // namespace

void CarromMatch::Start(const MatchConfig& config, Side first) {
    _config = config;
    const bool demo = config.computer[0] && config.computer[1];
    if (!demo) _config.computer = {false, config.vsComputer};
    _config.vsComputer = demo || config.vsComputer;
    if (_config.vsComputer && !demo)
        _names = {"You", "Computer"};
    else
        _names = {"Player 1", "Player 2"};
    _rng = Rng(config.seed);
    _board.Reset(CarromBoard::BreakLayout());
    // The revive is the human's, so only a match with exactly one computer side offers it.
    _referee.Start(_config.vsComputer && !demo, first);
    _shots.clear();
    _shotsBefore = 0;
    _events.clear();
    _accumulator = 0;
    _dragging = false;
    _plan.reset();
    _endPending = false;
    _phase = Phase::Opening;
    _timer = kOpenSeconds;
}

void CarromMatch::Stop() {
    _phase = Phase::Idle;
    _dragging = false;
    _plan.reset();
    _events.clear();
    _endPending = false;
    _board.SetStrikerActive(false);
}

void CarromMatch::Update(float dt) {
    if (_phase == Phase::Idle) return;
    _accumulator += std::clamp(dt, 0.0f, 0.25f);
    while (_accumulator >= kStep - 1e-6f) {
        _accumulator -= kStep;
        FixedStep();
    }
}

void CarromMatch::FixedStep() {
    switch (_phase) {
        case Phase::Opening:
            _timer -= kStep;
            if (_timer <= 0) ShowTurn(true);
            break;
        case Phase::Showing:
            _timer -= kStep;
            if (_timer <= 0) {
                _phase = Phase::Aiming;
                _timer = kThinkSeconds;
            }
            break;
        case Phase::Aiming:
            if (IsComputer(shooter())) ComputerStep();
            break;
        case Phase::Rolling: {
            const StepReport report = _board.Step();
            for (CoinKind kind : report.pocketed) {
                _referee.OnPocketed(kind);
                _current.pocketed.push_back(kind);
                Emit(MatchEvent::Kind::Pocketed, {}, 1, kind);
            }
            if (report.strikerPocketed) {
                _referee.OnStrikerPocketed();
                _current.foul = true;
                Emit(MatchEvent::Kind::Foul, "Foul!");
            }
            if (report.hitSpeed > 0) Emit(MatchEvent::Kind::Hit, {}, std::min(1.0f, report.hitSpeed / 30));
            if (report.railHit) Emit(MatchEvent::Kind::RailHit);
            if (_clock.Tick(_board)) ShotOver();
            break;
        }
        default:
            break;
    }
}

std::optional<CarromSave> CarromMatch::Capture() const {
    if ((_phase != Phase::Showing && _phase != Phase::Aiming) || _dragging || _shotsBefore + shotCount() == 0)
        return std::nullopt;
    CarromSave save;
    save.vsComputer = _referee.vsComputer();
    save.difficulty = _config.difficulty[1];
    for (const Coin& coin : _board.coins())
        if (coin.onBoard) save.coins.push_back({coin.kind, coin.position});
    save.referee = _referee.State();
    save.shots = _shotsBefore + shotCount();
    return save;
}

void CarromMatch::Restore(const MatchConfig& config, const CarromSave& save) {
    MatchConfig resumed = config;
    resumed.vsComputer = save.vsComputer;
    resumed.computer = {false, save.vsComputer};
    resumed.difficulty = {save.difficulty, save.difficulty};
    Start(resumed, save.referee.shooter);
    _board.Reset(save.coins);
    _referee.Restore(save.referee);
    _shotsBefore = save.shots;
}

void CarromMatch::SaveProgress() const {
    if (auto save = Capture())
        CarromSave::Slot().Write(save->ToJson());
    else if (_phase == Phase::Over)
        CarromSave::Slot().Remove();
}

bool CarromMatch::HumanToAim() const {
    return _phase == Phase::Aiming && !IsComputer(shooter());
}

void CarromMatch::ShowTurn(bool announce) {
    const Side side = shooter();
    const float y = BaselineY(side);
    _board.SetStrikerActive(true);
    _board.PlaceStriker({PlaceClear(_board, 0, y, 0), y});
    _phase = Phase::Showing;
    _timer = kShowSeconds;
    _dragging = false;
    _plan.reset();
    if (_saves) SaveProgress();
    if (!announce) return;
    std::string text;
    if (_names[0] == "You")
        text = side == Side::One ? "Your Turn" : "Computer's Turn";
    else
        text = side == Side::One ? "Player 1 Turn" : "Player 2 Turn";
    Emit(MatchEvent::Kind::Banner, text);
}

void CarromMatch::ComputerStep() {
    const float y = BaselineY(shooter());
    _timer -= kStep;
    if (!_plan) {
        if (_timer > 0) return;
        const Side side = shooter();
        const auto& model = _config.model[static_cast<int>(side)];
        _plan = ChooseShot(_board, side, model ? *model : ModelOf(_config.difficulty[static_cast<int>(side)]),
                           _rng, _aim);
        _moveFrom = _board.strikerPosition().x;
        _timer = kMoveSeconds;
        return;
    }
    const float t = 1 - std::max(0.0f, _timer) / kMoveSeconds;
    _board.PlaceStriker({_moveFrom + (_plan->x - _moveFrom) * EaseInOut(t), y});
    if (_timer > 0) return;
    _board.PlaceStriker({_plan->x, y});
    const ComputerShot shot = *_plan;
    _plan.reset();
    Fire(shot.force);
    _current.straight = shot.straight;
}

void CarromMatch::Fire(Vec2 force) {
    _current = ShotRecord{shooter(), _board.strikerPosition().x, force, false, {}, false, 0, {}};
    _board.Shoot(force);
    _clock.Reset();
    _phase = Phase::Rolling;
    Emit(MatchEvent::Kind::Shot);
}

void CarromMatch::ShotOver() {
    const ShotResult r = _referee.EndShot();
    _current.steps = _clock.steps();
    _current.result = r;
    _shots.push_back(_current);
    _board.SetStrikerActive(false);
    Apply(r);
}

void CarromMatch::Apply(const ShotResult& r) {
    switch (r.red) {
        case RedChange::Waiting:
            Emit(MatchEvent::Kind::RedMessage, "Red Recovered!");
            break;
        case RedChange::Covered:
            Emit(MatchEvent::Kind::HideRedMessage);
            break;
        case RedChange::Returned:
            _board.ReturnRed();
            Emit(MatchEvent::Kind::HideRedMessage);
            break;
        case RedChange::None:
            break;
    }
    switch (r.next) {
        case NextShot::ShootAgain:
            ShowTurn(false);
            break;
        case NextShot::PassTurn:
            ShowTurn(true);
            break;
        case NextShot::OfferRevive:
            _phase = Phase::Revive;
            Emit(MatchEvent::Kind::ReviveOffer);
            break;
        case NextShot::MatchOver:
            _phase = Phase::Over;
            _endPending = true;
            if (_saves) CarromSave::Slot().Remove();
            Emit(MatchEvent::Kind::Ended);
            break;
    }
}

bool CarromMatch::PointerDown(Vec2 p) {
    if (!HumanToAim() || !GrabsStriker(p, _board.strikerPosition(), _aim)) return false;
    _dragging = true;
    _pointer = p;
    return true;
}

void CarromMatch::PointerMove(Vec2 p) {
    if (_dragging) _pointer = p;
}

void CarromMatch::PointerUp(Vec2 p) {
    if (!_dragging) return;
    _dragging = false;
    if (!HumanToAim()) return;
    _pointer = p;
    const Vec2 pull = _board.strikerPosition() - p;
    if (PullFires(pull, _aim)) Fire(ShotForce(pull, _aim));
}

void CarromMatch::SlideStriker(float x) {
    if (!HumanToAim() || _dragging) return;
    const float y = BaselineY(shooter());
    const float current = _board.strikerPosition().x;
    x = std::clamp(x, -BoardSpec::kSliderHalf, BoardSpec::kSliderHalf);
    const int direction = x > current ? 1 : (x < current ? -1 : 0);
    const float placed = PlaceClear(_board, x, y, direction);
    // Nowhere clear that way: the striker stays where it was.
    if (_board.FirstOverlap({placed, y}, BoardSpec::kStrikerRadius)) return;
    _board.PlaceStriker({placed, y});
}

void CarromMatch::AnswerRevive(bool accepted) {
    if (_phase != Phase::Revive) return;
    const ShotResult r = _referee.AnswerRevive(accepted);
    if (!_shots.empty()) _shots.back().result = r;
    Apply(r);
}

float CarromMatch::openProgress() const {
    if (_phase == Phase::Idle) return 0;
    if (_phase != Phase::Opening) return 1;
    return std::clamp(1 - _timer / kOpenSeconds, 0.0f, 1.0f);
}

float CarromMatch::strikerOpacity() const {
    if (!_board.strikerActive()) return 0;
    if (_phase == Phase::Showing) return std::clamp(1 - _timer / kShowSeconds, 0.0f, 1.0f);
    return 1;
}

AimView CarromMatch::aim() const {
    AimView view;
    if (!_dragging) return view;
    const Vec2 pull = _board.strikerPosition() - _pointer;
    const float length = pull.Length();
    view.pull = length;
    view.active = PullFires(pull, _aim);
    view.direction = length > 1e-6f ? pull / length : Vec2{};
    view.power = std::clamp(PullPower(PullLength(pull, _aim), _aim), 0.0f, 1.0f);
    return view;
}

std::vector<MatchEvent> CarromMatch::TakeEvents() {
    std::vector<MatchEvent> out;
    out.swap(_events);
    return out;
}

void CarromMatch::Emit(MatchEvent::Kind kind, std::string text, float volume, CoinKind coin) {
    _events.push_back({kind, std::move(text), volume, coin});
}

std::optional<DialogEndRequest> CarromMatch::TakeEndRequest() {
    if (!_endPending) return std::nullopt;
    _endPending = false;
    return EndRequest();
}

DialogEndRequest CarromMatch::EndRequest() const {
    const bool byFouls = !_shots.empty() && _shots.back().result.byFouls;
    return MakeEndCard(_referee, _names[0] == "You", byFouls);
}

DialogEndRequest MakeEndCard(const Referee& referee, bool humanVsComputer, bool byFouls) {
    DialogEndRequest request;
    request.typeShow = EnumDialogEndTypeShow::Text;
    const Side winner = referee.winner().value_or(Side::One);
    const std::array<std::string, 2> names = humanVsComputer
                                                 ? std::array<std::string, 2>{"You", "Computer"}
                                                 : std::array<std::string, 2>{"Player 1", "Player 2"};
    if (humanVsComputer) {
        const bool won = winner == Side::One;
        request.endState = won ? EnumDialogEndState::WinReplay : EnumDialogEndState::Lose;
        request.title = won ? "YOU WIN!" : "GAME OVER";
        request.txtShow = {won ? "You Win!" : "Computer Wins!"};
    } else {
        request.endState = EnumDialogEndState::WinReplay;
        request.title = winner == Side::One ? "PLAYER 1 WINS" : "PLAYER 2 WINS";
        request.txtShow = {winner == Side::One ? "Player 1 Win!" : "Player 2 Win!"};
    }
    request.line = Score(names, referee);
    if (byFouls)
        request.line = names[static_cast<int>(Other(winner))] + " ran out of lives \xC2\xB7 " + request.line;
    return request;
}

namespace {
std::optional<Side> PlayMatch(CarromMatch& match, MatchConfig config, std::uint64_t seed, int maxShots,
                              const MatchWatcher& onStep) {
    config.computer = {true, true};
    config.seed = seed;
    Rng toss(seed ^ 0x9E3779B97F4A7C15ull);
    match.Start(config, toss.Next(2) == 0 ? Side::One : Side::Two);
    while (!match.over() && match.shotCount() < maxShots) {
        match.FixedStep();
        if (onStep) onStep(match);
    }
    if (!match.over()) return std::nullopt;
    return match.referee().winner();
}
}  // namespace

std::optional<Side> PlayComputerMatch(CarromMatch& match, std::uint64_t seed, std::array<int, 2> difficulty,
                                      int maxShots, const MatchWatcher& onStep) {
    MatchConfig config;
    config.difficulty = difficulty;
    return PlayMatch(match, config, seed, maxShots, onStep);
}

std::optional<Side> PlayModelMatch(CarromMatch& match, std::uint64_t seed, std::array<ShooterModel, 2> models,
                                   int maxShots) {
    MatchConfig config;
    config.model = {models[0], models[1]};
    return PlayMatch(match, config, seed, maxShots, {});
}

}  // namespace qb::carrom
