// Blending a panel's two layers onto the work page: a row's stretches in one pass where both cover a pixel,
// rows alike as one block.
#include "widgets/panel_blend.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "platform/backdrop.h"
#include "platform/blend_pair.h"

namespace noosle {

namespace {

// Where both layers cover a pixel it is blended with the lower, then the upper, in one pass; elsewhere
// with the one that covers it: paint(from, to, first, firstAlpha, second, secondAlpha) for each stretch,
// left to right. The pixels come out as two drawPanel calls leave them.
template <class Paint>
void forEachStretch(const std::vector<Span>& lower, int lowerAlpha, const std::vector<Span>& upper, int upperAlpha,
                    Paint paint) {
    constexpr int none = 1 << 30;
    std::size_t i = 0;
    std::size_t j = 0;
    int done = 0;
    while (i < lower.size() || j < upper.size()) {
        const int a = i < lower.size() ? std::max(lower[i].start, done) : none;
        const int b = j < upper.size() ? std::max(upper[j].start, done) : none;
        if (a < b) {
            const int end = std::min(lower[i].end, b);
            paint(a, end, lower[i].colour, lowerAlpha, keyColour, 0);
            done = end;
        } else if (b < a) {
            const int end = std::min(upper[j].end, a);
            paint(b, end, upper[j].colour, upperAlpha, keyColour, 0);
            done = end;
        } else {
            const int end = std::min(lower[i].end, upper[j].end);
            paint(a, end, lower[i].colour, lowerAlpha, upper[j].colour, upperAlpha);
            done = end;
        }
        i += i < lower.size() && lower[i].end <= done ? 1 : 0;
        j += j < upper.size() && upper[j].end <= done ? 1 : 0;
    }
}

// The page box two layers may touch within the clip, both corners included; empty (x1 > x2) when neither
// draws there.
struct Box {
    int x1 = pageWidth, y1 = pageHeight, x2 = -1, y2 = -1;
};

Box boxOf(const Layer& lower, const Layer& upper, const Clip& clip) {
    Box box;
    for (const Layer* l : {&lower, &upper}) {
        if (l->shape != nullptr) {
            box.x1 = std::min(box.x1, l->left);
            box.y1 = std::min(box.y1, l->top);
            box.x2 = std::max(box.x2, l->left + l->w);
            box.y2 = std::max(box.y2, l->top + l->h);
        }
    }
    box.x1 = std::max(box.x1, clip.x1);
    box.y1 = std::max(box.y1, clip.y1);
    box.x2 = std::min(box.x2, clip.x2 - 1);
    box.y2 = std::min(box.y2, clip.y2 - 1);
    return box;
}

// The few pairs of colours a panel's stretches blend with, each pair's weights made when first asked for.
class BlendPairs {
public:
    void blend(Colour first, int firstAlpha, Colour second, int secondAlpha, Colour* topLeft, int stride, int width,
               int height) {
        if (width <= 0 || height <= 0) {
            return;
        }
        for (std::size_t i = 0; i < count; ++i) {
            if (pairs[i]->is(first, firstAlpha, second, secondAlpha)) {
                pairs[i]->blendBlock(topLeft, stride, width, height);
                return;
            }
        }
        const BlendPair pair(first, firstAlpha, second, secondAlpha);
        if (count < pairs.size()) {
            pairs[count++] = pair;
        }
        pair.blendBlock(topLeft, stride, width, height);
    }

private:
    // Shadow's border or fill or none, under the body's border or fill or none.
    std::array<std::optional<BlendPair>, 9> pairs;
    std::size_t count = 0;
};

// Blends the page's rows top .. end - 1, alike in both layers, with the spans each layer has in them.
void blendRows(BlendPairs& pairs, Image& page, int top, int end, const std::vector<Span>& lower, int lowerAlpha,
               const std::vector<Span>& upper, int upperAlpha) {
    Colour* row = &page.pixels[static_cast<std::size_t>(top) * page.width];
    forEachStretch(lower, lowerAlpha, upper, upperAlpha,
                   [&](int from, int to, Colour first, int firstAlpha, Colour second, int secondAlpha) {
                       pairs.blend(first, firstAlpha, second, secondAlpha, row + from, page.width, to - from,
                                   end - top);
                   });
}

// The spans of row that lie within the clip's columns.
void clipSpans(const std::vector<Span>& row, const Clip& clip, std::vector<Span>& out) {
    out.clear();
    for (const Span& s : row) {
        const int x1 = std::max(s.start, clip.x1);
        const int x2 = std::min(s.end, clip.x2);
        if (x1 < x2) {
            out.push_back(Span{x1, x2, s.colour});
        }
    }
}

}  // namespace

void blendLayers(PanelPainting& painting, const Layer& lower, const Layer& upper) {
    LayerRows& lowerRows = painting.lowerRows;
    LayerRows& upperRows = painting.upperRows;
    const Clip& clip = workClip();
    const Box box = boxOf(lower, upper, clip);
    if (box.x1 > box.x2 || box.y1 > box.y2) {
        return;
    }
    lowerRows.begin(lower, clip);
    upperRows.begin(upper, clip);
    // Asked before the page is taken: taking it counts as a use, and lays the backdrop's rows.
    if (backdropUntouched(box.x1, box.y1, box.x2, box.y2)) {
        for (int y = box.y1; y <= box.y2; ++y) {
            BackdropRow row = beginBackdropRow(y);
            forEachStretch(lowerRows.at(y), lower.alpha, upperRows.at(y), upper.alpha,
                           [&](int from, int to, Colour first, int firstAlpha, Colour second, int secondAlpha) {
                               blendBackdropSpan(row, from, to, first, firstAlpha, second, secondAlpha);
                           });
            endBackdropRow(row);
        }
        noteBackdropBlended(box.x1, box.y1, box.x2, box.y2);
        return;
    }
    // Rows alike in both layers within the clip (between the corners, and down a curve where it is steep) are
    // blended as blocks, a stretch at a time, with the weights of each pair of colours made once.
    Image& page = workPage();
    const int lastRow = std::min(box.y2, page.height - 1);
    BlendPairs pairs;
    int blockTop = box.y1;
    const auto paintBlock = [&](int blockEnd) {
        blendRows(pairs, page, blockTop, blockEnd, lowerRows.held(), lower.alpha, upperRows.held(), upper.alpha);
    };
    for (int y = box.y1; y <= lastRow;) {
        const int end = std::min({lastRow + 1, nextRowClass(lower, y), nextRowClass(upper, y)});
        const bool lowerDiffers = lowerRows.differsAt(y);
        if (upperRows.differsAt(y) || lowerDiffers) {
            paintBlock(y);
            blockTop = y;
            lowerRows.hold();
            upperRows.hold();
        }
        y = end;
    }
    paintBlock(lastRow + 1);
}

void blendLayersWithin(PanelPainting& painting, const Layer& lower, const Layer& upper, const std::vector<Clip>& clips) {
    const Box box = boxOf(lower, upper, wholePage);
    if (box.x1 > box.x2 || box.y1 > box.y2) {
        return;
    }
    std::vector<ClipBlock>& blocks = painting.blocks;
    std::size_t count = 0;
    for (const Clip& c : clips) {
        const Clip part{std::max(c.x1, box.x1), std::max(c.y1, box.y1), std::min(c.x2, box.x2 + 1),
                        std::min(c.y2, box.y2 + 1)};
        if (part.x1 < part.x2 && part.y1 < part.y2) {
            if (count == blocks.size()) {
                blocks.emplace_back();
            }
            blocks[count].clip = part;
            blocks[count].holding = false;
            ++count;
        }
    }
    if (count == 0) {
        return;
    }
    std::sort(blocks.begin(), blocks.begin() + static_cast<std::ptrdiff_t>(count),
              [](const ClipBlock& a, const ClipBlock& b) { return a.clip.y1 < b.clip.y1; });
    Image& page = workPage();
    BlendPairs pairs;
    const auto blendHeld = [&](ClipBlock& b, int end) {
        if (!b.holding) {
            return;
        }
        blendRows(pairs, page, b.top, end, b.lower, lower.alpha, b.upper, upper.alpha);
        b.holding = false;
    };
    const Clip rows{box.x1, 0, box.x2 + 1, pageHeight};
    std::vector<std::size_t>& active = painting.active;
    active.clear();
    std::size_t next = 0;
    int y = blocks[0].clip.y1;
    while (next < count || !active.empty()) {
        while (next < count && blocks[next].clip.y1 <= y) {
            active.push_back(next++);
        }
        if (active.empty()) {
            y = blocks[next].clip.y1;
            continue;
        }
        // Rows y .. end - 1 are alike in both layers, and the same clips take them in.
        int end = std::min(nextRowClass(lower, y), nextRowClass(upper, y));
        if (next < count) {
            end = std::min(end, blocks[next].clip.y1);
        }
        for (const std::size_t i : active) {
            end = std::min(end, blocks[i].clip.y2);
        }
        spansOf(lower, y, rows, painting.lowerRow);
        spansOf(upper, y, rows, painting.upperRow);
        for (const std::size_t i : active) {
            ClipBlock& b = blocks[i];
            clipSpans(painting.lowerRow, b.clip, b.lowerNow);
            clipSpans(painting.upperRow, b.clip, b.upperNow);
            if (!b.holding || !(b.lowerNow == b.lower) || !(b.upperNow == b.upper)) {
                blendHeld(b, y);
                std::swap(b.lower, b.lowerNow);
                std::swap(b.upper, b.upperNow);
                b.top = y;
                b.holding = true;
            }
        }
        y = end;
        std::erase_if(active, [&](std::size_t i) {
            if (blocks[i].clip.y2 > y) {
                return false;
            }
            blendHeld(blocks[i], y);
            return true;
        });
    }
}

}  // namespace noosle
