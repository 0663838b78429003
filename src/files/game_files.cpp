/*
 * Ties the scores, settings, word list and music together in two paths, load and save, both
 * working on one PlayerFiles record. Loading can lead to a save at two points: when the stored
 * group had to be reset, and when the settings file was repaired. saveSettings calls neither
 * loader, so the two paths cannot loop.
 */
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
void keepMusicInLine(const Settings& settings) {
    if (!musicPlaying() && settings.musicOn != 0) {
        playMusic(settings.musicFile, settings.musicOn);
    } else if (settings.musicOn == 0) {
        stopMusic();
    }
}

}  // namespace

void loadSettings(PlayerFiles& files, const Fonts& fonts, const std::string& programDir) {
    loadScores(files.scores, files.folder);
    const SettingsFile file = readSettingsFile(files.folder, programDir);
    Settings& settings = files.settings;
    settings = file.values;
    // Set before loadWordFile, which may call saveSettings: a loaded, non-empty tune name then
    // matches there and is not taken for a changed one.
    settings.playingMusic = settings.musicFile;
    loadWordFile(files, fonts);
    files.wordFileName = fileNameOf(settings.wordFile);
    keepMusicInLine(settings);
    if (file.repaired) {
        saveSettings(files);
    }
}

void saveSettings(PlayerFiles& files) {
    Settings& settings = files.settings;
    // Done before the comparison below, so an empty name counts there as the blank too.
    if (settings.musicFile.empty()) {
        settings.musicFile = noMusic;
    }
    writeSettingsFile(files.folder, settings);
    saveScores(files.scores, files.folder);
    if (settings.musicFile != settings.playingMusic) {
        stopMusic();
        playMusic(settings.musicFile, settings.musicOn);
        settings.playingMusic = settings.musicFile;
    } else {
        keepMusicInLine(settings);
    }
}

void loadWordFile(PlayerFiles& files, const Fonts& fonts) {
    files.words = WordLists{};  // the old lists go first: a big dictionary is never held twice
    files.words = readWordFile(files.settings.wordFile, fonts);
    if (mapWordGroup(files.words, files.settings.wordGroup)) {
        saveSettings(files);
    }
}

}  // namespace noosle
