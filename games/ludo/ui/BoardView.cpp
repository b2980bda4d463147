#include "games/ludo/ui/BoardView.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "games/ludo/ui/LudoArt.h"
#include "platform/render/Renderer.h"
#include "shell/style/Style.h"

namespace qb::ludo {

namespace {
constexpr float kMarkSeconds = 0.45f;
constexpr float kCaptureSeconds = 0.7f;
constexpr Color kBoardLine = Color::Hex(0xC9D2DF);
constexpr Color kSquare = Color::Hex(0xFFFFFF);
// The dark theme dims the board's white (squares, yards, middle) so it does not glare in a dark room;
// the tokens' white faces still stand off it.
constexpr Color kSquareDark = Color::Hex(0xD9DEE6);
// A die place whose seat is not playing: a faint light plate, in the dark theme a dark one (read each
// frame, so no themed pair that a switch would apply to other white veils).
constexpr Color kIdlePlace = Color(1, 1, 1, 0.7f);
constexpr Color kIdlePlaceDark = Color::Hex(0x2B3544);
Color BoardWhite() {
    return style::Themed(kSquare, kSquareDark);
}

// Where the n-th of several tokens on one square stands, in cells from its centre.
Vec2 FanOffset(int slot, int count) {
    if (count <= 1) return {};
    if (count == 2) return {slot == 0 ? -0.2f : 0.2f, 0};
    static const std::array<Vec2, 4> grid{Vec2{-0.2f, -0.2f}, Vec2{0.2f, -0.2f}, Vec2{-0.2f, 0.2f},
                                          Vec2{0.2f, 0.2f}};
    return grid[static_cast<std::size_t>(slot % 4)];
}
}  // namespace

namespace {
std::string TokenNodeName(const BoardView& board, int generation, std::size_t index) {
    const Token* t = board.TokenOf(generation, index);
    return t ? std::string("Token") + ColourName(t->type()) + std::to_string(t->spot())
             : std::string("Token");
}
}  // namespace

TokenView::TokenView(BoardView& board, int generation, std::size_t index)
    : Node(TokenNodeName(board, generation, index)), _board(board), _generation(generation), _index(index) {
    anchor = {0, 0};
    onClick = [this](const PointerEvent&) {
        Token* t = token();
        if (t && t->selectionMode() && _board.onTokenTapped) _board.onTokenTapped(*t);
    };
}

Token* TokenView::token() const {
    return _board.TokenOf(_generation, _index);
}

void TokenView::Draw(Renderer& r) {
    const Token* t = token();
    if (!t) return;
    const float radius = size.x * 0.5f;
    if (t->selectionMode()) {
        // A pulsing ring and a little bounce say "pick me".
        const float pulse = 0.5f + 0.5f * std::sin(_board.clock() * 7);
        r.FillCircle({0, 0}, radius * (1.25f + 0.12f * pulse), Color::White().WithAlpha(0.75f));
        r.StrokeCircle({0, 0}, radius * (1.25f + 0.12f * pulse), radius * 0.12f, LudoArt::Dark(t->type()));
        LudoArt::DrawToken(r, t->type(), {0, -radius * 0.18f * pulse}, radius);
        return;
    }
    LudoArt::DrawToken(r, t->type(), {0, 0}, radius);
}

DiceView::DiceView(BoardView& board) : Node("Dice"), _board(board) {
    anchor = {0, 0};
    interactive = true;
    onClick = [this](const PointerEvent&) {
        if (_board.onDiceTapped) _board.onDiceTapped();
    };
}

std::string DiceView::Text() const {
    const Dice& dice = _board.game().dice();
    return dice.rolling() || dice.number() == 0 ? std::string() : std::to_string(dice.number());
}

void DiceView::Draw(Renderer& r) {
    const GameMaster& game = _board.game();
    const Dice& dice = game.dice();
    const TokenType colour = game.turns().current();
    float side = size.x * 0.8f;
    float degrees = 0;
    int face = dice.number() == 0 ? 6 : dice.number();
    if (dice.rolling()) {
        // Tumbling: a new face every few frames and a turn that settles as the roll ends.
        const float t = dice.rollElapsed() / Dice::kRollSeconds;
        face = 1 + static_cast<int>(dice.rollElapsed() * 23) % 6;
        degrees = (1 - t) * 540;
        side *= 1 + 0.15f * std::sin(t * 3.14159f);
    }
    if (dice.tappable()) {
        const float pulse = 0.5f + 0.5f * std::sin(_board.clock() * 6);
        r.FillRoundedRect({-size.x / 2, -size.y / 2, size.x, size.y}, size.x * 0.22f,
                          LudoArt::Paint(colour).WithAlpha(0.25f + 0.25f * pulse));
        side *= 1 + 0.05f * pulse;
    }
    LudoArt::DrawDie(r, {0, 0}, side, face, degrees, LudoArt::Paint(colour));
}

BoardView::BoardView(GameMaster& game) : Node("Board"), _game(game) {
    anchor = {0, 0};
    pivot = {0, 0};
    _dice = Add<DiceView>(*this);
    _dice->order = 10;
    _dice->SetActive(false);
}

void BoardView::SetGeometry(Rect board, bool beside) {
    _board = board;
    _beside = beside;
}

Vec2 BoardView::DiePlace(TokenType type) const {
    const Rect yard = _game.board().layout().Colour(type).yard;
    const float extent = _game.board().layout().extent;
    const Vec2 mid = yard.Center();
    // The die's box (a quarter wider than the die) stands clear of the board's frame (a quarter cell).
    const float gap = dieSide() * 1.25f * 0.5f + cell() * 0.45f;
    if (_beside) {
        const bool left = mid.x < extent / 2;
        return {left ? _board.x - gap : _board.x + _board.w + gap, CellToLocal(mid).y};
    }
    const bool top = mid.y < extent / 2;
    return {CellToLocal(mid).x, top ? _board.y - gap : _board.y + _board.h + gap};
}

Token* BoardView::TokenOf(int generation, std::size_t index) const {
    const auto& all = _game.tokens().all();
    if (generation != _game.generation() || index >= all.size()) return nullptr;
    return all[index].get();
}

Vec2 BoardView::TokenSpot(const Token& t) const {
    Vec2 at = t.position;
    const Square* square = t.CurrentSquare();
    if (square && (t.state() == TokenState::Idle || t.state() == TokenState::Finish))
        at = at + FanOffset(square->SlotOf(&t), static_cast<int>(square->Tokens.size()));
    return CellToLocal(at);
}

void BoardView::Sync(float dt) {
    _clock += dt;
    for (Mark& m : _marks) m.age += dt;
    std::erase_if(_marks, [](const Mark& m) { return m.age > (m.capture ? kCaptureSeconds : kMarkSeconds); });

    const auto& all = _game.tokens().all();
    if (_game.generation() != _generation) {
        for (TokenView* v : _tokens) v->Destroy();
        _tokens.clear();
        _generation = _game.generation();
        for (std::size_t i = 0; i < all.size(); ++i) _tokens.push_back(Add<TokenView>(*this, _generation, i));
        _marks.clear();
    }
    const float c = cell();
    for (TokenView* v : _tokens) {
        const Token& t = *v->token();
        const Square* square = t.CurrentSquare();
        const bool crowded = square && square->Tokens.size() > 1 &&
                             (t.state() == TokenState::Idle || t.state() == TokenState::Finish);
        const float d = c * (crowded ? 0.62f : 0.82f) * t.swell;
        v->size = {d, d};
        v->position = TokenSpot(t);
        v->interactive = t.selectionMode();
        // Moving tokens and the selectable ones are drawn over the others.
        v->order = IsAnimating(t.state()) ? 3 : (t.selectionMode() ? 2 : 1);
    }
    _dice->SetActive(_game.playing());
    _dice->position = DiePlace(_game.turns().current());
    _dice->size = {dieSide() * 1.25f, dieSide() * 1.25f};
}

void BoardView::OnEvent(const LudoEvent& e) {
    if (e.kind == LudoEvent::Kind::Hop && e.token) _marks.push_back({e.token->position, e.colour});
    if (e.kind == LudoEvent::Kind::Captured && e.token)
        _marks.push_back({e.token->position, e.colour, 0, true});
}

void BoardView::DrawYards(Renderer& r) const {
    const float c = cell();
    const bool lit = _game.playing() && _game.turns().highlighted();
    for (TokenType type : kAllColours) {
        const ColourDef& def = _game.board().layout().Colour(type);
        const Rect y{_board.x + def.yard.x * c, _board.y + def.yard.y * c, def.yard.w * c, def.yard.h * c};
        r.FillRect(y, LudoArt::Paint(type));
        const Rect inner{y.x + c, y.y + c, y.w - 2 * c, y.h - 2 * c};
        r.FillRoundedRect(inner, c * 0.6f, BoardWhite());
        for (Vec2 spot : def.homeBasePoints) {
            r.FillCircle(CellToLocal(spot), c * 0.55f, LudoArt::Light(type));
            r.StrokeCircle(CellToLocal(spot), c * 0.55f, c * 0.08f, LudoArt::Paint(type));
        }
        if (lit && type == _game.turns().current()) {
            const float pulse = 0.5f + 0.5f * std::sin(_clock * 5);
            r.StrokeRoundedRect({y.x + c * 0.2f, y.y + c * 0.2f, y.w - c * 0.4f, y.h - c * 0.4f}, c * 0.5f,
                                c * (0.16f + 0.1f * pulse), Color::White().WithAlpha(0.6f + 0.4f * pulse));
        }
    }
}

void BoardView::DrawTrack(Renderer& r) const {
    const float c = cell();
    const BoardLayout& layout = _game.board().layout();
    // Plain squares first, then each colour's start and column in its paint.
    const Color square = BoardWhite();
    std::vector<Color> fill(layout.squares.size(), square);
    std::vector<bool> finish(layout.squares.size(), false);
    for (TokenType type : kAllColours) {
        const ColourDef& def = layout.Colour(type);
        fill[static_cast<std::size_t>(def.startingPoint)] = LudoArt::Paint(type);
        for (int id : def.privateWaypoints) fill[static_cast<std::size_t>(id)] = LudoArt::Light(type);
        finish[static_cast<std::size_t>(def.privateWaypoints.back())] = true;
    }
    for (std::size_t i = 0; i < layout.squares.size(); ++i) {
        if (finish[i]) continue;  // the centre triangles show the finishes
        const Vec2 p = CellToLocal(layout.squares[i].position);
        const Rect sq{p.x - c / 2, p.y - c / 2, c, c};
        r.FillRect(sq, kBoardLine);
        r.FillRect({sq.x + c * 0.04f, sq.y + c * 0.04f, c * 0.92f, c * 0.92f}, fill[i]);
        if (layout.squares[i].safe) {
            const bool coloured = !(fill[i] == square);
            LudoArt::DrawStar(r, p, c * 0.36f, coloured ? Color::White() : Color::Hex(0x94A3B8));
        }
    }
    for (TokenType type : kAllColours) {
        const ColourDef& def = layout.Colour(type);
        // An arrow on the gateway points into the column, and the column's squares carry chevrons home.
        const Vec2 gate = layout.squares[static_cast<std::size_t>(def.gateway)].position;
        const Vec2 first = layout.squares[static_cast<std::size_t>(def.privateWaypoints.front())].position;
        LudoArt::DrawArrow(r, CellToLocal(gate), first - gate, c * 0.62f, LudoArt::Paint(type));
        for (std::size_t k = 0; k + 2 < def.privateWaypoints.size(); ++k) {
            const Vec2 a = layout.squares[static_cast<std::size_t>(def.privateWaypoints[k])].position;
            const Vec2 b = layout.squares[static_cast<std::size_t>(def.privateWaypoints[k + 1])].position;
            LudoArt::DrawArrow(r, CellToLocal(a), b - a, c * 0.4f, LudoArt::Paint(type).WithAlpha(0.55f));
        }
    }
}

void BoardView::DrawCentre(Renderer& r) const {
    const float c = cell();
    const Vec2 mid = CellToLocal({7.5f, 7.5f});
    const float h = 1.5f * c;
    const std::array<std::pair<TokenType, std::array<Vec2, 2>>, 4> sides{{
        {TokenType::Blue, {{{-h, h}, {h, h}}}},
        {TokenType::Red, {{{-h, -h}, {-h, h}}}},
        {TokenType::Green, {{{-h, -h}, {h, -h}}}},
        {TokenType::Yellow, {{{h, -h}, {h, h}}}},
    }};
    for (const auto& [type, edge] : sides) {
        const std::array<Vec2, 3> tri{mid, mid + edge[0], mid + edge[1]};
        r.FillPolygon(tri, LudoArt::Paint(type));
    }
    r.FillCircle(mid, c * 0.32f, BoardWhite());
    LudoArt::DrawStar(r, mid, c * 0.26f, style::kLightRoles.mutedText);  // on the light middle
}

void BoardView::DrawDiePlaces(Renderer& r) const {
    if (!_game.playing()) return;
    const auto& colours = _game.tokens().colours();
    const float side = dieSide();
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const TokenType type = colours[i];
        const Vec2 p = DiePlace(type);
        const bool current = type == _game.turns().current();
        const Rect place{p.x - side * 0.62f, p.y - side * 0.62f, side * 1.24f, side * 1.24f};
        r.FillRoundedRect(place, side * 0.25f,
                          current           ? LudoArt::Light(type)
                          : style::IsDark() ? kIdlePlaceDark
                                            : kIdlePlace);
        r.StrokeRoundedRect(place, side * 0.25f, side * 0.05f,
                            LudoArt::Paint(type).WithAlpha(current ? 1 : 0.5f));
        if (!current) LudoArt::DrawSymbol(r, type, p, side * 0.45f, LudoArt::Paint(type).WithAlpha(0.45f));
        if (i < _seatNames.size()) {
            // The seat's name beside its die, towards the middle of the screen.
            TextStyle text;
            text.size = std::min(side * 0.34f, style::kFontSmall);
            text.bold = current;
            const float w = side * 2.4f;
            Rect box;
            if (_beside) {
                box = {p.x - w / 2, p.y + side * 0.7f, w, side * 0.5f};
            } else {
                const bool left = p.x < _board.x + _board.w / 2;
                text.align = left ? TextAlign::Left : TextAlign::Right;
                // No further than the middle, so two names on one side never run into each other.
                const float toMiddle = std::fabs(_board.x + _board.w / 2 - p.x) - side * 0.75f - 12;
                const float room = std::clamp(toMiddle, side, w);
                box = {left ? p.x + side * 0.75f : p.x - side * 0.75f - room, p.y - side * 0.3f, room,
                       side * 0.6f};
            }
            r.DrawText(_seatNames[i], text, box, current ? style::kTextPrimary : style::kTextSecondary);
        }
    }
}

