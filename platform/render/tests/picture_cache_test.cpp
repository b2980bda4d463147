// Freeing the pictures takes the software target's copies of their pixels and their textures' numbers with
// them: a texture made later at a freed one's address is another picture. Pictures drawn ahead become
// textures before they are first shown.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/render/PictureCache.h"
#include "platform/render/Renderer.h"

namespace qb {
namespace {

// The second picture may or may not get the freed texture's address; the checks hold in both
// cases.
TEST(PictureCache, ClearDropsTheKeptPixelsAndTheTextureNumbers) {
    PictureProviders::Register("test-cache/", [](const std::string& path, Image& out) {
        // One colour per path, so a single pixel tells which picture a kept copy came from.
        out = Image(8, 4, path == "test-cache/red" ? 0xffff0000u : 0xff0000ffu);
        return true;
    });
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr);
    {
        // The inner block ends the cache, the target and the serials while the renderer and the
        // surface still exist.
        TextureSerials serials;
        SoftwareTarget target(serials);
        target.surface = surface;
        PictureCache pictures(target, serials);
        const Picture* red = pictures.Get(sdl, "test-cache/red");
        ASSERT_TRUE(red && red->texture);
        SDL_Texture* texture = red->texture;
        ASSERT_TRUE(target.sources.count(texture)) << "a drawn picture keeps its pixels for the target";
        const std::uint64_t number = serials.Of(texture);
        // From here on the old texture pointer serves just as an address to look up by; it is not
        // handed to SDL again.
        pictures.Clear();
        EXPECT_FALSE(target.sources.count(texture)) << "freed with the picture";
        EXPECT_NE(serials.Of(texture), number) << "the address is a new texture's from now on";
        const Picture* blue = pictures.Get(sdl, "test-cache/blue");
        ASSERT_TRUE(blue && blue->texture);
        const auto kept = target.sources.find(blue->texture);
        ASSERT_NE(kept, target.sources.end());
        EXPECT_EQ(static_cast<const std::uint32_t*>(kept->second->pixels)[0], 0xff0000ffu)
            << "the new picture's own pixels, wherever its texture was made";
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

// The loop plays the part of the frame loop, calling AdoptFinished once a pass while the worker
// draws.
TEST(PictureCache, PicturesDrawnAheadAreMadeIntoTexturesOneAFrame) {
    PictureProviders::Register("test-ahead/", [](const std::string&, Image& out) {
        out = Image(4, 4, 0xff00ff00u);
        return true;
    });
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    ASSERT_NE(sdl, nullptr);
    {
        TextureSerials serials;
        SoftwareTarget target(serials);
        target.surface = surface;
        PictureCache pictures(target, serials);
        pictures.Prepare({"test-ahead/a", "test-ahead/b"});
        // Frames go by until the worker has drawn both; each frame makes at most one texture.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Counted through the kept pixels: a texture made for the target adds one entry to its
        // sources.
        std::size_t made = 0;
        while (made < 2 && std::chrono::steady_clock::now() < deadline) {
            pictures.AdoptFinished(sdl);
            // Compared with the count after the pass before, so two textures made in one pass fail
            // here even if both pictures were finished.
            ASSERT_LE(target.sources.size(), made + 1);
            made = target.sources.size();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // If the worker does not deliver, the loop ends at the deadline and the test fails here
        // instead of hanging.
        ASSERT_EQ(made, 2u);
        const Picture* a = pictures.Get(sdl, "test-ahead/a");
        ASSERT_TRUE(a && target.sources.count(a->texture)) << "the texture made ahead is the one shown";
        // Still two, so asking for a picture made ahead did not make a second texture for it.
        EXPECT_EQ(target.sources.size(), 2u);
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace qb
