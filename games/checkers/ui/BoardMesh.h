#pragma once
// One frame of the three-dimensional board as coloured triangles on the canvas: the frame, the lit squares,
// shadows, target dots and the selection ring, then the pieces from the farthest to the nearest (shaded
// discs with a rim, a crown on kings) and the promotion sparkles on top. Painter's order replaces a depth
// buffer: everything but the pieces lies on or below the board plane.
#include <optional>
#include <vector>

#include "games/checkers/BoardPosition.h"
#include "games/checkers/PawnColor.h"
#include "games/checkers/TileIndex.h"
#include "platform/core/Math3D.h"
#include "platform/render/Renderer.h"

namespace qb::checkers {

struct PieceLook {
    int id = -1;
    TileIndex tile;  // the square the piece belongs to (already the target while it moves)
    BoardPosition position;
    PawnColor color = PawnColor::White;
    bool king = false;
    bool selected = false;
    float scale = 1;  // a captured piece shrinks away
    float alpha = 1;
};

struct SparkleLook {
    BoardPosition centre;
    float age = 0;  // seconds since the promotion
};

struct BoardLook {
    int boardSize = 8;
    std::vector<PieceLook> pieces;
    std::vector<TileIndex> targets;  // where the selected piece may go
    std::vector<SparkleLook> sparkles;
};

class BoardMesh {
  public:
    static constexpr float kPieceRadius = 0.38f;
    static constexpr float kPieceHeight = 0.2f;
    static constexpr float kFrameHeight = 0.08f;
    static constexpr float kSparkleLifetime = 1.6f;

    // `eye` and `pivot` are the camera's, in world space; the matrix takes world space to the viewport.
    void Build(const BoardLook& look, const Mat4& viewProjection, Vec3 eye, Vec3 pivot, const Rect& viewport);
    // The board itself (frame and squares), which changes only with the camera or the view's size, and
    // what lies on it, drawn after it.
    const std::vector<Vertex>& BoardVertices() const { return _board; }
    const std::vector<Vertex>& Vertices() const { return _vertices; }

  private:
    struct Corner {
        Vec3 point;
        Color color;
    };
    Color Shade(Color base, Vec3 normal, Vec3 point, float shininess = 0) const;
    std::optional<Vertex> ToVertex(const Corner& corner) const;
    void Triangle(const Corner& a, const Corner& b, const Corner& c);
    void Quad(const Corner& a, const Corner& b, const Corner& c, const Corner& d);
    void FlatDisc(Vec3 centre, float innerRadius, float outerRadius, Color color, int segments);
    void AddFrame(int boardSize, bool sides);
    void AddTiles(int boardSize);
    void AddPiece(const PieceLook& piece);
    void AddCrown(Vec3 centre, float radius, float alpha);
    void AddSparkle(const SparkleLook& sparkle);

    std::vector<Vertex> _board;
    std::vector<Vertex> _vertices;
    Mat4 _viewProjection;
    Rect _viewport;
    Vec3 _eye;
    Vec3 _light;
    Vec3 _screenUp;     // on the board plane, away from the viewer
    Vec3 _screenRight;  // on the board plane
};

}  // namespace qb::checkers
