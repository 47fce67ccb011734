#pragma once

#include "engine/runtime/Logger.h"
#include "game/shared/JsonFile.h"

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Reads JSON files into one object, one at a time, and stops at the first that fails. It serves one load,
/// which ends when the loader does; a callback may destroy it.
class FolderJsonLoader {
public:
    using Done = std::function<void(JsonDocument)>;
    using Failed = std::function<void()>;

    struct Options {
        std::string dir;  ///< relative to the application folder
    };
    struct File {
        std::string path;
        std::string group;  ///< the object within the result that takes it; empty for the result itself
    };

    /// The base name: "levels/levels_01.json" gives "levels_01".
    static std::string parseFileName(std::string_view path);

    /// Every file of the folder, under its base name. `done` is called at once for an empty folder.
    void load(Done done, Failed failed, engine::Logger logger, const Options& options);
    void loadFiles(Done done, Failed failed, engine::Logger logger, const std::vector<File>& files);

    /// What has been read so far.
    JsonDocument result() const { return _result; }

private:
    void loadNext();
    void onFileRead(engine::Loaded<JsonDocument> file);

    Done _done;
    Failed _failed;
    engine::Logger _logger{"FolderJsonLoader"};
    std::deque<File> _queue;
    std::shared_ptr<engine::Json> _result;
    engine::Subscription _loader;
};

}  // namespace game
