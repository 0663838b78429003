// The menu screens' widgets by their index in the screen's list, in the order its layout builds them (the
// play screen's are with its rules).
#pragma once

namespace noosle {

namespace mainMenuWidget {
enum : int { startGame, options, credits, highscore, quit };
}
namespace optionsWidget {
enum : int { sound, graphics, wordFile, gameMode, save, back };
}
namespace creditsWidget {
enum : int { ok };
}
namespace quitWidget {
enum : int { yes, no };
}
namespace soundWidget {
enum : int { music, effects, chooseMusic, ok };
}
namespace wordFileWidget {
enum : int { chooseFile, group, ok };
}
namespace gameModeWidget {
enum : int { mode, ok };
}
namespace highscoreWidget {
enum : int { back };
}
namespace graphicsWidget {
enum : int { screenMode, speed, ok };
}

}  // namespace noosle
