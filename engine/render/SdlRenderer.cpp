#include "engine/render/SdlRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/FlatBlend.h"
#include "engine/render/Placeholder.h"
#include "engine/render/QuadImageCache.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/SdlWindow.h"
#include "engine/render/SpriteArt.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextMetrics.h"
#include "engine/render/TextureCache.h"

namespace engine::render {

struct SdlRenderer::Canvas {
    Canvas(sdl::SurfacePtr target, sdl::RendererPtr sdlRenderer)
        : surface(std::move(target)),
          renderer(std::move(sdlRenderer)),
          textures(renderer.get()),
          texts(renderer.get()),
          quads(renderer.get()) {}

    // Declared in the order of their dependence: the caches' textures go before the renderer,
    // the renderer before the picture it draws into.
    sdl::SurfacePtr surface;  // the off-screen picture; null for a window
    sdl::RendererPtr renderer;
    TextureCache textures;
    TextCache texts;
    QuadImageCache quads;
    // A window drawn by SDL's software renderer draws each frame into this picture, as an
    // off-screen frame is drawn, then copies it to the window once: the window's own pixel
    // format has none of the fast ways to blend the pictures' pixels.
    bool throughPicture = false;
    sdl::TexturePtr picture;
    bool drawn = false;
};

namespace {

constexpr std::array<int, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
// Placeholder labels: at most this size, shrunk to fit the tile down to the smallest size,
// and cut at the tile's edges below that.
constexpr float kLabelLargest = 16;
constexpr float kLabelSmallest = 6;
constexpr float kLabelOfHeight = 0.45F;
constexpr float kLabelMargin = 2;

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255.0F));
}

