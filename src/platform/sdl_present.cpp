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
    if (current != surface || current->w != surfaceWidth || current->h != surfaceHeight) {
        surface = current;
        surfaceWidth = current->w;
        surfaceHeight = current->h;
        wholeNeeded = true;
    }
    if (wholeNeeded) {
        view = pageViewport(surfaceWidth, surfaceHeight);
        columnSource.resize(static_cast<std::size_t>(view.w));
        for (int x = 0; x < view.w; ++x) {
            columnSource[static_cast<std::size_t>(x)] = pageColumnAt(view, view.x + x);
        }
    }
    return true;
}

void SdlPresenter::clearSurface() {
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
}

// Nearest neighbour: a window row shows the page row it falls on; rows that show the same page row are
// copied from the first of them.
void SdlPresenter::scaleRect(const Image& page, const PageRect& windowRect) {
    auto* base = static_cast<Uint8*>(surface->pixels);
    const bool direct = takesColoursAsTheyAre(surface->format);
    const int bytes = surface->format->BytesPerPixel;
    const bool oneToOne = direct && surface->format->Amask == 0 && view.w == pageWidth && view.h == pageHeight;
    int previousRow = -1;
    Uint8* previousLine = nullptr;
    for (int wy = windowRect.y; wy < windowRect.y + windowRect.h; ++wy) {
        Uint8* line = base + static_cast<std::size_t>(wy) * surface->pitch + static_cast<std::size_t>(windowRect.x) * bytes;
        const int row = pageRowAt(view, wy);
        if (row == previousRow && previousLine != nullptr) {
            std::memcpy(line, previousLine, static_cast<std::size_t>(windowRect.w) * bytes);
            continue;
        }
        const Colour* source = &page.pixels[static_cast<std::size_t>(row) * page.width];
        const int* columns = &columnSource[static_cast<std::size_t>(windowRect.x - view.x)];
        if (oneToOne) {
            // A surface without alpha ignores the byte above red, green and blue: the page's rows go as they are.
            std::memcpy(line, source + (windowRect.x - view.x), static_cast<std::size_t>(windowRect.w) * sizeof(Colour));
        } else if (direct) {
            auto* out = reinterpret_cast<Uint32*>(line);
            for (int i = 0; i < windowRect.w; ++i) {
                out[i] = source[columns[i]] & rgbMask;
            }
        } else {
            for (int i = 0; i < windowRect.w; ++i) {
                const Uint32 value = surfaceColour(surface->format, source[columns[i]]);
                std::memcpy(line + static_cast<std::size_t>(i) * bytes, &value, static_cast<std::size_t>(bytes));
            }
        }
        previousRow = row;
        previousLine = line;
    }
}

void SdlPresenter::present(const Image& page, const std::vector<PageRect>& changedNow) {
    if (window == nullptr || page.width != pageWidth || page.height != pageHeight || !prepareSurface()) {
        return;
    }
    const std::vector<PageRect> everything{PageRect{0, 0, pageWidth, pageHeight}};
    const std::vector<PageRect>& changed = wholeNeeded ? everything : changedNow;
    if (changed.empty()) {
        return;
    }
    const bool whole = wholeNeeded || changed.size() > mostRects;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        return;
    }
    if (wholeNeeded) {
        clearSurface();
    }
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
    if (result == 0) {
        wholeNeeded = false;
    } else {
        wholeNeeded = true;  // what the window shows is unknown now
    }
}

}  // namespace noosle
