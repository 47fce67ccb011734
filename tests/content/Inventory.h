#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace test {

/// The first group of every match.
std::vector<std::string> matches(const std::string& text, const std::string& pattern);

/// Every name that the baked package defines. Needs an engine, for the textures of baked containers.
class Inventory {
public:
    Inventory();

    /// `holder` is the base name of a rig, a movie or an atlas, or "particles", or "texts". The kinds are
    /// "animation", "label", "bone", "child", "symbol", "texture", "effect" and "text".
    bool has(const std::string& holder, const std::string& kind, const std::string& name) const;
    /// Holder → kind → names.
    const std::map<std::string, std::map<std::string, std::set<std::string>>>& all() const { return _names; }

private:
    void addAtlas(const std::filesystem::path& file);
    void addContainer(const std::filesystem::path& file);
    void addDescribed(const std::filesystem::path& file);

    std::map<std::string, std::map<std::string, std::set<std::string>>> _names;
};

}  // namespace test
