/*
 * Turns script text into calls on the driver. `run` cuts a text into lines, and `runLine` passes
 * each that is neither blank nor a comment to `carryOut`, which looks up the first word in
 * `COMMANDS`, checks the number of words and calls the entry's function with a `Call`. Names and
 * words are views into the caller's text, which must therefore outlive the command. Exceptions
 * come back to `runLine`, which adds the line's number and text.
 */
#include "playtest/Script.h"

#include "playtest/Driver.h"
#include "playtest/Numbers.h"

#include <algorithm>
#include <cctype>

namespace playtest {

using namespace engine;

namespace {

// With `\r` among them, a line that ended in CRLF loses the leftover character when it is trimmed.
constexpr std::string_view BLANKS = " \t\r";

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(BLANKS);
    // `first` is npos for a text of blanks alone, and `substr` would throw on it. Otherwise "  ab
    // " has its first letter at 2 and its last at 3, which gives a length of 3 + 1 - 2 = 2.
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(BLANKS) + 1 - first);
}

/// Cuts the first word off a trimmed text.
std::string_view takeWord(std::string_view& text) {
    // Without a blank, `find_first_of` gives npos, so the whole text is the word and `text`
    // becomes empty.
    const std::string_view word = text.substr(0, text.find_first_of(BLANKS));
    text = trimmed(text.substr(word.size()));
    return word;
}

/// One line being carried out.
struct Call {
    Driver& driver;
    const Script::Print& print;
    // Keeps the blanks between words, which `click` and `shot` need for labels and file names of
    // several words.
    std::string_view rest;  ///< all after the command's name
    std::vector<std::string_view> words;

    // `word` is an index into `words`; `carryOut` has checked their number against the table
    // before this runs.
    int count(std::size_t word) const {
        const int number = parseNumber<int>(words[word]);
        if (number < 0)
            throw PlaytestError("a number must not be negative here");
        return number;
    }

    Point point(std::size_t word) const {
        return {parseNumber<double>(words[word]), parseNumber<double>(words[word + 1])};
    }

    Key key() const {
        constexpr std::pair<std::string_view, Key> NAMED[] = {
            {"back", Key::Back}, {"space", Key::Space}, {"ctrl", Key::Ctrl}, {"backspace", Key::Backspace}};
        for (const auto& [name, key] : NAMED)
            if (name == rest)
                return key;
        // The cast is needed because `isalpha` is undefined for negative values, which a signed
        // `char` gives for bytes above 127.
        if (rest.size() == 1 && std::isalpha(static_cast<unsigned char>(rest[0])))
            return letterKey(rest[0]);
        throw PlaytestError("there is no such key");
    }
};

// For a state or a screen the returned function holds a view into `text`, so it must not outlive
// the line. For `x>=` the number is parsed here, so a malformed one fails before the first frame
// is stepped.
std::function<bool()> parseCondition(std::string_view text) {
    // In "x>=640" the first `=` is at 2, which leaves "640". Without a `=`, npos + 1 wraps to 0
    // and `value` is the whole text, but then no prefix below matches.
    const std::string_view value = text.substr(text.find('=') + 1);
    if (text.starts_with("state="))
        return [value] { return currentState() == value; };
    if (text.starts_with("screen="))
        return [value] { return currentScreen() == value; };
    if (text.starts_with("x>="))
        return [x = parseNumber<double>(value)] {
            const std::optional<HeroStatus> hero = currentHero();
            // Outside a run there is no hero, and the condition is simply not met yet.
            return hero && hero->x >= x;
        };
    throw PlaytestError("a condition is state=NAME, screen=NAME or x>=PIXELS");
}

void until(const Call& call) {
    const int patience = call.words.size() > 1 ? call.count(1) : Driver::DEFAULT_PATIENCE;
    if (call.driver.stepUntil(parseCondition(call.words[0]), patience))
        return;
    std::string found = "state=" + std::string(currentState()) + " screen=" + currentScreen();
    if (const std::optional<HeroStatus> hero = currentHero())
        found += " x=" + std::to_string(toInt(hero->x));
    throw PlaytestError("not reached in " + std::to_string(patience) + " frames: " + found);
}

