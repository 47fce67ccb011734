/*
 * Picks the folder to use and removes it on destruction only if it was made here.
 */
#include "playtest/HomeFolder.h"

#include "playtest/PlaytestError.h"

#include <cstdlib>

namespace playtest {

namespace fs = std::filesystem;

namespace {

fs::path makeTemporaryFolder() {
    std::string name = fs::temp_directory_path() / "brakko-playtest-XXXXXX";
    if (!mkdtemp(name.data()))
        throw PlaytestError("cannot create " + name);
    return name;
}

}  // namespace

// `_temporary` is declared before `_path`, so `given` is tested before it is moved from.
HomeFolder::HomeFolder(fs::path given)
    : _temporary(given.empty()), _path(_temporary ? makeTemporaryFolder() : std::move(given)) {}

HomeFolder::~HomeFolder() {
    std::error_code ignored;
    if (_temporary)
        fs::remove_all(_path, ignored);
}

}  // namespace playtest
