#pragma once

#include "bake/sound/Audio.h"
#include "bake/sound/Contour.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

// What the files of content/sounds say. docs/content.md explains each setting; times are seconds.
namespace bake {

constexpr int STEPS_PER_BAR = 16;
/// No sound is longer, so that a slip of the pen cannot use up the memory.
constexpr double LONGEST_SOUND = 300;

/// When and where a line sounds, relative to what plays it.
struct Placement {
    double at = 0;
    double gain = 1;
    double pan = 0;
    double room = 0;
    double echo = 0;
};

enum class Wave { Sine, Triangle, Saw, Square, Noise };

/// One oscillator with its filters and envelope.
struct Voice {
    Wave wave = Wave::Sine;
    Placement placement;

    std::optional<Contour> hertz;
    Contour ratio{1};
    Contour width{0.5};
    double fmRatio = 1;
    Contour fmIndex{0};

    Contour lfoRate{6};
    Contour vibrato{0};
    Contour tremolo{0};
    Contour wah{0};

    std::optional<Contour> lowPass;
    std::optional<Contour> bandPass;
    std::optional<Contour> highPass;
    double q = 1;
    double drive = 0;

    std::optional<double> length;
    double attack = 0;
    std::optional<double> decay;
    double sustain = 0;
    double release = 0;
    Contour amplitude{1};

    /// What the voice says; empty for nothing.
    Samples speech;
};

struct Note {
    int step = 0;
    int steps = 1;
    /// Empty for the pitch of whatever plays this one.
    std::optional<double> hertz;
    double gain = 1;
};

struct Score {
    std::vector<Note> notes;
    int steps = 0;
};

struct Patch;

/// A patch that plays a score.
struct Part {
    std::shared_ptr<const Patch> patch;
    Score score;
    Placement placement;
    std::optional<double> step;
    int bar = 1;
    int times = 1;
    double transpose = 0;
};

/// An instrument, a building block of effects, or a section of a piece.
struct Patch {
    std::vector<Voice> voices;
    std::vector<Part> parts;
};

struct SoundRecipe {
    std::string name;
    /// "file:line", for errors.
    std::string place;
    std::shared_ptr<const Patch> patch;
    double loudness = 0;
    double step = 0;
    double swing = 0;
    double room = 0;
    std::optional<double> loop;
};

/// Sounds named alike: each pattern is a sound's name, or the start of names followed by `*`.
struct SoundGroup {
    std::string place;
    std::vector<std::string> patterns;
};

/// Every sound of the groups `louder` is at least `by` LU louder than every sound of the groups `quieter`; a
/// negative `by` lets it be at most that much quieter.
struct MixRule {
    std::string place;
    std::vector<std::string> louder;
    std::vector<std::string> quieter;
    double by = 0;
};

/// The levels that the sounds must keep to one another. The game plays every sound at full volume, so that
/// their loudness is the mix.
struct MixOrder {
    std::map<std::string, SoundGroup> groups;
    std::vector<MixRule> rules;
};

}  // namespace bake
