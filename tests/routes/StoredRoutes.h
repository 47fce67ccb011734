#pragma once

#include "support/Folders.h"

#include <set>
#include <vector>

namespace test {

inline std::filesystem::path routesDir() {
    return sourceDir() / "tests/routes";
}

/// The scripts for a level such as "levels_03", its main route first.
inline std::vector<std::string> storedScripts(const std::string& level) {
    std::set<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(routesDir()))
        if (const std::string name = file.path().filename(); name.starts_with(level))
            names.insert(name);
    std::vector<std::string> scripts;
    for (const std::string& name : names)
        scripts.push_back(readFile(routesDir() / name));
    return scripts;
}

}  // namespace test
