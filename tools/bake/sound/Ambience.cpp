/*
 * Adds reverberation and echoes to a stereo mix, both built from the ring buffer `Delay`. The room
 * smears its input through a chain of all-pass filters and feeds it to eight delay lines that
 * exchange their sound; the echo bounces between two lines. Both write only as far as `send`
 * reaches, so it needs silence at its end for the tail to be heard.
 */
#include "bake/sound/Ambience.h"

#include "bake/sound/Filter.h"

namespace bake {
namespace {

class Delay {
public:
    // `samples` must be at least 1, because `output` reads a place even before the first push.
    explicit Delay(std::size_t samples) : _line(samples) {}

    double output() const { return _line[_next]; }

    // Overwrites the oldest sample, the one `output` gives, so read that first.
    void push(double sample) {
        _line[_next] = sample;
        if (++_next == _line.size())
            _next = 0;
    }

    /// As an all-pass filter, which smears a click without colouring it.
    double diffuse(double input) {
        constexpr double FEEDBACK = 0.6;
        const double inner = input + FEEDBACK * output();
        const double result = output() - FEEDBACK * inner;
        push(inner);
        return result;
    }

private:
    std::vector<double> _line;
    std::size_t _next = 0;
};

/// One way that sound takes between the walls, losing some level and some treble.
struct Path {
    // A one-pole low-pass keeps its state in `smoothed`, so treble fades faster than bass on each
    // pass.
    Delay delay;
    double gain;
    double smoothed = 0;
};

// Primes, so that no reflections coincide.
constexpr std::size_t PATH_LENGTHS[] = {887, 1093, 1289, 1531, 1777, 2003, 2311, 2633};
constexpr double TREBLE_KEPT = 0.6;

}  // namespace

void addRoom(const Samples& send, double decay, Stereo& mix) {
    std::array diffusers{Delay(131), Delay(211), Delay(353), Delay(509)};
    std::vector<Path> paths;
    // Each pass costs its share of 60 decibels: 887 samples last 0.02 s, so a decay of 1 s gives
    // about -1.2 dB, a gain of 0.87. Longer paths lose more per pass, and so all fade at one rate.
    for (const std::size_t length : PATH_LENGTHS)
        paths.push_back({Delay(length), gainOf(-60 * static_cast<double>(length) / SAMPLE_RATE / decay)});
    Filter rumble(250, Filter::FLAT);

    for (std::size_t i = 0; i < send.size(); ++i) {
        double input = rumble.process(send[i]).high;
        for (Delay& diffuser : diffusers)
            input = diffuser.diffuse(input);
        double sum = 0;
        for (Path& path : paths) {
            path.smoothed += TREBLE_KEPT * (path.gain * path.delay.output() - path.smoothed);
            sum += path.smoothed;
        }
        // A Householder reflection feeds every path into every other and keeps the energy.
        const double shared = 2 * sum / static_cast<double>(paths.size());
        // Needs the sum over all paths, hence a second loop. Even paths go left and odd ones
        // right, and each side has two paths with the input inverted.
        for (std::size_t p = 0; p < paths.size(); ++p) {
            paths[p].delay.push((p % 4 < 2 ? input : -input) + paths[p].smoothed - shared);
            mix[p % 2][i] += static_cast<float>(0.35 * paths[p].smoothed);
        }
    }
}

void addEcho(const Samples& send, double delay, Stereo& mix) {
    constexpr double FEEDBACK = 0.45;
    Delay left(samplesIn(delay));
    Delay right(samplesIn(delay));
    Filter dull(3200, Filter::FLAT);
    for (std::size_t i = 0; i < send.size(); ++i) {
        const double fromLeft = left.output();
        const double fromRight = right.output();
        mix[0][i] += static_cast<float>(fromLeft);
        mix[1][i] += static_cast<float>(fromRight);
        // Only the left line hears `send`. Apart from the filter, a click of 1 returns left at 1,
        // then right at 0.45, then left at 0.2.
        left.push(dull.process(send[i] + FEEDBACK * fromRight).low);
        right.push(FEEDBACK * fromLeft);
    }
}

}  // namespace bake
