#pragma once

#include "engine/runtime/Record.h"
#include "game/core/CachedAnimLoader.h"
#include "game/run/LevelData.h"

#include <array>
#include <vector>

namespace game {

/// The modules of the free run, handed out in a sequence that grows harder, with a section at set counts.
class FreeRunParams {
public:
    /// After the macros and the presets.
    static void init();
    static FreeRunParams& get();

    /// A module's name begins with that of its pool. One that cannot be read is logged and left out.
    FreeRunParams(engine::Record params, engine::Record modules);

    /// Restarts the sequence. Throws `DataError` when there is no module at all.
    LevelData getStartModule();
    LevelData getNextModule();
    AnimCounts calcAnimCount() const;
    /// Lets the module's first chest appear; false when it has none.
    static bool enableStar(LevelData& module);

    /// The stars that open the free run.
    int getUnlockValue() const { return _unlock; }
    /// 1 at the start, and one more with each section module handed out.
    int sectionNumber() const { return _sectionNumber; }

private:
    enum Pool { START, EASY, MEDIUM, HARD, SECTION, POOL_COUNT };

    void addModule(const std::string& name, engine::Record record);
    bool isSection(int moduleCount) const;
    Pool poolFor(int moduleCount, int bandCount) const;
    /// The nearest band's in place of an empty one.
    const std::vector<LevelData>& modulesOf(Pool pool) const;

    std::array<std::vector<LevelData>, POOL_COUNT> _pools;
    std::array<int, SECTION> _bandLengths{};
    std::vector<int> _sections;
    int _unlock;

    int _moduleCount = 0;
    int _bandCount = 0;
    Pool _band = START;
    std::size_t _moduleIndex = 0;
    int _sectionNumber = 1;
};

}  // namespace game
