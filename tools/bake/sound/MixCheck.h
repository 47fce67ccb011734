#pragma once

#include "bake/sound/Recipe.h"

#include <map>

namespace bake {

/// Holds the sounds to the order of the mix that their recipes want.
class MixCheck {
public:
    /// Throws `std::runtime_error` with the place of a pattern that matches no sound, or of a rule that names
    /// no group.
    MixCheck(const MixOrder& order, const std::vector<SoundRecipe>& sounds);

    /// Takes the loudness that each sound has reached, in LUFS, by its name. Throws `std::runtime_error` with
    /// the place of the first rule that is broken, and the two sounds and their loudness.
    void check(const std::map<std::string, double>& loudness) const;

private:
    struct Rule {
        std::string place;
        std::vector<std::string> louder;
        std::vector<std::string> quieter;
        double by;
    };

    std::vector<Rule> _rules;
};

}  // namespace bake
