/*
 * Turns the JSON of a campaign level or a free-run module into sorted entries plus the objects
 * they can drop. The data contract judges the record first: a breach of the level stops the work,
 * while a faulty entry is logged and left out. The rest are unpacked with macros expanded, given
 * their drawing order, sorted by x, and only then measured and searched for drops. The counting
 * methods at the end walk entries and drops alike, looking up presets as they go.
 */
#include "game/run/LevelData.h"

#include "engine/display/Stage.h"
#include "engine/runtime/Logger.h"
#include "engine/runtime/Runtime.h"
#include "game/core/Macro.h"
#include "game/core/Presets.h"
#include "game/level_objects/Common.h"
#include "game/level_objects/ZOrderController.h"
#include "game/run/BoosterManager.h"
#include "game/shared/Params.h"
#include "game/shared/contract/DataContract.h"
#include "game/view/ViewFabric.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <set>

namespace game {

using namespace engine;

namespace {

constexpr Logger logger{"Level"};
constexpr double CELL = Common::CELL_SIZE;

using Entry = LevelData::Entry;

Record presetOf(Record descriptor) {
    return Common::getPreset(descriptor, logger);
}

/// The factory's lookup, without its complaints.
Record findPreset(Record descriptor) {
    return Presets::presets()
        .getAllPresets()[descriptor["type"].toText()][descriptor.text("preset", Common::DEFAULT_PRESET_NAME)];
}

class Unpacker {
public:
    // Keeps only a view of the name, so the string must outlive the unpacker; `unpack` holds it in
    // a local.
    explicit Unpacker(std::string_view levelName) : _levelName(levelName) {}

    void add(Record descriptor) {
        orSkip(descriptor, [&] {
            if (descriptor["type"].toText() == "macro")
                addMacro(descriptor);
            else
                addObject(std::make_shared<Json>(*descriptor.json()));
        });
    }

    std::vector<Entry> entries;

private:
    /// An entry that cannot be read is logged and left out.
    template <class Reader>
    void orSkip(Record descriptor, Reader read) const {
        try {
            read();
        } catch (const DataError& error) {
            logger.error("{0}: skipped the entry {1}: {2}", _levelName, descriptor.toText(), error.what());
        }
    }

    void addMacro(Record anchor) {
        const Record macro = Macro::get().getMacroByName(anchor.text("macroId"));
        if (!macro)
            throw DataError("there is no such macro");
        const Point origin{anchor.number("x"), anchor.number("y")};
        // Each member has its own guard, so a bad one is lost alone, while an unknown macro loses
        // the whole anchor.
        for (const Record member : macro["objects"].items())
            orSkip(member, [&] { addMember(member, origin); });
    }

    void addMember(Record member, Point origin) {
        // The anchor is in cells; a member's offset is in pixels, with y the other way up. With
        // cells of 40 pixels, a member at (80, 40) under an anchor at (10, 5) lands at (12, 4).
        const Point place{origin.x + member.number("x") / CELL, origin.y - member.number("y") / CELL};
        // The macro's own JSON serves each use of the macro, so the new place is written into a
        // copy.
        const auto copy = std::make_shared<Json>(*member.json());
        (*copy)["x"] = place.x;
        (*copy)["y"] = place.y;
        addObject(copy);
    }

    /// Its type, its preset and its place hold by the data contract.
    void addObject(JsonDocument json) {
        const Record descriptor = *json;
        const double x = descriptor.number("x");
        const double y = descriptor.number("y", findPreset(descriptor).number("y", 0));
        // Moving `json` hands over the pointer, not the document, so `descriptor` can still be
        // read for the width.
        entries.push_back({std::move(json), x, y, descriptor.number("width", 0)});
    }

    std::string_view _levelName;
};

// Numbers the entries by ascending y, and from right to left within a row, then sorts them by x.
// For A (1, 2), B (5, 2) and C (3, 0) the first sort gives C, B, A with z 0, 1, 2, and the second
// leaves A, C, B with z 2, 0, 1. Traps have their offset added to that number.
void order(std::vector<Entry>& entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.y != b.y ? a.y < b.y : a.x > b.x; });
    int z = 0;
    for (Entry& entry : entries)
        entry.z =
            z++ +
            (entry.type() == "trap" || entry.type() == "trap_meteor" ? ZOrderController::Z_ORDER_TRAP : 0);
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.x < b.x; });
}

double lengthOf(const std::vector<Entry>& entries) {
    double furthest = 0;
    for (const Entry& entry : entries) {
        // As the entries are sorted by x, this is the leftmost exit, and it sets the length even
        // if something reaches further.
        if (entry.type() == "exit")
            return entry.x * CELL;
        const Record preset = findPreset(*entry.record);
        const double width =
            entry.width != 0 ? entry.width : preset.number("width", preset.number("minWidth", 0));
        // A wide entry may reach past a later one: with cells of 40 pixels, x 10 and width 100 end
        // at 500, beyond x 12 and width 0 at 480. No entries give 0.
        furthest = std::max(furthest, std::trunc(entry.x * CELL + width));
    }
    return furthest;
}

