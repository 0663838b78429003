#include "rules/word_deck.h"

#include "base/names.h"
#include "files/word_file.h"
#include "platform/platform.h"
#include "rules/game_state.h"
#include "rules/rules.h"

namespace noosle {

std::vector<int> wordDeck(1);
std::size_t dealtPlace = 0;

namespace {

// A term without a letter that has a button could never be guessed: it would be won at once for nothing.
void collect(std::size_t entry) {
    if (hasGuessableLetter(wordList[entry].word)) {
        wordDeck.push_back(static_cast<int>(entry));
    }
}

void collectGroup(int group) {
    if (group < 1 || group >= static_cast<int>(groupList.size())) {
        return;
    }
    const std::string name = lowerAscii(groupList[static_cast<std::size_t>(group)]);
    for (std::size_t i = 1; i < wordList.size(); ++i) {
        if (lowerAscii(wordList[i].group) == name) {
            collect(i);
        }
    }
}

void collectAll() {
    for (std::size_t i = 1; i < wordList.size(); ++i) {
        collect(i);
    }
}

}  // namespace

void shuffleWords() {
    wordDeck.assign(1, 0);
    dealtPlace = 0;
    const int groups = groupCount();
    const int s = groupIndex;
    if (s >= 1 && s <= groups) {
        collectGroup(s);
    } else if (s == groups + 1) {
        collectAll();
    } else if (s == groups + 2 && groups > 0) {
        collectGroup(randomChoice(groups));
    }
    // Fisher-Yates: every order equally likely, where a fixed number of swaps leaves much of the file order.
    for (int i = static_cast<int>(wordDeck.size()) - 1; i > 1; --i) {
        std::swap(wordDeck[static_cast<std::size_t>(i)], wordDeck[static_cast<std::size_t>(randomBelow(i) + 1)]);
    }
}

std::string deckWord(std::size_t place) {
    if (place < 1 || place >= wordDeck.size()) {
        return {};
    }
    const auto entry = static_cast<std::size_t>(wordDeck[place]);
    // The word file may have been read anew since the deck was shuffled.
    return entry < wordList.size() ? wordList[entry].word : std::string{};
}

std::string nextWord() { return dealWord(gameState.word); }

std::string dealWord(std::string_view currentWord) {
    const std::size_t n = wordDeck.size() - 1;
    if (n == 0) {
        return {};
    }
    if (trimBlanks(currentWord).empty()) {
        dealtPlace = 1;
    } else if (dealtPlace < n) {
        ++dealtPlace;
    } else {
        shuffleWords();
        dealtPlace = 1;
    }
    return deckWord(dealtPlace);
}

void resetWordDeck() {
    wordDeck.assign(1, 0);
    dealtPlace = 0;
}

}  // namespace noosle
