#include "files/settings.h"

#include <cstdio>

#include "draw/text.h"
#include "files/item_reader.h"
#include "files/save_folder.h"
#include "files/stored_file.h"
#include "platform/player_texts.h"
#include "platform/regular_file.h"

namespace noosle {

namespace {

constexpr std::string_view lineEnd = "\r\n";

std::string numberLine(int value) { return std::to_string(value) + std::string(lineEnd); }
std::string textLine(std::string_view text) { return quotedExactly(text) + std::string(lineEnd); }

// No path is longer than PATH_MAX, and a group name is cut to a short width: a longer text is damage,
// and kept it would be written back at every save.
constexpr std::size_t longestStoredText = 4096;

bool dropOverlongTexts(Settings& values) {
    bool repaired = false;
    for (std::string* text : {&values.wordFile, &values.wordGroup, &values.musicFile}) {
        if (text->size() > longestStoredText) {
            text->clear();
            repaired = true;
        }
    }
    return repaired;
}

bool repairRanges(Settings& values) {
    bool repaired = false;
    if (findGameMode(values.gameMode) == nullptr) {
        values.gameMode = firstGameMode;
        repaired = true;
    }
    if (!isTimeLimit(values.timeLimit)) {
        values.timeLimit = defaultTimeLimit;
        repaired = true;
    }
    if (values.speed < fastestSpeed || values.speed > slowestSpeed) {
        values.speed = defaultSpeed;
        repaired = true;
    }
    return repaired;
}

}  // namespace

// Our own tune, named at the very first start so that switching the music on plays something.
std::string firstStartMusicFile(const std::string& programDir) { return programDir + "/data/snd/noosle_tune.wav"; }

std::string settingsFilePath(const SaveFolder& folder) { return folder.file("settings.dat"); }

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

SettingsFile readSettingsFile(const SaveFolder& folder, const std::string& programDir) {
    // A path that holds no readable settings file (none yet, or a directory, a device…) is a first start;
    // the first save keeps what stood there (saveStoredFile).
    std::string bytes;
    const bool firstStart = !readRegularFile(settingsFilePath(folder), largestStoredFile, bytes);
    SettingsFile file{parseSettings(bytes), false};
    Settings& values = file.values;
    file.repaired = dropOverlongTexts(values);
    if (firstStart) {
        values.musicFile = firstStartMusicFile(programDir);  // the music itself stays off
        file.repaired = true;
    }
    if (trimBlanks(values.wordFile).empty()) {
        values.wordFile = programDir + "/Begriffe/Begriffe.txt";
        file.repaired = true;
    }
    if (trimBlanks(values.musicFile).empty()) {
        values.musicOn = 0;
    }
    file.repaired = repairRanges(values) || file.repaired;
    return file;
}

void writeSettingsFile(const SaveFolder& folder, const Settings& values) {
    // A file that cannot be written is passed over: the values stay in memory.
    const std::string path = settingsFilePath(folder);
    std::string why;
    if (!path.empty() && !saveStoredFile(path, formatSettings(values), why, folder.calls)) {
        std::fputs(filled(utf8Text(Text::errorSettingsNotSaved), {path, why}).c_str(), stderr);
    }
}

}  // namespace noosle
