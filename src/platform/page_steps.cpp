#include "platform/page_steps.h"

#include <algorithm>
#include <bit>

namespace noosle {

namespace {

bool damageDrawing = true;  // outlives resetPlatformFloor: a switch of the test host, set around a session

// Past this share of the page, painting it whole in one go costs less than tile by tile, and the whole
// page keeps the backdrop's kept blends.
constexpr int wholeFromTilesPercent = 60;
// How far ahead in the list shown a step is looked for when the one in its place differs: a step put in
// or taken out then costs its own box, not everything after it.
constexpr std::size_t lookAhead = 16;
// Marked tiles this close in a row of tiles are painted as one run.
constexpr int bridgedTiles = 2;

bool recording = false;
bool dropping = false;
bool shownKnown = false;
std::vector<std::unique_ptr<PageStep>> frameSteps;
std::vector<std::unique_ptr<PageStep>> shownSteps;

// Every pixel outside the damage must come out as on the page shown. The steps of the two lists are paired
// in order (a common subsequence), and whatever is not paired damages its box: then every pixel outside the
// damage is painted by paired steps alone, in the same order, each painting it as before.
void findDamage(Damage& damage) {
    std::size_t j = 0;
    for (const auto& step : frameSteps) {
        if (j < shownSteps.size() && step->sameAs(*shownSteps[j])) {
            ++j;
            continue;
        }
        if (j < shownSteps.size() && step->markChangeFrom(*shownSteps[j], damage)) {
            ++j;
            continue;
        }
        std::size_t found = j;
        const std::size_t end = std::min(shownSteps.size(), j + lookAhead);
        while (found < end && !step->sameAs(*shownSteps[found])) {
            ++found;
        }
        if (found < end) {
            for (; j < found; ++j) {
                damage.add(shownSteps[j]->box);
            }
            ++j;
        } else {
            damage.add(step->box);
        }
    }
    for (; j < shownSteps.size(); ++j) {
        damage.add(shownSteps[j]->box);
    }
}

// The clips are disjoint: painting each step in all of them before the next gives every pixel the steps in
// their order, as painting clip by clip does.
void paintWithin(const std::vector<Clip>& clips) {
    if (clips.size() == 1 && clips.front() == wholePage) {
        for (const auto& step : frameSteps) {
            step->paint();
        }
        return;
    }
    for (const auto& step : frameSteps) {
        step->paintWithin(clips);
    }
}

struct Picture {
    const Image* picture;
    int x, y;
    BlitMode mode;
    int alpha;
    bool operator==(const Picture&) const = default;
};

void paintPicture(const Picture& p) { blitClipped(workPage(), p.x, p.y, *p.picture, p.mode, p.alpha, workClip()); }

}  // namespace

void setDamageDrawing(bool on) { damageDrawing = on; }

void PageStep::paintWithin(const std::vector<Clip>& clips) const {
    for (const Clip& clip : clips) {
        if (meets(box, clip)) {
            setWorkClip(clip);
            paint();
        }
    }
    setWorkClip(wholePage);
}

void drawPicture(int x, int y, const Image& picture, BlitMode mode, int alpha) {
    const Clip box = onPage(x, y, static_cast<long long>(x) + picture.width, static_cast<long long>(y) + picture.height);
    pageStep(box, Picture{&picture, x, y, mode, alpha}, paintPicture);
}

void Damage::add(const Clip& box) {
    const int x1 = std::max(box.x1, 0);
    const int y1 = std::max(box.y1, 0);
    const int x2 = std::min(box.x2, pageWidth);
    const int y2 = std::min(box.y2, pageHeight);
    if (x1 >= x2 || y1 >= y2) {
        return;
    }
    // The tile columns first .. last as bits of each word they touch, or-ed into every tile row the box meets.
    const int first = x1 / tileWidth;
    const int last = (x2 - 1) / tileWidth;
    const int firstWord = first / wordBits;
    const int lastWord = last / wordBits;
    for (int w = firstWord; w <= lastWord; ++w) {
        const int from = w == firstWord ? first % wordBits : 0;
        const int to = w == lastWord ? last % wordBits : wordBits - 1;
        const Word upTo = to == wordBits - 1 ? ~Word{0} : (Word{1} << (to + 1)) - 1;
        const Word bits = upTo & ~((Word{1} << from) - 1);
        for (int ty = y1 / tileHeight; ty <= (y2 - 1) / tileHeight; ++ty) {
            marked[static_cast<std::size_t>(ty)][static_cast<std::size_t>(w)] |= bits;
        }
    }
}

void Damage::addSpan(int y, int x1, int x2) { add(Clip{x1, y, x2, y + 1}); }

bool Damage::empty() const { return !whole && tilesMarked() == 0; }

int Damage::tilesMarked() const {
    int count = 0;
    for (const TileRow& row : marked) {
        for (const Word w : row) {
            count += std::popcount(w);
        }
    }
    return count;
}

namespace {

// The first tile column from 'from' on whose bit equals set; columns when there is none.
template <std::size_t n>
int nextTile(const std::array<unsigned long long, n>& row, int from, bool set, int columns) {
    constexpr int bits = 64;
    for (int w = from / bits; w < static_cast<int>(n); ++w) {
        unsigned long long word = set ? row[static_cast<std::size_t>(w)] : ~row[static_cast<std::size_t>(w)];
        if (w == from / bits) {
            word &= ~0ull << (from % bits);
        }
        if (word != 0) {
            return std::min(w * bits + std::countr_zero(word), columns);
        }
    }
    return columns;
}

}  // namespace

std::vector<Clip> Damage::clips() const {
    if (whole || tilesMarked() * 100 > columns * rows * wholeFromTilesPercent) {
        return {wholePage};
    }
    // Runs of marked tiles in each tile row; a run continues the rectangle above when it spans the same
    // columns.
    std::vector<Clip> result;
    std::vector<std::size_t> open;  // rectangles that reach down to the tile row before
    std::vector<std::size_t> stillOpen;
    for (int ty = 0; ty < rows; ++ty) {
        const TileRow& row = marked[static_cast<std::size_t>(ty)];
        stillOpen.clear();
        for (int tx = nextTile(row, 0, true, columns); tx < columns; tx = nextTile(row, tx, true, columns)) {
            const int start = tx;
            tx = nextTile(row, tx, false, columns);
            // A gap of a tile or two costs less to paint than another rectangle over every step.
            while (tx < columns && nextTile(row, tx, true, columns) <= tx + bridgedTiles) {
                tx = nextTile(row, nextTile(row, tx, true, columns), false, columns);
            }
            const Clip run{start * tileWidth, ty * tileHeight, tx * tileWidth, (ty + 1) * tileHeight};
            const auto above = std::find_if(open.begin(), open.end(), [&](std::size_t i) {
                return result[i].x1 == run.x1 && result[i].x2 == run.x2;
            });
            if (above != open.end()) {
                result[*above].y2 = run.y2;
                stillOpen.push_back(*above);
            } else {
                result.push_back(run);
                stillOpen.push_back(result.size() - 1);
            }
        }
        std::swap(open, stillOpen);
    }
    return result;
}

void Damage::clear() {
    marked = {};
    whole = false;
}

Clip onPage(long long x1, long long y1, long long x2, long long y2) {
    const auto within = [](long long v, int limit) { return static_cast<int>(std::clamp<long long>(v, 0, limit)); };
    return Clip{within(x1, pageWidth), within(y1, pageHeight), within(x2, pageWidth), within(y2, pageHeight)};
}

bool meets(const Clip& a, const Clip& b) { return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2; }

bool recordingSteps() { return recording; }

bool droppingSteps() { return dropping; }

void addPageStep(std::unique_ptr<PageStep> step) { frameSteps.push_back(std::move(step)); }

void beginFrameSteps(bool showing) {
    frameSteps.clear();
    recording = damageDrawing;
    dropping = recording && !showing;
}

std::vector<Clip> paintFrameSteps() {
    recording = false;
    if (dropping) {
        dropFrameSteps();
        return {};
    }
    Damage damage;
    if (!shownKnown) {
        damage.addWhole();
    } else {
        findDamage(damage);
    }
    std::vector<Clip> clips = damage.clips();
    paintWithin(clips);
    std::swap(shownSteps, frameSteps);
    frameSteps.clear();
    shownKnown = true;
    return clips;
}

void dropFrameSteps() {
    recording = false;
    dropping = false;
    frameSteps.clear();
    forgetShownSteps();
}

void forgetShownSteps() {
    shownKnown = false;
    shownSteps.clear();
}

void resetPageSteps() {
    recording = false;
    dropping = false;
    frameSteps.clear();
    frameSteps.shrink_to_fit();
    forgetShownSteps();
    shownSteps.shrink_to_fit();
}

}  // namespace noosle
