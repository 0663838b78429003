// Shows the page in the window through the window's own surface: the page is compared with the page last
// shown, and only the rectangles that changed are scaled (sharp at every size, page_scale.h) and sent to the
// display.
#pragma once

#include <vector>

#include "platform/page_scale.h"
#include "platform/page_view.h"
#include "platform/raster.h"

struct SDL_Window;
struct SDL_Surface;

namespace noosle {

class SdlPresenter {
public:
    void attach(SDL_Window* window);
    // The next frame is shown whole: after a resize, an expose or a change of full screen.
    void invalidate() { wholeNeeded = true; }
    void present(const Image& page);
    const PageRect& viewport() const { return scaler.viewport(); }

private:
    bool prepareSurface();
    // Scales the page rectangles into the window and sends them; whole after invalidate. False when the
    // window did not take them, and what it shows is unknown.
    bool sendRects(const Image& page, const std::vector<PageRect>& changed);
    void scaleRect(const Image& page, const PageRect& windowRect);
    void remember(const Image& page, const std::vector<PageRect>& changed);
    void clearSurface();

    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    int surfaceWidth = 0;
    int surfaceHeight = 0;
    PageScaler scaler;
    std::vector<Colour> converted;  // scaled pixels on their way into a surface of another layout
    std::vector<Colour> shown;      // the page as the window shows it now
    bool wholeNeeded = true;
};

}  // namespace noosle
