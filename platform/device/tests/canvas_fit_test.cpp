#include <gtest/gtest.h>

#include "platform/device/Application.h"

namespace qb {

// Phones, tablets and landscape windows get a canvas of their own shape; only shapes beyond the range
// the screens lay out for are letterboxed.
TEST(CanvasFit, FollowsTheWindowShapeAndLetterboxesOnlyTheExtremes) {
    struct Case {
        int w, h;
        Vec2 canvas, offset;
    };
    for (const Case& c : {Case{540, 960, {1080, 1920}, {0, 0}}, Case{1080, 2400, {1080, 2400}, {0, 0}},
                          Case{1536, 2048, {1440, 1920}, {0, 0}}, Case{1920, 1080, {3413.33f, 1920}, {0, 0}},
                          Case{3000, 500, {4693.33f, 1920}, {(3000 - 4693.33f * 500 / 1920) / 2, 0}},
                          Case{300, 1500, {1080, 2640}, {0, (1500 - 2640 * 300.0f / 1080) / 2}}}) {
        const CanvasFit fit = FitCanvas(c.w, c.h);
        EXPECT_NEAR(fit.canvas.x, c.canvas.x, 0.5f) << c.w << "x" << c.h;
        EXPECT_NEAR(fit.canvas.y, c.canvas.y, 0.5f) << c.w << "x" << c.h;
        EXPECT_NEAR(fit.offset.x, c.offset.x, 0.5f) << c.w << "x" << c.h;
        EXPECT_NEAR(fit.offset.y, c.offset.y, 0.5f) << c.w << "x" << c.h;
        // The canvas never spills out of the window.
        EXPECT_LE(fit.canvas.x * fit.scale, c.w + 0.5f);
        EXPECT_LE(fit.canvas.y * fit.scale, c.h + 0.5f);
    }
}

}  // namespace qb
