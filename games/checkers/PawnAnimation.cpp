#include "games/checkers/PawnAnimation.h"

#include <algorithm>

namespace qb::checkers {

PawnAnimation::PawnAnimation(MovementSettings settings) : _settings(settings) {
    // A glide with no tolerance or no smoothing would never end; keep the guard on whatever the scene says.
    _settings.positionDifferenceTolerance = std::max(_settings.positionDifferenceTolerance, 1e-4f);
    _settings.horizontalMovementSmoothing = std::max(_settings.horizontalMovementSmoothing, 1e-3f);
    _settings.verticalMovementSmoothing = std::max(_settings.verticalMovementSmoothing, 1e-3f);
}

bool PawnAnimation::GlideStep(BoardPosition& position, BoardPosition target, float smoothing, float tolerance,
                              float deltaTime) {
    if (Distance(position, target) <= tolerance) return true;
    position = position + (target - position) * std::clamp(smoothing * deltaTime, 0.0f, 1.0f);
    return false;
}

void PawnAnimation::StartMove(PawnProperties& pawn, BoardPosition target) {
    _pawn = &pawn;
    _square = target;
    Enter(Phase::Glide);
}

void PawnAnimation::StartCapture(PawnProperties& pawn, BoardPosition target) {
    _pawn = &pawn;
    _square = target;
    Enter(Phase::Rise);
}

void PawnAnimation::Enter(Phase phase) {
    _phase = phase;
    const BoardPosition hop = BoardPosition::Up() * tuning::kCaptureHopHeight;
    const BoardPosition at = _pawn ? _pawn->Position() : BoardPosition{};
    switch (phase) {
        case Phase::Glide:
            _target = _square;
            _smoothing = _settings.horizontalMovementSmoothing;
            break;
        case Phase::Rise:
            _target = at + hop;
            _smoothing = _settings.verticalMovementSmoothing;
            break;
        case Phase::Cross:
            _target = _square + hop;
            _smoothing = _settings.horizontalMovementSmoothing;
            break;
        case Phase::Land:
            // Down from wherever the cross ended, as it is not snapped onto the square.
            _target = at - hop;
            _smoothing = _settings.verticalMovementSmoothing;
            break;
        case Phase::Idle:
        case Phase::AfterRemoval:
            break;
    }
}

AnimationSignal PawnAnimation::Update(float deltaTime) {
    while (_phase != Phase::Idle) {
        if (_phase == Phase::AfterRemoval) {
            // The frame after the removal: the captured piece is gone, the step ends.
            Enter(Phase::Idle);
            return AnimationSignal::Finished;
        }
        BoardPosition position = _pawn->Position();
        const bool arrived =
            GlideStep(position, _target, _smoothing, _settings.positionDifferenceTolerance, deltaTime);
        _pawn->SetPosition(position);
        if (!arrived) return AnimationSignal::None;
        // A glide that has arrived hands over to the next phase in the same frame.
        switch (_phase) {
            case Phase::Glide:
                Enter(Phase::Idle);
                return AnimationSignal::Finished;
            case Phase::Rise:
                Enter(Phase::Cross);
                break;
            case Phase::Cross:
                Enter(Phase::Land);
                break;
            case Phase::Land:
                Enter(Phase::AfterRemoval);
                return AnimationSignal::CaptureLanded;
            default:
                break;
        }
    }
    return AnimationSignal::None;
}

}  // namespace qb::checkers
