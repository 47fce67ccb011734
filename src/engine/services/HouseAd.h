#pragma once

#include "engine/display/Sprite.h"
#include "engine/movie/MovieClip.h"

namespace engine {

/// A movie that covers the whole stage, above all else, and lets no touch through. The movie's origin goes to
/// the stage's centre. A tap on its child "close" closes it, and one on "visit" follows it.
class HouseAd : public Sprite {
public:
    /// Hands the back key to the ad on screen. False when there is none.
    static bool backOut();

    /// `done` is called in a later frame; a failure is logged.
    void load(const std::string& moviePath, std::function<void(bool loaded)> done);
    bool isLoaded() const { return _movie != nullptr; }

    /// Plays the loaded movie from its start.
    void open();
    void close();
    bool isOpen() const { return parent() != nullptr; }

    Signal<> closeTapped;
    Signal<> visitTapped;
    /// The movie is on its last frame.
    Signal<> ended;

private:
    void forwardTaps(std::string_view childName, const Signal<>& to);

    MovieClipPtr _movie;
    Subscription _loading;
    Subscriptions _whileOpen;
};

}  // namespace engine
