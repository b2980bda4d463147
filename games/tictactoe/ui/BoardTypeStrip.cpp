#include "games/tictactoe/ui/BoardTypeStrip.h"

#include <algorithm>
#include <string>

#include "games/tictactoe/ui/TicTacToeArt.h"
#include "platform/render/Renderer.h"
#include "platform/routines/Tween.h"
#include "shell/style/Style.h"

namespace qb::tictactoe {
namespace {

// A small picture of one board size: the card, its grid and a few marks.
class BoardPreview : public Node {
  public:
    explicit BoardPreview(TypeBoard t) : Node("Type_" + BoardLabel(t)), type(t) {}
    const char* TypeName() const override { return "BoardPreview"; }
    std::string Text() const override { return BoardLabel(type); }
    void Draw(Renderer& r) override {
        const Rect card = LocalRect();
        r.DrawShadow(card, style::kRadius, style::kShadowBlur, style::kShadow * tint);
        r.FillRoundedRect(card, style::kRadius, style::kSurface * tint);
        const int n = BoardSide(type);
        const float inner = size.x - 60;
        const float cell = inner / static_cast<float>(n);
        const float half = inner / 2;
        const float w = std::max(3.0f, 14.0f - static_cast<float>(n));
        for (int i = 1; i < n; ++i) {
            const float at = -half + cell * static_cast<float>(i);
            r.DrawLine({-half, at}, {half, at}, w, TicTacToeArt::kGridLine * tint);
            r.DrawLine({at, -half}, {at, half}, w, TicTacToeArt::kGridLine * tint);
        }
        // A short diagonal of X against a few O, so each size shows a run of its win length.
        const int run = WinLength(type);
        const int start = (n - run) / 2;
        for (int i = 0; i < run; ++i) {
            DrawMarkAt(r, TurnPlay::X, start + i, start + i, cell, half);
            if (i + 1 < run) DrawMarkAt(r, TurnPlay::O, start + i + 1, start + i, cell, half);
        }
    }
    TypeBoard type;

