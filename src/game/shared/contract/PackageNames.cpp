#include "game/shared/contract/PackageNames.h"

#include "engine/display/TextureAtlas.h"
#include "engine/runtime/Package.h"

namespace game {

using namespace engine;

namespace {

const std::map<std::string, std::string, std::less<>> ATLASES = {
    {"run picture", "assets/atlas01.xml"},
    {"menu picture", "assets/menu.xml"},
    {"task picture", "assets/task.xml"},
};

constexpr const char* PARTICLE_FOLDER = "particle";

}  // namespace

bool PackageNames::has(const std::string& kind, const std::string& name) {
    if (const auto atlas = ATLASES.find(kind); atlas != ATLASES.end()) {
        // Of an atlas that cannot be read, nothing can be said: its own loader names the file and the cause.
        const std::optional<std::set<std::string>>& pieces = piecesOf(atlas->second);
        return !pieces || pieces->contains(name);
    }
    if (kind == "animation file")
        return !name.empty() && _package.exists(name);
    if (kind == "particle effect") {
        if (!_particles) {
            _particles = std::make_unique<std::set<std::string>>();
            for (const Package::Entry& entry : _package.list(PARTICLE_FOLDER))
                if (!entry.isFolder)
                    _particles->insert(entry.name.substr(0, entry.name.rfind('.')));
        }
        return _particles->contains(name);
    }
    return false;
}

NameLookup PackageNames::lookup() {
    return [this](const std::string& kind, const std::string& name) { return has(kind, name); };
}

const std::optional<std::set<std::string>>& PackageNames::piecesOf(const std::string& atlas) {
    auto [pieces, isNew] = _atlases.try_emplace(atlas);
    if (!isNew)
        return pieces->second;
    try {
        std::set<std::string> names;
        for (const AtlasDescription::Piece& piece :
             AtlasDescription::parseXml(asText(_package.read(atlas))).pieces)
            names.insert(piece.name);
        pieces->second = std::move(names);
    } catch (const std::exception&) {
    }
    return pieces->second;
}

}  // namespace game
