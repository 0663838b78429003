// Start-up, the frame and shutdown.
#pragma once

namespace noosle {

enum class FrameResult { Continue, Shutdown };

constexpr int noScreenExitCode = 1;

// Brings every resource in, in the fixed order, up to the first frame. False when no screen could be
// opened: a game nobody can see must not run on (the backend has said why).
bool startUp();
// One pass of the main loop. Shutdown means the program is to end now (Escape, the close key or "Ja").
FrameResult runFrame();
// Writes a highscore that could not be written before, destroys the pictures; returns the exit code.
int shutDown();
// Every program-wide record back to its state before start-up, so each test starts from a fresh program.
void resetProgram();

}  // namespace noosle
