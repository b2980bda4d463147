#include "shell/style/Style.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/device/Application.h"
#include "platform/render/Renderer.h"

namespace qb::style {

namespace {

// Roles in the order a colour is matched: the first role of `from` that holds it gives the role of `to`.
using Member = Color ColorRoles::*;
constexpr Member kTextOrder[] = {
    &ColorRoles::text,       &ColorRoles::mutedText,     &ColorRoles::onAccent,   &ColorRoles::accentText,
    &ColorRoles::heading,    &ColorRoles::accent,        &ColorRoles::accentDark, &ColorRoles::positive,
    &ColorRoles::warning,    &ColorRoles::danger,        &ColorRoles::header,     &ColorRoles::surface,
    &ColorRoles::background, &ColorRoles::neutralButton, &ColorRoles::divider,    &ColorRoles::shadow,
};
constexpr Member kFillOrder[] = {
    &ColorRoles::background,    &ColorRoles::backgroundBottom, &ColorRoles::surface, &ColorRoles::surfaceAlt,
    &ColorRoles::neutralButton, &ColorRoles::divider,          &ColorRoles::header,  &ColorRoles::accent,
    &ColorRoles::accentDark,    &ColorRoles::positive,         &ColorRoles::warning, &ColorRoles::danger,
    &ColorRoles::scrim,         &ColorRoles::shadow,           &ColorRoles::text,    &ColorRoles::mutedText,
    &ColorRoles::accentText,    &ColorRoles::heading,
};

// An opaque role matches its colour at any opacity (a veil of the background) and keeps that opacity.
bool SameRole(Color role, Color c) {
    if (role.a < 1) return role == c;
    return role.r == c.r && role.g == c.g && role.b == c.b;
}

// Pairs given to Themed: remapped after the roles, light to dark or back.
struct ThemedPair {
    Color light, dark;
};
std::vector<ThemedPair>& ThemedPairs() {
    static std::vector<ThemedPair> pairs;
    return pairs;
}

class RoleRemap : public ColorRemap {
  public:
    RoleRemap(const ColorRoles& from, const ColorRoles& to) : _from(from), _to(to) {}
    Color Text(Color c) const override { return Map(kTextOrder, c); }
    Color Fill(Color c) const override { return Map(kFillOrder, c); }

