#pragma once
// Untextured triangle lists drawn on ARGB8888 pixels exactly as SDL's software renderer draws them with a
// plain white texture: the same pairing of triangles into rectangles, the same covered pixels (edge functions
// at pixel centres, top-left rule), the same colour interpolation and blending. Spans are blended a row at a
// time instead of a pixel at a time.
#include <span>

struct SDL_Rect;
struct SDL_Surface;
struct SDL_Vertex;

namespace qb::pixels {

// Whether the list can be drawn here: every texture coordinate the same and inside the texture (SDL refuses
// a list with one outside), whole triangles.
bool WhiteTrianglesDrawable(std::span<const SDL_Vertex> vertices);
// Draws it on an ARGB8888 surface within `clip` (already inside the surface).
void DrawWhiteTriangles(SDL_Surface& target, const SDL_Rect& clip, std::span<const SDL_Vertex> vertices);

}  // namespace qb::pixels
