#pragma once

#include <list>

#include "game/menu/SwfLoader.h"
#include "game/menu/components/FlashButton.h"
#include "game/menu/components/MovieQueue.h"

namespace game {

/// The map movie. It starts where the player last saw it and plays the route on to the present; the levels on
/// it become tap zones as they come into view.
class MapPanel : public SwfLoader {
public:
    /// The movie is as high as the highest stage needs, and shows what lies within `window`.
    explicit MapPanel(const Control& window);

    void reinitLevels();

    void show() override;
    /// Stops the route where it stands.
    void hide() override;

protected:
    void onMovieLoaded(engine::MovieClipPtr movie) override;
    engine::Rect initClipRect() override;
    void enterFrameHandler() override;
    void onRemovedFromStage() override;

private:
    std::optional<int> levelFrame(int index) const;
    void playRoute(int from, std::optional<int> to);

    void loadLevels();
    void wireLevel(const engine::MovieClipPtr& clip, int index);
    void showStars(const engine::MovieClipPtr& stars, int index);
    engine::MovieClipPtr findSymbol(const engine::MovieClip& clip, std::string_view symbol) const;
    void wireSoundToggle();
    void showSoundSetting();
    void releaseZones();

    const Control& _window;                // an ancestor
    std::list<FlashButton> _levelButtons;  // by campaign index
    std::optional<FlashButton> _current;
    std::optional<FlashButton> _unlock;
    engine::DisplayObjectPtr _lock;  // each gate has its own
    std::list<FlashButton> _soundButtons;
    MovieQueue _movieQueue;
    bool _setUp = false;
};

}  // namespace game
