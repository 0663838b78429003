/*
 * Copies the page into an SDL window's surface, doing only as much work as the changes call for.
 * Each frame fetches the current surface, finds the rectangles that differ from the remembered
 * page, scales them into the surface and has SDL show them. The remembered page moves forward only
 * after SDL has accepted the update, so later comparisons start from what was really sent. The
 * wholeNeeded flag ties the steps together: a new window, a new surface or a failed update sets
 * it, and a frame that succeeds clears it.
 */
#include "platform/sdl_present.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace noosle {

namespace {

// A surface laid out as our colours are (0x00RRGGBB in 32 bits) takes them as they stand.
bool takesColoursAsTheyAre(const SDL_PixelFormat* format) {
    return format->BytesPerPixel == 4 && format->Rmask == 0xFF0000 && format->Gmask == 0x00FF00 &&
           format->Bmask == 0x0000FF;
}

Uint32 surfaceColour(const SDL_PixelFormat* format, Colour colour) {
    return SDL_MapRGB(format, static_cast<Uint8>(colour >> 16), static_cast<Uint8>(colour >> 8),
                      static_cast<Uint8>(colour));
}

// Past this many changed rectangles one whole update is cheaper than many small ones.
constexpr std::size_t mostRects = 64;

}  // namespace

void SdlPresenter::attach(SDL_Window* w) {
    window = w;
    wholeNeeded = true;
}

// The window's surface is made anew after every change of size; a new one is drawn whole.
bool SdlPresenter::prepareSurface() {
    SDL_Surface* current = SDL_GetWindowSurface(window);
    if (current == nullptr || current->w <= 0 || current->h <= 0) {
        surface = nullptr;
        return false;
    }
    // The size is compared as well as the pointer, since a new surface may be allocated at the old
    // one's address.
    if (current != surface || current->w != surfaceWidth || current->h != surfaceHeight) {
        surface = current;
        surfaceWidth = current->w;
        surfaceHeight = current->h;
        wholeNeeded = true;
    }
    // A change of size has just set the flag, so the viewport follows it without being worked out
    // again for every frame.
    if (wholeNeeded) {
        scaler.setViewport(pageViewport(surfaceWidth, surfaceHeight));
    }
    return true;
}

void SdlPresenter::clearSurface() {
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
}

void SdlPresenter::scaleRect(const Image& page, const PageRect& windowRect) {
    auto* base = static_cast<Uint8*>(surface->pixels);
    const int bytes = surface->format->BytesPerPixel;
    Uint8* corner = base + static_cast<std::size_t>(windowRect.y) * surface->pitch + static_cast<std::size_t>(windowRect.x) * bytes;
    // The scaler takes its stride in pixels, so the direct path also needs a pitch that divides
    // evenly: 4096 bytes at 4 bytes a pixel make a stride of 1024.
    if (takesColoursAsTheyAre(surface->format) && surface->pitch % bytes == 0) {
        scaler.scale(page, windowRect, reinterpret_cast<Colour*>(corner), static_cast<std::size_t>(surface->pitch / bytes));
        return;
    }
    const auto width = static_cast<std::size_t>(windowRect.w);
    converted.resize(width * static_cast<std::size_t>(windowRect.h));
    scaler.scale(page, windowRect, converted.data(), width);
    for (int y = 0; y < windowRect.h; ++y) {
        Uint8* line = corner + static_cast<std::size_t>(y) * surface->pitch;
        for (std::size_t x = 0; x < width; ++x) {
            const Uint32 value = surfaceColour(surface->format, converted[static_cast<std::size_t>(y) * width + x]);
            // Only the pixel's own bytes are written, so a 2-byte pixel does not spill into its
            // neighbour.
            std::memcpy(line + x * bytes, &value, static_cast<std::size_t>(bytes));
        }
    }
}

void SdlPresenter::remember(const Image& page, const std::vector<PageRect>& changed) {
    if (shown.size() != page.pixels.size()) {
        shown = page.pixels;
        return;
    }
    for (const PageRect& rect : changed) {
        for (int y = rect.y; y < rect.y + rect.h; ++y) {
            const std::size_t at = static_cast<std::size_t>(y) * page.width + rect.x;
            std::memcpy(&shown[at], &page.pixels[at], static_cast<std::size_t>(rect.w) * sizeof(Colour));
        }
    }
}

void SdlPresenter::present(const Image& page) {
    if (window == nullptr || page.width != pageWidth || page.height != pageHeight || !prepareSurface()) {
        return;
    }
    std::vector<PageRect> changed;
    if (wholeNeeded || shown.size() != page.pixels.size()) {
        changed.push_back(PageRect{0, 0, pageWidth, pageHeight});
    } else {
        changed = changedRects(page, shown);
        if (changed.empty()) {
            return;
        }
    }
    if (sendRects(page, changed)) {
        remember(page, changed);
        wholeNeeded = false;
    } else {
        // The remembered page stays as it was, and the next frame clears the surface and draws
        // everything again.
        wholeNeeded = true;
    }
}

bool SdlPresenter::sendRects(const Image& page, const std::vector<PageRect>& changed) {
    // Past the limit only the final update covers the window: 65 changed rectangles are still
    // scaled one by one, but SDL gets a single call without a list.
    const bool whole = wholeNeeded || changed.size() > mostRects;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        return false;
    }
    // Whatever lies outside the viewport is drawn by nothing else, so old pixels there would
    // otherwise stay.
    if (wholeNeeded) {
        clearSurface();
    }
    const PageRect& view = scaler.viewport();
    std::vector<SDL_Rect> sent;
    for (const PageRect& rect : changed) {
        const PageRect out = windowRectOf(view, rect);
        if (out.w > 0 && out.h > 0) {
            scaleRect(page, out);
            sent.push_back(SDL_Rect{out.x, out.y, out.w, out.h});
        }
    }
    if (SDL_MUSTLOCK(surface)) {
        SDL_UnlockSurface(surface);
    }
    const int result = whole ? SDL_UpdateWindowSurface(window)
                             : SDL_UpdateWindowSurfaceRects(window, sent.data(), static_cast<int>(sent.size()));
    return result == 0;
}

}  // namespace noosle
