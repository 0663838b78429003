// Start-up, the frame and shutdown.
#pragma once

#include "screens/session.h"

namespace noosle {

enum class FrameResult { Continue, Shutdown };

constexpr int noScreenExitCode = 1;

// A running game: the screens' session and what the shell keeps for itself. The host (the game's main, a
// test, a benchmark) makes one and runs it; nothing of it lives beyond.
struct Program {
    Session session;
    bool backgroundCoversPage = false;  // clearing the page before the background is then work nobody sees
};

// Brings every resource in, in the fixed order, up to the first frame. False when no screen could be
// opened: a game nobody can see must not run on (the backend has said why). The game's own folder is the
// host's to tell first (program.session.resources.programDir).
bool startUp(Program& program);
// One pass of the main loop. Shutdown means the program is to end now (Escape, the close key or "Ja").
FrameResult runFrame(Program& program);
// Writes a highscore that could not be written before, destroys the pictures; returns the exit code.
int shutDown(Program& program);

}  // namespace noosle
