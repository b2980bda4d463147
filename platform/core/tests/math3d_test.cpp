#include "platform/core/Math3D.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

void ExpectNear(Vec3 a, Vec3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(Math3D, VectorBasics) {
    EXPECT_EQ(Vec3::Cross({1, 0, 0}, {0, 1, 0}), Vec3(0, 0, 1));
    EXPECT_FLOAT_EQ(Vec3::Dot({1, 2, 3}, {4, -5, 6}), 12);
    EXPECT_FLOAT_EQ(Vec3(3, 0, 4).Length(), 5);
    ExpectNear(Vec3(0, 0, 9).Normalized(), {0, 0, 1});
    EXPECT_EQ(Vec3().Normalized(), Vec3());
}

TEST(Math3D, MultiplyAppliesTheRightHandSideFirst) {
    const Mat4 moveThenTurn = Mat4::RotationY(90) * Mat4::Translation({1, 0, 0});
    // (1,0,0) moved to (2,0,0), then a quarter turn about y (counter-clockwise from above) to (0,0,-2).
    ExpectNear(moveThenTurn.TransformPoint({1, 0, 0}), {0, 0, -2});
    ExpectNear(Mat4::RotationX(90).TransformPoint({0, 1, 0}), {0, 0, 1});
    ExpectNear(Mat4::Scale({2, 3, 4}).TransformDirection({1, 1, 1}), {2, 3, 4});
    ExpectNear(Mat4::Translation({5, 5, 5}).TransformDirection({1, 0, 0}), {1, 0, 0});
}

TEST(Math3D, InverseUndoesTheTransform) {
    const Mat4 views[] = {
        Mat4::LookAt({3, 7, -9}, {1, 0, 2}, {0, 1, 0}),
        Mat4::Perspective(50, 0.6f, 0.1f, 80) * Mat4::LookAt({0, 9, 9}, {0, 0, 0}, {0, 1, 0}),
        Mat4::Scale({2, 0.5f, 3}) * Mat4::RotationX(33) * Mat4::Translation({-4, 1, 2}),
    };
    for (const Mat4& m : views) {
        const auto inverse = m.Inverse();
        ASSERT_TRUE(inverse);
        const Mat4 identity = m * *inverse;
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                EXPECT_NEAR(identity.At(row, column), row == column ? 1 : 0, 1e-4f);
    }
    EXPECT_FALSE(Mat4::Scale({1, 0, 1}).Inverse());
}

TEST(Math3D, LookAtPutsTheTargetStraightAhead) {
    const Vec3 eye{2, 5, 8};
    const Mat4 view = Mat4::LookAt(eye, {2, 0, 0}, {0, 1, 0});
    const Vec3 target = view.TransformPoint({2, 0, 0});
    EXPECT_NEAR(target.x, 0, 1e-5f);
    EXPECT_NEAR(target.y, 0, 1e-5f);
    EXPECT_NEAR(target.z, -Vec3(0, 5, 8).Length(), 1e-4f);  // in front: the camera looks down -z
    ExpectNear(view.TransformPoint(eye), {});
    EXPECT_GT(view.TransformPoint({3, 0, 0}).x, 0);  // world +x stays to the right seen from +z
}

TEST(Math3D, PerspectiveMapsNearAndFarToTheDepthRange) {
    const Mat4 projection = Mat4::Perspective(90, 2, 1, 10);
    ExpectNear(projection.TransformPoint({0, 0, -1}), {0, 0, -1});
    ExpectNear(projection.TransformPoint({0, 0, -10}), {0, 0, 1});
    // At 90 degrees the frustum's top edge at distance d is at height d; the width doubles with aspect 2.
    ExpectNear(projection.TransformPoint({8, 4, -4}), {1, 1, projection.TransformPoint({0, 0, -4}).z});
}

TEST(Math3D, ProjectAndUnprojectMeetOnTheBoardPlane) {
    const Rect viewport{100, 200, 800, 1000};
    const Mat4 viewProjection = Mat4::Perspective(60, viewport.w / viewport.h, 0.1f, 100) *
                                Mat4::LookAt({4, 9, 12}, {4, 0, 3}, {0, 1, 0});
    const Mat4 inverse = *viewProjection.Inverse();
    for (Vec3 point : {Vec3{4, 0, 3}, Vec3{0, 0, 0}, Vec3{7.5f, 0, 6.5f}, Vec3{1, 0, 5}}) {
        const auto projected = Project(viewProjection, point, viewport);
        ASSERT_TRUE(projected);
        EXPECT_TRUE(viewport.Contains(projected->canvas));
        EXPECT_GT(projected->depth, -1);
        EXPECT_LT(projected->depth, 1);
        const Ray ray = Unproject(inverse, projected->canvas, viewport);
        const auto t = Intersect(ray, Plane::Horizontal(0));
        ASSERT_TRUE(t);
        ExpectNear(ray.At(*t), point, 2e-3f);
    }
    // The pivot is in the middle of the view.
    const auto centre = Project(viewProjection, {4, 0, 3}, viewport);
    EXPECT_NEAR(centre->canvas.x, 500, 0.5f);
    EXPECT_NEAR(centre->canvas.y, 700, 0.5f);
    EXPECT_FALSE(Project(viewProjection, {4, 18, 21}, viewport));  // behind the eye
}

TEST(Math3D, RayPlaneIntersection) {
    const Ray down{{0, 5, 0}, {0, -1, 0}};
    EXPECT_FLOAT_EQ(*Intersect(down, Plane::Horizontal(1)), 4);
    EXPECT_FALSE(Intersect(down, Plane::Horizontal(6)));                    // behind the origin
    EXPECT_FALSE(Intersect({{0, 5, 0}, {1, 0, 0}}, Plane::Horizontal(0)));  // parallel
    const Ray slanted{{0, 2, 0}, Vec3(1, -1, 0).Normalized()};
    ExpectNear(slanted.At(*Intersect(slanted, Plane::Horizontal(0))), {2, 0, 0});
}

}  // namespace
}  // namespace qb
