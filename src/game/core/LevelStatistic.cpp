/*
 * Keeps running sums in a two-level map, by action and then by type; writing creates missing
 * entries, while reading gives 0 for them and adds nothing.
 */
#include "game/core/LevelStatistic.h"

#include "game/shared/Assert.h"

#include <cmath>

namespace game {

namespace {

/// `operator[]` without making a string of a key that is already there.
template <class Map>
typename Map::mapped_type& entry(Map& map, std::string_view key) {
    const auto found = map.find(key);
    // A new counter starts at 0, so two jumps of 1 add up to 2.
    return found != map.end() ? found->second : map[std::string(key)];
}

}  // namespace

void LevelStatistic::actionApplied(std::string_view action, std::string_view type, double value) {
    // A NaN let in here would turn every later sum of that counter into NaN.
    assertThat(value != 0 && !std::isnan(value), "LevelStatistic:actionApplied value == NaN");
    entry(entry(_actions, action), type) += value;
}

double LevelStatistic::getValueByActionType(std::string_view action, std::string_view type) const {
    const auto counters = _actions.find(action);
    if (counters == _actions.end())
        return 0;
    const auto counter = counters->second.find(type);
    return counter == counters->second.end() ? 0 : counter->second;
}

}  // namespace game
