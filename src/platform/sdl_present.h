// Shows the page in the window through the window's own surface: only the rectangles the frame says it
// changed are scaled and sent to the display, the whole page after a resize, an expose or a failed send.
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
    void present(const Image& page, const std::vector<PageRect>& changed);
    const PageRect& viewport() const { return view; }

private:
    bool prepareSurface();
    void scaleRect(const Image& page, const PageRect& windowRect);
    void clearSurface();

    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    int surfaceWidth = 0;
    int surfaceHeight = 0;
    PageRect view;
    std::vector<int> columnSource;  // page column of each viewport column
    bool wholeNeeded = true;
};

}  // namespace noosle