  private:
    template <std::size_t N>
    Color Map(const Member (&order)[N], Color c) const {
        if (c.a <= 0) return c;
        for (Member m : order)
            if (SameRole(_from.*m, c)) return (_to.*m).a < 1 ? _to.*m : (_to.*m).WithAlpha(c.a);
        const bool toDark = _to.background == kDarkRoles.background;
        for (const ThemedPair& pair : ThemedPairs()) {
            const Color from = toDark ? pair.light : pair.dark, to = toDark ? pair.dark : pair.light;
            if (SameRole(from, c)) return to.a < 1 ? to : to.WithAlpha(c.a);
        }
        return c;
    }
    const ColorRoles& _from;
    const ColorRoles& _to;
};

void RemapTree(Node& node, const ColorRemap& map) {
    node.RemapColors(map);
    for (const auto& child : node.children()) RemapTree(*child, map);
}

}  // namespace

const ColorRoles& Roles() {
    return gRoles;
}

bool IsDark() {
    return gRoles.background == kDarkRoles.background;
}

void UseDarkRoles(bool dark) {
    if (dark == IsDark()) return;
    const ColorRoles from = gRoles;
    gRoles = dark ? kDarkRoles : kLightRoles;
    if (Application* app = Application::Current()) Recolor(app->root(), from, gRoles);
}

void Recolor(Node& root, const ColorRoles& from, const ColorRoles& to) {
    RemapTree(root, RoleRemap(from, to));
}

Color Themed(Color light, Color dark) {
    auto& pairs = ThemedPairs();
    if (std::none_of(pairs.begin(), pairs.end(),
                     [&](const ThemedPair& p) { return p.light == light && p.dark == dark; }))
        pairs.push_back({light, dark});
    return IsDark() ? dark : light;
}

Color ButtonColor(ButtonKind kind) {
    switch (kind) {
        case ButtonKind::Primary:
            return kAccent;
        case ButtonKind::Secondary:
            return kNeutralButton;
        case ButtonKind::Positive:
            return kPositive;
        case ButtonKind::Danger:
            return kDanger;
        case ButtonKind::Warning:
            return kWarning;
    }
    return kAccent;
}

Color ButtonTextColor(ButtonKind kind) {
    return kind == ButtonKind::Secondary ? kTextPrimary : kTextOnAccent;
}

Button* AddButton(Node& parent, const std::string& name, const std::string& text, ButtonKind kind, Vec2 size,
                  Vec2 position) {
    auto* b = parent.Add<Button>(name, ButtonColor(kind), std::min(kRadius, size.y / 2));
    b->size = size;
    b->position = position;
    b->shadowColor = kShadow;
    b->shadowBlur = 18;
    b->shadowOffset = {0, 8};
    b->SetLabel(text, kFontButton, ButtonTextColor(kind), true);
    return b;
}

namespace {
// Icons are drawn with the renderer's shapes so they stay sharp at every size.
class IconGlyph : public Node {
  public:
    IconGlyph(Icon icon, Color color) : Node("Icon"), _icon(icon), _color(color) {}
    const char* TypeName() const override { return "Icon"; }
    void Draw(Renderer& r) override {
        float s = std::min(size.x, size.y) / 2;  // half extent
        Color c = _color * tint;
        float w = s * 0.16f;
        constexpr float kPi = 3.14159265f;
        switch (_icon) {
            case Icon::Settings: {
                for (int i = 0; i < 8; ++i) {
                    float a = i * kPi / 4;
                    Vec2 d{std::cos(a), std::sin(a)};
                    r.DrawLine(d * (s * 0.45f), d * (s * 0.78f), s * 0.24f, c, false);
                }
                r.FillCircle({0, 0}, s * 0.56f, c);
                r.FillCircle({0, 0}, s * 0.24f, _hole);
                break;
            }
            case Icon::Home: {
                Vec2 roof[3] = {{-s * 0.8f, -s * 0.05f}, {0, -s * 0.8f}, {s * 0.8f, -s * 0.05f}};
                r.FillPolygon(roof, c);
                r.FillRect({-s * 0.55f, -s * 0.1f, s * 1.1f, s * 0.85f}, c);
                r.FillRoundedRect({-s * 0.17f, s * 0.25f, s * 0.34f, s * 0.5f}, s * 0.06f, _hole);
                break;
            }
            case Icon::Pause:
                r.FillRoundedRect({-s * 0.5f, -s * 0.6f, s * 0.33f, s * 1.2f}, s * 0.08f, c);
                r.FillRoundedRect({s * 0.17f, -s * 0.6f, s * 0.33f, s * 1.2f}, s * 0.08f, c);
                break;
            case Icon::Play: {
                Vec2 tri[3] = {{-s * 0.4f, -s * 0.6f}, {s * 0.6f, 0}, {-s * 0.4f, s * 0.6f}};
                r.FillPolygon(tri, c);
                break;
            }
            case Icon::Back: {
                r.DrawLine({-s * 0.5f, 0}, {s * 0.1f, -s * 0.55f}, w * 1.4f, c);
                r.DrawLine({-s * 0.5f, 0}, {s * 0.1f, s * 0.55f}, w * 1.4f, c);
                r.DrawLine({-s * 0.5f, 0}, {s * 0.6f, 0}, w * 1.4f, c);
                break;
            }
            case Icon::Close:
                r.DrawLine({-s * 0.5f, -s * 0.5f}, {s * 0.5f, s * 0.5f}, w * 1.4f, c);
                r.DrawLine({-s * 0.5f, s * 0.5f}, {s * 0.5f, -s * 0.5f}, w * 1.4f, c);
                break;
            case Icon::Replay:
            case Icon::Undo: {
                bool undo = _icon == Icon::Undo;
                int seg = 20;
                float start = undo ? -0.25f * kPi : -0.5f * kPi, sweep = 1.6f * kPi;
                Vec2 prev;
                for (int i = 0; i <= seg; ++i) {
                    float a = start + sweep * i / seg;
                    Vec2 p = Vec2(std::cos(a), std::sin(a)) * (s * 0.55f);
                    if (i) r.DrawLine(prev, p, w * 1.3f, c);
                    prev = p;
                }
                Vec2 tip = Vec2(std::cos(start), std::sin(start)) * (s * 0.55f);
                Vec2 head[3] = {tip + Vec2(-s * 0.3f, -s * 0.05f), tip + Vec2(s * 0.15f, -s * 0.35f),
                                tip + Vec2(s * 0.18f, s * 0.2f)};
                r.FillPolygon(head, c);
                break;
            }
            case Icon::Hint: {
                r.FillCircle({0, -s * 0.15f}, s * 0.48f, c);
                r.FillRoundedRect({-s * 0.22f, s * 0.25f, s * 0.44f, s * 0.38f}, s * 0.08f, c);
                r.FillRect({-s * 0.22f, s * 0.42f, s * 0.44f, s * 0.05f}, _hole);
                break;
            }
            case Icon::Erase: {
                r.PushTransform(Affine::Rotate(-35));
                r.FillRoundedRect({-s * 0.65f, -s * 0.3f, s * 1.3f, s * 0.6f}, s * 0.12f, c);
                r.FillRect({-s * 0.15f, -s * 0.26f, s * 0.06f, s * 0.52f}, _hole);
                r.PopTransform();
                break;
            }
            case Icon::Notes: {
                r.PushTransform(Affine::Rotate(45));
                r.FillRoundedRect({-s * 0.15f, -s * 0.75f, s * 0.3f, s * 1.2f}, s * 0.06f, c);
                Vec2 tip[3] = {{-s * 0.15f, s * 0.5f}, {s * 0.15f, s * 0.5f}, {0, s * 0.8f}};
                r.FillPolygon(tip, c);
                r.PopTransform();
                break;
            }
            case Icon::Stats:
                r.FillRoundedRect({-s * 0.6f, s * 0.05f, s * 0.3f, s * 0.55f}, s * 0.06f, c);
                r.FillRoundedRect({-s * 0.15f, -s * 0.35f, s * 0.3f, s * 0.95f}, s * 0.06f, c);
                r.FillRoundedRect({s * 0.3f, -s * 0.65f, s * 0.3f, s * 1.25f}, s * 0.06f, c);
                break;
            case Icon::Sound:
            case Icon::SoundOff: {
                // A bold speaker, so that it still reads as one on a small phone.
                r.FillRoundedRect({-s * 0.85f, -s * 0.3f, s * 0.4f, s * 0.6f}, s * 0.08f, c);
                const Vec2 cone[4] = {
                    {-s * 0.5f, -s * 0.3f}, {0, -s * 0.75f}, {0, s * 0.75f}, {-s * 0.5f, s * 0.3f}};
                r.FillPolygon(cone, c);
                if (_icon == Icon::SoundOff) {
                    const Color red = kDanger * tint;
                    r.DrawLine({s * 0.3f, -s * 0.35f}, {s * 0.9f, s * 0.35f}, w, red);
                    r.DrawLine({s * 0.3f, s * 0.35f}, {s * 0.9f, -s * 0.35f}, w, red);
                    break;
                }
                for (const float radius : {s * 0.42f, s * 0.8f}) {
                    constexpr int kSteps = 8;
                    constexpr float kSweep = 1.1f;  // radians either side of the axis
                    Vec2 prev;
                    for (int i = 0; i <= kSteps; ++i) {
                        const float a = -kSweep + 2 * kSweep * static_cast<float>(i) / kSteps;
                        const Vec2 p{s * 0.1f + radius * std::cos(a), radius * std::sin(a)};
                        if (i) r.DrawLine(prev, p, w, c);
                        prev = p;
                    }
                }
                break;
            }
        }
    }
    void RemapColors(const ColorRemap& map) override {
        _color = map.Text(_color);
        _hole = map.Fill(_hole);
    }
    Color _hole = kSurface;
    Icon _icon;

