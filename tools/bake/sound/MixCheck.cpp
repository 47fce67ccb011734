/*
 * Turns the rules between named groups into rules between sounds, then tests measured loudness
 * against them. The constructor resolves patterns and group names once, so that a misspelt one
 * fails before any loudness is needed. `check` then works on the resolved lists alone and can be
 * called repeatedly.
 */
#include "bake/sound/MixCheck.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace bake {
namespace {

/// In LU: a sound that keeps to a rule to the letter may be this far off, by the rounding of its mastering.
constexpr double SLACK = 0.005;

// The star counts only at the end: `door*` matches `door` and `doorbell`, and `*` alone matches
// every name.
bool matches(const std::string& pattern, const std::string& name) {
    return pattern.ends_with('*') ? name.starts_with(std::string_view(pattern).substr(0, pattern.size() - 1))
                                  : name == pattern;
}

std::vector<std::string> soundsOf(const SoundGroup& group, const std::vector<SoundRecipe>& sounds) {
    std::vector<std::string> names;
    for (const std::string& pattern : group.patterns) {
        // Counting for each pattern catches one that matches nothing even when its neighbours do.
        // A sound that fits two patterns is listed twice here; the set in the constructor drops
        // the repeat.
        const auto before = names.size();
        for (const SoundRecipe& sound : sounds)
            if (matches(pattern, sound.name))
                names.push_back(sound.name);
        if (names.size() == before)
            throw std::runtime_error(fmt::format("{}: '{}' matches no sound", group.place, pattern));
    }
    return names;
}

std::string howFar(double by) {
    if (by > 0)
        return fmt::format("at least {} LU louder than", by);
    if (by < 0)
        return fmt::format("at most {} LU quieter than", -by);
    return "at least as loud as";
}

}  // namespace

MixCheck::MixCheck(const MixOrder& order, const std::vector<SoundRecipe>& sounds) {
    std::map<std::string, std::vector<std::string>> groups;
    for (const auto& [name, group] : order.groups)
        groups[name] = soundsOf(group, sounds);
    for (const MixRule& rule : order.rules) {
        const auto join = [&](const std::vector<std::string>& names) {
            std::set<std::string> joined;
            for (const std::string& name : names) {
                const auto group = groups.find(name);
                if (group == groups.end())
                    throw std::runtime_error(fmt::format("{}: there is no group '{}'", rule.place, name));
                joined.insert(group->second.begin(), group->second.end());
            }
            return std::vector(joined.begin(), joined.end());
        };
        _rules.push_back({rule.place, join(rule.louder), join(rule.quieter), rule.by});
    }
}

// Every sound that a rule covers needs an entry, because `at` throws `std::out_of_range` for a
// name that is absent.
void MixCheck::check(const std::map<std::string, double>& loudness) const {
    const auto byLoudness = [&](const std::string& a, const std::string& b) {
        return loudness.at(a) < loudness.at(b);
    };
    for (const Rule& rule : _rules) {
        // If the quietest of the louder sounds clears the loudest of the quieter ones, every other
        // pair does too. Neither list may be empty here.
        const std::string& quietest = std::ranges::min(rule.louder, byLoudness);
        const std::string& loudest = std::ranges::max(rule.quieter, byLoudness);
        // With `by` at 3, a difference of 2.996 LU passes and one of 2.99 fails.
        if (loudness.at(quietest) - loudness.at(loudest) < rule.by - SLACK)
            throw std::runtime_error(fmt::format("{}: {} at {:.2f} LUFS must be {} {} at {:.2f} LUFS",
                                                 rule.place, quietest, loudness.at(quietest), howFar(rule.by),
                                                 loudest, loudness.at(loudest)));
    }
}

}  // namespace bake