/// What the object drops, what that drops, and so on, until the chain ends or comes round.
void addDrops(Record descriptor, std::vector<JsonDocument>& drops) {
    std::vector<const Json*> seen;
    for (Record drop = findPreset(descriptor)["ondestroy"]; drop; drop = presetOf(drop)["ondestroy"]) {
        // Drops are told apart by the address of their JSON among the presets. If d1 leads to d2
        // and d2 back to d1, the walk adds both and stops at the second d1.
        if (std::find(seen.begin(), seen.end(), drop.json()) != seen.end())
            return;
        seen.push_back(drop.json());
        drops.push_back(std::make_shared<Json>(*drop.json()));
    }
}

}  // namespace

/// Where a level comes from, as the log names the places in it.
struct LevelData::Origin {
    LevelKind kind;
    std::string file;
    /// Of the level within the file: none for a level file, "freerun/easy_hops" for a module.
    std::string path;

    // "freerun/easy_hops" gives "easy_hops". Without a slash `rfind` returns `npos`, which plus 1
    // wraps to 0 and keeps the whole path.
    std::string name() const { return path.empty() ? file : path.substr(path.rfind('/') + 1); }
    std::string place(const SchemaBreach& breach) const {
        return path.empty() || breach.path.empty() ? breach.text() : path + "/" + breach.text();
    }

    /// The entries that break the data contract, each logged; throws for a level that breaks it.
    std::set<std::size_t> judge(Record level) const {
        // Stands in for a missing level as a JSON null, so the contract has something to judge
        // instead of a null pointer.
        const Json absent;
        DataContract::LevelVerdict verdict = DataContract::judgeLevel(
            level ? *level.json() : absent, *Params::getRootParams().json(), Runtime::get().package(), kind);
        for (const SchemaBreach& breach : verdict.ofEntries)
            logger.error("{0}: {1}; the entry is left out", file, place(breach));
        std::vector<std::string> refusals;
        for (const SchemaBreach& breach : verdict.ofLevel)
            refusals.push_back(place(breach));
        // Thrown only after the loop, so that one message names each breach of the level.
        if (!refusals.empty())
            throw DataError(fmt::format("{}", fmt::join(refusals, "; ")));
        return std::move(verdict.leftOut);
    }
};

LevelData LevelData::unpackLevel(Record record, std::string_view path) {
    return unpack(record, {LevelKind::CAMPAIGN, std::string(path), ""});
}

LevelData LevelData::unpackModule(Record record, std::string_view name) {
    return unpack(record, {LevelKind::MODULE, Params::ALL_PARAMS_FILE, "freerun/" + std::string(name)});
}

LevelData LevelData::unpack(Record record, const Origin& origin) {
    const std::set<std::size_t> leftOut = origin.judge(record);
    const std::string name = origin.name();
    Unpacker unpacker(name);
    const std::vector<Record> descriptors = record["objects"].items();
    // `leftOut` holds positions in the raw "objects" array, so the count must run over that array
    // and not over the unpacked entries.
    for (std::size_t index = 0; index < descriptors.size(); ++index)
        if (!leftOut.contains(index))
            unpacker.add(descriptors[index]);

    LevelData level;
    level.entries = std::move(unpacker.entries);
    order(level.entries);
    level.length = lengthOf(level.entries);
    // Each entry adds its own chain, so two crates with the same drop put it in the list twice,
    // and `calcObjects` counts both.
    for (const Entry& entry : level.entries)
        addDrops(*entry.record, level.drops);

    const Record params = record["params"];
    if (!params)
        logger.warn("Level is missing params field");
    // Without the key, `startY` keeps the default it was built with.
    if (params.has("startY"))
        level.startY = params.number("startY", 0);
    level.heroSpeedMult = params.number("heroSpeedMult", 1);
    level.background = record.text("background", "");
    level.buy4energy = record["buy4energy"].truthy();
    level.section = static_cast<bool>(record["section"]);
    return level;
}

template <class Visitor>
void LevelData::forEachRecord(Visitor visit) const {
    for (const Entry& entry : entries)
        visit(Record(*entry.record));
    for (const JsonDocument& drop : drops)
        visit(Record(*drop));
}

void LevelData::calcAnimCountForDict(AnimCounts& counts) const {
    const auto note = [&](const std::vector<std::string>& files) {
        // A file already in `counts` keeps its number, and a new one gets 1 however many objects
        // use it.
        for (const std::string& file : files)
            counts.try_emplace(file, 1);
    };
    forEachRecord([&](Record descriptor) { note(ViewFabric::getAnimByPreset(findPreset(descriptor))); });
    note(ViewFabric::getCommonBulletAnims());
    note(BoosterManager::getBoostersFiles());
}

int LevelData::calcObjects(std::string_view taskName) const {
    int count = 0;
    forEachRecord([&](Record descriptor) { count += Common::getTaskName(descriptor) == taskName; });
    return count;
}

double LevelData::heroStartY() const {
    // `startY` counts cells up from the bottom: on a stage 640 high with cells of 40, a value of 2
    // gives 560.
    return Stage::get().stageHeight() - startY * CELL;
}

int LevelData::getBoosterCount() const {
    int count = 0;
    forEachRecord([&](Record descriptor) {
        // An entry that names no preset, or names the default one, is not counted even if that
        // preset has boosters.
        const bool named =
            descriptor.text("preset", Common::DEFAULT_PRESET_NAME) != Common::DEFAULT_PRESET_NAME;
        count += named && findPreset(descriptor).has("boosters");
    });
    return count;
}

}  // namespace game
