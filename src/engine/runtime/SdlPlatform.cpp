/*
 * Runs the game on a desktop through SDL. Its loop starts a paced frame, turns queued SDL events
 * into signals and calls of the runtime, steps the runtime, draws, and spends what is left of the
 * frame on loads before it sleeps. The event pump keeps the state that must outlive an event: the
 * last mouse position, whether the left button is held, and whether the window can be seen, which
 * decides if the frame is drawn. Around the loop stand small questions to the system about
 * folders, languages and the time, and a message box for errors.
 */
#include "engine/runtime/SdlPlatform.h"

#include "engine/runtime/FramePacer.h"
#include "engine/runtime/Runtime.h"

#include <SDL.h>

#include <cstdlib>
#include <thread>

namespace fs = std::filesystem;

namespace engine {

namespace {

// The mouse is one touch with this id. Finger ids start one above it, so the two cannot collide.
constexpr int MOUSE_TOUCH = 0;

std::optional<Key> toKey(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_SPACE: return Key::Space;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return Key::Ctrl;
    case SDLK_BACKSPACE: return Key::Backspace;
    default: break;
    }
    // SDL's keycodes for letters are their lowercase ASCII codes, so the cast keeps the letter:
    // SDLK_q is 113, which is 'q'.
    if (code >= SDLK_a && code <= SDLK_z)
        return letterKey(static_cast<char>(code));
    return std::nullopt;
}

/// Hands SDL's events to the runtime.
class EventPump {
public:
    explicit EventPump(Runtime& runtime) : _runtime(runtime) {}

    void pump() {
        // Each event finds what the one before it asked for already done.
        for (SDL_Event event; !_runtime.exitStatus() && SDL_PollEvent(&event); _runtime.flush())
            handle(event);
    }

    bool windowVisible() const { return _visible; }

private:
    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT: return _runtime.quit();
        case SDL_WINDOWEVENT: return handleWindow(event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return handleKey(event.key);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return handleButton(event.button);
        case SDL_MOUSEMOTION: return handleMotion(event.motion);
        // A wheel event is sent with the position of the last button or motion event. The precise
        // amount keeps the fractions of a notch that finer devices report.
        case SDL_MOUSEWHEEL: return _runtime.wheeled.emit({_mouse, event.wheel.preciseY});
        case SDL_FINGERDOWN: return handleFinger(event.tfinger, TouchPhase::Began);
        case SDL_FINGERMOTION: return handleFinger(event.tfinger, TouchPhase::Moved);
        case SDL_FINGERUP: return handleFinger(event.tfinger, TouchPhase::Ended);
        default: return;
        }
    }

    // Focus and visibility are kept apart: a window that has lost focus but is still on the screen
    // goes on being drawn.
    void handleWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return _runtime.activated.emit();
        case SDL_WINDOWEVENT_FOCUS_LOST: return _runtime.deactivated.emit();
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: _visible = false; return;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: _visible = true; return;
        default: return;
        }
    }

    void handleKey(const SDL_KeyboardEvent& event) {
        const std::optional<Key> key = toKey(event.keysym.sym);
        // The repeats that SDL sends for a held key are dropped, so one press reaches the runtime
        // once.
        if (!key || event.repeat)
            return;
        if (event.state == SDL_PRESSED)
            _runtime.pressKey(*key);
        else
            _runtime.keyUp.emit(*key);
    }

    void handleButton(const SDL_MouseButtonEvent& event) {
        const bool down = event.state == SDL_PRESSED;
        // SDL also makes mouse events out of finger touches, and without the test for their id one
        // touch would be told twice. The comparison with the held state drops a second press or a
        // release without a press, so that Began and Ended alternate.
        if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID || down == _mouseDown)
            return;
        _mouseDown = down;
        _mouse = {static_cast<double>(event.x), static_cast<double>(event.y)};
        _runtime.touched.emit({MOUSE_TOUCH, down ? TouchPhase::Began : TouchPhase::Ended, _mouse});
    }

    void handleMotion(const SDL_MouseMotionEvent& event) {
        if (event.which == SDL_TOUCH_MOUSEID)
            return;
        // The position is kept even while no button is held, since the wheel needs it. Only a drag
        // is told as a move.
        _mouse = {static_cast<double>(event.x), static_cast<double>(event.y)};
        if (_mouseDown)
            _runtime.touched.emit({MOUSE_TOUCH, TouchPhase::Moved, _mouse});
    }

    void handleFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
        SDL_Window* window = SDL_GetWindowFromID(event.windowID);
        if (!window)
            return;  // a touch pad
        // SDL gives finger positions as fractions of the window, so they are scaled to the units
        // of the mouse: 0.25 in a window 800 wide becomes 200.
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window, &width, &height);
        // SDL's finger ids have 64 bits. The low 24 of them fit an int and give touch ids from 1
        // to 16777216: finger 5 becomes touch 6.
        const int id = MOUSE_TOUCH + 1 + static_cast<int>(event.fingerId & 0xFFFFFF);
        _runtime.touched.emit({id, phase, {double{event.x} * width, double{event.y} * height}});
    }

    Runtime& _runtime;
    Point _mouse;
    bool _mouseDown = false;
    bool _visible = true;
};

}  // namespace

