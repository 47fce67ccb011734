#include "engine/audio/Mp3Stream.h"

#include <mpg123.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr int ENDLESS = -1;

mpg123_ssize_t readBytes(void* cursor, void* buffer, std::size_t size) {
    auto& [bytes, position] = *static_cast<Mp3Stream::Cursor*>(cursor);
    const std::size_t count = std::min(size, bytes->size() - position);
    std::copy_n(bytes->begin() + static_cast<std::ptrdiff_t>(position), count,
                static_cast<std::uint8_t*>(buffer));
    position += count;
    return static_cast<mpg123_ssize_t>(count);
}

off_t seekBytes(void* cursor, off_t offset, int whence) {
    auto& [bytes, position] = *static_cast<Mp3Stream::Cursor*>(cursor);
    const off_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? off_t(position) : off_t(bytes->size());
    const off_t target = base + offset;
    if (target < 0 || target > off_t(bytes->size()))
        return -1;
    position = static_cast<std::size_t>(target);
    return target;
}

/// Offers the decoder stereo at every rate, so that a file at another rate is named as such rather than as
/// unreadable.
void offerStereo(mpg123_handle* decoder) {
    const long* rates = nullptr;
    std::size_t count = 0;
    mpg123_rates(&rates, &count);
    mpg123_format_none(decoder);
    for (const long rate : std::span(rates, count))
        mpg123_format(decoder, rate, MPG123_STEREO, MPG123_ENC_SIGNED_16);
}

}  // namespace

void Mp3Stream::Close::operator()(mpg123_handle_struct* decoder) const {
    mpg123_delete(decoder);
}

Mp3Stream::Mp3Stream(std::shared_ptr<const Bytes> mp3, int sampleRate) : _cursor{std::move(mp3)} {
    int error = MPG123_OK;
    _decoder.reset(mpg123_new(nullptr, &error));
    if (!_decoder)
        throw std::runtime_error(mpg123_plain_strerror(error));
    mpg123_handle* decoder = _decoder.get();
    const auto fail = [decoder](const std::string& what) {
        throw std::runtime_error(what + ": " + mpg123_strerror(decoder));
    };

    // Gapless decoding drops the encoder's delay and padding, which the tag gives.
    mpg123_param(decoder, MPG123_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0);
    offerStereo(decoder);
    if (mpg123_replace_reader_handle(decoder, readBytes, seekBytes, nullptr) != MPG123_OK ||
        mpg123_open_handle(decoder, &_cursor) != MPG123_OK)
        fail("cannot be opened");

    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_getformat(decoder, &rate, &channels, &encoding) != MPG123_OK)
        fail("not an MP3 file");
    if (rate != sampleRate)
        throw std::runtime_error("sampled at " + std::to_string(rate) + " Hz, not " +
                                 std::to_string(sampleRate));
    // Reads every frame's header, so that the length is exact even without a tag.
    if (mpg123_scan(decoder) != MPG123_OK)
        fail("cannot be scanned");
    _frames = mpg123_length(decoder);
    if (_frames <= 0)
        throw std::runtime_error("holds no sound");
}

Mp3Stream::~Mp3Stream() = default;

void Mp3Stream::start(int rounds) {
    _roundsLeft = rounds;
    rewind();
}

void Mp3Stream::rewind() {
    _roundHadSamples = false;
    if (mpg123_seek(_decoder.get(), 0, SEEK_SET) < 0)
        _roundsLeft = 0;
}

void Mp3Stream::read(std::span<std::int16_t> samples) {
    auto* out = reinterpret_cast<unsigned char*>(samples.data());
    std::size_t wanted = samples.size_bytes();
    while (wanted > 0 && _roundsLeft != 0) {
        std::size_t done = 0;
        const int result = mpg123_read(_decoder.get(), out, wanted, &done);
        out += done;
        wanted -= done;
        _roundHadSamples = _roundHadSamples || done > 0;
        if (result == MPG123_DONE) {
            // A round without samples would spin here for ever.
            if (!_roundHadSamples)
                _roundsLeft = 0;
            else if (_roundsLeft != ENDLESS)
                --_roundsLeft;
            if (_roundsLeft != 0)
                rewind();
        } else if (result != MPG123_OK && result != MPG123_NEW_FORMAT) {
            _roundsLeft = 0;
        } else if (done == 0 && result == MPG123_OK) {
            break;
        }
    }
    std::fill_n(out, wanted, 0);
}

}  // namespace engine
