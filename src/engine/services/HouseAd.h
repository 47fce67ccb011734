#pragma once

#include "engine/codec/Bytes.h"
#include "engine/display/Sprite.h"
#include "engine/movie/MovieClip.h"

namespace engine {

/// A movie that covers the whole stage, above all else, and lets no touch through. The movie's origin goes to
/// the stage's centre. A tap on its child "close" closes it, and one on "visit" follows it.
class HouseAd : public Sprite {
public:
    /// Hands the back key to the ad on screen. False when there is none.
    static bool backOut();

    /// Reads the movie's file; `done` is called in a later frame, and a failure is logged. The movie itself
    /// is made only for an opening, since its pictures take megabytes and an ad is seldom on screen.
    void load(const std::string& moviePath, std::function<void(bool loaded)> done);
    bool isLoaded() const { return !_file.empty(); }

    /// Makes the movie from the loaded file. False, and logged, when it cannot be made.
    bool prepare();
    /// Plays the prepared movie from its start.
    void open();
    /// Lets the movie go; the file stays for the next opening.
    void close();
    bool isOpen() const { return parent() != nullptr; }

    Signal<> closeTapped;
    Signal<> visitTapped;
    /// The movie is on its last frame.
    Signal<> ended;

private:
    void forwardTaps(std::string_view childName, const Signal<>& to);

    std::string _moviePath;
    Bytes _file;
    MovieClipPtr _movie;  // while prepared or open
    Subscription _loading;
    Subscriptions _whileOpen;
};

}  // namespace engine
