/*
 * Opens an SDL window with an OpenGL ES 2 context and keeps the two together until the destructor.
 * The constructor starts the video system, opens a hidden window without multisampling, asks that
 * context which renderer it has, and reopens with multisampling where that is worthwhile. It shows
 * the window at the end, or undoes everything and throws. `open` and `close` can be repeated, as
 * `open` starts by closing what was there.
 */
#include "engine/display/GlWindow.h"

#include "engine/codec/Bitmap.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <stdexcept>
#include <utility>

namespace engine {
namespace {

constexpr int SAMPLES = 4;
constexpr int MIN_WIDTH = 320;
constexpr int MIN_HEIGHT = 180;

void startVideo(bool offscreen) {
    if (offscreen) {
        // SDL picks its driver during initialisation, so the hint must come first. The override
        // priority beats a driver set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody would read the request to quit
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("Cannot open a display: ") + SDL_GetError());

    // Left to itself, SDL would go on without a display, and the game would run unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named by the hint was asked for, so it is accepted even when it shows nothing; that
    // covers the hint set above.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("Cannot open a display: none was found");
    }
}

// Needs a current context. Further details may follow the renderer's name, hence the comparison of
// beginnings; a null name matches neither.
bool drawsInSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

/// A driver reports a lost context only to one that has asked to be told; not every driver takes the request.
SDL_GLContext createContext(SDL_Window* window) {
    // The attribute is read when a context is created, so it is set anew before each attempt.
    for (const int notification : {SDL_GL_CONTEXT_RESET_LOSE_CONTEXT, SDL_GL_CONTEXT_RESET_NO_NOTIFICATION}) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_RESET_NOTIFICATION, notification);
        if (const SDL_GLContext context = SDL_GL_CreateContext(window))
            return context;
    }
    return nullptr;
}

}  // namespace

GlWindow::GlWindow(const WindowOptions& options) {
    startVideo(options.offscreen);
    // Multisampling costs a GPU next to nothing, and a software renderer most of its speed.
    bool opened = open(options, 0);
    // The renderer's name is known only once a context exists, hence the first opening. If
    // multisampling fails, that first window is already closed, and a plain one has to be opened
    // again.
    if (opened && !options.offscreen && !drawsInSoftware())
        opened = open(options, SAMPLES) || open(options, 0);
    if (!opened) {
        // The message is copied before the clean-up, whose SDL calls could replace it.
        const std::string cause = SDL_GetError();
        close();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("Cannot draw with OpenGL ES 2: " + cause);
    }
    SDL_GL_SetSwapInterval(options.offscreen ? 0 : 1);
    // A window opened at 200 x 100 gets that as its minimum, and is not forced up to 320 x 180.
    SDL_SetWindowMinimumSize(_window, std::min(MIN_WIDTH, toInt(options.size.width)),
                             std::min(MIN_HEIGHT, toInt(options.size.height)));
    SDL_ShowWindow(_window);
}

GlWindow::~GlWindow() {
    close();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The sample count belongs to the window's pixel format, so changing it takes a new window, and
// the attributes must be set before `SDL_CreateWindow`. On failure a window without a context may
// remain for `close`.
bool GlWindow::open(const WindowOptions& options, int samples) {
    close();
    const std::pair<SDL_GLattr, int> attributes[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, 8},
        {SDL_GL_GREEN_SIZE, 8},
        {SDL_GL_BLUE_SIZE, 8},
        {SDL_GL_DEPTH_SIZE, 0},
        {SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0},
        {SDL_GL_MULTISAMPLESAMPLES, samples},
    };
    for (const auto& [attribute, value] : attributes)
        SDL_GL_SetAttribute(attribute, value);

    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               toInt(options.size.width), toInt(options.size.height),
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    _context = _window ? createContext(_window) : nullptr;
    return _context != nullptr;
}

// The context goes before its window. Both pointers become null, so a second call does nothing.
void GlWindow::close() {
    if (_context)
        SDL_GL_DeleteContext(std::exchange(_context, nullptr));
    if (_window)
        SDL_DestroyWindow(std::exchange(_window, nullptr));
}

Size GlWindow::size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

bool GlWindow::supports(const char* extension) const {
    return SDL_GL_ExtensionSupported(extension) == SDL_TRUE;
}

void GlWindow::setIcon(const Bitmap& icon) {
    Bytes straight = icon.pixels;  // window systems do not take premultiplied pixels
    for (std::size_t index = 0; index < straight.size(); ++index) {
        // `index | 3` is the alpha byte of the same texel: 5 gives 7. A channel of 64 under alpha
        // 128 becomes 64 * 255 / 128 = 127. Alpha 0 is skipped, as it would divide by zero.
        const int alpha = icon.pixels[index | 3];
        if (index % 4 != 3 && alpha > 0)
            straight[index] = std::min(straight[index] * 255 / alpha, 255);
    }
    // The surface borrows the bytes of `straight`, which must outlive it. SDL keeps its own copy
    // of the icon, so both can go afterwards.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), icon.width, icon.height, 32,
                                                              4 * icon.width, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window, surface);
    SDL_FreeSurface(surface);
}

void GlWindow::swap() {
    SDL_GL_SwapWindow(_window);
    // Without a display a swap waits for nothing, and frames would queue up, each holding on to its textures.
    if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen"))
        glFinish();
}

}  // namespace engine
