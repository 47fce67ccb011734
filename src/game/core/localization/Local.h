#pragma once

#include "engine/runtime/Record.h"
#include "engine/runtime/Signal.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// Every text that the player sees, in the device's language or else in English.
class Local {
public:
    static void init();
    /// The same, and `done` is called once there is a table or none can be had, unless the subscription has
    /// ended by then.
    static engine::Subscription init(std::function<void()> done);
    /// "[key]" for a key that the table lacks, "" for no key at all.
    static std::string get(std::optional<std::string_view> key);

private:
    void load(const std::string& language);

    std::shared_ptr<const engine::Json> _file;
    engine::Record _data;
    engine::Subscription _loader;
    engine::Signal<> _loaded;
};

}  // namespace game
