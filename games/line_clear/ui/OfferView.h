#pragma once
// One of the three offer slots: draws its piece small and centred, dimmed to 0.38 while it fits nowhere,
// pops a new piece in, and flies a piece that was dropped nowhere back home. Pressing it picks the piece
// up; the scene follows the drag.
#include <functional>
#include <string>

#include "games/line_clear/NextViewerControl.h"
#include "platform/scene/Node.h"

namespace qb::line_clear {

class OfferView : public Node {
  public:
    static constexpr float kDimAlpha = 0.38f;
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kPopSeconds = 0.22f;
    static constexpr float kReturnSeconds = 0.15f;

    OfferView(int slot, const NextViewerControl& offers);
    const char* TypeName() const override { return "Offer"; }
    std::string Text() const override;

    // The block pitch in the slot, given the board's pitch.
    float TrayPitch() const;
    void SetBoardPitch(float pitch) { _boardPitch = pitch; }
    void SetHeld(bool held) { _held = held; }
    bool held() const { return _held; }
    void StartPop();
    // Flies the piece back from a local centre, drawn at `fromPitch`.
    void StartReturn(Vec2 fromLocal, float fromPitch);
    float shownAlpha() const { return _alpha; }

    std::function<void(int slot, Vec2 position)> onPress;
    std::function<void(int slot, Vec2 position)> onMove;
    std::function<void(int slot, Vec2 position)> onRelease;

    void PointerDown(const PointerEvent& e) override;
    void Drag(const PointerEvent& e) override;
    void PointerUp(const PointerEvent& e) override;
    void Update() override;
    void Draw(Renderer& r) override;

  protected:
    bool WantsDrag() const override { return true; }

  private:
    const NextViewer& view() const { return _offers.listView[static_cast<std::size_t>(_slot)]; }

    int _slot;
    const NextViewerControl& _offers;
    float _boardPitch = 90;
    bool _held = false;
    int _pointer = -1;
    float _alpha = 1;
    float _pop = 1;  // 0 -> 1 while popping in
    float _return = 1;
    Vec2 _returnFrom;
    float _returnPitch = 0;
};

}  // namespace qb::line_clear
