#include "games/sudoku/ui/StatsScreen.h"

#include <algorithm>

#include "games/sudoku/GameManager.h"
#include "games/sudoku/TimeText.h"
#include "shell/style/Style.h"

namespace qb::sudoku {

namespace {
constexpr const char* kValueNames[] = {"Completed", "BestTime", "AverageTime"};
constexpr const char* kCaptions[] = {"Solved", "Best time", "Average"};
}  // namespace

StatsScreen::StatsScreen(GameManager& game) : Node("StatsScreen"), _game(game) {
    SetStretch();
    for (const PuzzleGroupData& group : game.puzzleGroups()) {
        Card card;
        card.panel = style::AddCard(*this, "Stats_" + group.groupId, {});
        card.panel->radius = style::kRadius;
        card.name = style::AddLabel(*card.panel, "Name", group.displayName, style::kFontBody,
                                    style::kTextPrimary, {}, {}, true);
        card.name->style.align = TextAlign::Left;
        for (int i = 0; i < 3; ++i) {
            card.columns[i].value = style::AddLabel(*card.panel, kValueNames[i], "", style::kFontHeading,
                                                    style::kHeading, {}, {}, true);
            card.columns[i].caption =
                style::AddLabel(*card.panel, std::string(kValueNames[i]) + "Caption", kCaptions[i],
                                style::kFontSmall, style::kTextSecondary, {});
        }
        _cards.push_back(card);
    }
}

void StatsScreen::Update() {
    const auto& groups = _game.puzzleGroups();
    for (std::size_t i = 0; i < _cards.size() && i < groups.size(); ++i) {
        _cards[i].columns[0].value->SetText(std::to_string(groups[i].PuzzlesCompleted));
        _cards[i].columns[1].value->SetText(FormatTime(groups[i].BestTime()));
        _cards[i].columns[2].value->SetText(FormatTime(groups[i].AverageTime()));
    }
}

void StatsScreen::Layout() {
    const float w = size.x, h = size.y;
    const float top = -h / 2 + topInset, bottom = h / 2 - bottomInset;
    const float margin = style::kSpacing;
    const float contentW = std::min(w - 2 * margin, kMaxContentWidth);

    float y = top + kTopBarHeight + margin;
    const float count = static_cast<float>(std::max<std::size_t>(1, _cards.size()));
    const float gap = style::kSpacing;
    const float cardH = std::clamp((bottom - y - margin - gap * (count - 1)) / count, 170.0f, kMaxCardHeight);
    for (Card& card : _cards) {
        card.panel->size = {contentW, cardH};
        card.panel->position = {0, y + cardH / 2};
        const float inner = contentW - 80;
        card.name->size = {inner, cardH * 0.28f};
        card.name->position = {0, -cardH / 2 + 24 + card.name->size.y / 2};
        const float colW = inner / 3;
        for (int i = 0; i < 3; ++i) {
            const float x = -inner / 2 + colW * (i + 0.5f);
            card.columns[i].value->size = {colW - 16, cardH * 0.3f};
            card.columns[i].value->position = {x, cardH * 0.08f};
            card.columns[i].caption->size = {colW - 16, cardH * 0.2f};
            card.columns[i].caption->position = {x, cardH * 0.32f};
        }
        y += cardH + gap;
    }
}

}  // namespace qb::sudoku
