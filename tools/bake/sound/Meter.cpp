/*
 * Measures how loud, how peaky and how bright a sound is, and decodes sound archives into samples
 * that can be measured. For loudness, both channels run through two filters in a row, their
 * squared outputs are summed sample by sample, and averages over overlapping blocks are gated
 * before the final mean. Peak and treble are taken from the samples without that weighting. The
 * functions keep no state between calls, and they expect the two channels to be equally long.
 */
#include "bake/sound/Meter.h"

#include "bake/Files.h"
#include "bake/sound/Filter.h"
#include "engine/audio/Mp3Decoding.h"
#include "engine/codec/Zip.h"

#include <algorithm>
#include <numeric>
#include <span>
#include <stdexcept>

namespace bake {
namespace {

// Times are in seconds. A block starts every 0.1 s and lasts 0.4 s, so neighbours share three
// quarters of their samples. The absolute gate is a level in LUFS, while the relative one is an
// offset in LU from a mean.
constexpr double BLOCK_TIME = 0.4;
constexpr double BLOCK_STEP = 0.1;
constexpr double ABSOLUTE_GATE = -70;
constexpr double RELATIVE_GATE = -10;
constexpr double TREBLE_HERTZ = 4000;
constexpr double ATTACK_TIME = 0.03;

/// A biquad in direct form I; the K-weighting is defined by two of them.
class Biquad {
public:
    Biquad(std::array<double, 3> b, std::array<double, 2> a) : _b(b), _a(a) {}

