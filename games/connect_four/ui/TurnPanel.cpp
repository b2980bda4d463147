#include "games/connect_four/ui/TurnPanel.h"

#include <algorithm>

#include "shell/frame/PlayWords.h"
#include "shell/style/Style.h"

namespace qb::connect_four {

namespace {
constexpr Color kRedText = Color::Hex(0xB91C1C);  // 4.5:1 on the light background
constexpr float kChipHeight = 150;
constexpr float kLineHeight = 110;
// The chips' centre and the line's, from the panel's top edge.
constexpr float kChipY = kChipHeight / 2 + 10;
constexpr float kLineY = kChipY + kChipHeight / 2 + 90;

// The side whose line ended the game; Empty for a draw.
Piece Winner(const GameController& controller) {
    const auto& lines = controller.winningLines();
    if (lines.empty() || lines.front().cells.empty()) return Piece::Empty;
    const CellIndex& cell = lines.front().cells.front();
    return controller.field().Get(cell.column, cell.row);
}
}  // namespace

TurnPanel::TurnPanel() : Node("TurnPanel") {
    anchor = {0, 0};
    _chipOne = Add<PlayerChip>("PlayerOne", Piece::Blue);
    _chipTwo = Add<PlayerChip>("PlayerTwo", Piece::Red);
    _txtResult = Add<Label>("TxtResult", "", 76, style::kTextPrimary, true);
    _txtThinking = Add<Label>("TxtThinking", "Thinking...", style::kFontSmall,
                              style::Themed(kRedText, Color::Hex(0xFCA5A5)));
    _txtThinking->SetActive(false);
}

void TurnPanel::Layout() {
    const float gap = style::kSpacing;
    const float chipWidth = std::min(520.0f, (size.x - gap) / 2);
    const float chipY = -size.y / 2 + kChipY;
    _chipOne->size = {chipWidth, kChipHeight};
    _chipOne->position = {-(chipWidth + gap) / 2, chipY};
    _chipTwo->size = {chipWidth, kChipHeight};
    _chipTwo->position = {(chipWidth + gap) / 2, chipY};
    const float labelY = -size.y / 2 + kLineY;
    _txtResult->size = {size.x, kLineHeight};
    _txtResult->position = {0, labelY};
    _txtThinking->size = {size.x, 70};
    _txtThinking->position = {0, labelY + 90};
}

Rect TurnPanel::TurnLineRect(const Rect& header) {
    return {header.x, header.y + kLineY - kLineHeight / 2, header.w, kLineHeight};
}

void TurnPanel::Refresh(const GameController& controller, const std::string& result) {
    const bool vsComputer = controller.typePlay() == PlayType::AI;
    _chipOne->SetTexts(vsComputer ? "You" : "Player 1", "Ring pieces");
    _chipTwo->SetTexts(
        vsComputer ? "Computer" : "Player 2",
        vsComputer ? std::string("Diamond pieces, ") + DifficultyName(static_cast<int>(controller.aiType()))
                   : std::string("Diamond pieces"));

    const bool running = !controller.isLoading() && !controller.gameOver();
    if (running) {
        _chipOne->SetToMove(controller.isPlayersTurn());
        _chipTwo->SetToMove(!controller.isPlayersTurn());
    } else {
        const Piece winner = controller.gameOver() ? Winner(controller) : Piece::Empty;
        _chipOne->SetToMove(winner == Piece::Blue);
        _chipTwo->SetToMove(winner == Piece::Red);
    }

    _txtThinking->SetActive(running && controller.thinking());
    _txtResult->SetText(result);
    _txtResult->SetActive(!result.empty());
}

}  // namespace qb::connect_four
