#pragma once

#include "engine/runtime/Signal.h"
#include "engine/runtime/Singletons.h"
#include "game/shared/BuildSettings.h"

namespace engine {
class RewardedVideo;
}

namespace game {

/// The game's front of the rewarded-video client. Menus ask `ApplifierManager` instead.
class Applifier {
public:
    static constexpr std::string_view KEY_REGENERAION = "default";
    static constexpr std::string_view KEY_FOUR_ENERGY = build::VIDEO_ENERGY_ITEM;
    static constexpr std::string_view KEY_UNLOCK_LEVEL = build::VIDEO_UNLOCK_ITEM;

    static void init();
    static Applifier& getInst() { return engine::Singletons::require<Applifier>(); }

    /// Answered later, by `initComplete` or `initFailed`.
    void initClient();
    bool isInit() const { return _isInit; }
    /// A key that the account lacks is logged, and the earlier one stays.
    void setRewardKey(std::string_view key);
    bool canShow() const;
    void show();
    void hide();

    engine::Signal<> initComplete;
    engine::Signal<> initFailed;
    engine::Signal<> didOpen;
    engine::Signal<> videoCompleted;
    engine::Signal<> didClose;

private:
    friend class engine::Singletons;
    Applifier();

    /// Logs `text` at each such notification, and then does `action`.
    template <class... Args>
    void listen(engine::Signal<Args...>& notification, const char* text, std::function<void()> action = {});

    engine::RewardedVideo& _client;
    bool _isInit = false;
    engine::Subscriptions _notifications;
};

}  // namespace game
