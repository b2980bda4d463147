#include "games/line_clear/Snapshot.h"

#include <charconv>

namespace qb::line_clear {
namespace {

std::vector<std::string_view> Split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(sep, start);
        parts.push_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    if (text.empty() || text.size() > 10) return std::nullopt;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

std::optional<SnapshotData> Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return std::nullopt;
}

}  // namespace

std::string EncodeSnapshot(const SnapshotData& data) {
    std::string text;
    text.reserve(data.cells.size() * 2 + 32);
    for (bool full : data.cells) text += full ? "1-" : "0-";
    text += "+" + std::to_string(data.score);
    for (const SnapshotSlot& slot : data.slots) {
        text += "+";
        if (slot.type) text += std::string(TypeName(*slot.type)) + "-" + std::to_string(slot.turns);
    }
    return text;
}

std::optional<SnapshotData> DecodeSnapshot(std::string_view text, int rows, int cols, std::string* error) {
    const auto fields = Split(text, '+');
    if (fields.size() != 5)
        return Fail(error, "needs a board, a score and three slots, found " + std::to_string(fields.size()) +
                               " fields");
    SnapshotData data;
    auto cells = Split(fields[0], '-');
    // Every cell is followed by "-", so the board field ends with an empty part.
    if (cells.empty() || !cells.back().empty()) return Fail(error, "the board does not end with \"-\"");
    cells.pop_back();
    if (static_cast<int>(cells.size()) != rows * cols)
        return Fail(error, "the board has " + std::to_string(cells.size()) + " cells, not " +
                               std::to_string(rows * cols));
    for (std::string_view cell : cells) {
        if (cell != "0" && cell != "1")
            return Fail(error, "a cell is \"" + std::string(cell) + "\", not 0 or 1");
        data.cells.push_back(cell == "1");
    }
    const auto score = WholeNumber(fields[1]);
    if (!score) return Fail(error, "the score \"" + std::string(fields[1]) + "\" is not a whole number");
    data.score = *score;
    bool anyPiece = false;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string_view field = fields[2 + i];
        if (field.empty()) continue;
        const auto parts = Split(field, '-');
        const auto type = parts.size() == 2 ? TypeFromName(parts[0]) : std::nullopt;
        const auto turns = parts.size() == 2 ? WholeNumber(parts[1]) : std::nullopt;
        if (!type || !turns || *turns > 3)
            return Fail(error, "slot " + std::to_string(i + 1) + " \"" + std::string(field) +
                                   "\" is not a piece type and 0 to 3 turns");
        data.slots[i] = {*type, *turns};
        anyPiece = true;
    }
    if (!anyPiece) return Fail(error, "every slot is empty");
    return data;
}

}  // namespace qb::line_clear
