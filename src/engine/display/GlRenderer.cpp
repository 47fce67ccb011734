/*
 * Draws a draw list with one shader program, one vertex buffer and one index buffer, which the
 * constructor sets up and leaves bound. `drawToScreen` clears the screen, builds the matrix from
 * stage to pixels and hands both list and matrix to `draw`. That uploads the vertices in one go,
 * then walks the calls, setting texture, blend mode and scissor before their quads. The helpers
 * act on whatever GL state is current, so the context must be current and `createBuffers` must
 * have run before `drawQuads`.
 */
#include "engine/display/GlRenderer.h"

#include <stdexcept>
#include <string>

namespace engine {
namespace {

/// As many as 16-bit indices reach.
constexpr int MAX_QUADS_AT_ONCE = 65536 / 4;

// The values are the shader's attribute locations: `createProgram` ties the names to them, and the
// buffer code addresses attributes by them.
enum Attribute : GLuint { POSITION, TEXTURE_POSITION, COLOR };

// `projection` holds a scale in `xy` and a shift in `zw`, so it can neither rotate nor skew.
constexpr const char* VERTEX_SHADER = R"(
    uniform vec4 projection;
    attribute vec2 position;
    attribute vec2 texturePosition;
    attribute vec4 color;
    varying vec2 place;
    varying vec4 tint;
    void main() {
        gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
        place = texturePosition;
        tint = color;
    })";

constexpr const char* FRAGMENT_SHADER = R"(
    precision highp float;
    uniform highp sampler2D picture;
    varying vec2 place;
    varying vec4 tint;
    void main() {
        gl_FragColor = texture2D(picture, place) * tint;
    })";

// Deleting an attached shader merely marks it, so it lives until the program lets go of it. A
// source that does not compile makes the link fail, which `createProgram` reports.
void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint createProgram() {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, VERTEX_SHADER);
    attachShader(program, GL_FRAGMENT_SHADER, FRAGMENT_SHADER);
    // Bound locations take effect at the next link, so these lines have to come before
    // `glLinkProgram`.
    glBindAttribLocation(program, POSITION, "position");
    glBindAttribLocation(program, TEXTURE_POSITION, "texturePosition");
    glBindAttribLocation(program, COLOR, "color");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 512> cause{};
        glGetProgramInfoLog(program, cause.size(), nullptr, cause.data());
        throw std::runtime_error(std::string("The GPU refuses the game's shader: ") + cause.data());
    }
    return program;
}

void createBuffers() {
    std::vector<GLushort> indices;
    // Two triangles share the edge between corners 1 and 2. Quad 1 yields 4, 5, 6, 6, 5, 7, and
    // the last quad, 16383, ends at index 65535, the largest that a `GLushort` holds.
    for (int quad = 0; quad < MAX_QUADS_AT_ONCE; ++quad)
        for (const int corner : {0, 1, 2, 2, 1, 3})
            indices.push_back(4 * quad + corner);

    std::array<GLuint, 2> buffers{};
    glGenBuffers(buffers.size(), buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * GLsizeiptr{sizeof(GLushort)}, indices.data(),
                 GL_STATIC_DRAW);
    for (const Attribute attribute : {POSITION, TEXTURE_POSITION, COLOR})
        glEnableVertexAttribArray(attribute);
}

// The indices start at 0 for each batch, so the batch is chosen by moving the attribute pointers:
// with `first` = 20000, index 0 means the first corner of quad 20000. `count` must not exceed
// `MAX_QUADS_AT_ONCE`, where the index buffer ends.
void drawQuads(int first, int count) {
    const auto at = [first](std::size_t member) {
        return reinterpret_cast<const void*>(first * sizeof(QuadVertices) + member);  // NOLINT: GL's way
    };
    glVertexAttribPointer(POSITION, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, x)));
    glVertexAttribPointer(TEXTURE_POSITION, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, u)));
    glVertexAttribPointer(COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, color)));
    glDrawElements(GL_TRIANGLES, 6 * count, GL_UNSIGNED_SHORT, nullptr);
}

