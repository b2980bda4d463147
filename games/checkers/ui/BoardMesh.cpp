/*
 * Turns the look of a checkers board into coloured triangles that are already projected onto the
 * canvas. A vertex keeps no depth, so whatever is added later covers what came before, and much of
 * the code is about that order. Build first stores the camera, the light and the screen
 * directions, because the shading, projection and crown code read them from the members. The Add
 * methods then compute corners in the world and pass them through ToVertex, mostly by way of
 * Triangle, Quad and FlatDisc. The board itself ends up in _board, the pieces and their effects in
 * _vertices.
 */
#include "games/checkers/ui/BoardMesh.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "games/checkers/BorderGenerator.h"
#include "games/checkers/TilesGenerator.h"
#include "games/checkers/ui/BoardSpace.h"
#include "games/checkers/ui/CheckersPalette.h"

namespace qb::checkers {

namespace {
using namespace palette;
constexpr float kPi = 3.14159265358979f;
// Arrays of ring points hold one more than this: the last point repeats the first, so a loop can
// use i + 1 without wrapping.
constexpr int kPieceSegments = 20;

constexpr Color kFrameWood = Color::Hex(0x7A4A2A);
constexpr Color kFrameCorner = Color::Hex(0x5E3820);
constexpr Color kWhiteRim = Color::Hex(0xD9CDB8);
constexpr Color kBlackRim = Color::Hex(0x4A5059);
constexpr Color kSelection = Color::Hex(0xFACC15);
constexpr Color kTarget = Color::Hex(0xFACC15, 0.85f);
constexpr Color kShadow = Color(0.05f, 0.08f, 0.05f, 0.28f);

// Ambient and full diffuse light add up to 1.05, so a surface turned straight at the lamp comes
// out slightly brighter than its base colour.
constexpr float kAmbient = 0.5f;
constexpr float kDiffuse = 0.55f;

// Leaves alpha as it is, so darkening a fading piece does not change how transparent it is. The
// channels are not limited to 1.
Color Scaled(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}
}  // namespace

// Rebuilds both lists from nothing, so it can be called for each new look or camera. Stages are
// added from the bottom up: board, shadows, targets, selection rings, pieces, sparkles.
void BoardMesh::Build(const BoardLook& look, const Mat4& viewProjection, Vec3 eye, Vec3 pivot,
                      const Rect& viewport) {
    _board.clear();
    _vertices.clear();
    _viewport = viewport;
    _viewProjection = viewProjection;
    _eye = eye;
    const float n = static_cast<float>(look.boardSize);
    // A lamp above the near-left corner, so squares and pieces fall off gently across the board.
    _light = pivot + ToWorld({-0.35f * n, 1.1f * n, -0.25f * n});
    const Vec3 toPivot = pivot - _eye;
    // The direction of view laid flat on the ground, which is what points up the screen for things
    // lying on the board.
    _screenUp = Vec3(toPivot.x, 0, toPivot.z).Normalized();
    // Looking straight down leaves no horizontal direction, so -z is taken as up. The cross
    // product below then gives (1, 0, 0) as right.
    if (_screenUp == Vec3()) _screenUp = {0, 0, -1};
    _screenRight = Vec3::Cross(_screenUp, {0, 1, 0});

    // The sides go under the tiles and the frame tops over them, hence two passes over the same
    // border pieces.
    AddFrame(look.boardSize, true);
    AddTiles(look.boardSize);
    AddFrame(look.boardSize, false);
    // Hands the finished board over and takes back the list cleared at the start, so the pieces
    // begin with an empty _vertices.
    _board.swap(_vertices);

    // All shadows come before any piece, or the shadow of one could fall over its neighbour. The
    // height of the piece is ignored, so a jumping piece leaves its shadow on the board, and the
    // shadow fades along with it.
    for (const PieceLook& piece : look.pieces) {
        const BoardPosition p = piece.position;
        const Vec3 ground = ToWorld({p.x + 0.06f, 0.002f, p.z - 0.05f});
        FlatDisc(ground, 0, kPieceRadius * 1.08f * piece.scale, kShadow.WithAlpha(kShadow.a * piece.alpha),
                 20);
    }
    for (TileIndex target : look.targets)
        FlatDisc(ToWorld({static_cast<float>(target.Column), 0.004f, static_cast<float>(target.Row)}), 0,
                 0.14f, kTarget, 16);
    // The ring starts at 1.12 times the piece radius, outside the piece, so the body drawn later
    // does not hide it.
    for (const PieceLook& piece : look.pieces)
        if (piece.selected)
            FlatDisc(ToWorld({piece.position.x, 0.006f, piece.position.z}), kPieceRadius * 1.12f,
                     kPieceRadius * 1.32f, kSelection, 32);

    // Pointers are sorted instead of the pieces, which leaves the caller's look untouched.
    std::vector<const PieceLook*> order;
    for (const PieceLook& piece : look.pieces) order.push_back(&piece);
    auto distance = [&](const PieceLook* piece) { return (ToWorld(piece->position) - _eye).Length(); };
    // A piece in the air (hopping over a capture) is above all the others; the rest far to near.
    auto airborne = [](const PieceLook* piece) { return piece->position.y > 0.05f; };
    // If just one of the two is in the air, the one on the ground goes first. Otherwise the
    // farther one does, so that nearer pieces cover it. Being stable, the sort keeps pieces at
    // equal distance in the same order from frame to frame.
    std::stable_sort(order.begin(), order.end(), [&](const PieceLook* a, const PieceLook* b) {
        if (airborne(a) != airborne(b)) return airborne(b);
        return distance(a) > distance(b);
    });
    for (const PieceLook* piece : order) AddPiece(*piece);
    for (const SparkleLook& sparkle : look.sparkles) AddSparkle(sparkle);
}

// Adds a diffuse part, which depends on the angle to the lamp, and for a positive shininess a
// highlight around the direction halfway between lamp and eye. The highlight adds the same amount,
// at most 0.35, to each channel, so it tends to white. Results may exceed 1.
Color BoardMesh::Shade(Color base, Vec3 normal, Vec3 point, float shininess) const {
    const Vec3 l = (_light - point).Normalized();
    const float diffuse = std::max(0.0f, Vec3::Dot(normal, l));
    Color c = Scaled(base, kAmbient + kDiffuse * diffuse);
    if (shininess > 0) {
        const Vec3 h = (l + (_eye - point).Normalized()).Normalized();
        // The dot product is kept from going negative, since that would brighten surfaces turned
        // away, or give no number at all for a fractional exponent.
        const float specular = 0.35f * std::pow(std::max(0.0f, Vec3::Dot(normal, h)), shininess);
        c = {c.r + specular, c.g + specular, c.b + specular, c.a};
    }
    return c;
}

// Gives nothing for a point that cannot be projected. The callers then leave out the whole shape,
// as nothing here clips it at the edge.
std::optional<Vertex> BoardMesh::ToVertex(const Corner& corner) const {
    const auto projected = Project(_viewProjection, corner.point, _viewport);
    if (!projected) return std::nullopt;
    return Vertex{projected->canvas, corner.color, {}};
}

void BoardMesh::Triangle(const Corner& a, const Corner& b, const Corner& c) {
    const auto va = ToVertex(a), vb = ToVertex(b), vc = ToVertex(c);
    if (!va || !vb || !vc) return;
    _vertices.insert(_vertices.end(), {*va, *vb, *vc});
}

// The corners have to go round the outline in order, because the shape is split along the line
// from a to c. Swapping two neighbours would fold it over itself.
void BoardMesh::Quad(const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
    // Each corner projected once for both triangles.
    const auto va = ToVertex(a), vb = ToVertex(b), vc = ToVertex(c), vd = ToVertex(d);
    if (!va || !vb || !vc || !vd) return;
    _vertices.insert(_vertices.end(), {*va, *vb, *vc, *va, *vc, *vd});
}

// With an inner radius of zero or less this is a fan of triangles around the centre, otherwise a
// ring of quads. The last segment ends at the full circle, where the first began.
void BoardMesh::FlatDisc(Vec3 centre, float innerRadius, float outerRadius, Color color, int segments) {
    for (int i = 0; i < segments; ++i) {
        const float a0 = 2 * kPi * i / segments, a1 = 2 * kPi * (i + 1) / segments;
        const Vec3 d0{std::cos(a0), 0, std::sin(a0)}, d1{std::cos(a1), 0, std::sin(a1)};
        if (innerRadius <= 0)
            Triangle({centre, color}, {centre + d0 * outerRadius, color}, {centre + d1 * outerRadius, color});
        else
            Quad({centre + d0 * innerRadius, color}, {centre + d0 * outerRadius, color},
                 {centre + d1 * outerRadius, color}, {centre + d1 * innerRadius, color});
    }
}

// Adds either the outer faces of the border blocks or only their tops, depending on sides, so
// Build can put the tiles in between.
void BoardMesh::AddFrame(int boardSize, bool sides) {
    constexpr float kBottom = -0.45f;
    for (const BorderPiece& piece : BorderGenerator::Pieces(boardSize)) {
        const Color wood = piece.isCorner ? kFrameCorner : kFrameWood;
        // A block reaches half a unit around its centre. The one at x = -1 covers -1.5 to -0.5,
        // which is just where the first tile begins.
        const float x0 = piece.x - 0.5f, x1 = piece.x + 0.5f, z0 = piece.z - 0.5f, z1 = piece.z + 0.5f;
        auto at = [](float x, float y, float z) { return ToWorld({x, y, z}); };
        if (!sides) {
            const Vec3 up{0, 1, 0};
            const Vec3 c[4] = {at(x0, kFrameHeight, z0), at(x1, kFrameHeight, z0), at(x1, kFrameHeight, z1),
                               at(x0, kFrameHeight, z1)};
            Quad({c[0], Shade(wood, up, c[0], 8)}, {c[1], Shade(wood, up, c[1], 8)},
                 {c[2], Shade(wood, up, c[2], 8)}, {c[3], Shade(wood, up, c[3], 8)});
            continue;
        }
        // The four sides of the block, each only when it faces the eye.
        struct Side {
            BoardPosition a, b, normal;
        };
        const Side faces[4] = {{{x0, 0, z0}, {x1, 0, z0}, {0, 0, -1}},
                               {{x1, 0, z0}, {x1, 0, z1}, {1, 0, 0}},
                               {{x1, 0, z1}, {x0, 0, z1}, {0, 0, 1}},
                               {{x0, 0, z1}, {x0, 0, z0}, {-1, 0, 0}}};
        for (const Side& side : faces) {
            const Vec3 normal = ToWorld(side.normal);
            const Vec3 mid = ToWorld((side.a + side.b) * 0.5f);
            // Faces turned away or seen edge-on are skipped; without depth they would be painted
            // over the faces in front.
            if (Vec3::Dot(normal, _eye - mid) <= 0) continue;
            const Vec3 a0 = at(side.a.x, kBottom, side.a.z), a1 = at(side.a.x, kFrameHeight, side.a.z);
            const Vec3 b0 = at(side.b.x, kBottom, side.b.z), b1 = at(side.b.x, kFrameHeight, side.b.z);
            // One shade, taken at the middle, serves the whole face, and 0.85 sets the sides off
            // from the tops.
            const Color shade = Scaled(Shade(wood, normal, mid), 0.85f);
            Quad({a0, shade}, {a1, shade}, {b1, shade}, {b0, shade});
        }
    }
}

void BoardMesh::AddTiles(int boardSize) {
    const Vec3 up{0, 1, 0};
    for (int column = 0; column < boardSize; ++column)
        for (int row = 0; row < boardSize; ++row) {
            const Color base = TilesGenerator::IsDarkSquare({column, row}) ? kDarkSquare : kLightSquare;
            const float x = static_cast<float>(column), z = static_cast<float>(row);
            // Tiles are centred on whole coordinates. Each corner is shaded at its own point, so
            // the light changes gradually within a square and from one square to the next.
            const Vec3 c[4] = {ToWorld({x - 0.5f, 0, z - 0.5f}), ToWorld({x + 0.5f, 0, z - 0.5f}),
                               ToWorld({x + 0.5f, 0, z + 0.5f}), ToWorld({x - 0.5f, 0, z + 0.5f})};
            Quad({c[0], Shade(base, up, c[0], 30)}, {c[1], Shade(base, up, c[1], 30)},
                 {c[2], Shade(base, up, c[2], 30)}, {c[3], Shade(base, up, c[3], 30)});
        }
}

// Adds the side band first, then the top over it, then the crown, since each covers part of the
// one before. Scale and alpha apply to all of them, so a piece can shrink or fade as a whole.
void BoardMesh::AddPiece(const PieceLook& piece) {
    const float radius = kPieceRadius * piece.scale;
    const float height = kPieceHeight * piece.scale;
    const bool white = piece.color == PawnColor::White;
    const Color body = (white ? kWhitePiece : kBlackPiece).WithAlpha(piece.alpha);
    const Color rim = (white ? kWhiteRim : kBlackRim).WithAlpha(piece.alpha);
    const Vec3 base = ToWorld(piece.position);
    const Vec3 top = base + Vec3{0, height, 0};

    std::array<Vec3, kPieceSegments + 1> dirs;
    for (int i = 0; i <= kPieceSegments; ++i) {
        const float a = 2 * kPi * i / kPieceSegments;
        dirs[i] = {std::cos(a), 0, std::sin(a)};
    }
    // The side band, with a darker lower half so the disc reads as having a thickness.
    for (int i = 0; i < kPieceSegments; ++i) {
        // The mean of the two edge directions points out of the middle of the segment, and the
        // facing test uses it. The colours below use the edge directions themselves, so
        // neighbouring segments meet in the same shade.
        const Vec3 normal = (dirs[i] + dirs[i + 1]).Normalized();
        const Vec3 mid = base + normal * radius + Vec3{0, height / 2, 0};
        if (Vec3::Dot(normal, _eye - mid) <= 0) continue;
        const Vec3 b0 = base + dirs[i] * radius, b1 = base + dirs[i + 1] * radius;
        const Vec3 t0 = top + dirs[i] * radius, t1 = top + dirs[i + 1] * radius;
        const Color c0 = Shade(rim, dirs[i], b0, 12), c1 = Shade(rim, dirs[i + 1], b1, 12);
        Quad({b0, Scaled(c0, 0.8f)}, {t0, c0}, {t1, c1}, {b1, Scaled(c1, 0.8f)});
    }
    // The top: a raised rim ring, a groove, and the face inside it. Every ring point is shaded and
    // projected once; the segments share them.
    const Vec3 up{0, 1, 0};
    // As parts of the radius, the rim runs from 1 to 0.78, the groove from 0.78 to 0.7, and the
    // face fills the rest.
    const float rimInner = radius * 0.78f, grooveInner = radius * 0.7f;
    // Five rings for three sets of positions: rimBody and rimGroove share points but not colours,
    // as do grooveEdge and face. This gives the groove sharp edges where a shared vertex would
    // blend.
    std::array<Vertex, kPieceSegments + 1> outer, rimBody, rimGroove, grooveEdge, face;
    for (int i = 0; i <= kPieceSegments; ++i) {
        const Vec3 o = top + dirs[i] * radius, r = top + dirs[i] * rimInner, g = top + dirs[i] * grooveInner;
        // The rim slopes outwards a little: its normal leans to the edge.
        const auto vo = ToVertex({o, Shade(body, (up + dirs[i] * 0.5f).Normalized(), o, 20)});
        const auto vr = ToVertex({r, Shade(body, up, r, 20)});
        const auto vg = ToVertex({g, Shade(body, up, g, 20)});
        // One point that cannot be projected ends the piece here, without top or crown; the side
        // band added above stays in the list.
        if (!vo || !vr || !vg) return;
        outer[i] = *vo;
        rimBody[i] = *vr;
        face[i] = *vg;
        rimGroove[i] = {vr->position, Scaled(Shade(rim, up, r), 0.82f), {}};
        grooveEdge[i] = {vg->position, Scaled(Shade(rim, up, g), 0.82f), {}};
    }
    const auto centre = ToVertex({top, Shade(body, up, top, 20)});
    if (!centre) return;
    for (int i = 0; i < kPieceSegments; ++i) {
        // Fifteen vertices for each segment: two triangles for the rim, two for the groove and one
        // for the face.
        _vertices.insert(_vertices.end(),
                         {outer[i], rimBody[i], rimBody[i + 1], outer[i], rimBody[i + 1], outer[i + 1],
                          rimGroove[i], grooveEdge[i], grooveEdge[i + 1], rimGroove[i], grooveEdge[i + 1],
                          rimGroove[i + 1], *centre, face[i], face[i + 1]});
    }
    // At 0.62 of the radius even the outlined crown reaches only about 0.57 from the centre, so it
    // stays inside the face, which ends at 0.7.
    if (piece.king) AddCrown(top + Vec3{0, 0.002f, 0}, radius * 0.62f, piece.alpha);
}

void BoardMesh::AddCrown(Vec3 centre, float radius, float alpha) {
    // A flat crown facing the viewer: three points over a band, outlined so it reads on both colours.
    static constexpr Vec2 kOutline[] = {{0.55f, -0.42f}, {0.66f, 0.42f},  {0.3f, 0.08f},   {0.0f, 0.55f},
                                        {-0.3f, 0.08f},  {-0.66f, 0.42f}, {-0.55f, -0.42f}};
    // Both directions are horizontal, so the crown lies flat on the piece yet stands upright for
    // the viewer. The small shift of 0.05 evens out its height around the centre.
    auto at = [&](Vec2 p, float grow) {
        return centre + _screenRight * (p.x * radius * grow) + _screenUp * ((p.y - 0.05f) * radius * grow);
    };
    // The middle of the bottom edge sees all the points of the outline, so a fan from here fills
    // the shape despite its notches. The bottom edge runs through it, so no closing triangle is
    // needed.
    const Vec2 hub{0, -0.42f};
    // The larger shape in the edge colour goes first; the crown at its true size then covers all
    // but a thin border of it.
    for (auto [grow, color] : {std::pair{1.22f, kCrownEdge}, std::pair{1.0f, kCrown}}) {
        const Color c = color.WithAlpha(alpha);
        for (std::size_t i = 0; i + 1 < std::size(kOutline); ++i)
            Triangle({at(hub, grow), c}, {at(kOutline[i], grow), c}, {at(kOutline[i + 1], grow), c});
    }
    // The band under the points, a shade darker.
    const Color band = Scaled(kCrown, 0.8f).WithAlpha(alpha);
    Quad({at({-0.55f, -0.42f}, 1), band}, {at({0.55f, -0.42f}, 1), band}, {at({0.57f, -0.22f}, 1), band},
         {at({-0.57f, -0.22f}, 1), band});
}

// Everything is worked out from the age alone, with nothing kept between frames, so the same age
// gives the same picture.
void BoardMesh::AddSparkle(const SparkleLook& sparkle) {
    constexpr int kParticles = 18;
    const Vec3 centre = ToWorld(sparkle.centre) + Vec3{0, kPieceHeight, 0};
    // A golden ring that opens out from the piece over the first third.
    const float ringT = sparkle.age / (kSparkleLifetime / 3);
    if (ringT < 1) {
        // The ring widens from 1.1 to 2.5 piece radii while its alpha falls from 1 to 0.
        const float r = kPieceRadius * (1.1f + 1.4f * ringT);
        FlatDisc(ToWorld({sparkle.centre.x, 0.008f, sparkle.centre.z}), r, r + 0.07f,
                 kCrown.WithAlpha(1 - ringT), 32);
    }
    for (int i = 0; i < kParticles; ++i) {
        // Particles leave in turns over the first half of the effect, each living half of it.
        const float birth = kSparkleLifetime * 0.5f * i / kParticles;
        // Runs from 0 to 1 over the life of one particle. Number 9 of 18 starts at a quarter of
        // the effect and ends at three quarters; the last ends just before the whole effect does.
        const float t = (sparkle.age - birth) / (kSparkleLifetime * 0.5f);
        if (t < 0 || t > 1) continue;
        const float angle = i * 2.39996f;  // golden angle: an even spread without a pattern
        const Vec3 out{std::cos(angle), 0, std::sin(angle)};
        // Climbs quickly and then slows: about 0.72 at half the particle's life and 1.1 at its
        // end.
        const float rise = 1.1f * t * (1.6f - 0.6f * t);
        const Vec3 p = centre + out * (kPieceRadius * (0.5f + 1.1f * t)) + Vec3{0, rise, 0};
        const float size = 0.22f * (1 - t * 0.5f);
        // Every third particle is white. With 1 - t * t the alpha holds at first and drops towards
        // the end, still 0.75 at half time.
        const Color c = (i % 3 == 0 ? Color::White() : kCrown).WithAlpha(1 - t * t);
        // The upright arm follows the world's vertical, not _screenUp, which lies flat on the
        // board, so the stars stand up from it.
        const Vec3 r = _screenRight * size, u = Vec3{0, 1, 0} * size;
        // A four-pointed star: two thin diamonds.
        Quad({p - r, c}, {p - u * 0.22f, c}, {p + r, c}, {p + u * 0.22f, c});
        Quad({p - u, c}, {p + r * 0.22f, c}, {p + u, c}, {p - r * 0.22f, c});
    }
}

}  // namespace qb::checkers
