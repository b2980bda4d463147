// The renderer's shortcuts must not change a single pixel: every case is drawn with and without them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/device/Application.h"
#include "platform/render/Renderer.h"

namespace qb {
namespace {

struct DrawCase {
    const char* name;
    std::function<void(Renderer&)> draw;
};

std::vector<std::uint32_t> DrawWith(Application& app, bool fast, const DrawCase& c, int& w, int& h) {
    Renderer& r = app.renderer();
    r.SetFastPaths(fast);
    // Whatever a shortcut leaves undrawn must not pass for right because the last case left it there.
    r.Invalidate();
    r.BeginFrame(Color::Hex(0xFF00FF));
    r.EndFrame();
    r.Invalidate();
    r.BeginFrame(Color::Hex(0x1E2633));
    c.draw(r);
    r.EndFrame();
    return r.ReadPixels(w, h);
}

// A skewed grid of shaded squares, partly off the target, like a board seen in perspective.
std::vector<Vertex> Board(float shift) {
    std::vector<Vertex> v;
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 8; ++column) {
            auto at = [&](float c, float r) {
                const float width = 700 + 60 * r;
                return Vec2{540 - width / 2 + width * c / 8 + shift, 300.37f + 95.3f * r};
            };
            const float k = 0.6f + 0.05f * float(row);
            const Color c =
                (row + column) % 2 ? Color(0.1f * k, 0.5f * k, 0.3f * k) : Color(0.95f * k, 0.9f * k, 0.8f);
            const Vec2 a = at(column, row), b = at(column + 1, row), d = at(column + 1, row + 1),
                       e = at(column, row + 1);
            v.insert(v.end(), {{a, c, {}}, {b, c, {}}, {d, c, {}}, {a, c, {}}, {d, c, {}}, {e, c, {}}});
        }
    return v;
}

TEST(RendererFastPaths, SamePixelsAsThePlainPath) {
    Application app({.headless = true, .width = 540, .height = 960});
    ASSERT_TRUE(app.Ok());
    static const int boardKey = 0, otherKey = 0;
    const TextStyle wrapped{.size = 40, .wrap = true};
    const DrawCase cases[] = {
        {"opaque and translucent rects",
         [](Renderer& r) {
             r.FillRect({10, 10, 500, 300}, Color::Hex(0x2563EB));
             r.FillRect({100, 100, 600, 400}, Color(1, 0.5f, 0.2f, 0.4f));
             r.FillRect({0.3f, 500.6f, 333.3f, 77.7f}, Color::White());
         }},
        {"gradient",
         [](Renderer& r) {
             r.FillRectGradient({0, 0, 1080, 1920}, Color::Hex(0x334155), Color::Hex(0xF1F5F9));
         }},
        {"rounded panels and shadows",
         [](Renderer& r) {
             r.FillRect({0, 0, 1080, 1920}, Color::Hex(0xE2E8F0));
             r.DrawShadow({100, 200, 800, 500}, 40, 24, Color(0, 0, 0, 0.35f));
             r.FillRoundedRect({100, 200, 800, 500}, 40, Color::White());
             r.FillRoundedRect({150, 800, 300, 120}, 60, Color(0.1f, 0.6f, 0.3f, 0.7f));
             r.StrokeRoundedRect({500, 800, 400, 160}, 30, 6, Color::Hex(0x1E3A8A));
         }},
        {"dim layer over a dialog under opacity and a clip",
         [](Renderer& r) {
             r.FillRoundedRect({50, 50, 980, 1800}, 24, Color::Hex(0x94A3B8));
             r.FillRect({0, 0, 1080, 1920}, Color(0, 0, 0, 0.5f));
             r.PushOpacity(0.6f);
             r.PushClip({200, 300, 680, 900});
             r.FillRoundedRect({150, 250, 780, 1000}, 48, Color::White());
             r.FillCircle({540, 700}, 120, Color::Hex(0xDC2626));
             r.PopClip();
             r.PopOpacity();
         }},
        {"text, plain, shrunk and wrapped",
         [wrapped](Renderer& r) {
             r.DrawText("Connect Four", {.size = 72, .bold = true}, {0, 100, 1080, 120},
                        Color::Hex(0x0F172A));
             r.DrawText("A title much too long for its narrow box", {.size = 60}, {100, 300, 400, 80},
                        Color::White());
             r.DrawText("Words wrap onto as many lines as the box needs and then shrink", wrapped,
                        {100, 500, 600, 200}, Color::Hex(0xFACC15));
             r.DrawText("Connect Four", {.size = 72, .bold = true}, {0, 900, 1080, 120},
                        Color::Hex(0x0F172A));
         }},
        {"a card and its text part way through growing, as a dialog opens",
         [](Renderer& r) {
             r.PushTransform(Affine::Translate({540, 960}) * Affine::Scale({0.737f, 0.737f}));
             r.DrawShadow({-450, -690, 900, 1380}, 36, 40, Color(0, 0, 0, 0.3f));
             r.FillRoundedRect({-450, -690, 900, 1380}, 36, Color::White());
             r.DrawText("SETTINGS", {.size = 64, .bold = true}, {-400, -600, 800, 110}, Color::Hex(0x0F172A));
             r.DrawText("Personalised ads", {.size = 44}, {-390, -100, 500, 100}, Color::Hex(0x334155, 0.8f));
             r.PopTransform();
         }},
        {"static triangles with things over them",
         [](Renderer& r) {
             r.FillRectGradient({0, 0, 1080, 1920}, Color::Hex(0x334155), Color::Hex(0xF1F5F9));
             r.DrawStaticTriangles(&boardKey, Board(0));
             r.FillCircle({540, 700}, 60, Color(0, 0, 0, 0.3f));
             r.DrawStaticTriangles(&otherKey, Board(-420.5f));
         }},
        {"static triangles moved, in a clip",
         [](Renderer& r) {
             r.FillRect({0, 0, 1080, 1920}, Color::Hex(0xE2E8F0));
             r.PushClip({100, 400, 700, 500});
             r.DrawStaticTriangles(&boardKey, Board(33.3f));
             r.PopClip();
         }},
        {"static triangles under a group opacity",
         [](Renderer& r) {
             r.PushOpacity(0.5f);
             r.DrawStaticTriangles(&boardKey, Board(33.3f));
             r.PopOpacity();
         }},
        {"panels and text cut by a clip and by the target's edges",
         [](Renderer& r) {
             r.FillRect({0, 0, 1080, 1920}, Color::Hex(0xE2E8F0));
             r.PushClip({100.5f, 300.25f, 700, 900});
             for (int i = 0; i < 12; ++i) {
                 const Rect panel{37.3f * float(i) - 60, 217.7f + 123.1f * float(i), 260 + 13.7f * float(i),
                                  190};
                 r.DrawShadow(panel, 30, 22, Color(0, 0, 0, 0.3f));
                 r.FillRoundedRect(panel, 30 + 2.5f * float(i), Color(0.2f, 0.4f, 0.9f, 0.85f));
                 r.DrawText("Tile", {.size = 50}, panel, Color::Hex(0x0F172A, 0.9f));
             }
             // Corners of odd sizes across every edge of the clip.
             for (int i = 0; i < 8; ++i) {
                 const float k = 17.3f + 9.1f * float(i);
                 r.FillRoundedRect({60.7f + 97.3f * float(i), 250.1f + 11.9f * float(i), 3 * k, 2.5f * k}, k,
                                   Color(0.8f, 0.2f, 0.5f, 0.8f));
                 r.FillRoundedRect({720.3f + 7.1f * float(i), 330.9f + 131.7f * float(i), 3 * k, 2 * k}, k,
                                   Color(0.1f, 0.7f, 0.5f, 0.75f));
                 r.DrawShadow({130.9f + 83.3f * float(i), 1150.2f + 9.3f * float(i), 2 * k, 2 * k}, k,
                              13 + k / 3, Color(0, 0, 0, 0.5f));
             }
             r.PopClip();
             r.DrawShadow({-100, -80, 500, 300}, 40, 30, Color(0, 0, 0, 0.4f));
             r.FillRoundedRect({700, 1800, 500, 300}, 60, Color(0.9f, 0.3f, 0.1f, 0.7f));
         }},
        {"a screen under a full-screen panel, and one under two bands with a gap",
         [](Renderer& r) {
             r.FillRoundedRect({100, 200, 800, 500}, 40, Color::Hex(0xDC2626));
             r.DrawText("Hidden", {.size = 72}, {0, 300, 1080, 120}, Color::White());
             r.FillRectGradient({0, 0, 1080, 1920}, Color::Hex(0x1E3A8A), Color::Hex(0x3B5BDB));
             r.FillCircle({540, 960}, 200, Color(1, 1, 1, 0.6f));
             r.FillRect({0, 0, 1080, 900}, Color::Hex(0x0F172A));
             r.FillRect({0, 901, 1080, 1019}, Color::Hex(0x0F172A));
         }},
        {"lines, strips and shaded triangles",
         [](Renderer& r) {
             r.FillRect({0, 0, 1080, 1920}, Color::Hex(0xF1F5F9));
             // Straight lines and rectangles given as two triangles: SDL fills those as rectangles.
             r.DrawLine({100.3f, 200.7f}, {900.2f, 200.7f}, 9.5f, Color(0.1f, 0.2f, 0.7f, 0.6f), false);
             r.DrawLine({300.6f, 250.2f}, {300.6f, 900.9f}, 13.3f, Color::Hex(0x16A34A), false);
             r.DrawLine({120.4f, 300.1f}, {870.8f, 690.5f}, 11.7f, Color(0.8f, 0.1f, 0.1f, 0.7f));
             const Color a = Color(0.9f, 0.5f, 0.1f, 0.8f), b = Color::Hex(0x7C3AED, 0.5f);
             const Vertex strip[] = {{{500.5f, 1000.25f}, a, {}},
                                     {{900.75f, 1000.25f}, a, {}},
                                     {{900.75f, 1300.5f}, a, {}},
                                     {{500.5f, 1000.25f}, a, {}},
                                     {{900.75f, 1300.5f}, a, {}},
                                     {{500.5f, 1300.5f}, a, {}},
                                     {{100.1f, 1400.2f}, a, {}},
                                     {{600.3f, 1400.2f}, b, {}},
                                     {{600.3f, 1800.9f}, a, {}},
                                     {{100.1f, 1400.2f}, a, {}},
                                     {{600.3f, 1800.9f}, a, {}},
                                     {{100.1f, 1800.9f}, b, {}},
                                     {{-50.5f, 700.7f}, b, {}},
                                     {{400.2f, 1250.4f}, a, {}},
                                     {{30.3f, 1900.6f}, Color::White(), {}}};
             r.DrawTriangles(strip);
             r.StrokeRoundedRect({650.2f, 300.7f, 350.5f, 500.3f}, 40, 7.5f, Color(0, 0, 0, 0.55f));
             r.PushTransform(Affine::Translate({700, 1600}) * Affine::Rotate(17));
             r.FillRectGradient({-250, -150, 500, 300}, Color::Hex(0x0EA5E9), Color(1, 1, 1, 0.4f));
             r.PopTransform();
         }},
        {"opaque shaded triangles, drawn and kept as a still layer",
         [](Renderer& r) {
             r.PushTransform(Affine::Translate({540, 700}) * Affine::Rotate(31));
             r.FillRectGradient({-300, -200, 600, 400}, Color::Hex(0x0EA5E9), Color::Hex(0x7C2D12));
             r.PopTransform();
             std::vector<Vertex> shaded = Board(12.5f);
             for (std::size_t i = 0; i < shaded.size(); ++i)
                 shaded[i].color = Color(0.1f + 0.8f * float(i % 7) / 6, 0.3f, 0.9f - 0.1f * float(i % 5));
             r.DrawTriangles(shaded);
             r.DrawStaticTriangles(&boardKey, shaded);
         }},
        {"rotated shapes",
         [](Renderer& r) {
             r.PushTransform(Affine::Translate({540, 960}) * Affine::Rotate(23));
             r.FillRoundedRect({-300, -200, 600, 400}, 50, Color::Hex(0x16A34A));
             r.FillRect({-100, -100, 200, 200}, Color::White());
             r.PopTransform();
         }},
    };
    for (const auto& c : cases) {
        int w0 = 0, h0 = 0, w1 = 0, h1 = 0;
        const auto plain = DrawWith(app, false, c, w0, h0);
        const auto fast = DrawWith(app, true, c, w1, h1);
        ASSERT_FALSE(plain.empty()) << c.name;
        ASSERT_EQ(plain.size(), fast.size()) << c.name;
        std::size_t differing = 0, first = 0;
        for (std::size_t i = 0; i < plain.size(); ++i)
            if (plain[i] != fast[i] && differing++ == 0) first = i;
        EXPECT_EQ(differing, 0u) << c.name << ": first at " << first % w0 << "," << first / w0 << std::hex
                                 << " plain " << plain[first] << " fast " << fast[first];
    }
}

// A card half scrolled out of a list keeps its middle down to the list's edge, in both paths: the stretched
// texels of its middle and sides are cut by us, not rounded away by SDL.
TEST(RendererFastPaths, ACardCutByAClipKeepsItsMiddleDownToTheClipsEdge) {
    Application app({.headless = true, .width = 540, .height = 960});
    ASSERT_TRUE(app.Ok());
    Renderer& r = app.renderer();
    for (const bool fast : {true, false}) {
        r.SetFastPaths(fast);
        r.Invalidate();
        r.BeginFrame(Color::Hex(0x000000));
        r.PushClip({0, 200, 1080, 1544});  // ends at pixel row 872
        r.FillRoundedRect({40, 1646, 317, 210}, 28, Color::White());
        r.PopClip();
        r.EndFrame();
        int w = 0, h = 0;
        const auto px = r.ReadPixels(w, h);
        for (const int x : {22, 100, 175})  // the left side, the middle, the right side
            for (const int y : {840, 871})
                EXPECT_EQ(px[y * w + x], 0xFFFFFFFFu) << fast << " " << x << "," << y;
        EXPECT_EQ(px[872 * w + 100], 0xFF000000u) << fast;
    }
}

TEST(RendererRedraw, DrawsOnlyWhenACallChanged) {
    Application app({.headless = true, .width = 270, .height = 480});
    ASSERT_TRUE(app.Ok());
    Renderer& r = app.renderer();
    auto frame = [&r](Color panel, const char* text) {
        r.BeginFrame(Color::Hex(0x1E2633));
        r.FillRoundedRect({100, 100, 800, 600}, 40, panel);
        r.DrawText(text, {.size = 60}, {100, 900, 800, 100}, Color::White());
        return r.EndFrame();
    };
    struct Step {
        Color panel;
        const char* text;
        bool invalidate;
        bool drawn;
    };
    const Step steps[] = {
        {Color::White(), "Score 10", false, true},        // the first frame always draws
        {Color::White(), "Score 10", false, false},       // nothing changed
        {Color::White(), "Score 11", false, true},        // a text changed
        {Color::Hex(0xDC2626), "Score 11", false, true},  // a colour changed
        {Color::Hex(0xDC2626), "Score 11", false, false},
        {Color::Hex(0xDC2626), "Score 11", true, true},  // the target was lost (window exposed, resized)
    };
    int i = 0;
    for (const auto& s : steps) {
        if (s.invalidate) r.Invalidate();
        EXPECT_EQ(frame(s.panel, s.text), s.drawn) << "step " << i;
        ++i;
    }
    int w = 0, h = 0;
    const auto kept = r.ReadPixels(w, h);
    r.Invalidate();
    frame(Color::Hex(0xDC2626), "Score 11");
    EXPECT_TRUE(kept == r.ReadPixels(w, h)) << "a skipped frame leaves the last picture in place";
}

TEST(RendererRedraw, AFrameStartedFromTheKeptPictureEqualsAWholeDrawing) {
    Application app({.headless = true, .width = 540, .height = 960});
    ASSERT_TRUE(app.Ok());
    Renderer& r = app.renderer();
    // A costly still part (inside a clip at its end), then what moves: a disc, and once a panel under it.
    // Both are large, so that the frame is not drawn as a small changed part instead.
    auto frame = [&r](float x, Color panel) {
        r.BeginFrame(Color::Hex(0x1E2633));
        r.FillRectGradient({0, 0, 1080, 1920}, Color::Hex(0x334155), Color::Hex(0xF1F5F9));
        r.FillRect({0, 0, 1080, 1920}, Color(0, 0, 0, 0.3f));
        r.DrawShadow({100, 200, 800, 500}, 40, 24, Color(0, 0, 0, 0.35f));
        r.FillRoundedRect({60, 160, 960, 1500}, 40, panel);
        r.PushClip({0, 200, 1080, 1600});
        r.FillRect({0, 0, 1080, 1920}, Color(0.2f, 0.5f, 0.9f, 0.5f));
        r.FillCircle({x, 1000}, 800, Color(1, 0.8f, 0.1f, 0.8f));
        r.PopClip();
        r.EndFrame();
    };
    struct Step {
        float x;
        Color panel;
        bool fromKept;
    };
    const Color white = Color::White(), red = Color::Hex(0xDC2626, 0.9f);
    const Step steps[] = {
        {100, white, false},  // the first frame is drawn whole
        {200, white, false},  // differs at the disc: the picture before it is kept
        {300, white, true},   // and used
        {400, white, true},
        {400, red, false},  // the panel changed, before the kept point: the picture before the panel is kept
        {500, red, true},   // and used, and the one before the disc is kept again
        {600, red, true},
    };
    std::vector<std::vector<std::uint32_t>> drawn;
    int w = 0, h = 0;
    for (const auto& s : steps) {
        frame(s.x, s.panel);
        EXPECT_EQ(r.callsTakenFromKeptPicture() > 0, s.fromKept) << "step " << drawn.size();
        drawn.push_back(r.ReadPixels(w, h));
    }
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        r.Invalidate();
        frame(steps[i].x, steps[i].panel);
        EXPECT_EQ(r.callsTakenFromKeptPicture(), 0u);
        EXPECT_TRUE(drawn[i] == r.ReadPixels(w, h)) << "step " << i << " differs from a whole drawing";
    }
}

