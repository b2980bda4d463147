#include "games/solitaire/ui/CardArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>

#include "games/solitaire/Card.h"
#include "games/solitaire/SolitaireTypes.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"

namespace qb::solitaire {

namespace {

constexpr int kSamples = 3;  // per axis, for soft edges

// Inside tests for the suit marks in a unit square [-1, 1] x [-1, 1], y downwards.
bool InHeart(float x, float y) {
    const float hx = x * 1.12f, hy = -(y * 1.12f) + 0.15f;
    const float a = hx * hx + hy * hy - 1;
    return a * a * a - hx * hx * hy * hy * hy <= 0;
}
bool InDiamond(float x, float y) {
    return std::fabs(x) / 0.78f + std::fabs(y) <= 1;
}
bool InStem(float x, float y) {
    return y >= 0.15f && y <= 1.0f && std::fabs(x) <= 0.1f + (y - 0.15f) * 0.45f;
}
bool InSpade(float x, float y) {
    const float hx = x * 1.2f, hy = (y * 1.2f) + 0.35f;
    const float a = hx * hx + hy * hy - 1;
    return a * a * a - hx * hx * hy * hy * hy <= 0 || InStem(x, y);
}
bool InClub(float x, float y) {
    auto disc = [&](float cx, float cy, float r) {
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
    };
    return disc(0, -0.45f, 0.4f) || disc(-0.45f, 0.12f, 0.4f) || disc(0.45f, 0.12f, 0.4f) ||
           disc(0, 0, 0.2f) || InStem(x, y);
}
bool InSuit(int suit, float x, float y) {
    switch (suit) {
        case 0:
            return InSpade(x, y);
        case 1:
            return InHeart(x, y);
        case 2:
            return InClub(x, y);
        default:
            return InDiamond(x, y);
    }
}

// Coverage of the rounded rectangle (w x h, radius rad) at a pixel centre.
bool InRounded(float px, float py, float w, float h, float rad) {
    const float cx = std::clamp(px, rad, w - rad), cy = std::clamp(py, rad, h - rad);
    return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= rad * rad;
}

template <class Inside>
void Paint(Image& out, float x0, float y0, float x1, float y1, Color color, Inside inside) {
    const int ix0 = std::max(0, static_cast<int>(x0)), iy0 = std::max(0, static_cast<int>(y0));
    const int ix1 = std::min(out.width, static_cast<int>(x1) + 1),
              iy1 = std::min(out.height, static_cast<int>(y1) + 1);
    for (int y = iy0; y < iy1; ++y)
        for (int x = ix0; x < ix1; ++x) {
            // Whole pixels inside or outside skip the finer samples; only edges are smoothed.
            const bool a = inside(x + 0.0f, y + 0.0f), b = inside(x + 1.0f, y + 0.0f);
            const bool c = inside(x + 0.0f, y + 1.0f), d = inside(x + 1.0f, y + 1.0f);
            int hits = 0;
            if (a == b && b == c && c == d && a == inside(x + 0.5f, y + 0.5f)) {
                hits = a ? kSamples * kSamples : 0;
            } else {
                for (int sy = 0; sy < kSamples; ++sy)
                    for (int sx = 0; sx < kSamples; ++sx)
                        if (inside(x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples)) ++hits;
            }
            if (hits == 0) continue;
            out.Blend(x, y, color.WithAlpha(color.a * hits / float(kSamples * kSamples)));
        }
}

void PaintSuit(Image& out, int suit, float cx, float cy, float radius, Color color) {
    Paint(out, cx - radius, cy - radius, cx + radius, cy + radius, color,
          [&](float x, float y) { return InSuit(suit, (x - cx) / radius, (y - cy) / radius); });
}

void PaintCard(Image& out, Color paper, Color edge) {
    const float w = static_cast<float>(out.width), h = static_cast<float>(out.height);
    const float rad = w * 0.09f, border = w * 0.018f;
    Paint(out, 0, 0, w, h, edge, [&](float x, float y) { return InRounded(x, y, w, h, rad); });
    Paint(out, 0, 0, w, h, paper, [&](float x, float y) {
        return InRounded(x - border, y - border, w - 2 * border, h - 2 * border, rad - border);
    });
}

// A blank card of the picture size, painted once per pair of colours: every face of a set starts from the
// same one, and painting it is most of the work. Faces are drawn on a worker thread too, hence the lock.
Image BlankCard(Color paper, Color edge) {
    static std::mutex mutex;
    static std::map<std::pair<std::uint32_t, std::uint32_t>, Image> blanks;
    const auto key = std::make_pair(Image::Pack(paper), Image::Pack(edge));
    std::lock_guard lock(mutex);
    auto it = blanks.find(key);
    if (it == blanks.end()) {
        Image blank(CardArt::kPictureWidth, CardArt::kPictureHeight);
        PaintCard(blank, paper, edge);
        it = blanks.emplace(key, std::move(blank)).first;
    }
    return it->second;
}

}  // namespace

const std::vector<FrontSet>& CardArt::FrontSets() {
    static const std::vector<FrontSet> sets = {
        {"Classic", Color::Hex(0xFFFFFF), Color::Hex(0x9AA5B4), style::PaletteRole::SolitaireSuits},
        {"Four Color", Color::Hex(0xFFFDF6), Color::Hex(0xA8A29E), style::PaletteRole::SolitaireFourColor},
    };
    return sets;
}

const std::vector<BackTheme>& CardArt::Backs() {
    static const std::vector<BackTheme> backs = {
        {"Blue", Color::Hex(0x1D4ED8), Color::Hex(0x3B82F6), Color::Hex(0xFFFFFF)},
        {"Red", Color::Hex(0xB91C1C), Color::Hex(0xEF4444), Color::Hex(0xFFF7ED)},
        {"Green", Color::Hex(0x166534), Color::Hex(0x22C55E), Color::Hex(0xF0FDF4)},
    };
    return backs;
}

const std::vector<BackgroundTheme>& CardArt::Backgrounds() {
    static const std::vector<BackgroundTheme> backgrounds = {
        {"Felt", Color::Hex(0x1F7A4D), Color::Hex(0x0F4D30)},
        {"Ocean", Color::Hex(0x1E5A8A), Color::Hex(0x0C2F4F)},
        {"Wine", Color::Hex(0x7A1F3D), Color::Hex(0x4A0F24)},
    };
    return backgrounds;
}

const FrontSet& CardArt::Front(const std::string& name) {
    for (const FrontSet& set : FrontSets())
        if (set.name == name) return set;
    return FrontSets().front();
}

const BackgroundTheme& CardArt::Background(const std::string& name) {
    for (const BackgroundTheme& bg : Backgrounds())
        if (bg.name == name) return bg;
    return Backgrounds().front();
}

const char* CardArt::RankText(int rank) {
    static const char* kRanks[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return rank >= 1 && rank <= 13 ? kRanks[rank] : "";
}

Color CardArt::SuitInk(const FrontSet& set, int suit, style::ColorBlindPalette palette) {
    const auto inks = style::PaletteColors(set.suits, palette);
    return inks.size() == 4 ? inks[static_cast<std::size_t>(std::clamp(suit, 0, 3))] : Color::Black();
}

std::string CardArt::SeenPath(const std::string& path) {
    const char* tag = style::PaletteTag(style::CurrentColorBlindPalette());
    if (!*tag || path.rfind(SolitaireConstants::PATH_TO_CARD_BACKS_IN_RESOURCES, 0) == 0 ||
        path.rfind(SolitaireConstants::PATH_TO_CARD_FRONTS_IN_RESOURCES, 0) != 0)
        return path;
    return path + "#" + tag;
}

void CardArt::DrawFace(Image& out, const FrontSet& set, int suit, int rank,
                       style::ColorBlindPalette palette) {
    out = BlankCard(set.paper, set.edge);
    const float w = kPictureWidth, h = kPictureHeight;
    const Color ink = SuitInk(set, suit, palette);
    // Corner suit beside the rank, inside the strip that stays visible on a fanned pile.
    PaintSuit(out, suit, w * 0.80f, h * 0.125f, h * 0.085f, ink);
    if (rank >= 11) {
        // Court cards: a framed panel in the suit's colour, the letter drawn over it as text.
        const float fx = w * 0.16f, fy = h * 0.30f, fw = w * 0.68f, fh = h * 0.62f;
        Paint(out, fx, fy, fx + fw, fy + fh, ink.WithAlpha(0.14f),
              [&](float x, float y) { return InRounded(x - fx, y - fy, fw, fh, w * 0.06f); });
        PaintSuit(out, suit, w * 0.5f, h * 0.80f, h * 0.075f, ink);
    } else {
        PaintSuit(out, suit, w * 0.5f, h * 0.63f, rank == 1 ? h * 0.26f : h * 0.2f, ink);
    }
}

void CardArt::DrawBack(Image& out, const BackTheme& back) {
    out = BlankCard(back.frame, back.frame.WithAlpha(0.9f));
    const float w = kPictureWidth, h = kPictureHeight;
    const float inset = w * 0.07f, rad = w * 0.06f;
    Paint(out, inset, inset, w - inset, h - inset, back.base, [&](float x, float y) {
        return InRounded(x - inset, y - inset, w - 2 * inset, h - 2 * inset, rad);
    });
    // A lattice of diamonds with a dot in each.
    const float cell = w * 0.16f;
    Paint(out, inset, inset, w - inset, h - inset, back.pattern, [&](float x, float y) {
        if (!InRounded(x - inset, y - inset, w - 2 * inset, h - 2 * inset, rad)) return false;
        const float u = std::fmod(x - inset + y - inset, cell),
                    v = std::fmod(x - inset - y + inset + 1000 * cell, cell);
        return u < cell * 0.14f || v < cell * 0.14f;
    });
    Paint(out, 0, 0, w, h, back.frame.WithAlpha(0.85f), [&](float x, float y) {
        const float dx = (x - w / 2) / (w * 0.17f), dy = (y - h / 2) / (w * 0.17f);
        return InDiamond(dx, dy) && !InDiamond(dx * 1.5f, dy * 1.5f);
    });
}

void CardArt::DrawSuit(Renderer& r, int suit, Vec2 c, float radius, Color color) {
    // A small mark for the hub icon and slots, from simple shapes.
    switch (suit) {
        case 1:
            r.FillCircle(c + Vec2(-radius * 0.45f, -radius * 0.3f), radius * 0.52f, color);
            r.FillCircle(c + Vec2(radius * 0.45f, -radius * 0.3f), radius * 0.52f, color);
            {
                const Vec2 tri[3] = {c + Vec2(-radius * 0.95f, -radius * 0.12f),
                                     c + Vec2(radius * 0.95f, -radius * 0.12f), c + Vec2(0, radius * 0.95f)};
                r.FillPolygon(tri, color);
            }
            break;
        case 3: {
            const Vec2 d[4] = {c + Vec2(0, -radius), c + Vec2(radius * 0.75f, 0), c + Vec2(0, radius),
                               c + Vec2(-radius * 0.75f, 0)};
            r.FillPolygon(d, color);
            break;
        }
        case 2:
            r.FillCircle(c + Vec2(0, -radius * 0.45f), radius * 0.4f, color);
            r.FillCircle(c + Vec2(-radius * 0.45f, radius * 0.1f), radius * 0.4f, color);
            r.FillCircle(c + Vec2(radius * 0.45f, radius * 0.1f), radius * 0.4f, color);
            {
                const Vec2 stem[3] = {c + Vec2(0, 0), c + Vec2(radius * 0.35f, radius),
                                      c + Vec2(-radius * 0.35f, radius)};
                r.FillPolygon(stem, color);
            }
            break;
        default: {
            r.FillCircle(c + Vec2(-radius * 0.42f, radius * 0.15f), radius * 0.45f, color);
            r.FillCircle(c + Vec2(radius * 0.42f, radius * 0.15f), radius * 0.45f, color);
            const Vec2 top[3] = {c + Vec2(0, -radius), c + Vec2(radius * 0.85f, radius * 0.2f),
                                 c + Vec2(-radius * 0.85f, radius * 0.2f)};
            r.FillPolygon(top, color);
            const Vec2 stem[3] = {c + Vec2(0, radius * 0.1f), c + Vec2(radius * 0.35f, radius),
                                  c + Vec2(-radius * 0.35f, radius)};
            r.FillPolygon(stem, color);
            break;
        }
    }
}

void CardArt::DrawRank(Renderer& r, const FrontSet& set, int suit, int rank, Vec2 size, Color tint) {
    const Color ink = SuitInk(set, suit, style::CurrentColorBlindPalette()) * tint;
    TextStyle corner;
    corner.size = size.y * 0.2f;
    corner.bold = true;
    corner.align = TextAlign::Left;
    const Rect box{-size.x * 0.45f, -size.y * 0.49f, size.x * 0.6f, size.y * 0.25f};
    r.DrawText(RankText(rank), corner, box, ink);
    if (rank >= 11) {
        TextStyle court;
        court.size = size.y * 0.34f;
        court.bold = true;
        r.DrawText(RankText(rank), court, {-size.x * 0.34f, -size.y * 0.14f, size.x * 0.68f, size.y * 0.42f},
                   ink);
    }
}

void CardArt::DrawHubIcon(Renderer& r, float extent) {
    // Three fanned cards: a back, a red and a black face.
    const Vec2 card{extent * 0.95f, extent * 1.3f};
    // Each mark sits in the part of its card the next card leaves open.
    auto drawCard = [&](Vec2 centre, Color paper, int suit, Color ink, Vec2 mark, float size) {
        const Rect rect{centre.x - card.x / 2, centre.y - card.y / 2, card.x, card.y};
        r.FillRoundedRect({rect.x, rect.y + extent * 0.05f, rect.w, rect.h}, extent * 0.12f,
                          Color(0, 0, 0, 0.25f));
        r.FillRoundedRect(rect, extent * 0.12f, paper);
        if (suit >= 0) DrawSuit(r, suit, centre + mark, size, ink);
    };
    drawCard({-extent * 0.45f, extent * 0.05f}, Color::Hex(0x1D4ED8), -1, {}, {}, 0);
    drawCard({0, -extent * 0.05f}, Color::White(), 1, Color::Hex(0xC62828),
             {-card.x * 0.22f, -card.y * 0.22f}, extent * 0.2f);
    drawCard({extent * 0.45f, extent * 0.08f}, Color::White(), 0, Color::Hex(0x1F2937), {}, extent * 0.3f);
}

LooksManager CardArt::MakeLooks() {
    auto names = [](const auto& themes) {
        std::vector<std::string> out;
        for (const auto& theme : themes) out.push_back(theme.name);
        return out;
    };
    return LooksManager(names(Backgrounds()), names(Backs()), names(FrontSets()));
}

std::vector<std::string> CardArt::PicturePaths(const CardVisualData& looks) {
    std::vector<std::string> paths{std::string(SolitaireConstants::PATH_TO_CARD_BACKS_IN_RESOURCES) +
                                   looks.Back};
    Card card;
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank) {
            card.CardType = suit;
            card.Number = rank;
            paths.push_back(SeenPath(std::string(SolitaireConstants::PATH_TO_CARD_FRONTS_IN_RESOURCES) +
                                     looks.Front + "/" + card.GetTypeName() + std::to_string(rank)));
        }
    return paths;
}

void CardArt::RegisterPictures() {
    PictureProviders::Register(
        SolitaireConstants::PATH_TO_CARD_FRONTS_IN_RESOURCES, [](const std::string& path, Image& out) {
            const std::string backs = SolitaireConstants::PATH_TO_CARD_BACKS_IN_RESOURCES;
            if (path.rfind(backs, 0) == 0) {
                const std::string name = path.substr(backs.size());
                for (const BackTheme& back : Backs())
                    if (back.name == name) {
                        DrawBack(out, back);
                        return true;
                    }
                DrawBack(out, Backs().front());
                return true;
            }
            // "<set>/<suit><rank>", then "#<palette tag>" when drawn for a colour-blind palette
            std::string rest =
                path.substr(std::string(SolitaireConstants::PATH_TO_CARD_FRONTS_IN_RESOURCES).size());
            style::ColorBlindPalette palette = style::ColorBlindPalette::Off;
            if (const size_t hash = rest.find('#'); hash != std::string::npos) {
                const std::string tag = rest.substr(hash + 1);
                for (auto p : {style::ColorBlindPalette::RedGreen, style::ColorBlindPalette::BlueYellow})
                    if (tag == style::PaletteTag(p)) palette = p;
                if (palette == style::ColorBlindPalette::Off) return false;
                rest.resize(hash);
            }
            const size_t slash = rest.find('/');
            if (slash == std::string::npos) return false;
            const std::string face = rest.substr(slash + 1);
            static const char* kSuits[] = {
                SolitaireConstants::SpadeTextureName, SolitaireConstants::HeartTextureName,
                SolitaireConstants::ClubTextureName, SolitaireConstants::DiamondTextureName};
            for (int suit = 0; suit < 4; ++suit) {
                const std::string name = kSuits[suit];
                if (face.rfind(name, 0) != 0) continue;
                int rank = 0;
                try {
                    rank = std::stoi(face.substr(name.size()));
                } catch (const std::exception&) {
                    return false;
                }
                if (rank < 1 || rank > 13) return false;
                DrawFace(out, Front(rest.substr(0, slash)), suit, rank, palette);
                return true;
            }
            return false;
        });
}

}  // namespace qb::solitaire
