#include "rules/word_deck.h"

#include "base/names.h"
#include "platform/platform.h"
#include "rules/rules.h"

namespace noosle {

namespace {

// A term without a letter that has a button could never be guessed: it would be won at once for nothing.
void collect(WordDeck& deck, const std::vector<WordEntry>& words, std::size_t entry) {
    if (hasGuessableLetter(words[entry].word)) {
        deck.entries.push_back(entry);
    }
}

void collectGroup(WordDeck& deck, const WordLists& source, std::size_t group) {
    if (group >= source.groups.size()) {
        return;
    }
    const std::string name = lowerAscii(source.groups[group]);
    for (std::size_t i = 0; i < source.words.size(); ++i) {
        if (lowerAscii(source.words[i].group) == name) {
            collect(deck, source.words, i);
        }
    }
}

void collectAll(WordDeck& deck, const WordLists& source) {
    for (std::size_t i = 0; i < source.words.size(); ++i) {
        collect(deck, source.words, i);
    }
}

}  // namespace

WordDeck shuffledDeck(const WordLists& source) {
    WordDeck deck;
    const int groups = static_cast<int>(source.groups.size());
    switch (source.group.kind) {
        case GroupChoice::Kind::One: collectGroup(deck, source, source.group.group); break;
        case GroupChoice::Kind::All: collectAll(deck, source); break;
        case GroupChoice::Kind::Random:
            if (groups > 0) {
                collectGroup(deck, source, static_cast<std::size_t>(randomChoice(groups) - 1));
            }
            break;
        case GroupChoice::Kind::None: break;
    }
    // Fisher-Yates: every order equally likely, where a fixed number of swaps leaves much of the file order.
    for (int i = static_cast<int>(deck.entries.size()) - 1; i > 0; --i) {
        const auto place = static_cast<std::size_t>(i);
        std::swap(deck.entries[place], deck.entries[static_cast<std::size_t>(randomBelow(i + 1))]);
    }
    return deck;
}

std::string deckWord(const WordDeck& deck, const std::vector<WordEntry>& words, std::size_t place) {
    if (place >= deck.entries.size()) {
        return {};
    }
    const std::size_t entry = deck.entries[place];
    // The word file may have been read anew since the deck was shuffled.
    return entry < words.size() ? words[entry].word : std::string{};
}

std::string dealWord(WordDeck& deck, const WordLists& source, std::string_view currentWord) {
    const std::size_t n = deck.entries.size();
    if (n == 0) {
        return {};
    }
    if (trimBlanks(currentWord).empty() || !deck.dealt) {
        deck.dealt = 0;
    } else if (*deck.dealt + 1 < n) {
        ++*deck.dealt;
    } else {
        deck = shuffledDeck(source);
        deck.dealt = 0;
    }
    return deckWord(deck, source.words, *deck.dealt);
}

}  // namespace noosle
