/*
 * Carries out the moves on a game: apply picks the play overload for the move's type, which
 * changes the game and returns the outcome. Guesses and jokers change the letters and the gallows
 * but never end a word; the won and lost latches advance only when SettleWord is applied. The
 * display is derived from the word and the guesses, so whatever changes either calls showWord
 * afterwards.
 */
#include "rules/moves.h"

#include <optional>
#include <string>

#include "base/letters.h"

namespace noosle {

namespace {

void advanceLatch(Latch& latch) {
    // Arrived lasts for one call and every later call gives Held, so what hangs on Arrived, such
    // as adding the points, happens once a word.
    latch = latch == Latch::Open ? Latch::Arrived : Latch::Held;
}

void showWord(Game& game) {
    std::string display;
    display.reserve(game.word.size());
    for (const char c : game.word) {
        // A character without a button is shown from the start, as no guess could uncover it.
        // Letters appear in the word's own case: a guessed "a" shows the "A" of "Anna" as well.
        display += containsLetter(game.guessed, c) || !hasButton(c) ? c : hiddenMark;
    }
    game.display = display;
}

// The score, the name, the jokers and the gallows stay from word to word.
void startWord(Game& game, std::string word) {
    game.word = std::move(word);
    game.guessed.clear();
    game.excluded.clear();
    game.won = Latch::Open;
    game.lost = Latch::Open;
    game.timeUp = false;
    // Comes last, since it reads the new word and the emptied guesses.
    showWord(game);
}

// One candidate, none from an empty list (then nothing is drawn).
std::optional<char> drawCandidate(RandomSequence& random, const std::string& candidates) {
    if (candidates.empty()) {
        return std::nullopt;
    }
    // The sequence's choice is taken as a number from 1 to the size, hence the step down to an
    // index.
    return candidates[static_cast<std::size_t>(random.choice(static_cast<int>(candidates.size())) - 1)];
}

Outcome play(Game& game, const NewGame& move) {
    const GameMode* mode = findGameMode(move.mode);
    game.mode = mode != nullptr ? *mode : gameModes.front();
    // The shuffle and the deal draw on the same random sequence, in this order; another draw
    // between them would change which words a given seed brings.
    game.deck = move.words != nullptr ? shuffledDeck(*move.words, game.random) : WordDeck{};
    startWord(game, move.words != nullptr ? dealWord(game.deck, *move.words, {}, game.random) : std::string{});
    game.stage = 0;
    game.score = 0;
    game.playerName.clear();
    game.letterJokerSpent = false;
    game.exclusionJokerSpent = false;
    startClock(game.clock, move.timeLimit);
    return Outcome::Dealt;
}

Outcome play(Game& game, const NextWord& move) {
    // Read before startWord clears the latches and timeUp, after which the old word's ending can
    // no longer be told.
    const Ending before = ending(game);
    const bool lostAgainstTheClock = before.end == WordEnd::Lost && game.mode.timed();
    std::string word = move.words != nullptr ? dealWord(game.deck, *move.words, game.word, game.random) : std::string{};
    startWord(game, std::move(word));
    if (game.mode.gallowsPerWord) {
        game.stage = 0;
    }
    if (lostAgainstTheClock) {
        holdClock(game.clock, move.now);
    }
    return Outcome::Dealt;
}

Outcome play(Game& game, const GuessLetter& move) {
    if (roundOver(game) || !hasButton(move.letter) || !letterOpen(game, move.letter)) {
        return Outcome::Refused;
    }
    // letterOpen has already refused a letter guessed before in either case, so guessed holds each
    // letter once.
    game.guessed += move.letter;
    const bool found = containsLetter(game.word, move.letter);
    // The stage stops at fullGallows, the last picture.
    if (!found && game.stage < fullGallows) {
        ++game.stage;
    }
    showWord(game);
    return found ? Outcome::Found : Outcome::Missed;
}

// A joker still in hand while the word runs draws one of its candidates and is spent; with nothing to draw
// it stays, and nothing is drawn from the sequence.
std::optional<char> spendJoker(Game& game, bool& spent, const std::string& candidates) {
    if (roundOver(game) || spent) {
        return std::nullopt;
    }
    const std::optional<char> drawn = drawCandidate(game.random, candidates);
    // With no candidates this stores false, which spent already was, so the joker stays in hand.
    spent = drawn.has_value();
    return drawn;
}

Outcome play(Game& game, const UseLetterJoker&) {
    const std::optional<char> drawn = spendJoker(game, game.letterJokerSpent, letterJokerCandidates(game));
    if (!drawn) {
        return Outcome::Refused;
    }
    // Revealed letters join the guessed ones: all their places are uncovered, and they can
    // complete the word and score as hits.
    game.guessed += lowerLetter(*drawn);
    showWord(game);
    return Outcome::Found;
}

// Every absent letter already guessed: nothing to take off, and the joker stays.
Outcome play(Game& game, const UseExclusionJoker&) {
    const std::optional<char> drawn = spendJoker(game, game.exclusionJokerSpent, exclusionJokerCandidates(game));
    if (!drawn) {
        return Outcome::Refused;
    }
    game.excluded += *drawn;
    return Outcome::Excluded;
}

Outcome play(Game& game, const ClockTick& move) {
    if (!game.mode.timed()) {
        return Outcome::Unchanged;
    }
    const bool wasUp = game.timeUp;
    const int before = game.clock.secondsLeft;
    // countClock answers true on every call once no seconds are left, also while not counting.
    // wasUp makes TimeUp the outcome of the first such tick only.
    if (countClock(game.clock, move.now, move.counting, move.secondsAway)) {
        game.timeUp = true;
    }
    if (!wasUp && game.timeUp) {
        return Outcome::TimeUp;
    }
    return game.clock.secondsLeft != before ? Outcome::Counted : Outcome::Unchanged;
}

Outcome play(Game& game, const SettleWord&) {
    Outcome outcome = Outcome::Unchanged;
    if (wordComplete(game.word, game.guessed)) {
        advanceLatch(game.won);
        if (game.won == Latch::Arrived) {
            game.score += wordScore(game);
            outcome = Outcome::Solved;
        }
    }
    // The word can be complete and the gallows full in the same call. Both latches then advance,
    // but the outcome stays Solved, in line with ending, which tests won first.
    if (game.stage >= fullGallows) {
        advanceLatch(game.lost);
        if (game.lost == Latch::Arrived && outcome == Outcome::Unchanged) {
            outcome = Outcome::Lost;
        }
    }
    return outcome;
}

Outcome play(Game& game, const RunOutGallows&) {
    // From stage 9, two calls bring 10 and 11 and a third changes nothing. The full gallows may
    // latch lost meanwhile, but ending tests timeUp before lost, so the word still ends as TimeUp.
    if (ending(game).end != WordEnd::TimeUp || game.stage >= fullGallows) {
        return Outcome::Unchanged;
    }
    ++game.stage;
    return Outcome::Missed;
}

}  // namespace

Outcome apply(Game& game, const Move& move) {
    // The overload is chosen at compile time for each type in Move, so a new move without a
    // matching play does not compile.
    return std::visit([&game](const auto& m) { return play(game, m); }, move);
}

}  // namespace noosle
