#pragma once

#include "engine/runtime/Schema.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace engine {
class Package;
}

namespace game {

/// The names that data refers to and the package defines, by kind:
/// - "run picture", "menu picture", "task picture": a piece of the atlas "assets/atlas01", "assets/menu"
///   or "assets/task";
/// - "animation file": a path of the package, as "swf/boosters/hero_shield.swf";
/// - "batch-sheet file", "armature file": an animation file that holds batch sheets, in the folder
///   "swf/optimized", or a skeletal package; one whose head is neither has every name, for its loader says
///   why;
/// - "particle effect": a description in the folder "particle", by its base name;
/// - "animation": an animation file anywhere in the folder "swf", by its base name, as the animation
///   loader names what it has loaded;
/// - "level file": a path of the package in the folder "levels", as "levels/levels_01.json".
/// An atlas is read once, on the first question about it; one that cannot be read has every name. The package
/// must outlive this.
class PackageNames {
public:
    explicit PackageNames(const engine::Package& package) : _package(package) {}

    bool has(const std::string& kind, const std::string& name);
    engine::NameLookup lookup();

private:
    enum class FileKind { MISSING, BATCH_SHEETS, ARMATURE, UNREADABLE };

    void addAnimations(const std::string& folder);
    FileKind kindOf(const std::string& file);
    /// None when the atlas cannot be read.
    const std::optional<std::set<std::string>>& piecesOf(const std::string& atlas);

    const engine::Package& _package;
    std::map<std::string, std::optional<std::set<std::string>>> _atlases;
    std::map<std::string, FileKind> _files;
    std::unique_ptr<std::set<std::string>> _particles;
    std::unique_ptr<std::set<std::string>> _animations;
};

}  // namespace game
