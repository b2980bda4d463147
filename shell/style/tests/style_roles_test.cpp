// The colour roles: every text role keeps 4.5:1 against the surfaces it is written on, in both sets, and
// switching sets recolours what is on screen by role (a white surface darkens, white text on a button stays).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "shell/style/Style.h"
#include "shell/testing/ContrastRatio.h"

namespace qb {
namespace {

using qb::testing::Contrast;

TEST(StyleRoles, TextRolesKeepTheirContrastInBothSets) {
    using R = style::ColorRoles;
    struct Pair {
        const char* name;
        Color R::*text;
        Color R::*on;
    };
    const Pair pairs[] = {
        {"text on surface", &R::text, &R::surface},
        {"text on background", &R::text, &R::background},
        {"text on the gradient's foot", &R::text, &R::backgroundBottom},
        {"text on a quiet panel", &R::text, &R::surfaceAlt},
        {"text on a secondary button", &R::text, &R::neutralButton},
        {"muted text on surface", &R::mutedText, &R::surface},
        {"muted text on background", &R::mutedText, &R::background},
        {"accent text on surface", &R::accentText, &R::surface},
        {"heading on surface", &R::heading, &R::surface},
        {"heading on background", &R::heading, &R::background},
        {"on accent", &R::onAccent, &R::accent},
        {"on positive", &R::onAccent, &R::positive},
        {"on warning", &R::onAccent, &R::warning},
        {"on danger", &R::onAccent, &R::danger},
        {"on header", &R::onAccent, &R::header},
    };
    for (const auto* set : {&style::kLightRoles, &style::kDarkRoles})
        for (const Pair& p : pairs)
            EXPECT_GE(Contrast(set->*p.text, set->*p.on), 4.5f)
                << p.name << (set == &style::kDarkRoles ? " (dark)" : " (light)");
}

TEST(StyleRoles, SwitchingSetsRecoloursByRoleAndKeepsOtherColours) {
    ASSERT_FALSE(style::IsDark());
    Node root;
    auto* card = style::AddCard(root, "Card", {100, 100});
    auto* veil = style::AddBackground(root, style::kBackground.WithAlpha(0.9f), style::kBackgroundBottom);
    auto* title = style::AddLabel(*card, "Title", "T", style::kFontBody, style::kTextPrimary, {100, 50});
    auto* button = style::AddButton(*card, "Go", "Go", style::ButtonKind::Primary, {100, 50});
    auto* own = card->Add<Panel>("Piece", Color::Hex(0xDC2626));

    style::Recolor(root, style::kLightRoles, style::kDarkRoles);
    EXPECT_EQ(card->color, style::kDarkRoles.surface);
    EXPECT_EQ(title->color, style::kDarkRoles.text);
    EXPECT_EQ(button->label()->color, Color::Hex(0xFFFFFF));
    EXPECT_EQ(own->color, Color::Hex(0xDC2626));
    EXPECT_EQ(veil->color, style::kDarkRoles.background.WithAlpha(0.9f)) << "a veil keeps its opacity";
    EXPECT_EQ(veil->gradientBottom, style::kDarkRoles.backgroundBottom);
    style::UseDarkRoles(true);
    EXPECT_EQ(style::kSurface, style::kDarkRoles.surface) << "the k names read the set in use";
    style::UseDarkRoles(false);
    EXPECT_EQ(style::kSurface, style::kLightRoles.surface);
}

}  // namespace
}  // namespace qb
