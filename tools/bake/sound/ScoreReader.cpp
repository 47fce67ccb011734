/*
 * Turns the text of a score into notes with a start, a length in steps, a pitch and a gain.
 * readNotes splits the text at spaces and sends a bar line to checkBarLine, other words to
 * readChord. Both share score.steps, the running position: chords move it on, bar lines test it.
 */
#include "bake/sound/ScoreReader.h"

#include <fmt/core.h>

#include <stdexcept>

namespace bake {
namespace {

constexpr double ACCENT = 1.35;
constexpr double GHOST = 0.45;
constexpr int LONGEST_NOTE = 16 * STEPS_PER_BAR;

double takeDynamics(std::string_view& word) {
    const char mark = word.back();
    if (mark != '!' && mark != '?')
        return 1;
    word.remove_suffix(1);
    return mark == '!' ? ACCENT : GHOST;
}

int takeSteps(std::string_view& word) {
    const auto star = word.find('*');
    if (star == word.npos)
        return 1;
    const double steps = parseQuantity(word.substr(star + 1));
    if (steps < 1 || steps > LONGEST_NOTE || steps != std::floor(steps))
        throw std::invalid_argument(fmt::format("'{}' must last 1 to {} whole steps", word, LONGEST_NOTE));
    word = word.substr(0, star);
    return static_cast<int>(steps);
}

std::optional<double> pitchOf(std::string_view name) {
    if (name == "x")
        return std::nullopt;
    const double hertz = parseQuantity(name);
    if (hertz <= 0)
        throw std::invalid_argument(fmt::format("the pitch '{}' must be above 0", name));
    return hertz;
}

void readChord(std::string_view word, Score& score) {
    // The mark stands last, so it has to go before the steps are parsed: "C4+E4*2!" loses "!",
    // then "*2", and leaves two notes that start together.
    const double gain = takeDynamics(word);
    const int steps = takeSteps(word);
    if (word != ".")
        for (const std::string_view name : splitAt(word, '+'))
            score.notes.push_back({score.steps, steps, pitchOf(name), gain});
    // A rest adds no note but moves the position too.
    score.steps += steps;
}

void checkBarLine(const Score& score) {
    // With 16 steps to a bar, step 35 is 3 steps into bar 3.
    if (const int into = score.steps % STEPS_PER_BAR; into != 0)
        throw std::invalid_argument(
            fmt::format("a bar line stands {} steps into bar {}", into, score.steps / STEPS_PER_BAR + 1));
}

}  // namespace

void readNotes(std::string_view text, Score& score) {
    for (const std::string_view word : splitAt(text, ' ')) {
        if (word == "|")
            checkBarLine(score);
        else if (!word.empty())
            readChord(word, score);
    }
}

}  // namespace bake
