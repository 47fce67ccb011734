/*
 * Translates the campaign's progress into a frame of the map movie and into tap zones on its
 * clips. Once the movie has loaded, reinitLevels() stops it at the place last seen and either
 * plays the route to the present or wires the levels at once; after a route the queue calls
 * loadLevels() at its end. hide() and removal from the stage release the zones and the queue
 * together, and show() wires what the standing frame contains.
 */
#include "game/menu/map/MapPanel.h"

#include "game/core/Campaign.h"
#include "game/core/PlayerData.h"
#include "game/core/Settings.h"
#include "game/core/TaskManager.h"
#include "game/menu/SoundSwitch.h"
#include "game/menu/map/MainMenu.h"

using namespace engine;

namespace game {
namespace {

constexpr const char* SOUND_FACES[] = {"sound_on", "sound_off"};

// The index counts from 0 and the clip names from 1, with two digits: 0 gives "levels_01", 8
// "levels_09" and 9 "levels_10".
std::string levelName(int index) {
    return (index < 9 ? "levels_0" : "levels_") + std::to_string(index + 1);
}

std::string openGateLabel(int index) {
    return levelName(index) + "_unlock";
}

// Empty past the end of the campaign. An empty state equals no LockState, so callers can compare
// without checking first.
std::optional<LockState> stateOf(int index) {
    const std::optional<std::string> path = Campaign::get().getLevelPathById(index);
    return path ? std::optional(Campaign::get().checkUnlock(*path)) : std::nullopt;
}

}  // namespace

MapPanel::MapPanel(const Control& window) : SwfLoader("swf/menu/campaign_map.swf"), _window(window) {}

void MapPanel::reinitLevels() {
    if (!_movieClip)
        return;
    // The old zones and queued movements belong to the frame that is about to be left, so they go
    // before the movie jumps.
    releaseZones();
    wireSoundToggle();

    PlayerData& player = PlayerData::get();
    const int current = player.currentLevel();
    const int from = levelFrame(player.lastCurrentLevel()).value_or(1);
    _movieClip->gotoAndStop(from);
    // Saved before the route plays, so that a map left meanwhile starts at its end the next time.
    if (stateOf(current) == LockState::JUST_UNLOCK) {
        player.unlockedLevels()[levelName(current)] = LockState::UNLOCK;
        player.save();
        playRoute(from, findFrame(openGateLabel(current)));
    } else if (player.lastCurrentLevel() != current) {
        player.setLastCurrentLevel(current);
        playRoute(from, levelFrame(current));
    } else {
        loadLevels();
    }
}

void MapPanel::show() {
    SwfLoader::show();
    // Before the movie is set up there is nothing to wire; onMovieLoaded() does it then.
    // Afterwards the zones that hide() released are made anew.
    if (_setUp && _movieClip) {
        loadLevels();
        wireSoundToggle();
    }
}

void MapPanel::hide() {
    SwfLoader::hide();
    releaseZones();
}

void MapPanel::onMovieLoaded(MovieClipPtr movie) {
    SwfLoader::onMovieLoaded(std::move(movie));
    _setUp = true;
    reinitLevels();
}

Rect MapPanel::initClipRect() {
    const auto bounds = findChild<DisplayObject>("bounds");
    // Without a "bounds" child the whole movie is measured. The result is in the movie's own
    // coordinates.
    return (bounds ? *bounds : *_movieClip).getBounds(_movieClip.get());
}

void MapPanel::enterFrameHandler() {
    SwfLoader::enterFrameHandler();
    // Measured anew each frame, since the window's place in the movie's coordinates changes when
    // either is moved or scaled.
    _movieClip->clipRect = _window.getBounds(_movieClip.get());
}

void MapPanel::onRemovedFromStage() {
    SwfLoader::onRemovedFromStage();
    releaseZones();
}

// An opened gate has a label of its own further name: index 4 looks for "levels_05_unlock" first
// and falls back to "levels_05".
std::optional<int> MapPanel::levelFrame(int index) const {
    if (stateOf(index) == LockState::UNLOCK)
        if (const std::optional<int> frame = _movieClip->frameOf(openGateLabel(index)))
            return frame;
    return findFrame(levelName(index));
}

void MapPanel::playRoute(int from, std::optional<int> to) {
    // An empty `to` compares less than any frame, so it is dereferenced only when it holds one.
    // From 40 to 90 the route plays; with 20 or 40 the movie jumps there, and with none it stays
    // at `from`.
    if (to > from) {
        _movieQueue.push(_movieClip, from, *to, [this] { loadLevels(); });
    } else {
        _movieClip->gotoAndStop(to.value_or(from));
        loadLevels();
    }
}

void MapPanel::loadLevels() {
    if (const DisplayObjectPtr marker = _movieClip->getChildByName("current"); marker && !_current)
        _current.emplace(marker, nullptr, &MainMenu::playCurrentLevel);

    if (const DisplayObjectPtr lock = _movieClip->getChildByName("lock"); lock && lock != _lock) {
        _lock = lock;
        // The lock of a gate that is opening lingers for a moment, and then must not offer to open it.
        _unlock.emplace(lock, nullptr, &MainMenu::playCurrentLevel);
    }

    const auto levels = static_cast<int>(Campaign::get().getAllLevels().size());
    // Goes on after the levels already wired. Stopping at the first missing clip leaves no gaps,
    // so a button's place in the list stays its campaign index: with 12 wired and clips up to
    // "levels_14", indexes 12 and 13 are added.
    for (auto index = static_cast<int>(_levelButtons.size()); index < levels; ++index) {
        const MovieClipPtr clip = _movieClip->child(levelName(index));
        if (!clip)
            break;
        wireLevel(clip, index);
    }
}

void MapPanel::wireLevel(const MovieClipPtr& clip, int index) {
    const MovieClipPtr tap = clip->childOfSymbol("tap");
    if (tap)
        tap->gotoAndStop(1);
    // The path is looked up at the tap. It can be dereferenced because loadLevels() passes only
    // indexes below the number of levels.
    _levelButtons.emplace_back(clip, tap,
                               [index] { MainMenu::startLevel(*Campaign::get().getLevelPathById(index)); });
    if (const MovieClipPtr stars = findSymbol(*clip, "stars"))
        showStars(stars, index);
    setClipText(findSymbol(*clip, "text"), std::to_string(index + 1));
}

void MapPanel::showStars(const MovieClipPtr& stars, int index) {
    const auto [completed, just] = Campaign::get().calcStarsForLevel(index);
    const auto& labels = stars->labels();
    if (completed >= static_cast<int>(labels.size())) {
        stars->stop();
        return logMissing("label for this many stars:", std::to_string(completed));
    }
    // The label at position n marks the frame for n stars, so four labels serve 0 to 3. With 3
    // completed, 1 of them just won, the clip stops at the label for 2 and plays on to the one for
    // 3.
    const int before = labels[completed - just].frame;
    stars->gotoAndStop(before);
    if (just > 0) {
        _movieQueue.push(stars, before, labels[completed].frame);
        TaskManager::get().clearTasks();
    }
}

MovieClipPtr MapPanel::findSymbol(const MovieClip& clip, std::string_view symbol) const {
    MovieClipPtr child = clip.childOfSymbol(symbol);
    if (!child)
        logMissing("child", clip.name + '.' + std::string(symbol));
    return child;
}

void MapPanel::wireSoundToggle() {
    // Called on loading and on each show(), so faces that are already wired must not be wired
    // twice.
    if (!_soundButtons.empty())
        return;
    for (const char* faceName : SOUND_FACES) {
        if (const MovieClipPtr face = findChild(faceName)) {
            _soundButtons.emplace_back(face, face, [this] {
                toggleSound();
                showSoundSetting();
            });
        }
    }
    showSoundSetting();
}

void MapPanel::showSoundSetting() {
    const char* shown = SOUND_FACES[Settings::get().sound() ? 0 : 1];
    for (const char* faceName : SOUND_FACES) {
        if (const MovieClipPtr face = _movieClip->child(faceName)) {
            face->gotoAndStop(1);
            // Compares pointers, not text. That works because both come from SOUND_FACES.
            face->visible = faceName == shown;
        }
    }
}

void MapPanel::releaseZones() {
    // A queued route would otherwise end in loadLevels() and wire the zones again. Forgetting the
    // lock as well lets the same clip be wired afresh next time.
    _movieQueue.clear();
    _levelButtons.clear();
    _soundButtons.clear();
    _current.reset();
    _unlock.reset();
    _lock.reset();
}

}  // namespace game
