#pragma once

#include <optional>

namespace game {

/// The player's one setting.
class Settings {
public:
    static void init();
    static Settings& get();

    /// Also sets the master mute. Throws `FileError` when the store cannot be opened, and stays unloaded.
    void load();
    void save() const;

    bool sound() const;
    /// Saves. The master mute is the caller's affair.
    void setSound(bool on);

private:
    void assertLoaded() const;

    std::optional<bool> _soundOn;
};

}  // namespace game
