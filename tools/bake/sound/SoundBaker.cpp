#include "bake/sound/SoundBaker.h"

#include "bake/sound/Mastering.h"
#include "bake/sound/Mixer.h"
#include "bake/sound/Mp3Encoder.h"
#include "bake/sound/RecipeReader.h"
#include "engine/codec/Zip.h"
#include "engine/runtime/Package.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>

using namespace engine;
namespace fs = std::filesystem;

namespace bake {
namespace {

std::vector<SoundRecipe> readRecipes(const fs::path& sourceDir) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(sourceDir))
        if (entry.path().extension() == ".sounds")
            files.push_back(entry.path());
    std::ranges::sort(files);

    RecipeReader reader;
    for (const fs::path& file : files)
        reader.read(file.string(), asText(readFile(file)));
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
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers;
    for (unsigned i = 0; i < std::max(1U, std::thread::hardware_concurrency()); ++i)
        workers.push_back(std::async(std::launch::async, [&] {
            for (std::size_t index = next++; index < recipes.size(); index = next++)
                entries[index] = render(recipes[index]);
        }));
    for (auto& worker : workers)
        worker.get();
    return entries;
}

}  // namespace

void bakeSounds(const fs::path& sourceDir, const fs::path& zipFile) {
    const Bytes archive = writeZip(renderAll(readRecipes(sourceDir)));
    fs::create_directories(zipFile.parent_path());
    std::ofstream out(zipFile, std::ios::binary);
    if (!(out << asText(archive) << std::flush))
        throw std::runtime_error("cannot write " + zipFile.string());
}

}  // namespace bake
