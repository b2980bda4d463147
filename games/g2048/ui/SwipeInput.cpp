#include "games/g2048/ui/SwipeInput.h"

#include "games/g2048/SwipeDetector.h"

namespace qb::g2048 {

SwipeInput::SwipeInput(TileBoard& board) : Node("SwipeArea"), _board(board) {
    interactive = true;
    SetStretch();
}

Vector2 SwipeInput::ToScreenPixels(Vec2 canvas, const CanvasFit& fit) {
    const Vector2 topDown{canvas.x * fit.scale + fit.offset.x, canvas.y * fit.scale + fit.offset.y};
    return SwipeDetector::FromTopDown(topDown, fit.canvas.y * fit.scale + 2 * fit.offset.y);
}

Vector2 SwipeInput::ToScreen(Vec2 canvas) const {
    const Application* app = Application::Current();
    const CanvasFit fit = app ? app->fit() : CanvasFit{{kReferenceWidth, kReferenceHeight}, 1, {0, 0}};
    return ToScreenPixels(canvas, fit);
}

void SwipeInput::PointerDown(const PointerEvent& e) {
    if (_pointer != -1) return;
    _pointer = e.pointerId;
    _board.OnTouchBegan(ToScreen(e.position));
}

void SwipeInput::Drag(const PointerEvent& e) {
    if (e.pointerId == _pointer) _board.OnTouchMoved(ToScreen(e.position));
}

void SwipeInput::PointerUp(const PointerEvent& e) {
    if (e.pointerId == _pointer) _pointer = -1;
}

}  // namespace qb::g2048
