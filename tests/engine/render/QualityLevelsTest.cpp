/*
 * Checks the process-wide quality level, first on its own and then through the scale mode that SDL
 * reports for a cached texture. The level is static state shared by both tests, so each one puts
 * the default back at the end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/QualityLevels.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace {

using engine::render::QualityLevels;

TEST(QualityLevels, NamedLevelsClampAndTheLowerOnesScaleByNearestPixel) {
    // Has to come before the first Set, as it checks the level that the process starts with.
    EXPECT_EQ(QualityLevels::Current(), QualityLevels::kDefault);
    EXPECT_FALSE(QualityLevels::SmoothScaling()) << "a process starts with the look it always had";
    // Levels from 3 up scale smoothly. Numbers outside 0 to 5 go to the nearest end: -3 becomes 0
    // and 9 becomes 5.
    const struct {
        int asked;
        const char* name;
        bool smooth;
    } cases[] = {
        {0, "Fastest", false},  {1, "Fast", false},     {2, "Simple", false},
        {3, "Good", true},      {4, "Beautiful", true}, {5, "Fantastic", true},
        {-3, "Fastest", false}, {9, "Fantastic", true},
    };
    for (const auto& c : cases) {
        QualityLevels::Set(c.asked);
        EXPECT_EQ(QualityLevels::CurrentName(), c.name) << c.asked;
        EXPECT_EQ(QualityLevels::SmoothScaling(), c.smooth) << c.asked;
    }
    QualityLevels::Set(QualityLevels::kDefault);
}

TEST(QualityLevels, TheRendererScalesATextureAsTheLevelSaysAtEachDraw) {
    engine::render::test::UseDummyVideo();
    auto renderer = engine::render::SdlRenderer::Offscreen();
    ASSERT_NE(renderer, nullptr);
    renderer->Render(engine::render::test::Frame(8, 8));  // makes the off-screen canvas
    engine::render::TextureCache cache(renderer->Handle());
    const auto texture = std::make_shared<const engine::Texture>(4, 4);
    const auto modeAt = [&](int level) {
        QualityLevels::Set(level);
        // Starts as a mode that neither check expects, so a failed query can't pass for a match.
        SDL_ScaleMode mode = SDL_ScaleModeBest;
        SDL_Texture* drawn = cache.Get(texture);
        EXPECT_NE(drawn, nullptr);
        EXPECT_EQ(SDL_GetTextureScaleMode(drawn, &mode), 0) << SDL_GetError();
        return mode;
    };
    // Both calls fetch the same texture, so a mode fixed when it was first cached would fail the
    // second check.
    EXPECT_EQ(modeAt(4), SDL_ScaleModeLinear);
    EXPECT_EQ(modeAt(1), SDL_ScaleModeNearest) << "the same texture follows a lower level";
    QualityLevels::Set(QualityLevels::kDefault);
}

}  // namespace
