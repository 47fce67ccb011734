#pragma once

#include "engine/display/GlGraphics.h"

struct SDL_Window;

namespace engine {

/// The window and its OpenGL ES 2 context, which stays current on the game's thread.
class GlWindow {
public:
    explicit GlWindow(const WindowOptions& options);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    Size size() const;
    bool supports(const char* extension) const;
    void setIcon(const Bitmap& icon);
    void swap();

    int liveTextures = 0;

private:
    bool open(const WindowOptions& options, int samples);
    void close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace engine
