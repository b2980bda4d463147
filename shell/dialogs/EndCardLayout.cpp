#include "shell/dialogs/EndCardLayout.h"

namespace qb {

EndCardLayout::Band EndCardLayout::AddBand(Node& card, float height) {
    Band band;
    band.background = card.Add<Panel>("Background", EndBadge::Top(EndBadge::Kind::Win), 40);
    band.background->size = {kWidth - 2 * kBandInset, kBandHeight};
    band.background->position = {0, Top(height) + kBandInset + kBandHeight / 2};
    band.badge = band.background->Add<EndBadge>();
    band.badge->size = {kBadgeSize, kBadgeSize};
    band.badge->position = {0, kBadgeY};
    band.title = style::AddLabel(*band.background, "Title", "", kTitleFont, style::kTextOnAccent, kTitleSize,
                                 {0, kTitleY}, true);
    band.title->shadow = Color(0, 0, 0, 0.25f);
    return band;
}

void EndCardLayout::SetKind(const Band& band, EndBadge::Kind kind) {
    band.badge->SetKind(kind);
    band.background->color = EndBadge::Top(kind);
    band.background->gradientBottom = EndBadge::Bottom(kind);
}

Label* EndCardLayout::AddLine(Node& card, float height, const std::string& name) {
    Label* line = style::AddLabel(card, name, "", style::kFontHeading, style::kTextPrimary, kLineSize,
                                  Line(height), true);
    line->style.wrap = true;
    return line;
}

}  // namespace qb
