#pragma once
// Where the end card puts its parts, shared by DialogEnd and by the games whose end panel carries more
// (Sudoku's best time, Block Fit's Next level, Solitaire's statistics): the coloured band at the top with
// the badge and the title, the game's line under it, and the buttons side by side at the bottom. A panel
// of its own puts its extra content between the line and the buttons and is only as much taller.
#include <string>

#include "platform/core/Geometry.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "shell/dialogs/EndBadge.h"
#include "shell/style/Style.h"

namespace qb {

struct EndCardLayout {
    static constexpr float kWidth = 880;
    static constexpr float kHeight = 860;  // DialogEnd's; a panel with more is taller
    static constexpr float kBandInset = 24;
    static constexpr float kBandHeight = 360;
    static constexpr float kBadgeSize = 150;
    static constexpr float kBadgeY = -70;  // in the band
    static constexpr float kTitleY = 100;  // in the band
    static constexpr float kTitleFont = 92;
    static constexpr Vec2 kTitleSize{760, 120};
    static constexpr float kLineY = 500;  // from the card's top edge
    static constexpr Vec2 kLineSize{780, 170};
    static constexpr Vec2 kButtonSize{360, style::kControlHeight};
    static constexpr float kButtonX = 200;       // either side of the middle
    static constexpr float kButtonsInset = 130;  // the buttons' centre above the card's bottom edge

    // Centres in a card of `height`, the card's centre at the origin.
    static float Top(float height) { return -height / 2; }
    static Vec2 Line(float height) { return {0, Top(height) + kLineY}; }
    static Vec2 LeftButton(float height) { return {-kButtonX, height / 2 - kButtonsInset}; }
    static Vec2 RightButton(float height) { return {kButtonX, height / 2 - kButtonsInset}; }

    struct Band {
        Panel* background = nullptr;
        EndBadge* badge = nullptr;
        Label* title = nullptr;
    };
    // The band under `card` ("Background", with "BadgeWin"/"BadgeDraw"/"BadgeLose" and "Title" in it).
    static Band AddBand(Node& card, float height);
    // The band's colours and badge for a result.
    static void SetKind(const Band& band, EndBadge::Kind kind);
    // The line under the band ("TxtMiddle" on DialogEnd).
    static Label* AddLine(Node& card, float height, const std::string& name);
};

}  // namespace qb
