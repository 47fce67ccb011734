#pragma once

#include "bake/sound/Recipe.h"

#include <map>

namespace bake {

class RecipeLine;

/// Collects the sounds of recipe files. A patch can be played by all that is read after it.
class RecipeReader {
public:
    /// Throws `std::runtime_error` with the file, the line and the cause.
    void read(const std::string& file, std::string_view text);

    const std::vector<SoundRecipe>& sounds() const { return _sounds; }

private:
    void readLine(std::string_view text, const std::string& place);
    void beginPatch(RecipeLine& line);
    void beginSound(RecipeLine& line, const std::string& place);
    Part readPart(RecipeLine& line) const;
    Patch& current();

    std::map<std::string, std::shared_ptr<const Patch>> _patches;
    std::vector<SoundRecipe> _sounds;
    std::shared_ptr<Patch> _current;
};

}  // namespace bake
