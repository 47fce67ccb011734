#pragma once

#include <string>

namespace test {

/// One wrong value put into a copy of the baked package, and the words that must name it.
struct WrongValue {
    /// "data/allParams.json", or a level as "levels/levels_03.json".
    const char* file;
    /// The key path as the error names it, as "params/common/chest/price"; a number steps into a list.
    const char* path;
    /// The JSON put there; null removes the key.
    const char* value;
    /// What the cause must say, as "must be at least 0".
    const char* words;
};

/// What the bake's check of the package and the game's own check say of the package with `wrong` in it:
/// for the parameters the game's start-up, for a level the loading of that level.
struct Verdicts {
    std::string bake;
    std::string game;
};

Verdicts judge(const WrongValue& wrong);

/// Expects both verdicts to name the file (the bake its source), the key path and the words.
void expectRefused(const WrongValue& wrong);

}  // namespace test
