#pragma once
// The glide of an ordinary move and the rise-cross-land hop of a capture, frame by frame.
#include "games/checkers/BoardPosition.h"
#include "games/checkers/CheckersTuning.h"
#include "games/checkers/PawnProperties.h"

namespace qb::checkers {

struct MovementSettings {
    float horizontalMovementSmoothing = tuning::kHorizontalMovementSmoothing;
    float verticalMovementSmoothing = tuning::kVerticalMovementSmoothing;
    float positionDifferenceTolerance = tuning::kPositionDifferenceTolerance;
};

enum class AnimationSignal {
    None,
    CaptureLanded,  // the jumping piece is down: remove the captured piece now
    Finished,       // the step is over (a frame after CaptureLanded for a jump)
};

class PawnAnimation {
  public:
    explicit PawnAnimation(MovementSettings settings = {});

    void StartMove(PawnProperties& pawn, BoardPosition target);
    void StartCapture(PawnProperties& pawn, BoardPosition target);
    // Advances by one frame; at most one signal per frame.
    AnimationSignal Update(float deltaTime);
    bool IsRunning() const { return _phase != Phase::Idle; }

    // One glide frame: false and a step towards the target while farther than the tolerance, else true.
    static bool GlideStep(BoardPosition& position, BoardPosition target, float smoothing, float tolerance,
                          float deltaTime);

  private:
    enum class Phase { Idle, Glide, Rise, Cross, Land, AfterRemoval };
    void Enter(Phase phase);

    MovementSettings _settings;
    Phase _phase = Phase::Idle;
    PawnProperties* _pawn = nullptr;
    BoardPosition _square;  // the target square's position
    BoardPosition _target;  // of the current glide
    float _smoothing = 0.0f;
};

}  // namespace qb::checkers