void network(const Call& call) {
    if (call.rest != "up" && call.rest != "down")
        throw PlaytestError("the network is up or down");
    call.driver.setNetwork(call.rest == "up");
}

struct Command {
    std::string_view name;
    std::string_view usage;
    std::size_t minWords;
    std::size_t maxWords;
    // A plain function pointer, so the lambdas in the table can capture nothing; what they need
    // reaches them through the `Call`.
    void (*run)(const Call&);
};

constexpr std::size_t ANY = SIZE_MAX;

constexpr Command COMMANDS[] = {
    {"wait", "N", 1, 1, [](const Call& c) { c.driver.step(c.count(0)); }},
    {"until", "CONDITION [N]", 1, 2, until},
    {"tap", "X Y", 2, 2, [](const Call& c) { c.driver.tap(c.point(0)); }},
    {"press", "ID X Y", 3, 3, [](const Call& c) { c.driver.press(c.count(0), c.point(1)); }},
    {"move", "ID X Y", 3, 3, [](const Call& c) { c.driver.move(c.count(0), c.point(1)); }},
    {"release", "ID", 1, 1, [](const Call& c) { c.driver.release(c.count(0)); }},
    {"click", "TEXT", 1, ANY, [](const Call& c) { c.driver.click(c.rest); }},
    {"key", "NAME", 1, 1, [](const Call& c) { c.driver.key(c.key()); }},
    {"keydown", "NAME", 1, 1, [](const Call& c) { c.driver.keyDown(c.key()); }},
    {"keyup", "NAME", 1, 1, [](const Call& c) { c.driver.keyUp(c.key()); }},
    {"clock", "SECONDS", 1, 1, [](const Call& c) { c.driver.moveClock(parseNumber<double>(c.rest)); }},
    {"activate", "", 0, 0, [](const Call& c) { c.driver.setActive(true); }},
    {"deactivate", "", 0, 0, [](const Call& c) { c.driver.setActive(false); }},
    {"network", "up|down", 1, 1, network},
    {"shot", "FILE", 1, ANY, [](const Call& c) { c.driver.shot(c.rest); }},
    {"print", "", 0, 0, [](const Call& c) { c.print(c.driver.snapshot().toJsonLine()); }},
};

void carryOut(std::string_view line, Driver& driver, const Script::Print& print) {
    const std::string_view name = takeWord(line);
    const Command* command = std::ranges::find(COMMANDS, name, &Command::name);
    if (command == std::end(COMMANDS))
        throw PlaytestError("there is no such command");
    // `rest` is set before the loop eats up `line`. For "click New game" it stays "New game",
    // while `words` becomes "New" and "game".
    Call call{driver, print, line};
    while (!line.empty())
        call.words.push_back(takeWord(line));
    if (call.words.size() < command->minWords || call.words.size() > command->maxWords)
        throw PlaytestError("expected: " + std::string(name) + " " + std::string(command->usage));
    command->run(call);
}

}  // namespace

void Script::run(std::string_view text) {
    for (std::size_t start = 0; start < text.size();) {
        // A last line without a newline makes `find` return npos, which `min` turns into the end
        // of the text. A final newline adds no empty line: in "a\nb\n" `start` goes 0, 2, 4 and
        // the loop ends.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        runLine(text.substr(start, end - start));
        start = end + 1;
    }
}

void Script::runLine(std::string_view line) {
    // Counted before blank lines and comments are skipped, so that the number in a message matches
    // the script. It runs on across calls.
    ++_lineNumber;
    line = trimmed(line);
    if (line.empty() || line.starts_with('#'))
        return;
    try {
        carryOut(line, _driver, _print);
    } catch (const std::exception& failure) {
        throw PlaytestError("line " + std::to_string(_lineNumber) + " (" + std::string(line) +
                            "): " + failure.what());
    }
}

}  // namespace playtest