SDL_Color ToSdl(const Rgba& color) {
    return SDL_Color{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

Rgba Multiply(const Rgba& a, const Rgba& b) {
    return Rgba{a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

struct Bounds {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

Bounds BoundsOf(const std::array<Vec2, 4>& points) {
    Bounds bounds{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Vec2& point : points) {
        bounds.left = std::min(bounds.left, point.x);
        bounds.top = std::min(bounds.top, point.y);
        bounds.right = std::max(bounds.right, point.x);
        bounds.bottom = std::max(bounds.bottom, point.y);
    }
    return bounds;
}

bool Finite(const std::array<Vec2, 4>& points) {
    return std::all_of(points.begin(), points.end(), [](const Vec2& point) {
        return std::isfinite(point.x) && std::isfinite(point.y);
    });
}

ClipRect Intersect(const ClipRect& clip, const Bounds& bounds) {
    const float left = std::max(clip.x, bounds.left);
    const float top = std::max(clip.y, bounds.top);
    const float right = std::min(clip.x + clip.width, bounds.right);
    const float bottom = std::min(clip.y + clip.height, bounds.bottom);
    return ClipRect{left, top, right - left, bottom - top};
}

// The tile of a sliced or tiled sprite that shows the sprite's centre carries its name, so a
// nine-sliced button is labelled once.
bool ShowsSpriteCentre(const std::array<Vec2, 4>& uv) {
    const Bounds range = BoundsOf(uv);
    return range.left <= 0.5F && 0.5F <= range.right && range.top <= 0.5F && 0.5F <= range.bottom;
}

bool SameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// An upright quad of one colour, which SDL's software renderer draws as a rectangle; any other
// quad it draws as two triangles.
bool OneColorRectangle(const std::array<SDL_Vertex, 4>& quad) {
    const bool upright =
        quad[0].position.y == quad[1].position.y && quad[1].position.x == quad[2].position.x &&
        quad[2].position.y == quad[3].position.y && quad[3].position.x == quad[0].position.x;
    return upright && SameColor(quad[0].color, quad[1].color) &&
           SameColor(quad[0].color, quad[2].color) && SameColor(quad[0].color, quad[3].color);
}

bool Software(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Draws the commands of one frame onto a canvas.
class Painter {
public:
    // The picture is the one the renderer draws into, when it is one (off-screen).
    Painter(SDL_Renderer* renderer, SDL_Surface* picture, TextureCache& textures, TextCache& texts,
            QuadImageCache& quads)
        : renderer_(renderer),
          picture_(picture),
          textures_(textures),
          texts_(texts),
          quads_(quads) {
        SDL_GetRendererOutputSize(renderer_, &width_, &height_);
        software_ = Software(renderer_);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }

    void Clear(const Rgba& color) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        const SDL_Color clear = ToSdl(color);
        SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderClear(renderer_);
        opaqueCanvas_ = clear.a == SDL_ALPHA_OPAQUE;
    }

    void operator()(const Quad& quad) {
        if (!Finite(quad.corners) || !Clip(quad.clip)) {
            return;
        }
        if (quad.texture) {
            if (SDL_Texture* texture = textures_.Get(quad.texture)) {
                Geometry(quad, texture, Rgba{}, textures_.Stamp(quad.texture));
            }
            return;
        }
        if (quad.sprite.empty()) {
            Geometry(quad, nullptr, Rgba{}, 0);
            return;
        }
        if (const auto& picture = SpriteArt::Picture(quad.sprite)) {
            if (SDL_Texture* texture = textures_.Get(picture)) {
                // Pictures are drawn at many sizes: filtered, they stay smooth when scaled.
                SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
                Geometry(quad, texture, Rgba{}, textures_.Stamp(picture));
                return;
            }
        }
        const Rgba tile = PlaceholderColor(quad.sprite);
        Geometry(quad, nullptr, tile, 0);
        if (ShowsSpriteCentre(quad.uv)) {
            Label(quad, tile);
        }
    }

    void operator()(const Text& text) {
        if (!Clip(text.clip)) {
            return;
        }
        const int pixelSize = TextMetrics::PixelSize(text.fontSize);
        for (const TextLine& line : text.lines) {
            if (!std::isfinite(line.origin.x) || !std::isfinite(line.origin.y)) {
                continue;
            }
            runs_.clear();
            float width = 0;
            for (const TextRun& run : line.runs) {
                if (const TextImage* image = texts_.Get(run.text, pixelSize)) {
                    runs_.emplace_back(image, &run.color);
                    width += static_cast<float>(image->width);
                }
            }
            float x = line.origin.x;
            if (text.align == TextAlign::Center) {
                x += (text.lineWidth - width) / 2;
            } else if (text.align == TextAlign::Right) {
                x += text.lineWidth - width;
            }
            for (const auto& [image, color] : runs_) {
                Draw(*image, x, line.origin.y, text.fontSize, *color);
                x += static_cast<float>(image->width);
            }
        }
    }

private:
    // Sets the cut for the next command; false when nothing of it can show.
    bool Clip(const std::optional<ClipRect>& clip) {
        if (!clip) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            return true;
        }
        if (!std::isfinite(clip->x) || !std::isfinite(clip->y) || !std::isfinite(clip->width) ||
            !std::isfinite(clip->height)) {
            return false;
        }
        const auto left = static_cast<int>(std::max(0.0F, std::round(clip->x)));
        const auto top = static_cast<int>(std::max(0.0F, std::round(clip->y)));
        const auto right = static_cast<int>(
            std::min(static_cast<float>(width_), std::round(clip->x + clip->width)));
        const auto bottom = static_cast<int>(
            std::min(static_cast<float>(height_), std::round(clip->y + clip->height)));
        if (right <= left || bottom <= top) {
            return false;
        }
        const SDL_Rect rect{left, top, right - left, bottom - top};
        SDL_RenderSetClipRect(renderer_, &rect);
        return true;
    }

    // The texture's stamp tells its pixels from those of any other drawn before.
    void Geometry(const Quad& quad, SDL_Texture* texture, const Rgba& tint, std::uint64_t stamp) {
        std::array<SDL_Vertex, 4> vertices{};
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            vertices[i].position = SDL_FPoint{quad.corners[i].x, quad.corners[i].y};
            vertices[i].color = ToSdl(Multiply(quad.colors[i], tint));
            vertices[i].tex_coord = SDL_FPoint{quad.uv[i].x, quad.uv[i].y};
        }
        if (software_ && !OneColorRectangle(vertices)) {
            if (const auto image = quads_.Get(vertices, texture, stamp)) {
                const bool cover = opaqueCanvas_ && image->opaque;
                SDL_SetTextureBlendMode(image->texture,
                                        cover ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_RenderCopy(renderer_, image->texture, nullptr, &image->at);
                return;
            }
        }
        // Over an opaque canvas an opaque rectangle of one colour covers what is under it:
        // the geometry call would blend it, to the same pixels, many times slower.
        if (opaqueCanvas_ && texture == nullptr && OneColorRectangle(vertices) &&
            QuadImageCache::OpaqueCorners(vertices)) {
            const SDL_Color color = vertices[0].color;
            const SDL_FPoint& from = vertices[0].position;
            const SDL_FPoint& to = vertices[2].position;
            const SDL_FRect rect{std::min(from.x, to.x), std::min(from.y, to.y),
                                 std::abs(to.x - from.x), std::abs(to.y - from.y)};
            // SDL fills a rectangle of no width or height a pixel wide; as triangles it is none.
            if (rect.w == 0 || rect.h == 0) {
                return;
            }
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
            SDL_RenderFillRectF(renderer_, &rect);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            return;
        }
        if (texture == nullptr && OneColorRectangle(vertices) && BlendInPlace(vertices)) {
            return;
        }
        SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                           kQuadIndices.data(), static_cast<int>(kQuadIndices.size()));
    }

    // A rectangle of one colour, blended in the picture's pixels; false when it is left to SDL.
    bool BlendInPlace(const std::array<SDL_Vertex, 4>& rectangle) {
        const SDL_FPoint& from = rectangle[0].position;
        const SDL_FPoint& to = rectangle[2].position;
        const float width = to.x - from.x;
        const float height = to.y - from.y;
        // SDL blends a rectangle less than a pixel across in a way of its own.
        if (picture_ == nullptr || !(width >= 1) || !(height >= 1)) {
            return false;
        }
        // SDL cuts the corner and the size down to whole pixels, each on its own.
        const auto edge = [](double start, double length, int size) {
            const double first = std::trunc(start);
            return std::pair{static_cast<int>(std::clamp(first, 0.0, static_cast<double>(size))),
                             static_cast<int>(std::clamp(first + std::trunc(length), 0.0,
                                                         static_cast<double>(size)))};
        };
        const auto [left, right] = edge(from.x, width, width_);
        const auto [top, bottom] = edge(from.y, height, height_);
        SDL_Rect area{left, top, right - left, bottom - top};
        if (SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE) {
            SDL_Rect clip{};
            SDL_RenderGetClipRect(renderer_, &clip);
            if (SDL_IntersectRect(&area, &clip, &area) == SDL_FALSE) {
                return true;
            }
        }
        SDL_RenderFlush(renderer_);  // what is drawn under it lands first
        BlendRectangle(*picture_, area, rectangle[0].color);
        return true;
    }

    void Label(const Quad& quad, const Rgba& tile) {
        const Bounds bounds = BoundsOf(quad.corners);
        const float width = bounds.right - bounds.left;
        const float height = bounds.bottom - bounds.top;
        const float size = std::min(kLabelLargest, height * kLabelOfHeight);
        if (size < kLabelSmallest) {
            return;
        }
        // Measured by the drawn image, which the cache keeps, rather than by shaping it anew.
        const TextImage* image = texts_.Get(quad.sprite, TextMetrics::PixelSize(size));
        const float room = width - 2 * kLabelMargin;
        if (image != nullptr && static_cast<float>(image->width) > room) {
            const float fitted = size * room / static_cast<float>(image->width);
            image =
                texts_.Get(quad.sprite, TextMetrics::PixelSize(std::max(kLabelSmallest, fitted)));
        }
        if (image == nullptr) {
            return;
        }
        const ClipRect tileClip{bounds.left, bounds.top, width, height};
        if (!Clip(quad.clip ? Intersect(*quad.clip, bounds) : tileClip)) {
            return;
        }
        float alpha = 0;
        for (const Rgba& corner : quad.colors) {
            alpha += corner.a / 4;
        }
        Rgba color = PlaceholderLabelColor(Multiply(tile, quad.colors[0]));
        color.a = alpha;
        const float x = bounds.left + (width - static_cast<float>(image->width)) / 2;
        Draw(*image, x, bounds.top, height, color);
    }

    // A run's image in a line box of the given height, its glyph box centred on the line.
    void Draw(const TextImage& image, float x, float top, float lineHeight, const Rgba& color) {
        const SDL_Color tint = ToSdl(color);
        SDL_SetTextureColorMod(image.texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(image.texture, tint.a);
        const float y = top + (lineHeight - static_cast<float>(image.height)) / 2;
        const SDL_FRect target{std::round(x), std::round(y), static_cast<float>(image.width),
                               static_cast<float>(image.height)};
        SDL_RenderCopyF(renderer_, image.texture, nullptr, &target);
    }

    SDL_Renderer* renderer_;
    SDL_Surface* picture_;
    TextureCache& textures_;
    TextCache& texts_;
    QuadImageCache& quads_;
    bool software_ = false;
    bool opaqueCanvas_ = false;  // every pixel stays opaque once cleared to an opaque colour
    int width_ = 0;
    int height_ = 0;
    std::vector<std::pair<const TextImage*, const Rgba*>> runs_;  // of the line being drawn
};

// Whether the renderer draws through OpenGL on the processor (Mesa's llvmpipe and kin), where
// SDL's own software renderer, which keeps what it drew, costs a fraction of the time.
bool OpenGlOnTheProcessor(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr ||
        std::string_view(info.name).starts_with("opengl") == false) {
        return false;
    }
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
    if (name == nullptr) {
        return false;
    }
    const std::string_view gl(reinterpret_cast<const char*>(name));
    return gl.find("llvmpipe") != std::string_view::npos ||
           gl.find("softpipe") != std::string_view::npos ||
           gl.find("Software Rasterizer") != std::string_view::npos;
}

sdl::RendererPtr WindowRenderer(SDL_Window* window) {
    // Dummy and some software drivers refuse the vsync flag: ask again without it.
    sdl::RendererPtr renderer{SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC)};
    if (!renderer) {
        renderer.reset(SDL_CreateRenderer(window, -1, 0));
    }
    // A driver the player named (SDL_RENDER_DRIVER) is kept.
    if (renderer && SDL_GetHint(SDL_HINT_RENDER_DRIVER) == nullptr &&
        OpenGlOnTheProcessor(renderer.get())) {
        renderer.reset();
        // The window's pixels are handed to the display as they are, not through OpenGL.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    }
    return renderer;
}

}  // namespace

SdlRenderer::SdlRenderer(std::unique_ptr<Canvas> canvas, bool offscreen)
    : canvas_(std::move(canvas)), offscreen_(offscreen) {}

SdlRenderer::~SdlRenderer() = default;

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SdlWindow& window) {
    sdl::RendererPtr renderer = WindowRenderer(window.Handle());
    if (!renderer) {
        log::Error(std::string("The window has no renderer: ") + SDL_GetError());
        return nullptr;
    }
    auto canvas = std::make_unique<Canvas>(nullptr, std::move(renderer));
    canvas->throughPicture = Software(canvas->renderer.get());
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(canvas), false));
}

