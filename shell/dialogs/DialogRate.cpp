#include "shell/dialogs/DialogRate.h"

#include <cmath>

#include "platform/render/Renderer.h"
#include "shell/style/Style.h"

namespace qb {

namespace {
constexpr Vec2 kCardSize{820, 760};
constexpr Color kStar = Color::Hex(0xF59E0B);

class Star : public Node {
  public:
    Star() : Node("Star") {}
    const char* TypeName() const override { return "Icon"; }
    void Draw(Renderer& r) override {
        constexpr float kPi = 3.14159265f;
        const float s = std::min(size.x, size.y) / 2;
        Vec2 outer[5], inner[5];
        for (int i = 0; i < 5; ++i) {
            float a = -kPi / 2 + i * 2 * kPi / 5;
            outer[i] = Vec2(std::cos(a), std::sin(a)) * s;
            inner[i] = Vec2(std::cos(a + kPi / 5), std::sin(a + kPi / 5)) * (s * 0.42f);
        }
        const Color c = kStar * tint;
        r.FillPolygon(inner, c);
        for (int i = 0; i < 5; ++i) {
            Vec2 tip[3] = {inner[(i + 4) % 5], outer[i], inner[i]};
            r.FillPolygon(tip, c);
        }
    }
};
}  // namespace

DialogRate::DialogRate() : BaseDialog(DialogIndex::DialogRate) {
    Panel* panel = BuildCard(kCardSize);
    const float top = -kCardSize.y / 2;
    AddTitle(*panel, "RATE US", top + 140);
    _btnExit = style::AddIconButton(*panel, "BtnExit", style::Icon::Close, {kCardSize.x / 2 - 90, top + 90},
                                    112, style::kSurfaceAlt, style::kTextPrimary);
    style::AddLabel(*panel, "Subtitle", "Enjoying the games? Let us know!", style::kFontBody,
                    style::kTextSecondary, {700, 70}, {0, top + 250});
    for (int i = 0; i < 5; ++i) {
        auto* star = panel->Add<Star>();
        star->SetName("Star" + std::to_string(i + 1));
        star->size = {110, 110};
        star->position = {(i - 2) * 130.0f, top + 400};
    }
    _btnLater = AddDialogButton(*panel, "BtnLater", "Later", style::ButtonKind::Secondary,
                                {560, style::kControlHeight}, {0, kCardSize.y / 2 - 130});
    _btnLater->AddListener([this] { OnClickClose(); });
    _btnExit->AddListener([this] { OnClickClose(); });
    backButton = _btnLater;
}

void DialogRate::OnClickClose() {
    if (!TryAnswer()) return;
    HideSelf();
}

}  // namespace qb
