/*
 * Composes the background and title into one picture and keeps blends over it row by row, so that
 * a frame can copy pixels instead of blending them again. layBackdrop only marks the page's rows
 * as owed; beginBackdropRow, blendBackdropSpan and endBackdropRow then fill single rows with
 * backdrop and blends in one pass, and layPendingRows copies the rows still owed. The state is
 * shared at file level: kept blends are valid only for the backdrop they were made from, while the
 * laid rows and blended boxes belong to the current frame.
 */
#include "platform/backdrop.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "platform/page_steps.h"
#include "platform/page_use.h"

namespace noosle {

namespace {

bool backdropCaching = true;  // outlives resetPlatformFloor: a switch of the test host, set around a session

// A shorter span (a border, the edge of a panel) costs less to blend than to look up.
constexpr int shortestKept = 16;

// The key by which kept pixels are found. The order counts: the same two colours swapped are
// another blend.
struct Blend {
    Colour first;
    int firstAlpha;
    Colour second;
    int secondAlpha;
    bool operator==(const Blend&) const = default;
};

// Columns start .. start + pixels.size() of one page row, blended.
struct KeptRow {
    int start = 0;
    std::vector<Colour> pixels;
};

struct Kept {
    Blend blend;
    unsigned long lastFrame = 0;
    // Only a blend asked for in two frames running is kept: one whose alpha fades changes every frame, and
    // keeping it would cost more than blending.
    bool keeping = false;
    // Empty until keeping turns true, then one entry for each page row, indexed by y.
    std::vector<KeptRow> rows;
};

// What the backdrop was composed from. The pictures' buffers stand for their contents, which do not change
// between a load and invalidateBackdrop.
struct Composition {
    const Colour* background = nullptr;
    int backgroundWidth = 0, backgroundHeight = 0;
    const Colour* title = nullptr;
    int titleWidth = 0, titleHeight = 0;
    int titleX = 0, titleY = 0;
    bool operator==(const Composition&) const = default;
};

struct Box {
    int x1, y1, x2, y2;
};

Image backdrop;
Composition composed;
bool composedValid = false;
std::vector<Kept> kept;
// Index of the blend asked for last, tried before a search. It can lie past the end once kept is
// cleared, so keptFor checks it against the size.
std::size_t lastKept = 0;
unsigned long frame = 0;
bool laid = false;
std::array<bool, pageHeight> rowLaid{};
// While this is true, the rows not marked in rowLaid do not hold the new backdrop yet.
bool rowsPending = false;
// The page's use count when the backdrop was laid or a blended box last noted; a different count
// means something else has used the page.
unsigned long usesWhenLaid = 0;
std::vector<Box> blendedBoxes;

Composition compositionOf(const Image& background, const Image& title, int titleX, int titleY) {
    return Composition{background.pixels.data(), background.width, background.height, title.pixels.data(),
                       title.width, title.height, titleX, titleY};
}

void compose(const Image& background, const Image& title, int titleX, int titleY) {
    backdrop = createImage(pageWidth, pageHeight);
    blit(backdrop, 0, 0, background, BlitMode::Transparent);
    blit(backdrop, titleX, titleY, title, BlitMode::Transparent);
    composed = compositionOf(background, title, titleX, titleY);
    composedValid = true;
    // The kept pixels were blended over the old picture and would show it through.
    kept.clear();
}

// Blends not asked for in the frame that just ended go, so a screen left behind holds no memory.
void forgetUnused() {
    // The counter has already moved on: in frame 10 a blend last used in 9 stays, one last used in
    // 8 goes.
    std::erase_if(kept, [](const Kept& k) { return k.lastFrame + 1 < frame; });
    lastKept = 0;
}

// Finds the entry for a blend or adds one. The reference holds only until kept next grows or
// shrinks.
Kept& keptFor(const Blend& blend) {
    if (lastKept >= kept.size() || !(kept[lastKept].blend == blend)) {
        const auto found = std::find_if(kept.begin(), kept.end(), [&](const Kept& k) { return k.blend == blend; });
        if (found == kept.end()) {
            kept.push_back(Kept{blend, frame, false, {}});
            lastKept = kept.size() - 1;
            return kept.back();
        }
        lastKept = static_cast<std::size_t>(found - kept.begin());
    }
    Kept& k = kept[lastKept];
    if (k.lastFrame != frame) {
        // A blend first seen in frame 5 is not kept; asked for again in frame 6, 5 + 1 == 6 turns
        // keeping on, and it stays on while the entry lives. Further requests within a frame skip
        // this block.
        k.keeping = k.keeping || k.lastFrame + 1 == frame;
        k.lastFrame = frame;
        if (k.keeping && k.rows.empty()) {
            k.rows.resize(pageHeight);
        }
    }
    return k;
}

void blendPart(std::vector<Colour>& pixels, int from, int to, const Blend& b) {
    if (from < to) {
        blendSpanTwice(&pixels[static_cast<std::size_t>(from)], to - from, b.first, b.firstAlpha, b.second,
                       b.secondAlpha);
    }
}

// Widens the kept columns of a row to take in from .. to, blending only the columns not kept yet.
void widen(KeptRow& r, int from, int to, int y, const Blend& b) {
    // With columns 100 to 149 kept and 120 to 179 asked for, start is 100 and end 180: the 50 old
    // pixels are copied and only the last 30 blended. A gap between old and new columns is blended
    // too, so a row stays one unbroken run.
    const int oldStart = r.start;
    const int oldEnd = r.start + static_cast<int>(r.pixels.size());
    const bool empty = r.pixels.empty();
    const int start = empty ? from : std::min(from, oldStart);
    const int end = empty ? to : std::max(to, oldEnd);
    const Colour* source = &backdrop.pixels[static_cast<std::size_t>(y) * pageWidth];
    // Starts from the bare backdrop; the old columns are then overwritten with their finished
    // blend, since blending them again would apply the colours twice.
    std::vector<Colour> pixels(source + start, source + end);
    if (empty) {
        blendPart(pixels, 0, end - start, b);
    } else {
        blendPart(pixels, 0, oldStart - start, b);
        std::copy(r.pixels.begin(), r.pixels.end(), pixels.begin() + (oldStart - start));
        blendPart(pixels, oldEnd - start, end - start, b);
    }
    r.start = start;
    r.pixels = std::move(pixels);
}

const Colour* backdropRow(int y) { return &backdrop.pixels[static_cast<std::size_t>(y) * pageWidth]; }

void layColumns(Colour* pixels, int y, int from, int to) {
    if (from < to) {
        std::memcpy(pixels + from, backdropRow(y) + from, static_cast<std::size_t>(to - from) * sizeof(Colour));
    }
}

// Runs before the next page use and from invalidateBackdrop; the cleared flag makes a second run
// do nothing.
void layPendingRows() {
    if (!rowsPending) {
        return;
    }
    rowsPending = false;
    Image& page = workPageAsItStands();
    for (int y = 0; y < pageHeight; ++y) {
        if (!rowLaid[static_cast<std::size_t>(y)]) {
            layColumns(&page.pixels[static_cast<std::size_t>(y) * pageWidth], y, 0, pageWidth);
        }
    }
}

// The kept blend of columns from .. to of row y; null when the caller should blend itself.
const Colour* keptColumns(int y, int from, int to, const Blend& blend) {
    if (to - from < shortestKept) {
        return nullptr;
    }
    Kept& k = keptFor(blend);
    // Must come before the row is indexed, as rows is empty while the blend is not kept.
    if (!k.keeping) {
        return nullptr;
    }
    KeptRow& r = k.rows[static_cast<std::size_t>(y)];
    if (r.pixels.empty() || from < r.start || to > r.start + static_cast<int>(r.pixels.size())) {
        widen(r, from, to, y, blend);
    }
    // Points into the row's own vector, so it is good only until the row is widened or its blend
    // dropped.
    return &r.pixels[static_cast<std::size_t>(from - r.start)];
}

// Equality compares the addresses of the images, not their pixels: a picture reloaded into the
// same Image compares equal.
struct Backdrop {
    const Image* background;
    const Image* title;
    int titleX, titleY;
    bool covers;
    bool operator==(const Backdrop&) const = default;
};

// A covering background on the whole page goes through layBackdrop, which puts the copying off.
// Within a smaller clip the composed picture is copied at once and no new frame is counted.
void paintBackdrop(const Backdrop& b) {
    const Clip& clip = workClip();
    if (b.covers && clip == wholePage) {
        layBackdrop(*b.background, *b.title, b.titleX, b.titleY);
        return;
    }
    laid = false;  // the panels blend the plain way over a part of the page
    Image& page = workPage();
    if (b.covers && backdropCaching && page.width == pageWidth && page.height == pageHeight) {
        if (!composedValid || !(composed == compositionOf(*b.background, *b.title, b.titleX, b.titleY))) {
            compose(*b.background, *b.title, b.titleX, b.titleY);
        }
        for (int y = clip.y1; y < clip.y2; ++y) {
            layColumns(&page.pixels[static_cast<std::size_t>(y) * pageWidth], y, clip.x1, clip.x2);
        }
        return;
    }
    if (!b.covers) {
        // The transparent blit leaves out key-colour pixels, which without this would show what
        // the page held before.
        fillBox(page, clip.x1, clip.y1, clip.x2 - 1, clip.y2 - 1, 0);
    }
    blitClipped(page, 0, 0, *b.background, BlitMode::Transparent, 255, clip);
    blitClipped(page, b.titleX, b.titleY, *b.title, BlitMode::Transparent, 255, clip);
}

}  // namespace

void setBackdropCaching(bool on) { backdropCaching = on; }

void drawBackdrop(const Image& background, const Image& title, int titleX, int titleY, bool covers) {
    pageStep(wholePage, Backdrop{&background, &title, titleX, titleY, covers}, paintBackdrop);
}

void layBackdrop(const Image& background, const Image& title, int titleX, int titleY) {
    // Stays false on the plain path below, so backdropUntouched then answers false.
    laid = false;
    const Image& current = workPageAsItStands();
    if (!backdropCaching || current.width != pageWidth || current.height != pageHeight) {
        Image& page = workPage();
        blit(page, 0, 0, background, BlitMode::Transparent);
        blit(page, titleX, titleY, title, BlitMode::Transparent);
        return;
    }
    if (!composedValid || !(composed == compositionOf(background, title, titleX, titleY))) {
        compose(background, title, titleX, titleY);
    }
    // Has to move before forgetUnused, which measures the age of a blend against it.
    ++frame;
    forgetUnused();
    blendedBoxes.clear();
    rowLaid.fill(false);
    rowsPending = true;
    beforeNextPageUse(layPendingRows);
    laid = true;
    usesWhenLaid = workPageUses();
}

void invalidateBackdrop() {
    forgetShownSteps();
    // Owed rows are copied out of the backdrop, so this must happen before its pixels are
    // destroyed.
    layPendingRows();
    // A new picture may get the buffer address of a freed one and so equal the old composition;
    // the flag forces composing anew.
    composedValid = false;
    laid = false;
    destroyImage(backdrop);
    kept.clear();
    kept.shrink_to_fit();
}

bool backdropUntouched(int x1, int y1, int x2, int y2) {
    if (!laid || workPageUses() != usesWhenLaid || !(workClip() == wholePage)) {
        return false;
    }
    // Corners are included: x ranges 10 to 20 and 20 to 30 touch, 10 to 19 and 20 to 30 do not.
    return std::none_of(blendedBoxes.begin(), blendedBoxes.end(), [&](const Box& b) {
        return x1 <= b.x2 && b.x1 <= x2 && y1 <= b.y2 && b.y1 <= y2;
    });
}

void noteBackdropBlended(int x1, int y1, int x2, int y2) {
    blendedBoxes.push_back(Box{x1, y1, x2, y2});
    // Takes in the page uses made in painting this box, so that the rest of the page still counts
    // as untouched.
    usesWhenLaid = workPageUses();
}

BackdropRow beginBackdropRow(int y) {
    Image& page = workPageAsItStands();
    const bool laying = rowsPending && !rowLaid[static_cast<std::size_t>(y)];
    return BackdropRow{&page.pixels[static_cast<std::size_t>(y) * pageWidth], y, 0, laying};
}

// On an owed row, spans 40 to 99 and 140 to 199 lay the bare backdrop in columns 0 to 39 and 100
// to 139; endBackdropRow lays it from 200 on. Spans out of order would have backdrop laid over
// them.
void blendBackdropSpan(BackdropRow& row, int from, int to, Colour first, int firstAlpha, Colour second,
                       int secondAlpha) {
    if (row.laying) {
        layColumns(row.pixels, row.y, row.laidTo, from);
    }
    const Blend blend{first, firstAlpha, second, secondAlpha};
    // Kept pixels replace what the row holds, so a span belongs only where the bare backdrop lies
    // or is owed.
    if (const Colour* keptRow = keptColumns(row.y, from, to, blend)) {
        std::memcpy(row.pixels + from, keptRow, static_cast<std::size_t>(to - from) * sizeof(Colour));
    } else {
        if (row.laying) {
            // Blending reads the pixels beneath, so here the backdrop must be in place first.
            layColumns(row.pixels, row.y, from, to);
        }
        blendSpanTwice(row.pixels + from, to - from, first, firstAlpha, second, secondAlpha);
    }
    row.laidTo = to;
}

void endBackdropRow(BackdropRow& row) {
    if (row.laying) {
        layColumns(row.pixels, row.y, row.laidTo, pageWidth);
        // Without this mark layPendingRows would copy the bare backdrop over the blends.
        rowLaid[static_cast<std::size_t>(row.y)] = true;
        row.laying = false;
    }
}

void resetBackdrop() {
    // Goes first because it may still lay owed rows, and needs rowLaid as it stands to spare the
    // finished ones.
    invalidateBackdrop();
    composed = Composition{};
    lastKept = 0;
    frame = 0;
    rowLaid.fill(false);
    usesWhenLaid = 0;
    blendedBoxes.clear();
}

// Blends not kept yet have no rows and add nothing.
std::size_t keptBlendPixels() {
    std::size_t total = 0;
    for (const Kept& k : kept) {
        for (const KeptRow& r : k.rows) {
            total += r.pixels.size();
        }
    }
    return total;
}

}  // namespace noosle