void BoardView::Draw(Renderer& r) {
    if (_board.w <= 0) return;
    const float c = cell();
    const Rect frame{_board.x - c * 0.25f, _board.y - c * 0.25f, _board.w + c * 0.5f, _board.h + c * 0.5f};
    r.DrawShadow(frame, c * 0.6f, style::kShadowBlur, style::kShadow);
    r.FillRoundedRect(frame, c * 0.6f, Color::Hex(0x334155));
    r.FillRect(_board, BoardWhite());
    DrawYards(r);
    DrawTrack(r);
    DrawCentre(r);
    DrawDiePlaces(r);
}

void BoardView::DrawOver(Renderer& r) {
    // Trail marks and capture bursts sit over the tokens for a moment.
    const float c = cell();
    for (const Mark& m : _marks) {
        const Vec2 p = CellToLocal(m.cell);
        if (m.capture) {
            const float t = m.age / kCaptureSeconds;
            r.StrokeCircle(p, c * (0.4f + 0.9f * t), c * 0.14f * (1 - t),
                           LudoArt::Paint(m.type).WithAlpha(1 - t));
        } else {
            const float t = m.age / kMarkSeconds;
            r.FillCircle(p, c * 0.14f * (1 - t), LudoArt::Paint(m.type).WithAlpha(0.5f * (1 - t)));
        }
    }
}

}  // namespace qb::ludo
