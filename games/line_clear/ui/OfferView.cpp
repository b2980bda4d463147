#include "games/line_clear/ui/OfferView.h"

#include <algorithm>

#include "games/line_clear/ui/BlockArt.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "platform/routines/Tween.h"

namespace qb::line_clear {

OfferView::OfferView(int slot, const NextViewerControl& offers)
    : Node("Offer" + std::to_string(slot + 1)), _slot(slot), _offers(offers) {
    interactive = true;
}

std::string OfferView::Text() const {
    const NextViewer& v = view();
    if (v.state == ViewerState::Null) return "";
    // "L0-1": the type and its quarter turns, as the snapshot writes them.
    return std::string(line_clear::TypeName(v.myType)) + "-" + std::to_string(v.rotateTime) +
           (v.state == ViewerState::Hide ? " (no fit)" : "");
}

float OfferView::TrayPitch() const {
    // Small enough for a five-long bar, never larger than most of a board cell.
    return std::min(_boardPitch * 0.62f, std::min(size.x, size.y) * 0.86f / 5);
}

void OfferView::StartPop() {
    _pop = 0;
}

void OfferView::StartReturn(Vec2 fromLocal, float fromPitch) {
    _return = 0;
    _returnFrom = fromLocal;
    _returnPitch = fromPitch;
}

void OfferView::PointerDown(const PointerEvent& e) {
    if (_pointer != -1) return;
    _pointer = e.pointerId;
    if (onPress) onPress(_slot, e.position);
}

void OfferView::Drag(const PointerEvent& e) {
    if (e.pointerId == _pointer && onMove) onMove(_slot, e.position);
}

void OfferView::PointerUp(const PointerEvent& e) {
    if (e.pointerId != _pointer) return;
    _pointer = -1;
    if (onRelease) onRelease(_slot, e.position);
}

void OfferView::Update() {
    const float dt = Time::deltaTime();
    const float target = view().state == ViewerState::Hide ? kDimAlpha : 1.0f;
    const float step = dt * (1 - kDimAlpha) / kFadeSeconds;
    _alpha = _alpha < target ? std::min(target, _alpha + step) : std::max(target, _alpha - step);
    _pop = std::min(1.0f, _pop + dt / kPopSeconds);
    _return = std::min(1.0f, _return + dt / kReturnSeconds);
}

void OfferView::Draw(Renderer& r) {
    const NextViewer& v = view();
    if (v.state == ViewerState::Null || _held) return;
    const Color color = BlockArt::ColorOf(static_cast<int>(v.myType));
    float pitch = TrayPitch() * (0.3f + 0.7f * Evaluate(Ease::OutBack, _pop));
    Vec2 center{0, 0};
    if (_return < 1) {
        const float t = Evaluate(Ease::OutQuad, _return);
        center = Vec2::Lerp(_returnFrom, center, t);
        pitch = _returnPitch + (TrayPitch() - _returnPitch) * t;
    }
    BlockArt::DrawPiece(r, v.listBlock, center, pitch, color, _alpha);
}

}  // namespace qb::line_clear
