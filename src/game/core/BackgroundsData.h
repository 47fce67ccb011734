#pragma once

#include "engine/runtime/Record.h"
#include "engine/runtime/Signal.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The background sets, by name.
class BackgroundsData {
public:
    static void init();
    /// The same, and in folder mode `done` is called once the file is read or has failed, unless the
    /// subscription has ended by then. In one-file mode it is done at once and does not call `done`.
    static engine::Subscription init(std::function<void()> done);
    /// Background name to descriptor.
    static engine::Record get();
    /// Never `previous`, unless there is no other.
    static std::string randomBackground(std::string_view previous = {});

private:
    static BackgroundsData& instance();
    void loadFile();
    void setData(engine::Record data);

    std::shared_ptr<const engine::Json> _file;
    engine::Record _data;
    std::vector<std::string> _bkgList;
    engine::Subscription _loader;
    engine::Signal<> _loaded;
};

}  // namespace game