bool SdlRenderer::FitPicture(int width, int height) {
    Canvas& canvas = *canvas_;
    int shownWidth = 0;
    int shownHeight = 0;
    if (canvas.picture) {
        SDL_QueryTexture(canvas.picture.get(), nullptr, nullptr, &shownWidth, &shownHeight);
    }
    if (!canvas.picture || shownWidth != width || shownHeight != height) {
        canvas.picture.reset(SDL_CreateTexture(canvas.renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                               SDL_TEXTUREACCESS_TARGET, width, height));
    }
    return canvas.picture && SDL_SetRenderTarget(canvas.renderer.get(), canvas.picture.get()) == 0;
}

std::unique_ptr<SdlRenderer> SdlRenderer::Offscreen() {
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(nullptr, true));
}

bool SdlRenderer::FitOffscreen(int width, int height) {
    if (canvas_ && canvas_->surface->w == width && canvas_->surface->h == height) {
        return true;
    }
    canvas_.reset();
    sdl::SurfacePtr surface{
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)};
    sdl::RendererPtr renderer{surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr};
    if (!renderer) {
        log::Error("No off-screen picture of " + std::to_string(width) + "x" +
                   std::to_string(height) + ": " + SDL_GetError());
        return false;
    }
    canvas_ = std::make_unique<Canvas>(std::move(surface), std::move(renderer));
    return true;
}

