#pragma once

#include <map>
#include <string>
#include <string_view>

namespace game {

/// What has happened in one run, counted by action and type.
class LevelStatistic {
public:
    using Counters = std::map<std::string, double, std::less<>>;
    using Actions = std::map<std::string, Counters, std::less<>>;

    /// Types: the task name of the object that was collected, touched or destroyed.
    static constexpr std::string_view DEACTIVATE = "deactivate";
    /// Type: "boosters".
    static constexpr std::string_view COLLECT = "collect";
    /// Types: `HERO_TYPES`.
    static constexpr std::string_view HERO = "hero";
    /// Type: "scores".
    static constexpr std::string_view FREERUN = "freerun";
    /// All of them, which a task may count.
    static constexpr std::string_view ACTIONS[] = {DEACTIVATE, COLLECT, HERO, FREERUN};

    /// What the hero does: one a jump, one a shot, and damage by its amount.
    static constexpr std::string_view JUMP = "jump";
    static constexpr std::string_view SHOOT = "shoot";
    static constexpr std::string_view DAMAGE = "damage";
    static constexpr std::string_view HERO_TYPES[] = {JUMP, SHOOT, DAMAGE};

    /// Adds `value`, which may be negative but neither 0 nor NaN. Only a counter's first use allocates.
    void actionApplied(std::string_view action, std::string_view type, double value);
    double getValueByActionType(std::string_view action, std::string_view type) const;

    const Actions& actions() const { return _actions; }

private:
    Actions _actions;
};

}  // namespace game
