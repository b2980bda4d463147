#pragma once
// Draws one picture offscreen with the renderer and writes it as a PNG with a transparent background, for
// tools that make files (the application icon) and have no window; and reads one back, for checks.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qb {

class Renderer;

// `draw` works in units of size / scale pixels. False with `error` set when the surface cannot be made or
// the file cannot be written.
bool DrawPng(int size, float scale, const std::function<void(Renderer&)>& draw, const std::string& path,
             std::string& error);

// A PNG's pixels as RGBA bytes, row after row; false when the file cannot be read.
bool ReadPng(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgba);

}  // namespace qb
