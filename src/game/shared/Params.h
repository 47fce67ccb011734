#pragma once

#include "engine/runtime/Record.h"
#include "engine/runtime/Signal.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace game {

/// All tuning of the game. Its records stay valid for the life of the program.
class Params {
public:
    static constexpr const char* ALL_PARAMS_FILE = "data/allParams.json";

    /// Reads `ALL_PARAMS_FILE`, or in folder mode only "params/common.json".
    static void init(bool oneFile = false);
    /// The same, and `done` is called once the file is read, or could not be, unless the subscription has
    /// ended by then.
    static engine::Subscription init(std::function<void()> done, bool oneFile = false);

    /// The common tuning record.
    static engine::Record get();
    /// The whole file; one-file mode only.
    static engine::Record getRootParams();
    static bool isOneFile();
    /// "data/allParams.json: params/common/hero: "speed" is missing", for an error of a value of this file;
    /// nothing for one that comes from elsewhere.
    static std::optional<std::string> describe(const engine::DataError& error);
    /// Which file could not be read and why; empty otherwise.
    static const std::string& failure();

    /// The one parameter that the game writes: the garage has something new. It is never saved.
    static bool blinkGarage();
    static void setBlinkGarage(bool blink);

private:
    static Params& instance();
    void load();

    std::shared_ptr<const engine::Json> _data;
    std::string _failure;
    bool _oneFile = false;
    bool _blinkGarage = false;
    engine::Subscription _loader;
    engine::Signal<> _loaded;
};

}  // namespace game
