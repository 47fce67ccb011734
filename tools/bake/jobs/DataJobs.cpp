/*
 * Bakes the jobs that turn JSON into JSON: parameters, levels and texts. Each reads its files
 * through `Sources`, which tracks them for the stamp, checks what can be told from the sources
 * alone, and returns the output in memory for `Bakery` to write. Parameters and texts are each
 * joined from many files into one, so most checks here guard against names that clash, are unknown
 * or are missing. Breaches of the game's data contract are left to `checkPackage`.
 */
#include <algorithm>

#include <nlohmann/json.hpp>
#include <ranges>
#include <span>

#include "bake/Files.h"
#include "bake/jobs/Jobs.h"
#include "bake/source/SourceError.h"
#include "engine/keyframes/Field.h"

using namespace engine;

namespace bake {
namespace {

/// A free-run module's pool is the beginning of its name.
constexpr const char* POOLS[] = {"start", "easy", "medium", "hard", "section"};
/// The files of the parameters: those that go below "params", and those that go beside it.
constexpr std::string_view INNER_SECTIONS[] = {"backgrounds", "campaign", "common", "freerun"};
// These become top-level keys of the joined document, next to "params", "presets" and "freerun".
constexpr std::string_view OUTER_SECTIONS[] = {"boosters", "macro", "tasks"};

Json readObject(const fs::path& file, Sources& sources) {
    Json document = sources.readJson(file);
    if (!document.is_object())
        throw SourceError(file, "must be an object");
    return document;
}

/// The files of a folder by their base names.
Json joinByName(const fs::path& folder, Sources& sources) {
    // Begins as an object, so a missing or empty folder gives {} and not null.
    Json joined = Json::object();
    for (const fs::path& file : filesBelow(folder, ".json")) {
        // Subfolders are flattened, so a/x.json and b/x.json would both become "x"; `emplace`
        // keeps the first and reports the second.
        if (!joined.emplace(file.stem().string(), readObject(file, sources)).second)
            throw SourceError(file, "another file below " + folder.string() + " has this name");
    }
    return joined;
}

// Checks both ways: each module belongs to a pool, and each pool has a module. A folder that
// exists but is empty therefore fails, while `bakeParams` allows it to be absent.
void checkPools(const fs::path& folder) {
    const std::vector<fs::path> modules = filesBelow(folder, ".json");
    auto isIn = [](const fs::path& module, const char* pool) {
        return module.stem().string().starts_with(pool);
    };
    for (const fs::path& module : modules) {
        if (std::ranges::none_of(POOLS, [&](const char* pool) { return isIn(module, pool); }))
            throw SourceError(module, "the name must begin with start, easy, medium, hard or section");
    }
    for (const char* pool : POOLS) {
        if (std::ranges::none_of(modules, [&](const fs::path& module) { return isIn(module, pool); }))
            throw SourceError(folder, std::string("the pool \"") + pool + "\" has no module");
    }
}

/// The screens show a text as it stands, so a blank at the edge of a line pushes it off its centre, and two
/// in a row leave a gap. A line break may stand only between lines.
void checkSpacing(const Field& text) {
    const std::string& value = text.text();
    if (value.starts_with('\n'))
        text.fail("begins with a line break");
    if (value.ends_with('\n'))
        text.fail("ends with a line break");
    int number = 1;
    for (const auto part : std::views::split(value, '\n')) {
        const std::string_view line(part.begin(), part.end());
        const auto fail = [&](const char* cause) {
            text.fail("line " + std::to_string(number) + ' ' + cause);
        };
        // Taken as unsigned, since the bytes of a UTF-8 letter can be negative as plain char and
        // would pass for control characters. Line breaks are gone by now, removed by the split.
        if (std::ranges::any_of(line, [](unsigned char c) { return c < ' '; }))
            fail("holds a tab or another control character");
        if (line.starts_with(' '))
            fail("begins with a space");
        if (line.ends_with(' '))
            fail("ends with a space");
        if (line.find("  ") != std::string_view::npos)
            fail("holds two spaces in a row");
        ++number;
    }
}

// Finds what is absent; names that are not known are refused earlier, in the loop of `bakeParams`.
void requireSections(const fs::path& folder, std::span<const std::string_view> names, const Json& joined) {
    for (const std::string_view name : names) {
        if (!joined.contains(name))
            throw SourceError(folder, std::string(name) + ".json is missing");
    }
}

}  // namespace

Job::Outputs bakeParams(const Job& job, Sources& sources) {
    const fs::path modules = sources.contentDir() / "freerun";
    // Without the folder, `joinByName` below finds no files and "freerun" is an empty object.
    // `checkPackage` relies on that key being there.
    if (fs::exists(modules))
        checkPools(modules);

    Json all{{"params", Json::object()},
             {"presets", joinByName(sources.contentDir() / "presets", sources)},
             {"freerun", joinByName(modules, sources)}};
    for (const fs::path& file : filesBelow(job.source, ".json")) {
        const std::string name = file.stem();
        // An inner section may be any JSON value at this point; an outer one must be an object.
        if (std::ranges::count(INNER_SECTIONS, name) > 0)
            all["params"][name] = sources.readJson(file);
        else if (std::ranges::count(OUTER_SECTIONS, name) > 0)
            all[name] = readObject(file, sources);
        else
            throw SourceError(file, "the parameters have no section of this name");
    }
    requireSections(job.source, INNER_SECTIONS, all["params"]);
    requireSections(job.source, OUTER_SECTIONS, all);
    // `checkPackage` reads this same path, so the two must change together.
    return {{"data/allParams.json", toBytes(all.dump())}};
}

Job::Outputs bakeLevel(const Job& job, Sources& sources) {
    // Only the file name is kept. Levels of the same name in two subfolders would share an output,
    // which `Bakery::deliver` refuses.
    return {{"levels/" + job.source.filename().string(), toBytes(readObject(job.source, sources).dump())}};
}

Job::Outputs bakeTexts(const Job& job, Sources& sources) {
    Json texts = Json::object();
    std::map<std::string, fs::path> owners;
    // Goes through the list made when the job was planned, so the files read are those whose names
    // its stamp covers.
    for (const fs::path& file : job.listed) {
        const Json document = sources.readJson(file);
        inFile(file, [&] {
            for (const Field& text : Field(document).members()) {
                // Keys must be unique across all files of the language folder; the first file to
                // use one is remembered for the message.
                if (auto [owner, isNew] = owners.emplace(text.key(), file); !isNew)
                    text.fail("this key is also in " + owner->second.string());
                checkSpacing(text);
                texts[text.key()] = text.text();
            }
        });
    }
    // The folder's name becomes part of the output's: localization/en gives
    // localization/local_en.json.
    return {{"localization/local_" + job.source.filename().string() + ".json", toBytes(texts.dump(1))}};
}

}  // namespace bake
