#include "games/ludo/BoardLayout.h"

#include <algorithm>

namespace qb::ludo {

std::vector<int> BoardLayout::BuildPath(TokenType type) const {
    const ColourDef& colour = Colour(type);
    const auto valid = [this](int id) { return id >= 0 && id < static_cast<int>(squares.size()); };
    const auto start = std::find(publicWaypoints.begin(), publicWaypoints.end(), colour.startingPoint);
    if (start == publicWaypoints.end() || !valid(colour.gateway)) return {};
    std::vector<int> path;
    const std::size_t count = publicWaypoints.size();
    std::size_t at = static_cast<std::size_t>(start - publicWaypoints.begin());
    bool reached = false;
    for (std::size_t step = 0; step < 2 * count && !reached; ++step) {
        const int id = publicWaypoints[(at + step) % count];
        if (!valid(id)) return {};
        path.push_back(id);
        reached = id == colour.gateway;
    }
    if (!reached) return {};
    for (int id : colour.privateWaypoints) {
        if (!valid(id)) return {};
        path.push_back(id);
    }
    return path;
}

namespace {

// The classic cross: arms three cells wide and six long around a 3 x 3 centre; Blue's yard bottom left,
// then clockwise Red, Green, Yellow, so play goes round the board clockwise.
BoardLayout MakeClassic() {
    BoardLayout layout;
    auto add = [&layout](float col, float row) {
        layout.squares.push_back({{col + 0.5f, row + 0.5f}, false});
        return static_cast<int>(layout.squares.size()) - 1;
    };
    auto run = [&](int col, int row, int dc, int dr, int n) {
        for (int i = 0; i < n; ++i)
            layout.publicWaypoints.push_back(add(float(col + dc * i), float(row + dr * i)));
    };
    run(0, 6, 1, 0, 6);   // left arm, upper row, towards the centre
    run(6, 5, 0, -1, 6);  // top arm, left column, upwards
    run(7, 0, 0, 0, 1);
    run(8, 0, 0, 1, 6);  // top arm, right column, downwards
    run(9, 6, 1, 0, 6);  // right arm, upper row, outwards
    run(14, 7, 0, 0, 1);
    run(14, 8, -1, 0, 6);  // right arm, lower row, inwards
    run(8, 9, 0, 1, 6);    // bottom arm, right column, downwards
    run(7, 14, 0, 0, 1);
    run(6, 14, 0, -1, 6);  // bottom arm, left column, upwards
    run(5, 8, -1, 0, 6);   // left arm, lower row, outwards
    run(0, 7, 0, 0, 1);

    struct Corner {
        TokenType type;
        int start, gateway;
        int col, row, dc, dr;  // first private square and the step towards the centre
        Vec2 finish;           // the colour's triangle in the centre
        Rect yard;
    };
    const Corner corners[] = {
        {TokenType::Blue, 40, 38, 7, 13, 0, -1, {7.5f, 8.45f}, {0, 9, 6, 6}},
        {TokenType::Red, 1, 51, 1, 7, 1, 0, {6.55f, 7.5f}, {0, 0, 6, 6}},
        {TokenType::Green, 14, 12, 7, 1, 0, 1, {7.5f, 6.55f}, {9, 0, 6, 6}},
        {TokenType::Yellow, 27, 25, 13, 7, -1, 0, {8.45f, 7.5f}, {9, 9, 6, 6}},
    };
    for (const Corner& c : corners) {
        ColourDef& def = layout.colours[Index(c.type)];
        def.startingPoint = layout.publicWaypoints[c.start];
        def.gateway = layout.publicWaypoints[c.gateway];
        for (int i = 0; i < 5; ++i)
            def.privateWaypoints.push_back(add(float(c.col + c.dc * i), float(c.row + c.dr * i)));
        layout.squares.push_back({c.finish, false});
        def.privateWaypoints.push_back(static_cast<int>(layout.squares.size()) - 1);
        def.yard = c.yard;
        const Vec2 mid = c.yard.Center();
        for (Vec2 d : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}})
            def.homeBasePoints.push_back(mid + d);
        // The start and the star eight squares on are safe.
        layout.squares[layout.publicWaypoints[c.start]].safe = true;
        layout.squares[layout.publicWaypoints[(c.start + 8) % 52]].safe = true;
    }
    return layout;
}

}  // namespace

const BoardLayout& BoardLayout::Classic() {
    static const BoardLayout layout = MakeClassic();
    return layout;
}

}  // namespace qb::ludo