SdlPlatform::SdlPlatform(std::string title) : _title(std::move(title)) {}

fs::path SdlPlatform::executableFolder() {
    // SDL hands over the ownership of this text, hence SDL_free. The path ends in a separator,
    // which is all that parent_path() takes off: "/opt/game/" becomes "/opt/game".
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetBasePath(), SDL_free);
    return folder ? fs::path(folder.get()).parent_path() : fs::current_path();
}

fs::path SdlPlatform::userFolder(const std::string& name) {
    // An empty variable counts as unset, or the result would be a path relative to the current
    // folder.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return fs::path(data) / name;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local" / "share" / name;
}

int SdlPlatform::run(Runtime& runtime, const std::function<void()>& draw) {
    EventPump events(runtime);
    FramePacer pacer(FramePacer::Clock::now());
    while (!runtime.exitStatus()) {
        // Read before events and the step can change it, for the comparison at the end of the
        // frame.
        const double frameRate = runtime.frameRate();
        const double seconds = pacer.beginFrame(FramePacer::Clock::now(), frameRate);
        events.pump();
        runtime.step(seconds);
        if (events.windowVisible())
            guarded(draw);
        // What a load has deferred, such as a change of state, may start the next loads without waiting a
        // frame.
        do {
            // Runs at least once a frame, even when drawing has used up the time. Further rounds
            // need both a pending load and time before the next frame is due.
            runtime.loader().deliverUntil(pacer.due());
            runtime.flush();
        } while (!runtime.loader().idle() && FramePacer::Clock::now() < pacer.due());
        // A faster rate holds at once: a run does not sit out the rest of a slow menu frame.
        if (runtime.frameRate() <= frameRate)
            std::this_thread::sleep_until(pacer.due());
    }
    // The loop ends only once there is a status, so the optional holds a value here.
    return *runtime.exitStatus();
}

// Milliseconds since the epoch of the system clock, with a fraction. The value can jump when that
// clock is set.
double SdlPlatform::wallClock() const {
    return std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::vector<std::string> SdlPlatform::preferredLanguages() const {
    std::vector<std::string> languages;
    // The list is a single block that ends with an entry without a language, so one SDL_free
    // releases it. A null list gives no languages. "en" with "US" becomes "en-US", and without a
    // country stays "en".
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    for (const SDL_Locale* locale = locales.get(); locale && locale->language; ++locale)
        languages.push_back(locale->language + (locale->country ? "-" + std::string(locale->country) : ""));
    return languages;
}

void SdlPlatform::showError(const std::string& message) {
    // SDL would try a box on any X server that it can reach, also when told to draw without a display.
    const char* driver = SDL_GetCurrentVideoDriver();
    // The driver is null while SDL's video is not running, and the box is still tried then.
    if (driver && (driver == std::string_view("offscreen") || driver == std::string_view("dummy")))
        return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, _title.c_str(), message.c_str(), nullptr);
}

}  // namespace engine
