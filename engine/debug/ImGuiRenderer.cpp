/*
 * Uploads ImGui's font atlas to an SDL texture and draws ImGui's frames as clipped, textured
 * triangles. The constructor stores the texture in the atlas as its ID, ImGui puts that ID into
 * its draw commands, and Draw reads it back from there. If the upload fails, Draw does nothing.
 */
#include "engine/debug/ImGuiRenderer.h"

#include <SDL.h>
#include <imgui.h>

#include <cstddef>
#include <string>

#include "engine/log/Log.h"

namespace engine::debug {

void ImGuiRenderer::TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

ImGuiRenderer::ImGuiRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    ImGuiIO& io = ImGui::GetIO();
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    fonts_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                   width, height));
    // RGBA32 takes four bytes a pixel, hence the pitch. On failure the texture is released, which
    // is what makes Ready() false.
    if (!fonts_ || SDL_UpdateTexture(fonts_.get(), nullptr, pixels, width * 4) != 0) {
        log::Warning(std::string("The debug overlay has no font: ") + SDL_GetError());
        fonts_.reset();
        return;
    }
    SDL_SetTextureBlendMode(fonts_.get(), SDL_BLENDMODE_BLEND);
    io.Fonts->SetTexID(static_cast<ImTextureID>(fonts_.get()));
}

// The context may already be gone. If not, the atlas must forget the texture, which fonts_
// destroys right after this body.
ImGuiRenderer::~ImGuiRenderer() {
    if (ImGui::GetCurrentContext() != nullptr) {
        ImGui::GetIO().Fonts->SetTexID(nullptr);
    }
}

void ImGuiRenderer::Draw(const ImDrawData& frame) {
    if (!Ready()) {
        return;
    }
    const ImVec2 scale = frame.FramebufferScale;
    for (int list = 0; list < frame.CmdListsCount; ++list) {
        const ImDrawList& commands = *frame.CmdLists[list];
        const ImDrawVert* vertices = commands.VtxBuffer.Data;
        const ImDrawIdx* indices = commands.IdxBuffer.Data;
        for (const ImDrawCmd& command : commands.CmdBuffer) {
            if (command.UserCallback != nullptr) {
                // ImDrawCallback_ResetRenderState is a marker value, not a function, so calling it
                // would crash.
                if (command.UserCallback != ImDrawCallback_ResetRenderState) {
                    command.UserCallback(&commands, &command);
                }
                continue;
            }
            // ImGui gives two corners, SDL wants a size: at scale 2, corners (10, 20) and (110,
            // 70) become x 20, y 40, 200 wide, 100 high.
            const SDL_Rect clip{
                static_cast<int>(command.ClipRect.x * scale.x),
                static_cast<int>(command.ClipRect.y * scale.y),
                static_cast<int>((command.ClipRect.z - command.ClipRect.x) * scale.x),
                static_cast<int>((command.ClipRect.w - command.ClipRect.y) * scale.y)};
            if (clip.w <= 0 || clip.h <= 0) {
                continue;
            }
            SDL_RenderSetClipRect(renderer_, &clip);
            // Indices count from VtxOffset, so the vertex pointer moves by it and the vertex count
            // shrinks by it.
            const ImDrawVert* first = vertices + command.VtxOffset;
            // ImGui packs colours as R, G, B, A bytes in memory, which is SDL_Color's layout.
            SDL_RenderGeometryRaw(renderer_, static_cast<SDL_Texture*>(command.GetTexID()),
                                  &first->pos.x, sizeof(ImDrawVert),
                                  reinterpret_cast<const SDL_Color*>(&first->col),
                                  sizeof(ImDrawVert), &first->uv.x, sizeof(ImDrawVert),
                                  commands.VtxBuffer.Size - static_cast<int>(command.VtxOffset),
                                  indices + command.IdxOffset, static_cast<int>(command.ElemCount),
                                  sizeof(ImDrawIdx));
        }
    }
    // The clip rectangle is renderer state and would otherwise cut whatever is drawn next.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace engine::debug