  private:
    Color _color;
};

class RoundButton : public Button {
  public:
    using Button::Button;
    bool HitTest(Vec2 local) const override {
        Rect r = LocalRect();
        Vec2 c = r.Center();
        float radius = std::min(r.w, r.h) / 2;
        return (local - c).Length() <= radius;
    }
};
}  // namespace

Button* AddIconButton(Node& parent, const std::string& name, Icon icon, Vec2 position, float diameter,
                      Color color, Color glyph) {
    auto* b = parent.Add<RoundButton>(name, color, diameter / 2);
    b->size = {diameter, diameter};
    b->position = position;
    b->shadowColor = kShadow;
    b->shadowBlur = 16;
    b->shadowOffset = {0, 6};
    auto* g = b->Add<IconGlyph>(icon, glyph);
    g->size = {diameter * 0.5f, diameter * 0.5f};
    g->_hole = color;
    return b;
}

Icon IconOf(const Button& button) {
    for (const auto& child : button.children())
        if (const auto* glyph = dynamic_cast<const IconGlyph*>(child.get())) return glyph->_icon;
    return Icon::Settings;
}

void SetIcon(Button& button, Icon icon) {
    for (const auto& child : button.children())
        if (auto* glyph = dynamic_cast<IconGlyph*>(child.get())) glyph->_icon = icon;
}

Panel* AddCard(Node& parent, const std::string& name, Vec2 size, Vec2 position) {
    auto* p = parent.Add<Panel>(name, kSurface, kRadiusLarge);
    p->size = size;
    p->position = position;
    p->shadowColor = kShadow;
    p->shadowBlur = kShadowBlur;
    p->shadowOffset = {0, 14};
    return p;
}

Label* AddLabel(Node& parent, const std::string& name, const std::string& text, float fontSize, Color color,
                Vec2 size, Vec2 position, bool bold) {
    auto* l = parent.Add<Label>(name, text, fontSize, color, bold);
    l->size = size;
    l->position = position;
    return l;
}

Panel* AddBackground(Node& parent, Color top, Color bottom) {
    auto* p = parent.Add<Panel>("Background", top);
    p->gradientBottom = bottom;
    p->SetStretch();
    p->order = -1000;
    return p;
}

}  // namespace qb::style
