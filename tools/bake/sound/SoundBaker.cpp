#include "bake/sound/SoundBaker.h"

#include "bake/Files.h"
#include "bake/Parallel.h"
#include "bake/sound/Mastering.h"
#include "bake/sound/Mixer.h"
#include "bake/sound/Mp3Encoder.h"
#include "bake/sound/RecipeReader.h"
#include "engine/codec/Zip.h"

#include <algorithm>

using namespace engine;

namespace bake {
namespace {

std::vector<SoundRecipe> readRecipes(const fs::path& sourceDir) {
    RecipeReader reader;
    for (const fs::path& file : filesBelow(sourceDir, ".sounds")) {
        const auto text = readFile(file);
        if (!text)
            throw std::runtime_error(file.string() + ": cannot be read");
        reader.read(file.string(), *text);
    }
    return reader.sounds();
}

ZipEntry render(const SoundRecipe& recipe) {
    try {
        Stereo audio = mix(recipe);
        master(recipe, audio);
        return {recipe.name + ".mp3", encodeMp3(std::move(audio), recipe.loop.has_value())};
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(recipe.place + ": " + error.what());
    }
}

std::vector<ZipEntry> renderAll(std::vector<SoundRecipe> recipes) {
    // The music first: each track takes about as long as all effects together.
    std::ranges::stable_sort(recipes, std::greater{}, &SoundRecipe::loop);
    std::vector<ZipEntry> entries(recipes.size());
    parallelFor(recipes.size(), 1, [&](std::size_t index) { entries[index] = render(recipes[index]); });
    return entries;
}

}  // namespace

Bytes bakeSounds(const fs::path& sourceDir) {
    return writeZip(renderAll(readRecipes(sourceDir)));
}

}  // namespace bake