// The factors for blending expect colours already multiplied by their alpha. Multiply gives source
// * target + target * (1 - alpha), so transparent texels leave the target as it was. Modes without
// a case of their own blend normally.
void setBlendMode(BlendMode mode) {
    switch (mode) {
    case BlendMode::None: return glBlendFunc(GL_ONE, GL_ZERO);
    case BlendMode::Multiply: return glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
    case BlendMode::Screen: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
    default: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

// Rounds the edges and not the width, so that neighbours sharing an edge neither overlap nor leave
// a gap. From x = 10.4 with width 10.2 the edges become 10 and 21, hence 11 pixels.
void setScissor(const Rect& pixels) {
    const auto whole = [](double value) { return toInt(std::round(value)); };
    glScissor(whole(pixels.x), whole(pixels.y), whole(pixels.right()) - whole(pixels.x),
              whole(pixels.bottom()) - whole(pixels.y));
}

// `glClear` heeds the scissor but not the viewport, so the scissor test has to be enabled for a
// partial clear. The result is opaque whatever the alpha of `color`.
void clear(const Rect& pixels, Color color) {
    const auto share = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
    setScissor(pixels);
    glClearColor(share(redOf(color)), share(greenOf(color)), share(blueOf(color)), 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

// A list of 800 x 600 in a viewport of 1600 x 1200 at (160, 0) gets scale 2 and shift 160, which
// takes (100, 50) to (360, 100).
Matrix stageToViewport(const DrawList& list) {
    const Rect& viewport = list.viewport;
    return {viewport.width / list.size.width,   0,          0,
            viewport.height / list.size.height, viewport.x, viewport.y};
}

}  // namespace

// The white texel lets calls without a texture use the same shader: white times the tint is the
// tint.
GlRenderer::GlRenderer(std::shared_ptr<GlWindow> window) : _white(std::move(window), 1, 1) {
    const std::uint32_t white = 0xFFFFFFFF;
    _white.fill(&white);
    const GLuint program = createProgram();
    glUseProgram(program);
    _projection = glGetUniformLocation(program, "projection");
    createBuffers();
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
}

void GlRenderer::drawToScreen(const DrawList& list, Size screen, Color background) {
    // Turns y counted from the top into y counted from the bottom: at height 720, 0 becomes 720.
    const Matrix flip{1, 0, 0, -1, 0, screen.height};
    if (list.viewport.size() != screen)
        clear({0, 0, screen.width, screen.height}, BLACK);
    clear(flip.apply(list.viewport), background);
    draw(list, flip * stageToViewport(list), screen);
}

void GlRenderer::draw(const DrawList& list, const Matrix& toPixels, Size target) {
    // The right-hand matrix applies first: stage to pixels, then pixels to GL's range of -1 to 1.
    // At width 1280, pixel 640 lands on 0.
    const Matrix projection = Matrix{2 / target.width, 0, 0, 2 / target.height, -1, -1} * toPixels;
    glViewport(0, 0, toInt(target.width), toInt(target.height));
    // `b` and `c` are dropped here, so `toPixels` may scale, flip and shift but not rotate.
    glUniform4f(_projection, static_cast<float>(projection.a), static_cast<float>(projection.d),
                static_cast<float>(projection.tx), static_cast<float>(projection.ty));
    glBufferData(GL_ARRAY_BUFFER, std::ssize(list.quads) * GLsizeiptr{sizeof(QuadVertices)},
                 list.quads.data(), GL_STREAM_DRAW);

    // The calls keep the list's order, since blending depends on what is already drawn.
    for (const DrawCall& call : list.calls) {
        (call.texture ? static_cast<const GlTexture&>(*call.texture) : _white).bind();
        setBlendMode(call.blendMode);
        setScissor(toPixels.apply(call.clip));
        // A call of 40000 quads is drawn as 16384, 16384 and 7232.
        for (int done = 0; done < call.quadCount; done += MAX_QUADS_AT_ONCE)
            drawQuads(call.firstQuad + done, std::min(call.quadCount - done, MAX_QUADS_AT_ONCE));
    }
}

}  // namespace engine
