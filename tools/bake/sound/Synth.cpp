/*
 * Renders one note of a voice as samples. synthesise runs a Synth and, for a voice with speech,
 * passes the result to vocode as the carrier. render works in blocks: advanceControls moves the
 * time and sets pitch, modulation and filters, envelope gives the level to reach, then oscillate
 * and shape make the samples. Phases, filters and random numbers carry over from block to block,
 * so a Synth is good for one rendering.
 */
#include "bake/sound/Synth.h"

#include "bake/sound/Filter.h"
#include "bake/sound/Vocoder.h"

#include <random>

namespace bake {
namespace {

/// Contours, the wobble and the envelope are worked out once for this many samples.
constexpr std::size_t BLOCK = 16;
constexpr double BLOCK_TIME = static_cast<double>(BLOCK) / SAMPLE_RATE;

// Modulation can make a phase negative: -0.25 becomes 0.75.
double wrap(double phase) {
    return phase - std::floor(phase);
}

/// A fade in and a fade out of this shape add up to one, which lets a loop overlap itself.
double fade(double share) {
    share = std::clamp(share, 0.0, 1.0);
    return share * share * (3 - 2 * share);
}

/// A ramp from -1 to 1 whose jump is rounded over two samples, against aliasing.
double saw(double phase, double stride) {
    // At the jump both corrections lead to 0, from 1 and from -1. They cover one stride on either
    // side, so the stride must stay below 0.5 or they would overlap.
    const double ramp = 2 * phase - 1;
    if (phase < stride)
        return ramp + (1 - phase / stride) * (1 - phase / stride);
    if (phase > 1 - stride)
        return ramp - (1 - (1 - phase) / stride) * (1 - (1 - phase) / stride);
    return ramp;
}

class Synth {
public:
    Synth(const Voice& voice, double hertz, double length, std::uint32_t seed)
        : _voice(voice), _hertz(hertz), _length(length), _random(seed) {}

    Samples render() {
        // Whole blocks, 1 to 16 samples more than asked for: 100 become 112.
        Samples samples((samplesIn(_length + _voice.release) / BLOCK + 1) * BLOCK);
        double level = 0;
        for (std::size_t start = 0; start < samples.size(); start += BLOCK) {
            advanceControls();
            // The time already stands at the end of the block, so the level ramps to the envelope
            // there; a step at each block would be audible.
            const double slope = (envelope() - level) / BLOCK;
            for (std::size_t i = start; i < start + BLOCK; ++i) {
                level += slope;
                samples[i] = static_cast<float>(level * shape(oscillate()));
            }
        }
        return samples;
    }

private:
    double now(const Contour& contour) const { return contour.at(_time, _length); }

    void advanceControls() {
        _time += BLOCK_TIME;
        _lfoPhase += now(_voice.lfoRate) * BLOCK_TIME;
        _lfo = std::sin(TWO_PI * _lfoPhase);
        const double pitch = (_voice.hertz ? now(*_voice.hertz) : _hertz) * now(_voice.ratio);
        // Vibrato counts in semitones: a depth of 12 swings the pitch between half and double. The
        // cap keeps the two rounded ends in saw apart.
        _stride = std::min(pitch * std::exp2(_lfo * now(_voice.vibrato) / 12) / SAMPLE_RATE, 0.49);
        _width = now(_voice.width);
        _fmDepth = now(_voice.fmIndex) / TWO_PI;

        const double wah = std::exp2(_lfo * now(_voice.wah));
        if (_voice.lowPass)
            _lowPass.tune(now(*_voice.lowPass) * wah, _voice.q);
        if (_voice.bandPass)
            _bandPass.tune(now(*_voice.bandPass) * wah, _voice.q);
        if (_voice.highPass)
            _highPass.tune(now(*_voice.highPass), Filter::FLAT);
    }

    // Attack, decay and release are divisors and must be above 0, which readEnvelope sees to.
    // exp(-6.908) is about 0.001, so with a sustain of 0.5 the level has come down to 0.5005 when
    // the decay time is over. A tremolo of 0.4 swings the level between 0.6 and 1.
    double envelope() const {
        constexpr double SIXTY_DECIBELS = 6.908;
        double level = fade(_time / _voice.attack) * fade(1 - (_time - _length) / _voice.release);
        if (_voice.decay)
            level *= std::lerp(_voice.sustain, 1.0, std::exp(-SIXTY_DECIBELS * _time / *_voice.decay));
        return level * now(_voice.amplitude) * (1 - now(_voice.tremolo) * (1 - _lfo) / 2);
    }

    double oscillate() {
        // Left unwrapped, because the modulator multiplies it: with an fmRatio of 1.5, wrapping
        // here would make the modulator jump by half a cycle.
        _phase += _stride;
        const double phase =
            wrap(_fmDepth == 0 ? _phase : _phase + _fmDepth * std::sin(TWO_PI * _phase * _voice.fmRatio));
        switch (_voice.wave) {
        case Wave::Sine: return std::sin(TWO_PI * phase);
        case Wave::Triangle: return 1 - 4 * std::abs(wrap(phase + 0.25) - 0.5);
        case Wave::Saw: return saw(phase, _stride);
        // Two saws a width apart make a pulse with a mean of 0: at a width of 0.25 it is 0.5 for
        // three quarters of the cycle and -1.5 for the rest.
        case Wave::Square: return saw(wrap(phase + _width), _stride) - saw(phase, _stride);
        case Wave::Noise: break;
        }
        return 2.0 * static_cast<double>(_random()) / std::mt19937::max() - 1;
    }

    // The high-pass comes after the drive, so it also cuts the low parts that the distortion adds.
    // render applies the envelope to the result, so a fading note keeps the same amount of drive.
    double shape(double sample) {
        if (_voice.lowPass)
            sample = _lowPass.process(sample).low;
        if (_voice.bandPass)
            sample = _bandPass.process(sample).band;
        if (_voice.drive > 0)
            sample = std::tanh(sample * _voice.drive);
        if (_voice.highPass)
            sample = _highPass.process(sample).high;
        return sample;
    }

    const Voice& _voice;
    double _hertz;
    double _length;
    std::mt19937 _random;
    double _time = 0;
    double _phase = 0;   // in cycles
    double _stride = 0;  // cycles a sample
    double _width = 0;
    double _fmDepth = 0;
    double _lfoPhase = 0;
    double _lfo = 0;
    Filter _lowPass;
    Filter _bandPass;
    Filter _highPass;
};

}  // namespace

Samples synthesise(const Voice& voice, double noteHertz, double noteLength, std::uint32_t seed) {
    Samples samples = Synth(voice, noteHertz, voice.length.value_or(noteLength), seed).render();
    if (!voice.speech.empty())
        return vocode(samples, voice.speech);
    return samples;
}

}  // namespace bake
