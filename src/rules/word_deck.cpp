#include "rules/word_deck.h"

#include "base/names.h"
#include "files/word_file.h"
#include "platform/platform.h"
#include "rules/game_state.h"

namespace noosle {

std::vector<std::string> wordDeck(1);

namespace {

void collectGroup(int group) {
    if (group < 1 || group >= static_cast<int>(groupList.size())) {
        return;
    }
    const std::string name = lowerAscii(groupList[static_cast<std::size_t>(group)]);
    for (std::size_t i = 1; i < wordList.size(); ++i) {
        if (lowerAscii(wordList[i].group) == name) {
            wordDeck.push_back(wordList[i].word);
        }
    }
}

void collectAll() {
    for (std::size_t i = 1; i < wordList.size(); ++i) {
        wordDeck.push_back(wordList[i].word);
    }
}

}  // namespace

void shuffleWords() {
    wordDeck.assign(1, std::string{});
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

std::string nextWord() {
    const std::size_t n = wordDeck.size() - 1;
    const std::string current = lowerAscii(gameState.word);
    const bool noWord = trimBlanks(gameState.word).empty();
    for (std::size_t i = 1; i <= n; ++i) {
        if (noWord) {
            return wordDeck[1];
        }
        if (lowerAscii(wordDeck[i]) == current) {
            if (i < n) {
                return wordDeck[i + 1];
            }
            shuffleWords();
            // A reshuffle of a random group may find an empty group.
            return wordDeck.size() > 1 ? wordDeck[1] : std::string{};
        }
    }
    return {};
}

void resetWordDeck() { wordDeck.assign(1, std::string{}); }

}  // namespace noosle