TEST(RendererRedraw, AFrameThatChangesASmallPartRedrawsOnlyItAndEqualsAWholeDrawing) {
    Application app({.headless = true, .width = 540, .height = 960});
    ASSERT_TRUE(app.Ok());
    Renderer& r = app.renderer();
    static const int boardKey = 0;
    struct Step {
        const char* what;
        Vec2 disc;      // moves inside a clip
        float card;     // a white card (SDL's own scaled copies) moving along a row
        int score;      // a text that changes in place
        bool token;     // a piece drawn or not (the frames differ in length)
        float clipTop;  // the clip the disc is drawn in
        bool small;     // only a small part is drawn again
    };
    const Step steps[] = {
        {"first frame, whole", {300, 700}, 100, 0, false, 300, false},
        {"the disc moves", {330, 720}, 100, 0, false, 300, true},
        {"the disc moves past the clip's edge", {330, 300}, 100, 0, false, 300, true},
        {"the card moves", {330, 300}, 160, 0, false, 300, true},
        {"the score changes", {330, 300}, 160, 1, false, 300, true},
        {"a piece appears", {330, 300}, 160, 1, true, 300, true},
        {"the piece goes", {330, 300}, 160, 1, false, 300, true},
        {"the disc moves again", {360, 320}, 160, 1, false, 300, true},
        {"the clip changes", {360, 320}, 160, 1, false, 310, false},
        {"everything that moves moves, all over the target", {700, 1100}, 400, 2, true, 310, false},
    };
    auto frame = [&r](const Step& s) {
        r.BeginFrame(Color::Hex(0x1E2633));
        r.FillRectGradient({0, 0, 1080, 1920}, Color::Hex(0x334155), Color::Hex(0xF1F5F9));
        r.DrawShadow({60, 160, 960, 1500}, 40, 30, Color(0, 0, 0, 0.35f));
        r.FillRoundedRect({60, 160, 960, 1500}, 40, Color::Hex(0xE2E8F0, 0.9f));
        r.DrawStaticTriangles(&boardKey, Board(0));
        r.DrawText("Still title", {.size = 64, .bold = true}, {0, 40, 1080, 100}, Color::White());
        r.PushClip({100, s.clipTop, 880, 1000});
        r.FillRect({0, 0, 1080, 1920}, Color(0.2f, 0.5f, 0.9f, 0.3f));
        r.FillCircle(s.disc, 70, Color(1, 0.8f, 0.1f, 0.8f));
        r.PopClip();
        r.DrawShadow({s.card, 1500, 200, 260}, 24, 18, Color(0, 0, 0, 0.4f));
        r.FillRoundedRect({s.card, 1500, 200, 260}, 24, Color::White());
        if (s.token) r.FillCircle({800, 1300}, 40, Color::Hex(0xDC2626));
        r.DrawLine({100, 1850}, {980, 1850}, 6, Color::White());
        r.DrawText("Score " + std::to_string(s.score), {.size = 48}, {600, 1780, 400, 80},
                   Color::Hex(0x0F172A));
        r.EndFrame();
    };
    int w = 0, h = 0;
    const std::int64_t whole = 540 * 960;
    std::vector<std::vector<std::uint32_t>> drawn;
    for (const auto& s : steps) {
        frame(s);
        if (s.small)
            EXPECT_LT(r.pixelsRedrawn(), whole / 4) << s.what;
        else
            EXPECT_EQ(r.pixelsRedrawn(), whole) << s.what;
        drawn.push_back(r.ReadPixels(w, h));
    }
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        r.Invalidate();
        frame(steps[i]);
        EXPECT_EQ(r.pixelsRedrawn(), whole);
        const auto again = r.ReadPixels(w, h);
        std::size_t differing = 0, first = 0;
        for (std::size_t k = 0; k < again.size(); ++k)
            if (again[k] != drawn[i][k] && differing++ == 0) first = k;
        EXPECT_EQ(differing, 0u) << steps[i].what << ": first at " << first % w << "," << first / w;
    }
}

}  // namespace
}  // namespace qb
