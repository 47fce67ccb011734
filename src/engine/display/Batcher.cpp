/*
 * Turns drawing requests into quads grouped by draw call. After `begin`, a request is moved to the
 * stage, dropped if its box misses the current clip, and given to a call by `callFor`; its quad
 * waits in `_pending` in order of arrival. `finish` then lays the quads of each call side by side.
 * `begin` has to come first, since it puts down the bottom clip that drawing and `pushClip` rely
 * on.
 */
#include "engine/display/Batcher.h"

#include "engine/display/Texture.h"

#include <utility>

namespace engine {
namespace {

/// How many calls a quad may overtake. It bounds the work per quad.
constexpr std::size_t LOOK_BACK = 24;

/// False for a rectangle that is not a number, too.
bool overlap(const Rect& a, const Rect& b) {
    // The comparisons are strict, so neighbours that only share an edge do not overlap and do not
    // keep each other from joining earlier calls.
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

/// Under premultiplied blending a colour without alpha is added, so `Add` needs no call of its own.
std::array<std::uint8_t, 4> vertexColor(Color tint, const DrawState& state) {
    // An alpha above 1 would push channels past 255. At 0.5 a white channel becomes 127.5 + 0.5 =
    // 128.
    const double alpha = std::min(state.alpha, 1.0);
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is a call for every quad
    const auto faded = [alpha](int channel) { return static_cast<std::uint8_t>(channel * alpha + 0.5); };
    return {faded(redOf(tint)), faded(greenOf(tint)), faded(blueOf(tint)),
            faded(state.blendMode == BlendMode::Add ? 0 : 255)};
}

}  // namespace

void Batcher::begin(Size size, const Rect& viewport) {
    reset();
    _list.size = size;
    _list.viewport = viewport;
    _clips.push_back({0, 0, size.width, size.height});
}

const DrawList& Batcher::finish() {
    int quads = 0;
    for (DrawCall& call : _list.calls) {
        call.firstQuad = quads;
        // Taking the count leaves zero behind, and the loop below counts it up again as its write
        // position. Calls of 2 and 3 quads start at 0 and 2.
        quads += std::exchange(call.quadCount, 0);
    }
    _list.quads.reserve(_pending.capacity());
    _list.quads.resize(_pending.size());
    // Going through the quads in order of arrival keeps that order within each call, where they
    // may overlap.
    for (const PendingQuad& quad : _pending) {
        DrawCall& call = _list.calls[quad.call];
        _list.quads[call.firstQuad + call.quadCount++] = quad.vertices;
    }
    return _list;
}

void Batcher::reset() {
    // Room for a busy frame from the start, so that no frame of a run has to grow it.
    constexpr std::size_t QUADS = 4096, CALLS = 256, CLIPS = 8;
    _pending.reserve(QUADS);
    _list.calls.reserve(CALLS);
    _callAreas.reserve(CALLS);
    _clips.reserve(CLIPS);

    // `_list.quads` is left alone here; `finish` resizes and overwrites it.
    _pending.clear();
    _list.calls.clear();
    _callAreas.clear();
    _clips.clear();
}

void Batcher::drawTexture(const Texture& texture, const DrawState& state, Color tint) {
    addQuad(texture.gpu, texture.region, texture.ink, state, tint);
}

void Batcher::drawTexture(const Texture& texture, const Rect& source, const Rect& target,
                          const DrawState& state, Color tint) {
    // Only the inked part of the source has texels, so the target must shrink in proportion.
    const Rect inked = source.intersected(texture.ink);
    if (inked.empty())
        return;
    // Carries the cut from one rectangle to another: if 100 pixels map to 200, a cut at 10 with a
    // width of 20 lands at 20 with a width of 40.
    const auto mapped = [&inked](const Rect& from, const Rect& to) {
        const Point scale{to.width / from.width, to.height / from.height};
        return Rect{to.x + (inked.x - from.x) * scale.x, to.y + (inked.y - from.y) * scale.y,
                    inked.width * scale.x, inked.height * scale.y};
    };
    addQuad(texture.gpu, mapped(texture.ink, texture.region), mapped(source, target), state, tint);
}

void Batcher::drawRect(const Rect& rect, const DrawState& state, Color color) {
    addQuad(nullptr, {}, rect, state, color);
}

void Batcher::pushClip(const Rect& stageRect) {
    // Cut by the clip below it, so a nested clip can only narrow the area.
    _clips.push_back(stageRect.intersected(_clips.back()));
}

void Batcher::popClip() {
    _clips.pop_back();
}

void Batcher::addQuad(const GpuTexturePtr& texture, const Rect& texels, const Rect& target,
                      const DrawState& state, Color tint) {
    const Rect area = state.matrix.apply(target);
    // Written as a negation so that an alpha that is not a number is dropped too. Leaving before
    // `callFor` avoids calls without quads.
    if (!(state.alpha > 0) || area.empty() || _clips.back().empty() || !overlap(area, _clips.back()))
        return;

    const Rect uv =
        texture ? Matrix{1.0 / texture->width, 0, 0, 1.0 / texture->height}.apply(texels) : Rect{};
    const auto color = vertexColor(tint, state);
    // Corners are transformed one by one, because under rotation the quad is no longer the upright
    // box `area`.
    const auto corner = [&](double across, double down) {
        const Point at =
            state.matrix.apply(Point{target.x + across * target.width, target.y + down * target.height});
        return Vertex{static_cast<float>(at.x), static_cast<float>(at.y),
                      static_cast<float>(uv.x + across * uv.width),
                      static_cast<float>(uv.y + down * uv.height), color};
    };
    // `vertexColor` has already turned `Add` into an alpha of 0, so such quads can share a call
    // with normal ones.
    const BlendMode mode = state.blendMode == BlendMode::Add ? BlendMode::Normal : state.blendMode;
    const std::size_t call = callFor(texture, mode, area);
    ++_list.calls[call].quadCount;
    _pending.push_back({{corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)}, call});
}

std::size_t Batcher::callFor(const GpuTexturePtr& texture, BlendMode blendMode, const Rect& area) {
    const std::size_t count = _list.calls.size();
    // With 30 calls this is 6, so the indices 29 down to 6 are tried.
    const std::size_t earliest = count - std::min(count, LOOK_BACK);
    for (std::size_t index = count; index-- > earliest;) {
        const DrawCall& call = _list.calls[index];
        // Tested before the overlap: a quad may cover others of the call it joins, since it is
        // drawn after them.
        if (call.texture == texture && call.blendMode == blendMode && call.clip == _clips.back()) {
            _callAreas[index] = _callAreas[index].united(area);
            return index;
        }
        // Going further back would draw the quad beneath something it should cover. The area is a
        // box around the whole call, so it may stop the search needlessly but does not miss an
        // overlap.
        if (overlap(area, _callAreas[index]))
            break;
    }
    _list.calls.push_back({texture, blendMode, _clips.back()});
    // Both lists grow together, so that one index serves the call and its area.
    _callAreas.push_back(area);
    return count;
}

}  // namespace engine
