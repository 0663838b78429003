// What a frame draws, as a list of steps known before any of them paints: the frame's list is compared with
// the list last shown, and the steps are painted again only where the two differ (clipped, in the same
// order, from the backdrop up), so that every pixel comes out as painting the whole list gives it. Only that
// damage is sent to the window.
#pragma once

#include <array>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/page_view.h"
#include "platform/raster.h"

namespace noosle {

// Off: every step paints when it is asked and every frame is drawn and sent whole (tests compare the two). On
// until a test host switches it, around a whole session.
void setDamageDrawing(bool on);

// The page pixels to paint anew, kept in tiles: a superset of what changed is always right, and tiles keep
// the rectangles few. Each row of tiles is a row of bits, so marking and joining them costs a few words.
class Damage {
public:
    static constexpr int tileWidth = 4;
    static constexpr int tileHeight = 8;
    static constexpr int columns = pageWidth / tileWidth;
    static constexpr int rows = pageHeight / tileHeight;

    void add(const Clip& box);
    void addSpan(int y, int x1, int x2);  // columns x1 .. x2 - 1 of row y
    void addWhole() { whole = true; }
    bool isWhole() const { return whole; }
    bool empty() const;
    int tilesMarked() const;
    // Disjoint rectangles covering the marked tiles; the whole page when that was asked for or is cheaper.
    std::vector<Clip> clips() const;
    void clear();

private:
    using Word = unsigned long long;
    static constexpr int wordBits = 64;
    static constexpr int words = (columns + wordBits - 1) / wordBits;
    using TileRow = std::array<Word, words>;
    std::array<TileRow, rows> marked{};
    bool whole = false;
};

// One drawing step of a frame: everything it paints lies in box, and paint() draws it onto the work page
// within the work page's clip.
class PageStep {
public:
    explicit PageStep(const Clip& bounds) : box(bounds) {}
    virtual ~PageStep() = default;
    PageStep(const PageStep&) = delete;
    PageStep& operator=(const PageStep&) = delete;
    virtual void paint() const = 0;
    // Paints within each of the disjoint clips that meet the box, as paint() within each as the work clip
    // would; a step may walk them together (a panel makes each row's spans once for all of them).
    virtual void paintWithin(const std::vector<Clip>& clips) const;
    // Paints exactly the same pixels over the same page (the same kind, painter and values).
    virtual bool sameAs(const PageStep& other) const = 0;
    // For a step that moved but paints every pixel by a rule of that pixel alone (a uniform translucent
    // body): marks where its pixels differ from older's and returns true. False: only both boxes will do.
    virtual bool markChangeFrom(const PageStep& older, Damage& damage) const {
        (void)older;
        (void)damage;
        return false;
    }
    const Clip box;
};

// True between beginFrameSteps and the frame's end: steps are kept (or dropped) instead of painted.
bool recordingSteps();
// True in a frame nobody will see: its steps are neither kept nor painted.
bool droppingSteps();
void addPageStep(std::unique_ptr<PageStep> step);

template <class Values>
class StepOf : public PageStep {
public:
    using Painter = void (*)(const Values&);
    StepOf(const Clip& bounds, Values v, Painter p) : PageStep(bounds), values(std::move(v)), painter(p) {}
    void paint() const override { painter(values); }
    bool sameAs(const PageStep& other) const override {
        const auto* o = dynamic_cast<const StepOf<Values>*>(&other);
        return o != nullptr && o->painter == painter && o->box == box && o->values == values;
    }
    const Values values;
    const Painter painter;
};

// A step that paints with painter(values): painted now outside a frame, kept while a frame is recorded.
// The values must hold everything the painter reads, and their == must tell two apart that paint differently.
// Step may be a StepOf<Values> that knows more, such as where it changed.
template <class Values, class Step = StepOf<Values>>
void pageStep(const Clip& box, Values values, void (*painter)(const Values&)) {
    if (!recordingSteps()) {
        painter(values);
        return;
    }
    if (droppingSteps()) {
        return;
    }
    addPageStep(std::make_unique<Step>(box, std::move(values), painter));
}

// A picture blitted onto the work page, as a step of the frame. The picture's buffer stands for its contents,
// which change only when the pictures are loaded anew (and forgetShownSteps is called).
void drawPicture(int x, int y, const Image& picture, BlitMode mode, int alpha = 255);

// The box clipped to the page; empty (x1 >= x2 or y1 >= y2) when it misses the page.
Clip onPage(long long x1, long long y1, long long x2, long long y2);
bool meets(const Clip& a, const Clip& b);

// A frame starts: its steps are kept from now on (while damage drawing is on, see setDamageDrawing), or
// dropped at once when the window is not showing.
void beginFrameSteps(bool showing = true);
// The frame's steps are painted onto the work page where they differ from the frame shown before, which
// the work page must hold; returns that damage (the whole page for the first frame, after
// forgetShownSteps and when most of it changed). Steps are painted immediately again afterwards.
std::vector<Clip> paintFrameSteps();
// The frame is not shown (the window is hidden): nothing is painted and the next frame is painted whole.
void dropFrameSteps();
// What the page shows can no longer be told from the steps (pictures loaded anew): the next frame is whole.
void forgetShownSteps();
void resetPageSteps();

}  // namespace noosle
