/*
 * Reads recipe files line by line into patches, sounds and the order of the mix. The first word of
 * a line picks its reader, and `_current` is the patch that voice and `play` lines add to until
 * another heading replaces it. Patches, sounds and groups stay from one `read` to the next, so
 * later files can build on earlier ones and names must be unique across all of them.
 */
#include "bake/sound/RecipeReader.h"

#include "bake/sound/ScoreReader.h"
#include "bake/sound/VoiceReader.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace bake {
namespace {

constexpr double STEPS_PER_BEAT = 4;

// A `//` starts a comment wherever it stands, even inside quotes. A line of spaces comes out
// empty, which `readLine` skips.
std::string_view withoutComment(std::string_view line) {
    line = line.substr(0, line.find("//"));
    line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
    return line;
}

}  // namespace

void RecipeReader::read(const std::string& file, std::string_view text) {
    // Lines at the top of a file must not add to the last patch of the file before.
    _current.reset();
    int number = 0;
    for (const std::string_view line : splitAt(text, '\n')) {
        const std::string place = fmt::format("{}:{}", file, ++number);
        try {
            readLine(withoutComment(line), place);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", place, error.what()));
        }
    }
}

void RecipeReader::readLine(std::string_view text, const std::string& place) {
    if (text.empty())
        return;
    // Such a line continues the score of the latest `play` in the current patch, even if voices
    // were listed in between. It skips `RecipeLine`, so colons and quotes have no special meaning
    // in it.
    if (text.front() == '|') {
        if (current().parts.empty())
            throw std::invalid_argument("there is no 'play' for these notes to continue");
        readNotes(text, current().parts.back().score);
        return;
    }
    RecipeLine line(text);
    const std::string word = line.word("the first word");
    if (word == "patch")
        beginPatch(line);
    else if (word == "sound")
        beginSound(line, place);
    else if (word == "group")
        readGroup(line, place);
    else if (word == "mix")
        readMixRule(line, place);
    else if (word == "play")
        current().parts.push_back(readPart(line));
    else
        current().voices.push_back(readVoice(word, line));
    // Every branch above has taken what it knows by now, so a misspelt setting is reported here
    // rather than ignored.
    line.finish();
}

void RecipeReader::beginPatch(RecipeLine& line) {
    const std::string name = line.word("the patch's name");
    _current = std::make_shared<Patch>();
    // The map and `_current` share one patch, so the lines that follow still fill the stored one.
    if (!_patches.emplace(name, _current).second)
        throw std::invalid_argument(fmt::format("there is already a patch '{}'", name));
}

void RecipeReader::beginSound(RecipeLine& line, const std::string& place) {
    _current = std::make_shared<Patch>();
    SoundRecipe sound{.name = line.word("the sound's name"), .place = place, .patch = _current};
    if (const auto twin = std::ranges::find(_sounds, sound.name, &SoundRecipe::name); twin != _sounds.end())
        throw std::invalid_argument(fmt::format("the sound '{}' is already at {}", sound.name, twin->place));

    sound.loudness = line.number("loudness", -60, 0).value_or(-18);
    // At the default tempo a beat lasts 60 / 150 = 0.4 s and a step 0.1 s.
    sound.step = 60 / line.number("tempo", 20, 1000).value_or(150) / STEPS_PER_BEAT;
    sound.swing = line.number("swing", 0, 0.5).value_or(0);
    sound.room = line.number("room", 0, 1).value_or(0);
    sound.loop = line.number("loop", 0.1, LONGEST_SOUND);
    // Overrides `loop` if both are given, and needs the step computed above: 2 bars of 0.1 s steps
    // make 2 * 16 * 0.1 = 3.2 s.
    if (const auto bars = line.number("bars", 1, 256))
        sound.loop = *bars * STEPS_PER_BAR * sound.step;
    _sounds.push_back(std::move(sound));
}

Part RecipeReader::readPart(RecipeLine& line) const {
    const std::string name = line.word("the patch's name");
    const auto patch = _patches.find(name);
    // A patch is in the map before its body is read, so its own name would be found. Refusing it,
    // and knowing only earlier patches, keeps the tree free of cycles, without which the mixer's
    // recursion would not end.
    if (patch == _patches.end() || patch->second == _current)
        throw std::invalid_argument(fmt::format("no patch '{}' comes before this one", name));

    Part part{.patch = patch->second, .placement = readPlacement(line)};
    part.step = line.number("step", 0.001, LONGEST_SOUND);
    // The casts drop any fraction, so 2.7 counts as 2.
    part.bar = static_cast<int>(line.number("bar", 1, 256).value_or(1));
    part.times = static_cast<int>(line.number("times", 1, 256).value_or(1));
    part.transpose = line.number("transpose", -48, 48).value_or(0);
    readNotes(line.notes().value_or("x"), part.score);
    return part;
}

void RecipeReader::readGroup(RecipeLine& line, const std::string& place) {
    // A group or mix rule closes the open patch; voices after it need a new heading.
    _current.reset();
    const std::string name = line.word("the group's name");
    SoundGroup group{.place = place, .patterns = line.words()};
    if (group.patterns.empty())
        throw std::invalid_argument(fmt::format("the group '{}' names no sound", name));
    if (const auto [twin, added] = _mixOrder.groups.emplace(name, std::move(group)); !added)
        throw std::invalid_argument(fmt::format("the group '{}' is already at {}", name, twin->second.place));
}

void RecipeReader::readMixRule(RecipeLine& line, const std::string& place) {
    _current.reset();
    MixRule rule{.place = place, .by = line.number("by", -60, 60).value_or(0)};
    std::vector<std::string> words = line.words();
    // In `mix a b over c by=2` the words are `a b over c`, since settings are kept apart from them
    // wherever they stand. The first `over` divides the louder groups from the quieter ones.
    const auto over = std::ranges::find(words, "over");
    if (over == words.end())
        throw std::invalid_argument("'over' is missing");
    rule.louder.assign(words.begin(), over);
    rule.quieter.assign(std::next(over), words.end());
    if (rule.louder.empty() || rule.quieter.empty())
        throw std::invalid_argument("groups must stand before and after 'over'");
    _mixOrder.rules.push_back(std::move(rule));
}

// Guards the lines that need an open patch, since none is open at the start of a file or after a
// group or mix rule.
Patch& RecipeReader::current() {
    if (!_current)
        throw std::invalid_argument("'sound' or 'patch' must come first");
    return *_current;
}

}  // namespace bake
