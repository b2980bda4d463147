#include "games/sudoku/ui/GroupRow.h"

#include <algorithm>

#include "games/sudoku/PuzzleFile.h"
#include "games/sudoku/PuzzleGroupData.h"
#include "games/sudoku/TimeText.h"
#include "games/sudoku/ui/SudokuColors.h"
#include "platform/render/Renderer.h"
#include "shell/style/Style.h"

namespace qb::sudoku {

namespace {

// The rows' accents, one per level, from calm to strong.
constexpr Color kLevelColors[] = {Color::Hex(0x15803D), Color::Hex(0x2563EB), Color::Hex(0xB45309),
                                  Color::Hex(0xB91C1C), Color::Hex(0x6D28D9)};

// A tiny board of the group's box shape with a few cells filled.
class GroupIcon : public Node {
  public:
    GroupIcon(int boxRows, int boxCols, Color accent)
        : Node("Icon"), _boxRows(boxRows), _boxCols(boxCols), _accent(accent) {}
    const char* TypeName() const override { return "Icon"; }
    void Draw(Renderer& r) override {
        const Rect rect = LocalRect();
        r.FillRoundedRect(rect, style::kRadiusSmall, _accent);
        const int n = _boxRows * _boxCols;
        const float pad = rect.w * 0.14f;
        const float cell = (rect.w - 2 * pad) / n;
        const Rect grid{rect.x + pad, rect.y + pad, cell * n, cell * n};
        r.FillRect(grid, colors::kLight.board);
        for (int i = 0; i < n; ++i)  // a diagonal of filled cells, like the first numbers of a fresh board
            r.FillRect(
                {grid.x + ((i % _boxRows) * _boxCols + i / _boxRows) * cell, grid.y + i * cell, cell, cell},
                _accent.WithAlpha(0.8f));
        for (int i = _boxRows; i < n; i += _boxRows)
            r.FillRect({grid.x, grid.y + i * cell - 1.5f, grid.w, 3}, colors::kLight.boxLine);
        for (int i = _boxCols; i < n; i += _boxCols)
            r.FillRect({grid.x + i * cell - 1.5f, grid.y, 3, grid.h}, colors::kLight.boxLine);
    }

  private:
    int _boxRows, _boxCols;
    Color _accent;
};

}  // namespace

GroupRow::GroupRow(const PuzzleGroupData& group, int level)
    : Button("Group_" + group.groupId, style::kSurface, style::kRadius), _group(group) {
    shadowColor = style::kShadow;
    shadowBlur = 18;
    shadowOffset = {0, 8};
    int boxRows = 3, boxCols = 3;
    if (!group.puzzleFiles.empty())
        if (auto entry = PuzzleFile::ParseLine(group.puzzleFiles.front())) {
            boxRows = entry->boxRows;
            boxCols = entry->boxCols;
        }
    const Color accent = kLevelColors[std::clamp(level, 0, static_cast<int>(std::size(kLevelColors)) - 1)];
    _icon = Add<GroupIcon>(boxRows, boxCols, accent);
    _name = style::AddLabel(*this, "Name", group.displayName, style::kFontHeading, style::kTextPrimary, {},
                            {}, true);
    _name->style.align = TextAlign::Left;
    _progress = style::AddLabel(*this, "Progress", "", style::kFontSmall, style::kTextSecondary, {});
    _progress->style.align = TextAlign::Left;
    _best = style::AddLabel(*this, "Best", "", style::kFontSmall, style::kTextSecondary, {});
    _best->style.align = TextAlign::Right;
    Refresh();
}

void GroupRow::Refresh() {
    // A group whose file holds nothing to play says so instead of offering a start that does nothing.
    interactable = _group.HasPlayablePuzzle();
    const int solved = _group.PuzzlesCompleted;
    _progress->SetText(!interactable ? kUnavailableText
                       : solved == 0 ? "Not solved yet"
                       : solved == 1 ? "1 solved"
                                     : std::to_string(solved) + " solved");
    const auto best = _group.BestTime();
    _best->SetText(best ? "Best " + FormatTime(best) : "");
}

void GroupRow::Layout() {
    const Rect rect = LocalRect();
    const float iconSide = std::min(rect.h - 40, 120.0f);
    _icon->size = {iconSide, iconSide};
    _icon->position = {rect.x + 28 + iconSide / 2, 0};
    const float textX = rect.x + 28 + iconSide + 32;
    const float textW = rect.w - (textX - rect.x) - 28;
    _name->size = {textW * 0.62f, rect.h * 0.42f};
    _name->position = {textX + _name->size.x / 2, -rect.h * 0.16f};
    _progress->size = {textW * 0.62f, rect.h * 0.3f};
    _progress->position = {textX + _progress->size.x / 2, rect.h * 0.22f};
    _best->size = {textW * 0.38f, rect.h * 0.4f};
    _best->position = {rect.x + rect.w - 28 - _best->size.x / 2, 0};
}

}  // namespace qb::sudoku
