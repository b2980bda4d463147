#pragma once
// Where the board sits on screen. The cell [c, r] is drawn at (c, -r) in board units (one unit per cell,
// y up); the orthographic camera shows numRows + 2 units above and below its centre, which is the middle of
// the grid. The held piece hovers one unit above row 0.

namespace qb::connect_four {

struct BoardPoint {
    float x = 0;
    float y = 0;
    friend bool operator==(const BoardPoint&, const BoardPoint&) = default;
};

class BoardCamera {
  public:
    static constexpr float kHeldPieceY = 1.0f;

    BoardCamera(int numColumns, int numRows);

    float halfHeight() const { return _halfHeight; }
    BoardPoint centre() const { return _centre; }

    // Screen points are in pixels of a viewport of the given size, y growing downwards.
    BoardPoint ScreenToBoard(float screenX, float screenY, float viewportWidth, float viewportHeight) const;
    BoardPoint BoardToScreen(BoardPoint point, float viewportWidth, float viewportHeight) const;
    float PixelsPerUnit(float viewportHeight) const;

    // The held piece follows the pointer along the top, clamped to the columns.
    static float HeldPieceX(float boardX, int numColumns);
    // The column a piece at this x drops into: clamped, rounded to the nearest column, halves to even.
    static int ColumnForBoardX(float boardX, int numColumns);
    static float RoundHalfToEven(float value);

  private:
    float _halfHeight;
    BoardPoint _centre;
};

}  // namespace qb::connect_four
