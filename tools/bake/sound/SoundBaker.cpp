/*
 * Reads the recipes, renders them in parallel and packs the MP3 files into a zip. bakeSounds runs
 * the stages in turn: readRecipes, renderAll, the check of the mix, writeZip. The loudness that
 * render measures goes by sound name into the map that the check reads, so a broken rule is thrown
 * before a zip is written.
 */
#include "bake/sound/SoundBaker.h"

#include "bake/Files.h"
#include "bake/Parallel.h"
#include "bake/sound/Mastering.h"
#include "bake/sound/Meter.h"
#include "bake/sound/MixCheck.h"
#include "bake/sound/Mixer.h"
#include "bake/sound/Mp3Encoder.h"
#include "bake/sound/RecipeReader.h"
#include "engine/codec/Zip.h"

#include <algorithm>

using namespace engine;

namespace bake {
namespace {

RecipeReader readRecipes(const fs::path& sourceDir) {
    RecipeReader reader;
    for (const fs::path& file : filesBelow(sourceDir, ".sounds")) {
        const auto text = readFile(file);
        if (!text)
            throw std::runtime_error(file.string() + ": cannot be read");
        reader.read(file.string(), *text);
    }
    return reader;
}

struct Rendered {
    std::string name;
    ZipEntry entry;
    /// In LUFS, as mastered; the encoding moves it by less than 0.1.
    double loudness = 0;
};

Rendered render(const SoundRecipe& recipe) {
    try {
        Stereo audio = mix(recipe);
        master(recipe, audio);
        // Measured first, because encodeMp3 is given the audio by move.
        const double loudness = integratedLoudness(audio);
        return {recipe.name,
                {recipe.name + ".mp3", encodeMp3(std::move(audio), recipe.loop.has_value())},
                loudness};
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(recipe.place + ": " + error.what());
    }
}

// Sorts its own copy. An empty loop compares less than a set one, so std::greater puts looped
// sounds in front, and the entries of the zip are gathered in that order.
std::vector<Rendered> renderAll(std::vector<SoundRecipe> recipes) {
    // The music first: each track takes about as long as all effects together.
    std::ranges::stable_sort(recipes, std::greater{}, &SoundRecipe::loop);
    // Sized beforehand, so that each index writes its own element and the order does not depend on
    // which rendering ends first.
    std::vector<Rendered> rendered(recipes.size());
    parallelFor(recipes.size(), 1, [&](std::size_t index) { rendered[index] = render(recipes[index]); });
    return rendered;
}

}  // namespace

Bytes bakeSounds(const fs::path& sourceDir) {
    const RecipeReader recipes = readRecipes(sourceDir);
    const MixCheck mixCheck(recipes.mixOrder(), recipes.sounds());
    std::vector<ZipEntry> entries;
    std::map<std::string, double> loudness;
    for (Rendered& sound : renderAll(recipes.sounds())) {
        loudness[sound.name] = sound.loudness;
        entries.push_back(std::move(sound.entry));
    }
    mixCheck.check(loudness);
    return writeZip(entries);
}

}  // namespace bake