    // `_in[0]` and `_out[0]` hold the previous sample, `_in[1]` and `_out[1]` the one before it.
    // The history may shift only after the output is computed. Since it belongs to one signal,
    // each channel needs a filter of its own.
    double process(double input) {
        const double output =
            _b[0] * input + _b[1] * _in[0] + _b[2] * _in[1] - _a[0] * _out[0] - _a[1] * _out[1];
        _in = {input, _in[0]};
        _out = {output, _out[0]};
        return output;
    }

private:
    std::array<double, 3> _b;
    std::array<double, 2> _a;
    std::array<double, 2> _in{};
    std::array<double, 2> _out{};
};

/// The head's shelf of about +4 dB above 1.7 kHz, from the analogue prototype of the broadcast standard, so
/// that it holds at this sample rate as at 48 kHz.
Biquad headShelf() {
    constexpr double HERTZ = 1681.974450955533;
    constexpr double DECIBELS = 3.999843853973347;
    constexpr double Q = 0.7071752369554196;
    // The tangent bends the corner frequency to make up for the warping of the bilinear transform.
    // Dividing by `a0` lets `process` do without that coefficient.
    const double k = std::tan(std::numbers::pi * HERTZ / SAMPLE_RATE);
    const double high = gainOf(DECIBELS);
    const double band = std::pow(high, 0.4996667741545416);
    const double a0 = 1 + k / Q + k * k;
    return {{(high + band * k / Q + k * k) / a0, 2 * (k * k - high) / a0, (high - band * k / Q + k * k) / a0},
            {2 * (k * k - 1) / a0, (1 - k / Q + k * k) / a0}};
}

/// The standard's high-pass at 38 Hz.
Biquad rumbleCut() {
    constexpr double HERTZ = 38.13547087602444;
    constexpr double Q = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * HERTZ / SAMPLE_RATE);
    const double a0 = 1 + k / Q + k * k;
    return {{1, -2, 1}, {2 * (k * k - 1) / a0, (1 - k / Q + k * k) / a0}};
}

// The offset cancels the gain that K-weighting has near 1 kHz. Zero power gives minus infinity,
// which no gate lets through.
double lufsOf(double power) {
    return -0.691 + 10 * std::log10(power);
}

// The values must not be empty, or this divides zero by zero.
double mean(std::span<const double> values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

/// The K-weighted power of each sample, summed over the channels.
std::vector<double> weightedPower(const Stereo& audio) {
    std::vector<double> power(audio[0].size());
    for (const Samples& channel : audio) {
        Biquad shelf = headShelf();
        Biquad cut = rumbleCut();
        for (std::size_t i = 0; i < power.size(); ++i) {
            const double sample = cut.process(shelf.process(channel[i]));
            power[i] += sample * sample;
        }
    }
    return power;
}

/// The energy above `TREBLE_HERTZ`, by a fourth-order high-pass, as a share of all of it in [0, end).
double trebleShare(const Stereo& audio, std::size_t end) {
    double treble = 0;
    double all = 0;
    for (const Samples& channel : audio) {
        Filter first(TREBLE_HERTZ, Filter::FLAT);
        Filter second(TREBLE_HERTZ, Filter::FLAT);
        for (std::size_t i = 0; i < std::min(end, channel.size()); ++i) {
            // The second pass filters what the first let through, which doubles the steepness of
            // the slope.
            const double high = second.process(first.process(channel[i]).high).high;
            treble += high * high;
            all += static_cast<double>(channel[i]) * channel[i];
        }
    }
    // Silence has no energy to divide by and counts as having no treble.
    return all > 0 ? treble / all : 0;
}

}  // namespace

double integratedLoudness(const Stereo& audio) {
    const std::vector<double> power = weightedPower(audio);
    // A short sound shrinks the block to its own length. A sound of 1 s gives seven blocks,
    // starting at 0 to 0.6 s; one of 0.45 s gives a single block, and its last 0.05 s go
    // unmeasured. Without the test for `block > 0`, empty audio would reach `mean` with no values.
    const std::size_t block = std::min(samplesIn(BLOCK_TIME), power.size());
    const std::size_t step = samplesIn(BLOCK_STEP);
    std::vector<double> blocks;
    for (std::size_t start = 0; block > 0 && start + block <= power.size(); start += step)
        blocks.push_back(mean(std::span(power).subspan(start, block)));

    const auto gated = [&](double gate) {
        std::vector<double> kept;
        std::ranges::copy_if(blocks, std::back_inserter(kept), [&](double p) { return lufsOf(p) > gate; });
        return kept;
    };
    const std::vector<double> audible = gated(ABSOLUTE_GATE);
    if (audible.empty())
        return ABSOLUTE_GATE;
    // With an audible mean of -20 LUFS the second gate lies at -30. The loudest block is never
    // below the mean, so at least one block is kept and the outer `mean` has something to divide
    // by.
    return lufsOf(mean(gated(lufsOf(mean(audible)) + RELATIVE_GATE)));
}

Reading measure(const Stereo& audio) {
    float peak = 0;
    for (const Samples& channel : audio)
        for (const float sample : channel)
            peak = std::max(peak, std::abs(sample));
    // The floor keeps the logarithm finite: silence reads as -180 dB.
    return {integratedLoudness(audio), 20 * std::log10(std::max(peak, 1e-9F)),
            trebleShare(audio, audio[0].size()), trebleShare(audio, samplesIn(ATTACK_TIME))};
}

std::vector<DecodedSound> decodeArchive(const std::filesystem::path& archive) {
    const std::string where = archive.string() + ": ";
    const auto bytes = readFile(archive);
    if (!bytes)
        throw std::runtime_error(where + "cannot be read");
    std::vector<engine::ZipEntry> entries;
    try {
        entries = engine::readZip(engine::asBytes(*bytes));
    } catch (const std::exception& error) {
        throw std::runtime_error(where + error.what());
    }
    if (entries.empty())
        throw std::runtime_error(where + "holds no sound");

    std::vector<DecodedSound> sounds;
    for (const engine::ZipEntry& entry : entries) {
        std::vector<std::int16_t> decoded;
        try {
            decoded = engine::decodeMp3(entry.data, SAMPLE_RATE);
        } catch (const std::exception& error) {
            throw std::runtime_error(where + entry.name + ": " + error.what());
        }
        Stereo audio;
        // The decoded samples alternate between the channels, even indices going to the first and
        // odd ones to the second. Dividing by 32768 maps the 16-bit range to -1 up to just below
        // 1, so 16384 becomes 0.5.
        for (std::size_t i = 0; i < decoded.size(); ++i)
            audio[i % 2].push_back(static_cast<float>(decoded[i]) / 32768);
        sounds.push_back({entry.name, std::move(audio)});
    }
    return sounds;
}

}  // namespace bake
