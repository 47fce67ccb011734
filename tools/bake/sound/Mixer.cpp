/*
 * Renders a recipe by walking its tree of patches from the root and adding each voice, note by
 * note, to four buses: left, right, room and echo. Each level of the tree combines its placement,
 * pitch and step with those handed down from above. Only when all notes are in are the buses
 * brought to one length and the room and echo laid over the mix.
 */
#include "bake/sound/Mixer.h"

#include "bake/sound/Ambience.h"
#include "bake/sound/Synth.h"

#include <algorithm>
#include <stdexcept>

namespace bake {
namespace {

constexpr double EFFECT_ROOM_DECAY = 0.6;
constexpr double LOOP_ROOM_DECAY = 1.6;
constexpr int ECHO_STEPS = 3;
constexpr int ECHOES_HEARD = 8;

/// What a note hands down to the lines of its patch.
struct Cue {
    Placement placement;
    double hertz;
    double transposition;  // a ratio
    double length;
    double step;
};

// Times and sends add up through the levels, while gains multiply. The clamp on the pan keeps the
// square roots in `play` real.
Placement operator+(const Placement& outer, const Placement& inner) {
    return {outer.at + inner.at, outer.gain * inner.gain, std::clamp(outer.pan + inner.pan, -1.0, 1.0),
            outer.room + inner.room, outer.echo + inner.echo};
}

// A gain of zero leaves the bus untouched, and `addAmbience` relies on that: an empty bus means
// that nothing was sent to it. The bus only ever grows, so notes may come in any order.
void add(const Samples& samples, std::size_t start, double gain, Samples& bus) {
    if (gain == 0)
        return;
    bus.resize(std::max(bus.size(), start + samples.size()));
    for (std::size_t i = 0; i < samples.size(); ++i)
        bus[start + i] += static_cast<float>(gain) * samples[i];
}

class Mixer {
public:
    explicit Mixer(const SoundRecipe& recipe) : _recipe(recipe) {
        // The seed comes from the name alone and wraps at 32 bits. `play` raises it before each
        // voice, so that voices differ from one another but get the same seeds in every run.
        for (const char letter : recipe.name)
            _seed = _seed * 31 + static_cast<unsigned char>(letter);
    }

    // Moves the mix out of the object, hence callable on a temporary only.
    Stereo render() && {
        play(*_recipe.patch, {{.room = _recipe.room}, 440, 1, _recipe.step, _recipe.step});
        addAmbience();
        return std::move(_mix);
    }

private:
    void play(const Patch& patch, const Cue& cue) {
        for (const Voice& voice : patch.voices)
            play(voice, cue);
        for (const Part& part : patch.parts)
            for (int round = 0; round < part.times; ++round)
                for (const Note& note : part.score.notes)
                    play(*part.patch, cueOf(note, round, part, cue));
    }

    // Bar 2, round 1 of a score of 8 steps and note step 3 give index 16 + 8 + 3 = 27. With a step
    // of 0.1 s and a swing of 0.5, odd indices come half a step late, so the note starts at 2.75 s
    // and, if one step long, lasts 0.05 s until index 28 at 2.8 s. A note's own pitch replaces the
    // outer one, but the transposition, in semitones, still applies.
    Cue cueOf(const Note& note, int round, const Part& part, const Cue& outer) const {
        const double step = part.step.value_or(outer.step);
        const int first = (part.bar - 1) * STEPS_PER_BAR + round * part.score.steps + note.step;
        const auto timeOf = [&](int index) { return (index + index % 2 * _recipe.swing) * step; };
        return {outer.placement + part.placement + Placement{.at = timeOf(first), .gain = note.gain},
                note.hertz.value_or(outer.hertz), outer.transposition * std::exp2(part.transpose / 12),
                timeOf(first + note.steps) - timeOf(first), step};
    }

    void play(const Voice& voice, const Cue& cue) {
        const Placement place = cue.placement + voice.placement;
        // Tested before synthesis, so that a note placed far out cannot first make the buses huge.
        if (place.at + cue.length > LONGEST_SOUND)
            throw std::runtime_error("the sound is too long");
        const Samples samples = synthesise(voice, cue.hertz * cue.transposition, cue.length, ++_seed);
        const std::size_t start = samplesIn(place.at);
        // The squares of the two pan gains always add up to 2, which keeps the power even across
        // the stereo field: 1 and 1 in the centre, 0 and 1.41 at the far right. The sends below
        // ignore the pan.
        add(samples, start, place.gain * std::sqrt(1 - place.pan), _mix[0]);
        add(samples, start, place.gain * std::sqrt(1 + place.pan), _mix[1]);
        add(samples, start, place.gain * place.room, _room);
        add(samples, start, place.gain * place.echo, _echo);
    }

    void addAmbience() {
        const double decay = _recipe.loop ? LOOP_ROOM_DECAY : EFFECT_ROOM_DECAY;
        const double delay = ECHO_STEPS * _recipe.step;
        // At a step of 0.1 s the echo repeats every 0.3 s and is given 2.4 s to ring out.
        const double tail = std::max(decay, _echo.empty() ? 0 : ECHOES_HEARD * delay);
        // A hard pan leaves one channel short or empty, so the longer one decides. It reaches as
        // far as either send, as no pan mutes both channels, and resizing therefore cuts nothing
        // off.
        const std::size_t length = std::max(_mix[0].size(), _mix[1].size()) + samplesIn(tail);
        for (Samples& channel : _mix)
            channel.resize(length);
        if (!_room.empty()) {
            _room.resize(length);
            addRoom(_room, decay, _mix);
        }
        if (!_echo.empty()) {
            _echo.resize(length);
            addEcho(_echo, delay, _mix);
        }
    }

    const SoundRecipe& _recipe;
    std::uint32_t _seed = 0;
    Stereo _mix;
    Samples _room;
    Samples _echo;
};

}  // namespace

Stereo mix(const SoundRecipe& recipe) {
    return Mixer(recipe).render();
}

}  // namespace bake