void SdlRenderer::Render(const DrawList& frame) {
    if (offscreen_) {
        if (frame.width <= 0 || frame.height <= 0) {
            if (!sizeWarned_) {
                sizeWarned_ = true;
                log::Warning("A frame of " + std::to_string(frame.width) + "x" +
                             std::to_string(frame.height) + " pixels is not drawn");
            }
            return;
        }
        if (!FitOffscreen(frame.width, frame.height)) {
            return;
        }
    } else {
        // Asked every frame, so that the overlay keeps up with its input.
        const bool overlayChanged = overlay_ && (!overlayChanged_ || overlayChanged_());
        if (!overlayChanged && shown_.Same(frame)) {
            return;
        }
        shown_.Remember(frame);
    }
    Canvas& canvas = *canvas_;
    const bool throughPicture = canvas.throughPicture && frame.width > 0 && frame.height > 0 &&
                                FitPicture(frame.width, frame.height);
    Painter painter(canvas.renderer.get(), canvas.surface.get(), canvas.textures, canvas.texts,
                    canvas.quads);
    painter.Clear(frame.clear);
    for (const Command& command : frame.commands) {
        std::visit(painter, command);
    }
    SDL_RenderSetClipRect(canvas.renderer.get(), nullptr);
    if (throughPicture) {
        SDL_SetRenderTarget(canvas.renderer.get(), nullptr);
        SDL_SetTextureBlendMode(canvas.picture.get(), SDL_BLENDMODE_NONE);
        SDL_RenderCopy(canvas.renderer.get(), canvas.picture.get(), nullptr, nullptr);
    }
    if (overlay_) {
        overlay_(canvas.renderer.get());
    }
    if (offscreen_) {
        SDL_RenderFlush(canvas.renderer.get());
    } else {
        SDL_RenderPresent(canvas.renderer.get());
    }
    canvas.texts.EndFrame();
    canvas.quads.EndFrame();
    canvas.textures.ReleaseUnused();
    canvas.drawn = true;
}

std::optional<Texture> SdlRenderer::Capture() const {
    if (!canvas_ || !canvas_->surface || !canvas_->drawn) {
        return std::nullopt;
    }
    Texture picture(canvas_->surface->w, canvas_->surface->h);
    if (SDL_RenderReadPixels(canvas_->renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32,
                             picture.Pixels().data(), picture.Width() * 4) != 0) {
        log::Warning(std::string("The off-screen picture cannot be read: ") + SDL_GetError());
        return std::nullopt;
    }
    return picture;
}

void SdlRenderer::SetOverlay(Overlay overlay, std::function<bool()> changed) {
    overlay_ = std::move(overlay);
    overlayChanged_ = std::move(changed);
    shown_.Forget();
}

void SdlRenderer::Redraw() {
    shown_.Forget();
}

SDL_Renderer* SdlRenderer::Handle() const {
    return canvas_ ? canvas_->renderer.get() : nullptr;
}

std::size_t SdlRenderer::CachedTextures() const {
    return canvas_ ? canvas_->textures.Size() : 0;
}

std::size_t SdlRenderer::CachedTextRuns() const {
    return canvas_ ? canvas_->texts.Size() : 0;
}

}  // namespace engine::render
