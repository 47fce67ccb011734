/*
 * Answers whether the package defines a name of a given kind, from an atlas description, a folder
 * listing or the first bytes of a file. Those sources are read when a question first needs them
 * and then kept in members, so a later change of the package shows only in kinds that ask for
 * existence each time. The kind picks the source in has(), and lookup() hands the same question
 * out as a function. An unknown kind has no names.
 */
#include "game/shared/contract/PackageNames.h"

#include "engine/display/TextureAtlas.h"
#include "engine/runtime/Package.h"
#include "game/shared/anim/BatchContainer.h"

#include <fstream>

namespace game {

using namespace engine;

namespace {

const std::map<std::string, std::string, std::less<>> ATLASES = {
    {"run picture", "assets/atlas01.xml"},
    {"menu picture", "assets/menu.xml"},
    {"task picture", "assets/task.xml"},
};

constexpr const char* PARTICLE_FOLDER = "particle";
constexpr const char* ANIMATION_FOLDER = "swf";
constexpr std::string_view ANIMATION_EXTENSION = ".swf";
constexpr std::string_view LEVEL_FOLDER = "levels/";
/// Where the animation loader looks for batch sheets.
constexpr std::string_view OPTIMIZED_FOLDER = "swf/optimized/";
/// The head of a skeletal package, which is a zip file.
constexpr std::string_view ZIP_SIGN = "PK\x03\x04";

}  // namespace

bool PackageNames::has(const std::string& kind, const std::string& name) {
    if (const auto atlas = ATLASES.find(kind); atlas != ATLASES.end()) {
        const std::optional<std::set<std::string>>& pieces = piecesOf(atlas->second);
        return !pieces || pieces->contains(name);
    }
    if (kind == "animation file")
        return !name.empty() && _package.exists(name);
    if (kind == "armature file") {
        const FileKind file = kindOf(name);
        return file == FileKind::ARMATURE || file == FileKind::UNREADABLE;
    }
    if (kind == "batch-sheet file") {
        const FileKind file = kindOf(name);
        return name.starts_with(OPTIMIZED_FOLDER) &&
               (file == FileKind::BATCH_SHEETS || file == FileKind::UNREADABLE);
    }
    if (kind == "level file")
        return name.starts_with(LEVEL_FOLDER) && name.ends_with(".json") && _package.exists(name);
    if (kind == "particle effect") {
        if (!_particles) {
            _particles = std::make_unique<std::set<std::string>>();
            // Only the last extension is cut off: "a.b.xml" gives "a.b". A name without a dot
            // stays whole, as rfind() then gives npos.
            for (const Package::Entry& entry : _package.list(PARTICLE_FOLDER))
                if (!entry.isFolder)
                    _particles->insert(entry.name.substr(0, entry.name.rfind('.')));
        }
        return _particles->contains(name);
    }
    if (kind == "animation") {
        if (!_animations) {
            // The set must exist before the walk, which inserts through this pointer and calls
            // itself for subfolders.
            _animations = std::make_unique<std::set<std::string>>();
            addAnimations(ANIMATION_FOLDER);
        }
        return _animations->contains(name);
    }
    return false;
}

void PackageNames::addAnimations(const std::string& folder) {
    for (const Package::Entry& entry : _package.list(folder)) {
        if (entry.isFolder)
            addAnimations(folder + "/" + entry.name);
        else if (entry.name.ends_with(ANIMATION_EXTENSION))
            _animations->insert(entry.name.substr(0, entry.name.size() - ANIMATION_EXTENSION.size()));
    }
}

PackageNames::FileKind PackageNames::kindOf(const std::string& file) {
    // The entry starts as MISSING, so this one return serves a file asked about before, an empty
    // name and an absent file, and the absence is remembered too.
    auto [kind, isNew] = _files.try_emplace(file, FileKind::MISSING);
    if (!isNew || file.empty() || !_package.exists(file))
        return kind->second;
    std::string head(ZIP_SIGN.size(), '\0');
    std::ifstream stream(_package.resolve(file), std::ios::binary);
    stream.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than the sign, or one that does not open, leaves fewer bytes than asked for.
    // Cut to that count, the head cannot equal the zip sign, and the padding zeros are not
    // compared.
    head.resize(static_cast<std::size_t>(stream.gcount()));
    kind->second = BatchContainer::hasSign(asBytes(head)) ? FileKind::BATCH_SHEETS
                   : head == ZIP_SIGN                     ? FileKind::ARMATURE
                                                          : FileKind::UNREADABLE;
    return kind->second;
}

// The function holds `this` and fills the same caches, so it must not outlive the object.
NameLookup PackageNames::lookup() {
    return [this](const std::string& kind, const std::string& name) { return has(kind, name); };
}

const std::optional<std::set<std::string>>& PackageNames::piecesOf(const std::string& atlas) {
    auto [pieces, isNew] = _atlases.try_emplace(atlas);
    if (!isNew)
        return pieces->second;
    // An atlas that cannot be read refutes no name: its own loader says why, and that is the cause to
    // hear, not every name that it would have held.
    try {
        // The empty set is in place before the atlas is read and parsed, so a failure has to reset
        // it: left behind, it would refuse the names instead of accepting them.
        std::set<std::string>& names = pieces->second.emplace();
        for (const AtlasDescription::Piece& piece :
             AtlasDescription::parseXml(asText(_package.read(atlas))).pieces)
            names.insert(piece.name);
    } catch (const std::exception&) {
        pieces->second.reset();
    }
    return pieces->second;
}

}  // namespace game
