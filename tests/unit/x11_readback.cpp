/*
 * Asks SDL for the native X11 display and window, fetches the shown area as an XImage and copies
 * it pixel by pixel. Without X11 at build time the function only returns false.
 */
#include "x11_readback.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(NOOSLE_TEST_X11)
#include <X11/Xutil.h>
#endif

namespace noosle {

// The buffer is filled only after the image has arrived, so a false result leaves it as it was.
bool readX11Window(SDL_Window* window, int width, int height, std::vector<std::uint32_t>& rgb) {
#if defined(NOOSLE_TEST_X11)
    SDL_SysWMinfo info;
    // SDL reads this version to know which struct layout the caller was built with, so it must be
    // set before the query.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return false;
    }
    // Waits until the server has handled the requests already sent on this connection, so the
    // image includes them.
    XSync(info.info.x11.display, False);
    XImage* image = XGetImage(info.info.x11.display, info.info.x11.window, 0, 0, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return false;
    }
    rgb.assign(static_cast<std::size_t>(width) * height, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            rgb[static_cast<std::size_t>(y) * width + x] = static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFF;
        }
    }
    XDestroyImage(image);
    return true;
#else
    (void)window;
    (void)width;
    (void)height;
    (void)rgb;
    return false;
#endif
}

}  // namespace noosle
