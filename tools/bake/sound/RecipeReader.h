#pragma once

#include "bake/sound/Recipe.h"

#include <map>

namespace bake {

class RecipeLine;

/// Collects the sounds of recipe files and the order of their mix. A patch can be played by all that is read
/// after it.
class RecipeReader {
public:
    /// Throws `std::runtime_error` with the file, the line and the cause.
    void read(const std::string& file, std::string_view text);

    const std::vector<SoundRecipe>& sounds() const { return _sounds; }
    const MixOrder& mixOrder() const { return _mixOrder; }

private:
    void readLine(std::string_view text, const std::string& place);
    void beginPatch(RecipeLine& line);
    void beginSound(RecipeLine& line, const std::string& place);
    Part readPart(RecipeLine& line) const;
    void readGroup(RecipeLine& line, const std::string& place);
    void readMixRule(RecipeLine& line, const std::string& place);
    Patch& current();

    std::map<std::string, std::shared_ptr<const Patch>> _patches;
    std::vector<SoundRecipe> _sounds;
    std::shared_ptr<Patch> _current;
    MixOrder _mixOrder;
};

}  // namespace bake
