// Start-up, the frame and shutdown.
#pragma once

namespace noosle {

enum class FrameResult { Continue, Shutdown };

// Brings every resource in, in the fixed order, up to the first frame.
void startUp();
// One pass of the main loop. Shutdown means the program is to end now (Escape, the close key or "Ja").
FrameResult runFrame();
// Destroys the pictures; returns the exit code.
int shutDown();
// Every program-wide record back to its state before start-up, so each test starts from a fresh program.
void resetProgram();

}  // namespace noosle
