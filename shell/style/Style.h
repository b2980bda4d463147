#pragma once
// The one visual language of Quirkbox: palette, radii, shadows, font sizes, spacing, control sizes.
// Every screen builds its widgets through these so the hub, dialogs and games look alike.
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"

namespace qb::style {

// Colour roles: one light and one dark set, every text role >= 4.5:1 on the surfaces it is used on
// (style_test checks it). The k... names below read the set in use, so a widget made after a change of
// theme takes the new colours, and code that draws reads them each frame.
struct ColorRoles {
    Color background, backgroundBottom;  // the screen's vertical gradient
    Color surface, surfaceAlt;           // cards and panels; a quieter panel on a card
    Color text, mutedText;               // on surfaces and on the background
    Color onAccent;                      // text on accent, positive, warning, danger and header fills
    Color accent, accentDark;            // fills (buttons, badges, highlights)
    Color accentText;                    // accent-coloured text on a surface
    Color positive, warning, danger;
    Color neutralButton;  // secondary buttons; text on them is `text`
    Color scrim, shadow, divider;
    Color header;   // the hub's header band and brand fills
    Color heading;  // header-coloured text on a surface
};

inline constexpr ColorRoles kLightRoles{
    .background = Color::Hex(0xEEF2F8),
    .backgroundBottom = Color::Hex(0xDCE4F0),
    .surface = Color::Hex(0xFFFFFF),
    .surfaceAlt = Color::Hex(0xF4F6FA),
    .text = Color::Hex(0x1F2937),       // 14.7:1 on white
    .mutedText = Color::Hex(0x4B5563),  // 7.6:1 on white
    .onAccent = Color::Hex(0xFFFFFF),
    .accent = Color::Hex(0x2563EB),  // white text 5.2:1
    .accentDark = Color::Hex(0x1D4ED8),
    .accentText = Color::Hex(0x1D4ED8),
    .positive = Color::Hex(0x15803D),  // white text 5.0:1
    .warning = Color::Hex(0xB45309),   // white text 5.0:1
    .danger = Color::Hex(0xB91C1C),    // white text 6.5:1
    .neutralButton = Color::Hex(0xE5E9F0),
    .scrim = Color(0.06f, 0.09f, 0.16f, 0.55f),
    .shadow = Color(0.06f, 0.09f, 0.16f, 0.22f),
    .divider = Color::Hex(0xD5DBE5),
    .header = Color::Hex(0x1E3A8A),  // white text 10:1
    .heading = Color::Hex(0x1E3A8A),
};

inline constexpr ColorRoles kDarkRoles{
    .background = Color::Hex(0x111827),
    .backgroundBottom = Color::Hex(0x0B1120),
    .surface = Color::Hex(0x1F2937),
    .surfaceAlt = Color::Hex(0x2B3544),
    .text = Color::Hex(0xF3F4F6),
    .mutedText = Color::Hex(0xC2C9D3),
    .onAccent = Color::Hex(0xFFFFFF),
    .accent = Color::Hex(0x2563EB),
    .accentDark = Color::Hex(0x1D4ED8),
    .accentText = Color::Hex(0x93C5FD),
    .positive = Color::Hex(0x15803D),
    .warning = Color::Hex(0xB45309),
    .danger = Color::Hex(0xB91C1C),
    .neutralButton = Color::Hex(0x3A4556),
    .scrim = Color(0.0f, 0.0f, 0.0f, 0.65f),
    .shadow = Color(0.0f, 0.0f, 0.0f, 0.45f),
    .divider = Color::Hex(0x3A4556),
    .header = Color::Hex(0x172554),
    .heading = Color::Hex(0xBFDBFE),
};

// The set in use; constant-initialised, so the references below are bound before any other start-up.
inline ColorRoles gRoles = kLightRoles;
const ColorRoles& Roles();
bool IsDark();
// Picks the dark or the light set, and recolours what is already on screen from the old set to the new
// (every node's RemapColors, from the application's root). Nothing happens when the set is the same.
void UseDarkRoles(bool dark);
// Recolours `root` and everything under it from the roles of one set to the same roles of another.
void Recolor(Node& root, const ColorRoles& from, const ColorRoles& to);
// A screen's own colour for each theme: `light` unless the dark set is in use. The pair is remembered, so
// a switch of theme recolours it like a role.
Color Themed(Color light, Color dark);

inline const Color& kBackground = gRoles.background;
inline const Color& kBackgroundBottom = gRoles.backgroundBottom;
inline const Color& kSurface = gRoles.surface;
inline const Color& kSurfaceAlt = gRoles.surfaceAlt;
inline const Color& kTextPrimary = gRoles.text;
inline const Color& kTextSecondary = gRoles.mutedText;
inline const Color& kTextOnAccent = gRoles.onAccent;
inline const Color& kAccent = gRoles.accent;
inline const Color& kAccentDark = gRoles.accentDark;
inline const Color& kAccentText = gRoles.accentText;
inline const Color& kPositive = gRoles.positive;
inline const Color& kWarning = gRoles.warning;
inline const Color& kDanger = gRoles.danger;
inline const Color& kNeutralButton = gRoles.neutralButton;
inline const Color& kScrim = gRoles.scrim;
inline const Color& kShadow = gRoles.shadow;
inline const Color& kDivider = gRoles.divider;
inline const Color& kHeader = gRoles.header;
inline const Color& kHeading = gRoles.heading;

// Player colours, always paired with a shape or symbol.
inline constexpr Color kPlayerRed = Color::Hex(0xDC2626);
inline constexpr Color kPlayerYellow = Color::Hex(0xFACC15);
inline constexpr Color kPlayerBlue = Color::Hex(0x2563EB);
inline constexpr Color kPlayerGreen = Color::Hex(0x16A34A);

// Geometry (reference units on the 1080-wide canvas).
inline constexpr float kRadiusSmall = 20;
inline constexpr float kRadius = 36;
inline constexpr float kRadiusLarge = 56;
inline constexpr float kSpacing = 32;
inline constexpr float kSpacingSmall = 16;
inline constexpr float kControlHeight = 140;  // >= 96: a fingertip
inline constexpr float kIconButton = 128;
inline constexpr float kShadowBlur = 28;

// Type scale.
inline constexpr float kFontTitle = 84;
inline constexpr float kFontHeading = 64;
inline constexpr float kFontBody = 46;
inline constexpr float kFontButton = 52;
inline constexpr float kFontSmall = 36;

enum class ButtonKind { Primary, Secondary, Positive, Danger, Warning };

Color ButtonColor(ButtonKind kind);
Color ButtonTextColor(ButtonKind kind);

// A rounded, shadowed button with a bold centred label.
Button* AddButton(Node& parent, const std::string& name, const std::string& text, ButtonKind kind, Vec2 size,
                  Vec2 position = {});
// A round icon button whose glyph is drawn by `IconButton` (settings, home, pause, back, undo...).
// Sound is a speaker with two waves, SoundOff the speaker with a red cross (a sound toggle shows either).
enum class Icon {
    Settings,
    Home,
    Pause,
    Back,
    Close,
    Replay,
    Undo,
    Hint,
    Erase,
    Notes,
    Play,
    Stats,
    Sound,
    SoundOff
};
Button* AddIconButton(Node& parent, const std::string& name, Icon icon, Vec2 position,
                      float diameter = kIconButton, Color color = kSurface, Color glyph = kTextPrimary);
// The glyph of a button made by AddIconButton, and a new one for it (nothing for other buttons).
Icon IconOf(const Button& button);
void SetIcon(Button& button, Icon icon);
// A white card with rounded corners and a soft shadow.
Panel* AddCard(Node& parent, const std::string& name, Vec2 size, Vec2 position = {});
Label* AddLabel(Node& parent, const std::string& name, const std::string& text, float fontSize, Color color,
                Vec2 size, Vec2 position = {}, bool bold = false);
// Full-screen background with the shell's soft vertical gradient.
Panel* AddBackground(Node& parent, Color top = kBackground, Color bottom = kBackgroundBottom);

}  // namespace qb::style
