/*
 * Gathers JSON files into one object, keyed by base name. load turns a folder into a file list for
 * loadFiles; from there loadNext reads the head of the queue and onFileRead stores it and calls
 * loadNext again, until the queue is empty or a read fails.
 */
#include "game/core/FolderJsonLoader.h"

#include "engine/runtime/Runtime.h"

#include <nlohmann/json.hpp>

namespace game {

using namespace engine;

std::string FolderJsonLoader::parseFileName(std::string_view path) {
    const std::string_view name = path.substr(path.rfind('/') + 1);  // npos + 1 is 0
    // Cuts at the first dot, so "a/b.c.json" gives "b"; a name without a dot stays whole.
    return std::string(name.substr(0, name.find('.')));
}

void FolderJsonLoader::load(Done done, Failed failed, Logger logger, const Options& options) {
    // Neither callback is called in this case.
    if (options.dir.empty()) {
        logger.error("Object is missing parameter {0}", "dir");
        return;
    }
    std::vector<File> files;
    for (const Package::Entry& entry : Runtime::get().package().list(options.dir))
        files.push_back({options.dir + "/" + entry.name});
    loadFiles(std::move(done), std::move(failed), logger, files);
}

void FolderJsonLoader::loadFiles(Done done, Failed failed, Logger logger, const std::vector<File>& files) {
    _done = std::move(done);
    _failed = std::move(failed);
    _logger = logger;
    _queue.assign(files.begin(), files.end());
    _result = std::make_shared<Json>(Json::object());
    loadNext();
}

void FolderJsonLoader::loadNext() {
    if (!_queue.empty()) {
        _loader = loadJsonFile(_queue.front().path, std::bind_front(&FolderJsonLoader::onFileRead, this));
        return;
    }
    _failed = {};
    // The callback is moved to a local because it may destroy the loader; no member may be touched
    // after the call.
    if (const Done done = std::exchange(_done, {}))
        done(_result);
}

void FolderJsonLoader::onFileRead(Loaded<JsonDocument> file) {
    // Copies, since pop_front destroys the entry.
    const auto [path, group] = _queue.front();
    _queue.pop_front();
    if (!file) {
        _logger.error("Failed to load file {0} ({1})", path, file.error);
        _done = {};
        if (const Failed failed = std::exchange(_failed, {}))
            failed();
        return;
    }
    _logger.info("File {0} is loaded", path);
    // The first file of a group creates its object. A later file with the same base name in the
    // same group replaces the earlier.
    Json& target = group.empty() ? *_result : (*_result)[group];
    target[parseFileName(path)] = **file;
    loadNext();
}

}  // namespace game
