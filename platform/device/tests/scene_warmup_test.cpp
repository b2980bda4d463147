#include <gtest/gtest.h>

#include "platform/device/Application.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"

namespace qb {
namespace {

std::unique_ptr<Scene> Screen(const char* name, Color color, const char* text) {
    auto scene = std::make_unique<Scene>(name);
    auto* panel = scene->Add<Panel>("Back", color);
    panel->SetStretch();
    auto* label = scene->Add<Label>("Caption");
    label->text = text;
    label->size = {900, 200};
    return scene;
}

// A scene's first drawing is spread over three frames: the one that makes it and the next show the last
// picture still (the second making its text meanwhile); the third draws it, as a plain drawing would.
TEST(SceneWarmup, TheLastPictureStaysTwoFramesThenTheSceneIsDrawnAsItWouldBe) {
    Application app({.headless = true, .width = 540, .height = 960});
    ASSERT_TRUE(app.Ok());
    app.sceneRegistry().Register("A", [] { return Screen("A", Color::Hex(0x2563EB), "First"); });
    app.sceneRegistry().Register("B", [] { return Screen("B", Color::Hex(0xDC2626), "Second screen"); });
    app.scenes().LoadScene("A");
    for (int i = 0; i < 5; ++i) app.Frame(1 / 60.0f, true);
    int w = 0, h = 0;
    const auto first = app.renderer().ReadPixels(w, h);
    ASSERT_FALSE(first.empty());

    app.scenes().LoadScene("B");
    const long long before = app.drawCalls();
    app.Frame(1 / 60.0f, true);
    ASSERT_EQ(app.scenes().currentName(), "B");
    EXPECT_EQ(app.renderer().ReadPixels(w, h), first) << "the frame that made the scene";
    app.Frame(1 / 60.0f, true);
    EXPECT_EQ(app.renderer().ReadPixels(w, h), first) << "the frame that prepared it";
    app.Frame(1 / 60.0f, true);
    const auto drawn = app.renderer().ReadPixels(w, h);
    EXPECT_NE(drawn, first);
    EXPECT_EQ(app.drawCalls(), before + 3) << "every frame asked to draw counts as drawn";

    app.ForceRedraw();
    app.Draw();
    EXPECT_EQ(app.renderer().ReadPixels(w, h), drawn) << "the same picture as drawn from scratch";
}

// A scene with more texts than one frame should make is prepared over a few more frames, the last picture
// staying meanwhile, and then drawn whole.
TEST(SceneWarmup, AScenesManyTextsAreMadeOverAFewFrames) {
    Application app({.headless = true, .width = 540, .height = 960});
    ASSERT_TRUE(app.Ok());
    app.sceneRegistry().Register("A", [] { return Screen("A", Color::Hex(0x2563EB), "First"); });
    app.sceneRegistry().Register("B", [] {
        auto scene = Screen("B", Color::Hex(0xDC2626), "Many words");
        for (int i = 0; i < 40; ++i) {
            auto* label = scene->Add<Label>("Word" + std::to_string(i));
            label->text = "word " + std::to_string(i);
            label->size = {200, 40};
            label->position = {120 + 220 * float(i % 4), 400 + 45 * float(i / 4)};
        }
        return scene;
    });
    app.scenes().LoadScene("A");
    for (int i = 0; i < 5; ++i) app.Frame(1 / 60.0f, true);
    int w = 0, h = 0;
    const auto first = app.renderer().ReadPixels(w, h);
    app.scenes().LoadScene("B");
    int unchanged = 0;
    for (int i = 0; i < 10 && app.renderer().ReadPixels(w, h) == first; ++i, ++unchanged)
        app.Frame(1 / 60.0f, true);
    EXPECT_GT(unchanged, 3) << "more frames than the usual two prepare it";
    EXPECT_LT(unchanged, 7) << "a few at most";
    const auto drawn = app.renderer().ReadPixels(w, h);
    app.ForceRedraw();
    app.Draw();
    EXPECT_EQ(app.renderer().ReadPixels(w, h), drawn) << "the same picture as drawn from scratch";
}

// A frame that makes many texts at once (a dialog opening over the screen) shows the last picture once more
// and is drawn in the next frame, which finds them made; the frame after that is never held back.
TEST(SceneWarmup, AFrameThatMakesManyTextsIsDrawnInTheNext) {
    Application app({.headless = true, .width = 540, .height = 960});
    ASSERT_TRUE(app.Ok());
    app.sceneRegistry().Register("A", [] { return Screen("A", Color::Hex(0x2563EB), "First"); });
    app.scenes().LoadScene("A");
    for (int i = 0; i < 5; ++i) app.Frame(1 / 60.0f, true);
    int w = 0, h = 0;
    const auto before = app.renderer().ReadPixels(w, h);
    Node& scene = *app.sceneLayer().children().front();
    auto addLabels = [&scene](const char* prefix, int count) {
        for (int i = 0; i < count; ++i) {
            auto* label = scene.Add<Label>(std::string(prefix) + std::to_string(i));
            label->text = std::string(prefix) + " " + std::to_string(i);
            label->size = {900, 100};
            label->position = {540, 300 + 100 * float(i)};
        }
    };
    addLabels("One", 1);
    app.Frame(1 / 60.0f, true);
    const auto one = app.renderer().ReadPixels(w, h);
    EXPECT_NE(one, before) << "a text or two is drawn in its own frame";
    addLabels("Many", 6);
    app.Frame(1 / 60.0f, true);
    EXPECT_EQ(app.renderer().ReadPixels(w, h), one) << "the frame that made six texts";
    app.Frame(1 / 60.0f, true);
    const auto drawn = app.renderer().ReadPixels(w, h);
    EXPECT_NE(drawn, one);
    addLabels("More", 6);
    app.Frame(1 / 60.0f, true);
    EXPECT_EQ(app.renderer().ReadPixels(w, h), drawn) << "held back again, after a frame that drew";
    addLabels("Still", 6);
    app.Frame(1 / 60.0f, true);
    EXPECT_NE(app.renderer().ReadPixels(w, h), drawn) << "never two frames in a row";

    const auto last = app.renderer().ReadPixels(w, h);
    app.ForceRedraw();
    app.Draw();
    EXPECT_EQ(app.renderer().ReadPixels(w, h), last) << "the same picture as drawn from scratch";
}

}  // namespace
}  // namespace qb
