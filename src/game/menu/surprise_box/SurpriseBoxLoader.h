#pragma once

#include "game/menu/SwfLoader.h"
#include "game/menu/components/FlashButton.h"

namespace game {

/// The box's movie: it idles closed, opens at a tap, and idles open until CONTINUE.
class SurpriseBoxLoader : public SwfLoader {
public:
    explicit SurpriseBoxLoader(std::function<void()> onContinue)
        : SwfLoader("swf/menu/surprise_box.swf"), _onContinue(std::move(onContinue)) {}

    /// Before the movie has loaded.
    void setPrize(std::string key, std::string prizeName, std::string descr);

protected:
    void onMovieLoaded(engine::MovieClipPtr movie) override;
    void removeClip() override;

private:
    void showPrize(engine::MovieClip& target) const;
    void onOpened(int idleFrame);
    /// Plays from `first`, and again from there on reaching `end`.
    void loop(int first, int end);

    std::function<void()> _onContinue;
    std::string _prizeKey;
    std::string _prizeName;
    std::string _prizeDescr;
    std::optional<FlashButton> _openZone;
    std::optional<FlashButton> _continueZone;
    engine::Subscription _loop;
};

}  // namespace game
