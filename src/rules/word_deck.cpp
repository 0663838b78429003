#include "rules/word_deck.h"

#include "base/letters.h"
#include "base/names.h"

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

// The place about to be dealt gets a term other than the one just played where the deck has one further
// on: it changes places with one of those, drawn at random. False when every place from there on holds the
// term just played. A deck that deals no repeat is left exactly as it was shuffled, and nothing is drawn.
bool avoidRepeat(WordDeck& deck, const std::vector<WordEntry>& words, std::size_t place, std::string_view played,
                 RandomSequence& random) {
    if (deckWord(deck, words, place) != played) {
        return true;
    }
    int others = 0;
    for (std::size_t later = place + 1; later < deck.entries.size(); ++later) {
        others += deckWord(deck, words, later) != played ? 1 : 0;
    }
    if (others == 0) {
        return false;
    }
    int chosen = random.below(others);
    for (std::size_t later = place + 1; later < deck.entries.size(); ++later) {
        if (deckWord(deck, words, later) != played && chosen-- == 0) {
            std::swap(deck.entries[place], deck.entries[later]);
            break;
        }
    }
    return true;
}

}  // namespace

WordDeck shuffledDeck(const WordLists& source, RandomSequence& random) {
    WordDeck deck;
    const int groups = static_cast<int>(source.groups.size());
    switch (source.group.kind) {
        case GroupChoice::Kind::One: collectGroup(deck, source, source.group.group); break;
        case GroupChoice::Kind::All: collectAll(deck, source); break;
        case GroupChoice::Kind::Random:
            if (groups > 0) {
                collectGroup(deck, source, static_cast<std::size_t>(random.choice(groups) - 1));
            }
            break;
        case GroupChoice::Kind::None: break;
    }
    // Fisher-Yates: every order equally likely, where a fixed number of swaps leaves much of the file order.
    for (int i = static_cast<int>(deck.entries.size()) - 1; i > 0; --i) {
        const auto place = static_cast<std::size_t>(i);
        std::swap(deck.entries[place], deck.entries[static_cast<std::size_t>(random.below(i + 1))]);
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

std::string dealWord(WordDeck& deck, const WordLists& source, std::string_view currentWord, RandomSequence& random) {
    const std::size_t n = deck.entries.size();
    if (n == 0) {
        return {};
    }
    if (trimBlanks(currentWord).empty() || !deck.dealt) {
        deck.dealt = 0;
        return deckWord(deck, source.words, 0);
    }
    const bool passEnds = *deck.dealt + 1 >= n;
    if (passEnds) {
        deck = shuffledDeck(source, random);
        deck.dealt = 0;
    } else {
        ++*deck.dealt;
    }
    // Where the rest of a pass holds only the term just played, the next pass begins at once; a group with no
    // other term deals it again.
    if (!avoidRepeat(deck, source.words, *deck.dealt, currentWord, random) && !passEnds) {
        deck = shuffledDeck(source, random);
        deck.dealt = 0;
        avoidRepeat(deck, source.words, 0, currentWord, random);
    }
    return deckWord(deck, source.words, *deck.dealt);
}

}  // namespace noosle
