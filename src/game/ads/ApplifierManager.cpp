/*
 * Drives one video request at a time through `_state`, fed by network polls, app activations, box
 * buttons and client signals. A reachable network leads to `showStep`, which initialises the
 * client, plays the video or reports that there is none. A missing network leads through a
 * question and the system settings back to polling. Endings go through `finish`, which clears the
 * shared state before any final callback runs, so that a callback may start the next request.
 */
#include "game/ads/ApplifierManager.h"

#include "engine/runtime/Logger.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Uncaught.h"
#include "game/ads/AndroidTrinkets.h"
#include "game/ads/Applifier.h"
#include "game/core/localization/Local.h"
#include "game/menu/SystemMenu.h"
#include "game/shared/Params.h"

using namespace engine;

namespace game {

namespace {

constexpr Logger logger{"ApplifierManager"};
constexpr double POLL_INTERVAL_MS = 1000;
constexpr double VIDEO_OPEN_LIMIT_MS = 10'000;

}  // namespace

ApplifierManager& ApplifierManager::getInstance() {
    return Singletons::get<ApplifierManager>();
}

ApplifierManager::ApplifierManager() : _monitor(std::string(build::REACHABILITY_URL), POLL_INTERVAL_MS) {
    // These two stay for the manager's lifetime, unlike `_clientEvents`, which are dropped with
    // each request.
    _lifelong += _monitor.status.connect([this](bool available) { checkHTTP(available); });
    _lifelong += Runtime::get().activated.connect([this] { onActivate(); });
}

Subscription ApplifierManager::showRegeneration(Callbacks callbacks) {
    return start(Applifier::KEY_REGENERAION, std::move(callbacks));
}

Subscription ApplifierManager::showFourEnergy(Callbacks callbacks) {
    return start(Applifier::KEY_FOUR_ENERGY, std::move(callbacks));
}

Subscription ApplifierManager::showUnlockLevel(Callbacks callbacks) {
    return start(Applifier::KEY_UNLOCK_LEVEL, std::move(callbacks));
}

void ApplifierManager::Request::cancelled() noexcept {
    // An exception that left this noexcept function would end the program.
    guarded([this] { manager.drop(*this); });
}

Subscription ApplifierManager::start(std::string_view rewardKey, Callbacks callbacks) {
    // The earlier request gets its `showInfo` and `failed` before its state is overwritten.
    fail();
    _state = State::Checking;
    _rewardKey = rewardKey;
    _request = std::make_shared<Request>(*this);
    // Made before the box opens, because a box that fails to open ends the request and resets
    // `_request`.
    Subscription handle(_request);
    _callbacks = std::move(callbacks);
    _monitor.start();
    _clientEvents += Applifier::getInst().initComplete.connect([this] { showStep(); });
    _clientEvents += Applifier::getInst().initFailed.connect([this] { showNoVideo(); });
    openBox("connection_title", "connecting_info", {}, [this] { fail(); });
    return handle;
}

void ApplifierManager::drop(const Request& request) {
    // This can be owed after the request itself has ended: a finished video leaves it for the next
    // activation.
    if (_showInfoOnReturn.request.get() == &request)
        _showInfoOnReturn = {};
    if (_request.get() != &request)
        return;
    // Read before `finish` resets the state. Hiding comes after it, when `didClose` has no
    // listener left that could report a failure.
    const bool playing = _state == State::Video;
    finish();
    if (playing)
        Applifier::getInst().hide();
}

// Polling goes on behind both boxes, so a network that comes up closes them through `showStep`
// without a press.
void ApplifierManager::checkHTTP(bool available) {
    if (available)
        return showStep();
    if (_state == State::Waiting) {
        openBox("Wait_internet_connection_title", "Wait_internet_connection", {}, [this] { fail(); });
    } else {
        _state = State::Asking;
        openBox(
            "Attention", "no internet connection. Enable?", [this] { openWifiSetting(); },
            [this] { fail(); });
    }
}

void ApplifierManager::openWifiSetting() {
    // Has to run while the state is still `Asking`, or the box would stay open.
    stopWaitConnection();
    _state = State::InSettings;
    _callbacks.showInfo();
    _showInfoOnReturn = {_request, _callbacks.showInfo};
    try {
        AndroidTrinkets().showWIFI();
    } catch (const std::exception& error) {
        logger.warn("The network settings did not open: {0}", error.what());
        fail();
    }
}

void ApplifierManager::onActivate() {
    if (_state == State::InSettings) {
        _state = State::Waiting;
        _monitor.start();
        const double seconds = Params::get().number("delayWaitNetworkConnection", 0);
        _deadline = Runtime::get().timers().after(seconds * 1000, [this] { fail(); });
    }
    // Taken out before the call, so it runs once and the callback may leave a new one in its
    // place.
    if (const OwedShowInfo owed = std::exchange(_showInfoOnReturn, {}); owed.showInfo)
        owed.showInfo();
}

// Runs when the network is there and again on `initComplete`. The first pass may only start the
// client; the second finds it ready and goes on to the video.
void ApplifierManager::showStep() {
    stopWaitConnection();
    Applifier& applifier = Applifier::getInst();
    try {
        if (!applifier.isInit()) {
            _state = State::Initialising;
            applifier.initClient();
        } else if (applifier.canShow()) {
            playVideo();
        } else {
            showNoVideo();
        }
    } catch (const std::exception& error) {
        logger.warn("The video did not open: {0}", error.what());
        fail();
    }
}

void ApplifierManager::playVideo() {
    closeBox();
    _state = State::Video;
    _showInfoOnReturn = {_request, _callbacks.showInfo};

    Applifier& applifier = Applifier::getInst();
    // Drops the init listeners, so a late init answer cannot run `showStep` during the video.
    _clientEvents.clear();
    // The limit covers only the opening, not the length of the video.
    _clientEvents += applifier.didOpen.connect([this] { _deadline.cancel(); });
    _clientEvents += applifier.videoCompleted.connect([this] { complete(); });
    _clientEvents += applifier.didClose.connect([this] { fail(); });
    _deadline = Runtime::get().timers().after(VIDEO_OPEN_LIMIT_MS, [this] {
        // Failing first removes the `didClose` listener before the video is hidden.
        fail();
        Applifier::getInst().hide();
    });
    applifier.setRewardKey(_rewardKey);
    applifier.show();
}

void ApplifierManager::showNoVideo() {
    stopWaitConnection();
    _state = State::NoVideo;
    // OK ends the request as failed. The back key needs no action here, as the box's removal from
    // the stage does the same.
    openBox("not_ads", "You_can-t_view_ads", [this] { fail(); }, {});
}

void ApplifierManager::complete() {
    // With the listeners gone, the `didClose` that follows cannot turn the success into a failure.
    // `showInfo` stays owed until the game is active again.
    const Callbacks callbacks = finish();
    Applifier::getInst().hide();
    callbacks.complete();
}

void ApplifierManager::fail() {
    // Several events can report the same end, such as a button and the box's removal; only the
    // first counts.
    if (_state == State::Idle)
        return;
    const Callbacks callbacks = finish();
    // It is called right below, and the next activation must not repeat it.
    _showInfoOnReturn = {};
    callbacks.showInfo();
    callbacks.failed();
}

ApplifierManager::Callbacks ApplifierManager::finish() {
    // Goes by `_state`, so it comes before the reset to `Idle`.
    stopWaitConnection();
    closeBox();
    _clientEvents.clear();
    _state = State::Idle;
    _request.reset();
    return std::exchange(_callbacks, {});
}

void ApplifierManager::stopWaitConnection() {
    _deadline.cancel();
    _monitor.stop();
    // The first connecting box is left open here, so it stays up while the client initialises.
    if (_state == State::Asking || _state == State::Waiting)
        closeBox();
}

void ApplifierManager::openBox(std::string_view titleKey, std::string_view textKey, Callback onOk,
                               Callback onCancel) {
    closeBox();
    // The menu is about to be hidden again, so an activation must not bring it back over the box.
    _showInfoOnReturn = {};
    _callbacks.hideInfo();
    const auto box =
        SystemMenu::show(Local::get(titleKey), Local::get(textKey), std::move(onOk), std::move(onCancel));
    // The request cannot go on without it, and the error has been reported.
    if (!box)
        return fail();
    _box = box;
    _boxDismissed = box->removedFromStage.connect([this] { fail(); });
}

void ApplifierManager::closeBox() {
    // Cancelled first, so that closing the box from here does not count as the player dismissing
    // it.
    _boxDismissed.cancel();
    if (const auto box = std::exchange(_box, {}).lock())
        box->close();
}

}  // namespace game
