#include "files/game_files.h"

#include <string_view>

#include "files/highscores.h"
#include "files/settings.h"
#include "files/word_file.h"
#include "sound/media.h"

namespace noosle {

namespace {

constexpr std::string_view noMusic = " ";

// Starts the music when it is not playing and should, stops it when it should not play.
void keepMusicInLine() {
    if (!musicPlaying() && settings.musicOn != 0) {
        playMusic(settings.musicFile, settings.musicOn);
    } else if (settings.musicOn == 0) {
        stopMusic();
    }
}

}  // namespace

void loadSettings(PlayerFiles& files, const Fonts& fonts) {
    loadScores();
    const SettingsFile file = readSettingsFile();
    settings = file.values;
    settings.playingMusic = settings.musicFile;
    loadWordFile(files.words, settings.wordFile, fonts);
    files.wordFileName = fileNameOf(settings.wordFile);
    keepMusicInLine();
    if (file.repaired) {
        saveSettings();
    }
}

void saveSettings() {
    if (settings.musicFile.empty()) {
        settings.musicFile = noMusic;
    }
    writeSettingsFile(settings);
    saveScores();
    if (settings.musicFile != settings.playingMusic) {
        stopMusic();
        playMusic(settings.musicFile, settings.musicOn);
        settings.playingMusic = settings.musicFile;
    } else {
        keepMusicInLine();
    }
}

void loadWordFile(WordLists& words, const std::string& path, const Fonts& fonts) {
    words = WordLists{};  // the old lists go first: a big dictionary is never held twice
    words = readWordFile(path, fonts);
    if (mapWordGroup(words, settings.wordGroup)) {
        saveSettings();
    }
}

}  // namespace noosle
