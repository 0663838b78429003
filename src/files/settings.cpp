#include "files/settings.h"

#include <cstdio>
#include <cstring>

#include "base/resources.h"
#include "draw/text.h"
#include "files/highscores.h"
#include "files/item_reader.h"
#include "files/safe_file.h"
#include "files/save_folder.h"
#include "files/word_file.h"
#include "platform/regular_file.h"
#include "sound/media.h"

namespace noosle {

Settings settings;

namespace {

constexpr std::string_view lineEnd = "\r\n";
constexpr std::string_view noMusic = " ";

std::string numberLine(int value) { return std::to_string(value) + std::string(lineEnd); }
std::string textLine(std::string_view text) { return quoted(text) + std::string(lineEnd); }

// Starts the music when it is not playing and should, stops it when it should not play.
void keepMusicInLine() {
    if (!musicPlaying() && settings.musicOn != 0) {
        playMusic(settings.musicFile, settings.musicOn);
    } else if (settings.musicOn == 0) {
        stopMusic();
    }
}

// No path is longer than PATH_MAX, and a group name is cut to a short width: a longer text is damage,
// and kept it would be written back at every save.
constexpr std::size_t longestStoredText = 4096;

bool dropOverlongTexts() {
    bool repaired = false;
    for (std::string* text : {&settings.wordFile, &settings.wordGroup, &settings.musicFile}) {
        if (text->size() > longestStoredText) {
            text->clear();
            repaired = true;
        }
    }
    return repaired;
}

bool repairRanges() {
    bool repaired = false;
    if (findGameMode(settings.gameMode) == nullptr) {
        settings.gameMode = firstGameMode;
        repaired = true;
    }
    if (!isTimeLimit(settings.timeLimit)) {
        settings.timeLimit = defaultTimeLimit;
        repaired = true;
    }
    if (settings.speed < fastestSpeed || settings.speed > slowestSpeed) {
        settings.speed = defaultSpeed;
        repaired = true;
    }
    return repaired;
}

}  // namespace

// Our own tune, named at the very first start so that switching the music on plays something.
std::string firstStartMusicFile() { return programDir + "/data/snd/noosle_tune.wav"; }

std::string settingsFilePath() { return inSaveFolder("settings.dat"); }

Settings parseSettings(std::string_view bytes) {
    ItemReader reader(bytes);
    Settings values;
    values.effectsOn = reader.readInteger();
    values.musicOn = reader.readInteger();
    values.fullScreen = reader.readInteger();
    values.speed = reader.readInteger();
    values.wordFile = reader.readText();
    values.wordGroup = reader.readText();
    values.musicFile = reader.readText();
    values.gameMode = reader.readInteger();
    values.timeLimit = reader.readInteger();
    return values;
}

std::string formatSettings(const Settings& values) {
    return numberLine(values.effectsOn) + numberLine(values.musicOn) + numberLine(values.fullScreen) +
           numberLine(values.speed) + textLine(values.wordFile) + textLine(values.wordGroup) +
           textLine(values.musicFile) + numberLine(values.gameMode) + numberLine(values.timeLimit);
}

void loadSettings() {
    loadScores();
    // A path that holds no readable settings file (none yet, or a directory, a device…) is a first start.
    std::string bytes;
    const bool firstStart = !readRegularFile(settingsFilePath(), largestStoredFile, bytes);
    settings = parseSettings(bytes);
    bool repaired = dropOverlongTexts();
    if (firstStart) {
        settings.musicFile = firstStartMusicFile();  // the music itself stays off
        repaired = true;
    }
    settings.playingMusic = settings.musicFile;
    if (trimBlanks(settings.wordFile).empty()) {
        settings.wordFile = programDir + "/Begriffe/Begriffe.txt";
        repaired = true;
    }
    if (trimBlanks(settings.musicFile).empty()) {
        settings.musicOn = 0;
    }
    loadWordFile(settings.wordFile);
    wordFileName = fileNameOf(settings.wordFile);
    keepMusicInLine();
    repaired = repairRanges() || repaired;
    if (repaired) {
        saveSettings();
    }
}

void saveSettings() {
    if (settings.musicFile.empty()) {
        settings.musicFile = noMusic;
    }
    // A file that cannot be written is passed over: the values stay in memory.
    const std::string path = settingsFilePath();
    int failure = 0;
    if (!path.empty() && !writeFileSafely(path, formatSettings(settings), failure)) {
        std::fprintf(stderr, "Noosle: Die Einstellungen konnten nicht in \"%s\" gespeichert werden (%s).\n",
                     path.c_str(), std::strerror(failure));
    }
    saveScores();
    if (settings.musicFile != settings.playingMusic) {
        stopMusic();
        playMusic(settings.musicFile, settings.musicOn);
        settings.playingMusic = settings.musicFile;
    } else {
        keepMusicInLine();
    }
}

void resetSettings() { settings = Settings{}; }

}  // namespace noosle
