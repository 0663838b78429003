// The browser's pointer as the frames read it: every press and release reaches a frame of its own, where it
// was made (the browser build's pointer, checked here natively).
#include <gtest/gtest.h>

#include <vector>

#include "platform/web_pointer.h"

namespace noosle {
namespace {

PointerEvent move(int x, int y) { return {PointerChange::Move, x, y, 0}; }
PointerEvent press(int x, int y) { return {PointerChange::Press, x, y, 1}; }
PointerEvent release(int x, int y) { return {PointerChange::Release, x, y, 1}; }
PointerEvent leave() { return {PointerChange::Leave, -1, -1, 0}; }

struct Reading {
    int x, y, buttons;
};

std::vector<Reading> framesAfter(const std::vector<PointerEvent>& events, int frames) {
    PointerQueue queue;
    for (const PointerEvent& e : events) {
        queue.add(e);
    }
    std::vector<Reading> seen;
    for (int i = 0; i < frames; ++i) {
        const MouseReading m = queue.take();
        seen.push_back({m.x, m.y, m.buttons});
    }
    return seen;
}

void expectFrames(const std::vector<PointerEvent>& events, const std::vector<Reading>& wanted, const char* what) {
    const std::vector<Reading> seen = framesAfter(events, static_cast<int>(wanted.size()));
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        EXPECT_EQ(seen[i].x, wanted[i].x) << what << ", frame " << i;
        EXPECT_EQ(seen[i].y, wanted[i].y) << what << ", frame " << i;
        EXPECT_EQ(seen[i].buttons, wanted[i].buttons) << what << ", frame " << i;
    }
}

TEST(WebPointer, PressesAndReleasesEachReachAFrame) {
    expectFrames({move(10, 20), press(10, 20), release(12, 21)}, {{10, 20, 1}, {12, 21, 0}, {12, 21, 0}},
                 "a tap between two frames");
    expectFrames({press(5, 5), release(5, 5), press(5, 5), release(5, 5)},
                 {{5, 5, 1}, {5, 5, 0}, {5, 5, 1}, {5, 5, 0}}, "a double click");
    // The click lands where it was made, though the pointer moved on before the frame.
    expectFrames({press(100, 100), release(100, 100), move(300, 300)}, {{100, 100, 1}, {100, 100, 0}, {300, 300, 0}},
                 "a click, then a move");
    expectFrames({press(50, 60), move(70, 80)}, {{50, 60, 1}, {70, 80, 1}, {70, 80, 1}}, "a held drag");
    expectFrames({move(1, 1), move(2, 2), move(3, 3)}, {{3, 3, 0}}, "moves only count by their last place");
}

TEST(WebPointer, OffThePageReadsAsNoPointer) {
    expectFrames({move(10, 10), leave()}, {{-1, -1, -1}}, "the pointer left the canvas");
    expectFrames({move(10, 10), move(-1, -1)}, {{-1, -1, -1}}, "moved off the page");
    expectFrames({leave(), move(40, 30)}, {{40, 30, 0}}, "back on the canvas");
    expectFrames({}, {{-1, -1, -1}}, "no pointer yet");
    // Released beside the canvas: no button stays held when the pointer comes back.
    expectFrames({press(20, 20), leave(), release(-1, -1), move(20, 20)}, {{20, 20, 1}, {-1, -1, -1}, {20, 20, 0}},
                 "released outside");
}

TEST(WebPointer, LosingTheWindowLetsGoOfTheButtons) {
    PointerQueue queue;
    queue.add(press(30, 40));
    EXPECT_EQ(queue.take().buttons, 1);
    queue.dropHeld();
    queue.add(move(30, 40));
    EXPECT_EQ(queue.take().buttons, 0);
}

// A tab in the background runs no frames: the queue stays bounded, and what it took is still taken in order.
TEST(WebPointer, ALongPauseKeepsTheQueueBounded) {
    PointerQueue queue;
    for (int i = 0; i < 10000; ++i) {
        queue.add(press(i % 640, 1));
        queue.add(release(i % 640, 1));
    }
    int frames = 0;
    while (!queue.empty() && frames < 20000) {
        queue.take();
        ++frames;
    }
    EXPECT_TRUE(queue.empty());
    EXPECT_LE(frames, 300);
    EXPECT_EQ(queue.take().buttons, 0);
}

}  // namespace
}  // namespace noosle
