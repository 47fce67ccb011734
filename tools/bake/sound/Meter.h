#pragma once

#include "bake/sound/Audio.h"

#include <filesystem>
#include <string>

namespace bake {

/// What a listener would judge a sound by.
struct Reading {
    /// Integrated loudness in LUFS, gated and K-weighted as broadcast meters do it.
    double loudness = 0;
    /// In decibels of full scale.
    double peak = 0;
    /// The share of the energy above 4 kHz, 0 to 1: over the whole sound, and over its first 30 ms.
    double treble = 0;
    double attackTreble = 0;
};

Reading measure(const Stereo& audio);

/// Integrated loudness in LUFS; -70, the meters' floor, for silence. A sound shorter than one 400 ms block of
/// the meter counts as one block of its own length, so that a click is measured by what it plays.
double integratedLoudness(const Stereo& audio);

struct DecodedSound {
    std::string name;
    Stereo audio;
};

/// Every sound of a sounds archive, in its order, as the game decodes it. Throws `std::runtime_error` that
/// names the archive, and the sound where one is at fault, when the archive cannot be read or holds no sound.
std::vector<DecodedSound> decodeArchive(const std::filesystem::path& archive);

}  // namespace bake
