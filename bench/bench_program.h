// A whole program on the headless backend in a scratch copy of the runtime tree that the build puts beside
// the executables, so settings written at start-up land there and nowhere else.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "draw/frame_state.h"
#include "draw/pictures.h"
#include "platform/headless_backend.h"
#include "platform/platform.h"
#include "platform/platform_reset.h"
#include "rules/game.h"
#include "rules/moves.h"
#include "screens/round.h"
#include "shell/main_loop.h"
#include "widgets/dialog.h"
#include "widgets/screen_layout.h"

namespace noosle::bench {

class BenchProgram {
public:
    BenchProgram() {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "noosle-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            root = pattern;
            const fs::path built = fs::path(executableDir()).parent_path();
            std::error_code ignored;
            fs::copy(built / "data", root / "data", fs::copy_options::recursive, ignored);
            fs::copy(built / "Begriffe", root / "Begriffe", fs::copy_options::recursive, ignored);
        }
        resetPlatformFloor();
        setBackend(&headless);
        game.session.resources.programDir = root.string();
    }
    ~BenchProgram() {
        resetPlatformFloor();
        setBackend(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    BenchProgram(const BenchProgram&) = delete;
    BenchProgram& operator=(const BenchProgram&) = delete;

    HeadlessBackend headless;
    Program game;

private:
    std::filesystem::path root;
};

// Starts the game and brings a menu screen to rest, the pointer beside its panel as a player's would rest
// between clicks. False when the screen did not come to rest.
inline bool settleOnMenu(BenchProgram& program, ScreenId screen) {
    program.headless.setMouse(20, 460, 0);
    if (!startUp(program.game)) {
        return false;
    }
    enterScreen(program.game.session, screen);
    for (int i = 0; i < 500; ++i) {
        if (runFrame(program.game) != FrameResult::Continue) {
            return false;
        }
    }
    return !program.game.session.screen.entering && !program.game.session.screen.leaving;
}

// Starts the game on the play screen with a word shown, and with its end-of-round dialog open when asked.
// False when the dialog was asked for and did not open.
inline bool settleOnPlay(BenchProgram& program, bool withDialog) {
    if (!startUp(program.game)) {
        return false;
    }
    Session& session = program.game.session;
    session.game.random = RandomSequence(1);
    startGame(session.game, session.board, session.files.words, session.files.settings.gameMode,
              session.files.settings.timeLimit);
    enterScreen(program.game.session, ScreenId::Play);
    program.headless.setMouse(600, 20, 0);
    for (int i = 0; i < 100; ++i) {
        runFrame(program.game);
    }
    if (withDialog) {
        Game& game = session.game;
        for (const char letter : std::string(game.word)) {
            apply(game, GuessLetter{letter});  // the word is solved: its dialog opens
        }
        for (int i = 0; i < 60 && (session.screen.dialog.opening != 0 || game.won == Latch::Open); ++i) {
            runFrame(program.game);
        }
    }
    return !withDialog || session.game.won != Latch::Open;
}

}  // namespace noosle::bench
