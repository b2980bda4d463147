#include "games/sudoku/ui/SudokuScenes.h"

#include <memory>

#include "games/sudoku/ui/SudokuColors.h"
#include "games/sudoku/ui/SudokuScene.h"
#include "platform/render/Renderer.h"
#include "shell/boot/GameCatalog.h"

namespace qb::sudoku {

namespace {
constexpr Color kHubColor = Color::Hex(0x3B5BDB);
}  // namespace

void DrawHubIcon(Renderer& r, float extent) {
    const Rect board{-extent, -extent, 2 * extent, 2 * extent};
    r.FillRoundedRect(board, extent * 0.16f, colors::kLight.board);
    const float cell = 2 * extent / 3;
    // One box of a board: a few givens, one placed number, a note.
    const char* digits[] = {"5", "", "3", "", "7", "", "1", "", "9"};
    TextStyle text;
    text.size = cell * 0.72f;
    text.bold = true;
    for (int i = 0; i < 9; ++i) {
        const Rect box{-extent + (i % 3) * cell, -extent + (i / 3) * cell, cell, cell};
        if (i == 4) r.FillRect(box, colors::kLight.selected);
        if (*digits[i])
            r.DrawText(digits[i], text, box, i == 4 ? colors::kLight.placedText : colors::kLight.givenText);
    }
    for (int i = 1; i < 3; ++i) {
        r.FillRect({-extent, -extent + i * cell - 2, 2 * extent, 4}, colors::kLight.thinLine);
        r.FillRect({-extent + i * cell - 2, -extent, 4, 2 * extent}, colors::kLight.thinLine);
    }
    r.StrokeRoundedRect(board, extent * 0.16f, extent * 0.06f, colors::kLight.boxLine);
}

void RegisterSudokuScenes(Application& app) {
    app.sceneRegistry().Register(SudokuScene::kSceneName, [] { return std::make_unique<SudokuScene>(); });
    GameCatalog::Register({SudokuScene::kHubTitle, SudokuScene::kSceneName, kHubColor, DrawHubIcon});
}

}  // namespace qb::sudoku
