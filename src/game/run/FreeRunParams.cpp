/*
 * Sorts the modules into pools by name and deals them out one at a time. getStartModule() resets
 * the counters; each getNextModule() advances them, asks poolFor() for a pool and picks at random
 * from modulesOf() that pool. The bands run from start to hard, and sections are slipped in
 * between without using up a band's length.
 */
#include "game/run/FreeRunParams.h"

#include "engine/runtime/Logger.h"
#include "engine/runtime/Runtime.h"
#include "game/level_objects/Common.h"
#include "game/shared/Params.h"

namespace game {

using namespace engine;

namespace {

constexpr Logger logger{"FreeRunParams"};
// In the order of the Pool enum, whose values index this array.
constexpr std::string_view POOL_NAMES[] = {"start", "easy", "medium", "hard", "section"};

bool isChest(const LevelData::Entry& entry) {
    return entry.type() == "coin" && Common::getTaskName(*entry.record) == "chest";
}

}  // namespace

void FreeRunParams::init() {
    const Record root = Params::getRootParams();
    Singletons::create<FreeRunParams>(root["params"]["freerun"], root["freerun"]);
}

FreeRunParams& FreeRunParams::get() {
    return Singletons::require<FreeRunParams>();
}

FreeRunParams::FreeRunParams(Record params, Record modules) : _unlock(params.integer("unlock")) {
    const Record structure = params["structure"];
    for (std::size_t band = START; band < SECTION; ++band)
        _bandLengths[band] = structure.integer(POOL_NAMES[band], 0);
    // isSection() takes the last count as the largest, so the list should rise.
    for (const Record count : structure["section"].items())
        _sections.push_back(toInt(count.number()));
    for (const auto& [name, record] : modules.members())
        addModule(name, record);
}

LevelData FreeRunParams::getStartModule() {
    _moduleCount = _bandCount = 0;
    _band = START;
    _sectionNumber = 1;
    const auto& modules = modulesOf(START);
    _moduleIndex = Runtime::get().random().index(modules.size());
    return modules[_moduleIndex];
}

LevelData FreeRunParams::getNextModule() {
    const Pool pool = poolFor(++_moduleCount, ++_bandCount);
    const auto& modules = modulesOf(pool);
    if (pool == SECTION) {
        ++_sectionNumber;
        // Takes back the increment above, so that a section does not shorten the band around it.
        --_bandCount;
        return modules.front();
    }
    const std::size_t previous = std::exchange(_moduleIndex, Runtime::get().random().index(modules.size()));
    // Avoids the same module twice running in one pool by stepping to its neighbour; a pool of one
    // still repeats, as (0 + 1) % 1 is 0. This must precede the change of _band, which poolFor()
    // reads.
    if (_moduleIndex == previous && pool == poolFor(_moduleCount - 1, _bandCount - 1))
        _moduleIndex = (_moduleIndex + 1) % modules.size();
    if (pool != _band) {
        _band = pool;
        // The module handed out now counts as number 0, so a length of 3 gives three modules, at
        // counts 0, 1 and 2. A length of 0 still gives one.
        _bandCount = 0;
    }
    return modules[_moduleIndex];
}

AnimCounts FreeRunParams::calcAnimCount() const {
    AnimCounts counts;
    for (const auto& pool : _pools)
        for (const LevelData& module : pool)
            module.calcAnimCountForDict(counts);
    return counts;
}

bool FreeRunParams::enableStar(LevelData& module) {
    const auto chest = std::find_if(module.entries.begin(), module.entries.end(), isChest);
    if (chest == module.entries.end())
        return false;
    chest->inited = false;
    return true;
}

void FreeRunParams::addModule(const std::string& name, Record record) {
    const auto* pool = std::find_if(std::begin(POOL_NAMES), std::end(POOL_NAMES),
                                    [&](std::string_view prefix) { return name.starts_with(prefix); });
    if (pool == std::end(POOL_NAMES))
        return;
    try {
        LevelData module = LevelData::unpackModule(record, name);
        if (module.length < Common::CELL_SIZE || module.length > 1e6)
            throw DataError("its length is out of range");
        // Marking an entry as already inited holds it back; enableStar() clears the mark on a
        // chest.
        for (LevelData::Entry& entry : module.entries)
            entry.inited = entry.type() == "exit" || isChest(entry);
        _pools[static_cast<std::size_t>(pool - std::begin(POOL_NAMES))].push_back(std::move(module));
    } catch (const DataError& error) {
        logger.error("Failed to read the free-run module {0}: {1}", name, error.what());
    }
}

bool FreeRunParams::isSection(int moduleCount) const {
    if (_sections.empty() || moduleCount <= _sections.back())
        return std::find(_sections.begin(), _sections.end(), moduleCount) != _sections.end();
    // Past the list, the last gap repeats: 5, 12, 20 goes on with 28 and 36. A single count has no
    // gap and does not repeat.
    const int period = _sections.size() < 2 ? 0 : _sections.back() - _sections[_sections.size() - 2];
    return period > 0 && (moduleCount - _sections.back()) % period == 0;
}

FreeRunParams::Pool FreeRunParams::poolFor(int moduleCount, int bandCount) const {
    if (isSection(moduleCount))
        return SECTION;
    // The hard band has no end; the others give way to the next one when their length is reached.
    return bandCount < _bandLengths[_band] || _band == HARD ? _band : static_cast<Pool>(_band + 1);
}

// Looks outwards from the pool and tries the easier side first: an empty medium pool falls back to
// easy, then to hard.
const std::vector<LevelData>& FreeRunParams::modulesOf(Pool pool) const {
    // A start module moves the hero, so it is the last resort.
    for (int distance = 0; distance < POOL_COUNT; ++distance)
        for (const int near : {pool - distance, pool + distance})
            if ((near == pool || (near > START && near < SECTION)) &&
                !_pools[static_cast<std::size_t>(near)].empty())
                return _pools[static_cast<std::size_t>(near)];
    for (const auto& modules : _pools)
        if (!modules.empty())
            return modules;
    throw DataError("the free run has no modules");
}

}  // namespace game
