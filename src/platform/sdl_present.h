// Shows the page in the window through the window's own surface: the page is compared with the page last
// shown, and only the rectangles that changed are scaled and sent to the display.
#pragma once

#include <vector>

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
    const PageRect& viewport() const { return view; }

private:
    bool prepareSurface();
    void scaleRect(const Image& page, const PageRect& windowRect);
    void remember(const Image& page, const std::vector<PageRect>& changed);
    void clearSurface();

    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    int surfaceWidth = 0;
    int surfaceHeight = 0;
    PageRect view;
    std::vector<int> columnSource;  // page column of each viewport column
    std::vector<Colour> shown;      // the page as the window shows it now
    bool wholeNeeded = true;
};

}  // namespace noosle