  private:
    void DrawMarkAt(Renderer& r, TurnPlay symbol, int x, int y, float cell, float half) {
        r.PushTransform(Affine::Translate(
            {-half + cell * (static_cast<float>(x) + 0.5f), -half + cell * (static_cast<float>(y) + 0.5f)}));
        TicTacToeArt::DrawMark(r, symbol, cell * 0.8f, tint.a);
        r.PopTransform();
    }
};

}  // namespace

BoardTypeStrip::BoardTypeStrip() : Node("ScrollType") {
    _viewport = Add<Node>("Viewport");
    _viewport->clipChildren = true;
    _viewport->interactive = true;
    _strip = _viewport->Add<Node>("Strip");
    for (int i = 0; i < BoardTypePicker::kChildren; ++i) {
        auto* preview = _strip->Add<BoardPreview>(static_cast<TypeBoard>(3 + i));
        preview->size = {kPreviewSide, kPreviewSide};
        preview->position = {BoardTypePicker::kWidth * static_cast<float>(i), 0};
        _children[i] = preview;
    }

    _viewport->onBeginDrag = [this](const PointerEvent&) {
        Tweens::Kill(_strip);
        _dragging = true;
        _dragStartX = _strip->position.x;
        _dragTotal = 0;
    };
    _viewport->onDrag = [this](const PointerEvent& e) {
        _dragTotal += e.delta.x;
        _strip->position.x = _dragStartX + _dragTotal;
    };
    _viewport->onEndDrag = [this](const PointerEvent&) {
        _dragging = false;
        const float offset = _strip->position.x * BoardTypePicker::kWidth / _step;
        const int before = _shownIndex;
        if (onEndDrag)
            onEndDrag(offset, BoardTypePicker::kWidth * (BoardTypePicker::kChildren - 1), _dragTotal > 0);
        // Refresh() follows the picker; a drag that kept the type slides back here.
        if (_shownIndex == before) SlideTo(before, true);
    };

    _btnLeft = style::AddIconButton(*this, "BtnLeft", style::Icon::Back, {});
    _btnLeft->AddListener([this] {
        if (onLeft) onLeft();
    });
    _btnRight = style::AddIconButton(*this, "BtnRight", style::Icon::Back, {});
    if (!_btnRight->children().empty()) _btnRight->children().back()->rotation = 180;
    _btnRight->AddListener([this] {
        if (onRight) onRight();
    });
    _txtSize = style::AddLabel(*this, "TxtSize", "3x3", style::kFontHeading, style::kTextPrimary, {400, 90},
                               {}, true);
    _txtRule = style::AddLabel(*this, "TxtRule", "", style::kFontSmall, style::kTextSecondary, {700, 60});
}

void BoardTypeStrip::Refresh(const BoardTypePicker& picker) {
    const TypeBoard type = picker.Type();
    _txtSize->SetText(picker.Label());
    _txtRule->SetText(std::to_string(WinLength(type)) + " in a row wins");
    _btnLeft->interactable = picker.IsLeftEnabled();
    _btnRight->interactable = picker.IsRightEnabled();
    _btnLeft->opacity = picker.IsLeftEnabled() ? 1.0f : 0.4f;
    _btnRight->opacity = picker.IsRightEnabled() ? 1.0f : 0.4f;
    if (picker.Index() != _shownIndex) SlideTo(picker.Index(), _shownIndex >= 0);
}

void BoardTypeStrip::SlideTo(int index, bool animate) {
    const int previous = _shownIndex;
    _shownIndex = index;
    const float target = -_step * static_cast<float>(index);
    const float time = BoardTypePicker::kTimeLerpPosition;
    Tweens::Kill(_strip);
    for (int i = 0; i < BoardTypePicker::kChildren; ++i) Tweens::Kill(_children[i]);
    if (!animate) {
        _strip->position.x = target;
        for (int i = 0; i < BoardTypePicker::kChildren; ++i) {
            const float s = i == index ? BoardTypePicker::kHighlightScale : 1.0f;
            _children[i]->scale = {s, s};
        }
        return;
    }
    const float from = _strip->position.x;
    Tweens::Float(from, target, time, [this](float x) { _strip->position.x = x; })
        .SetTarget(_strip)
        .SetMotion();
    if (previous == index) return;
    Node* grow = _children[index];
    const float growFrom = grow->scale.x;
    Tweens::Float(growFrom, BoardTypePicker::kHighlightScale, time,
                  [grow](float s) {
                      grow->scale = {s, s};
                  })
        .SetTarget(grow)
        .SetMotion();
    if (previous >= 0) {
        Node* shrink = _children[previous];
        const float shrinkFrom = shrink->scale.x;
        Tweens::Float(shrinkFrom, 1.0f, time,
                      [shrink](float s) {
                          shrink->scale = {s, s};
                      })
            .SetTarget(shrink)
            .SetMotion();
    }
}

void BoardTypeStrip::Layout() {
    const float previewArea = kPreviewSide * BoardTypePicker::kHighlightScale + 40;
    _viewport->size = {size.x, previewArea};
    _viewport->position = {0, -size.y / 2 + previewArea / 2};
    _strip->position.y = 0;
    const float step = std::max(size.x, previewArea);
    if (step != _step) {
        _step = step;
        for (int i = 0; i < BoardTypePicker::kChildren; ++i)
            _children[i]->position = {_step * static_cast<float>(i), 0};
        if (!_dragging && _shownIndex >= 0) {
            Tweens::Kill(_strip);
            _strip->position.x = -_step * static_cast<float>(_shownIndex);
        }
    }
    const float arrowX = kPreviewSide * BoardTypePicker::kHighlightScale / 2 + style::kIconButton / 2 + 30;
    _btnLeft->position = {-arrowX, _viewport->position.y};
    _btnRight->position = {arrowX, _viewport->position.y};
    _txtSize->position = {0, -size.y / 2 + previewArea + 50};
    _txtRule->position = {0, -size.y / 2 + previewArea + 115};
}

}  // namespace qb::tictactoe
