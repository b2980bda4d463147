#pragma once
// One block-fit level: a board of cells and the shapes that cover its playable cells in the solution.
// The level text is one comma-separated line (timestamp, type, hexagon orientation, rows, columns, then
// one value per cell, row by row); it is parsed the first time anything of the level is read.
#include <optional>
#include <string>
#include <vector>

namespace qb::block_fit {

enum class LevelType { Square = 0, Triangle = 1, Hexagon = 2 };
enum class HexagonOrientation { Vertical = 0, Horizontal = 1 };
enum class CellType { Blank = 0, Block = 1, Normal = 2 };

struct CellPos {
    int x = 0, y = 0;
    constexpr bool operator==(const CellPos&) const = default;
    std::string ToString() const { return std::to_string(x) + "," + std::to_string(y); }
};

struct IntRect {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const IntRect&) const = default;
};

struct Shape {
    int index = 0;
    int id = 0;  // the value marking its cells in the level text
    IntRect bounds;
    std::vector<CellPos> cellPositions;  // solution cells, in reading order; the first is the anchor

    CellPos Anchor() const { return cellPositions.empty() ? CellPos{} : cellPositions.front(); }
    // On triangle boards a cell with odd x + y points the other way.
    bool IsAnchorFlipped() const { return ((Anchor().x + Anchor().y) & 1) != 0; }
};

class LevelData {
  public:
    static constexpr int kMaxCells = 24;  // per side; larger boards are refused

    LevelData() = default;
    // `source` names where the text came from ("block_fit/square_1.txt:3") for warnings.
    LevelData(std::string packId, int levelIndex, std::string text, std::string source = {});

    const std::string& Id() const { return _id; }
    const std::string& PackId() const { return _packId; }
    int LevelIndex() const { return _levelIndex; }
    const std::string& Text() const { return _text; }
    const std::string& Source() const { return _source; }

    // False (with Error() saying why) when the text is not a usable level.
    bool ParseLevelFile();
    bool IsValid() const;
    const std::string& Error() const;

    const std::string& timestamp() const;
    LevelType levelType() const;
    HexagonOrientation hexagonOrientation() const;
    int yCells() const;
    int xCells() const;
    const std::vector<std::vector<CellType>>& gridCellTypes() const;
    const std::vector<Shape>& shapes() const;

    CellType CellAt(CellPos p) const;
    bool InBounds(CellPos p) const;
    int NormalCellCount() const;

  private:
    struct Parsed {
        bool valid = false;
        std::string error;
        std::string timestamp;
        LevelType levelType = LevelType::Square;
        HexagonOrientation orientation = HexagonOrientation::Vertical;
        int yCells = 0, xCells = 0;
        std::vector<std::vector<CellType>> cells;
        std::vector<Shape> shapes;
    };
    const Parsed& Get() const;
    static Parsed Parse(const std::string& text);

    std::string _id, _packId, _text, _source;
    int _levelIndex = 0;
    mutable std::optional<Parsed> _parsed;
};

}  // namespace qb::block_fit
