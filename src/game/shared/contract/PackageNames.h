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
/// - "particle effect": a description in the folder "particle", by its base name.
/// An atlas is read once, on the first question about it; of one that cannot be read, every name is
/// taken, and its loader names the file when the game loads it. The package must outlive this.
class PackageNames {
public:
    explicit PackageNames(const engine::Package& package) : _package(package) {}

    bool has(const std::string& kind, const std::string& name);
    engine::NameLookup lookup();

private:
    /// None when the atlas cannot be read.
    const std::optional<std::set<std::string>>& piecesOf(const std::string& atlas);

    const engine::Package& _package;
    std::map<std::string, std::optional<std::set<std::string>>> _atlases;
    std::unique_ptr<std::set<std::string>> _particles;
};

}  // namespace game
