// Pictures drawn ahead on the worker are the ones the provider draws; a picture the caller needs before the
// worker gets to it is the caller's to draw, and the worker's copy is dropped.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "platform/render/PicturePreparer.h"
#include "platform/render/Renderer.h"

namespace qb {
namespace {

std::atomic<int> gDrawn{0};

void RegisterNumbered() {
    // "test-prepared/N" is an N x 1 picture of the colour N.
    PictureProviders::Register("test-prepared/", [](const std::string& path, Image& out) {
        const int n = std::stoi(path.substr(std::string("test-prepared/").size()));
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        out = Image(n, 1, std::uint32_t(n));
        ++gDrawn;
        return true;
    });
}

std::string PathOf(int n) {
    return "test-prepared/" + std::to_string(n);
}

TEST(PicturePreparer, HandsOverWhatTheProviderDrawsAndDropsWhatTheCallerDrewItself) {
    RegisterNumbered();
    PicturePreparer preparer;
    std::vector<std::string> paths;
    for (int n = 1; n <= 40; ++n) paths.push_back(PathOf(n));
    preparer.Prepare(paths);
    Image image;
    // Asked for at once: the worker has not got this far, so the caller draws it.
    EXPECT_FALSE(preparer.Take(PathOf(40), image));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (preparer.Waiting() < 39 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    int taken = 0;
    for (int n = 1; n < 40; ++n) {
        ASSERT_TRUE(preparer.Take(PathOf(n), image)) << PathOf(n);
        ASSERT_EQ(image.width, n) << PathOf(n);
        EXPECT_EQ(image.pixels.front(), std::uint32_t(n));
        ++taken;
    }
    EXPECT_EQ(taken, 39);
    EXPECT_EQ(preparer.Waiting(), 0u) << "the claimed picture is not kept";
    EXPECT_FALSE(preparer.Take(PathOf(41), image)) << "never asked for";
}

TEST(PicturePreparer, AwaitHasTheWorkerDrawAQueuedPictureNextAndWaitsForIt) {
    RegisterNumbered();
    gDrawn = 0;
    PicturePreparer preparer;
    std::vector<std::string> paths;
    for (int n = 1; n <= 200; ++n) paths.push_back(PathOf(n));
    preparer.Prepare(paths);
    Image image;
    // The last in line is drawn next, not after the 199 before it.
    ASSERT_TRUE(preparer.Await(PathOf(200), image));
    EXPECT_LT(gDrawn.load(), 100);
    EXPECT_EQ(image.width, 200);
    EXPECT_FALSE(preparer.Await(PathOf(201), image)) << "never asked for: the caller draws it";
    EXPECT_FALSE(preparer.Take(PathOf(200), image)) << "handed over once";
}

TEST(PicturePreparer, StopsBetweenTwoPicturesWhenDestroyed) {
    RegisterNumbered();
    gDrawn = 0;
    {
        PicturePreparer preparer;
        std::vector<std::string> paths;
        for (int n = 1; n <= 2000; ++n) paths.push_back(PathOf(n));
        preparer.Prepare(paths);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_LT(gDrawn.load(), 2000);
}

}  // namespace
}  // namespace qb
