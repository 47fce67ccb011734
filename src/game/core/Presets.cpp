/*
 * Loads the presets into one record, looked up by type and then by name. In one-file mode the
 * record is the "presets" part of the root parameters and is there at once. Otherwise the
 * package's "presets" folder is listed, its files go to the folder loader, and the end of the load
 * is announced through a signal that carries success or failure. The overload with callbacks only
 * adds a listener to that signal.
 */
#include "game/core/Presets.h"

#include "engine/runtime/Runtime.h"
#include "game/shared/Assert.h"
#include "game/shared/Params.h"

namespace game {

using namespace engine;

namespace {

constexpr Logger logger{"Presets"};

/// "presets/<type>/<name>.json", grouped by type.
std::vector<FolderJsonLoader::File> listPresetFiles() {
    constexpr std::string_view NOT_A_FOLDER = "unsupported presets path format";
    const Package& package = Runtime::get().package();
    std::vector<FolderJsonLoader::File> files;
    // Each folder directly under "presets" is one type: "presets/box/red.json" is listed with the
    // group "box". A plain file at this level is logged and then fails the assertion.
    for (const Package::Entry& type : package.list("presets")) {
        if (!type.isFolder)
            logger.error(NOT_A_FOLDER);
        assertThat(type.isFolder, NOT_A_FOLDER);
        const std::string folder = "presets/" + type.name;
        for (const Package::Entry& file : package.list(folder))
            if (file.name.find(".json") != std::string::npos)
                files.push_back({folder + "/" + file.name, type.name});
    }
    return files;
}

}  // namespace

Presets& Presets::presets() {
    return Singletons::get<Presets>();
}

void Presets::loadPresets() {
    if (Params::isOneFile()) {
        _presetDict = Params::getRootParams()["presets"];
        return;
    }
    _presetDict = {};
    _folder.loadFiles([this](const JsonDocument&) { _loaded.emit(true); }, [this] { _loaded.emit(false); },
                      logger, listPresetFiles());
    _presetDict = *_folder.result();
}

Subscription Presets::loadPresets(std::function<void()> done, std::function<void()> failed) {
    // Connected first, since an empty folder is read at once.
    Subscription waiting = _loaded.connect([done = std::move(done), failed = std::move(failed)](bool read) {
        if (const auto& then = read ? done : failed)
            then();
    });
    loadPresets();
    return waiting;
}

}  // namespace game
