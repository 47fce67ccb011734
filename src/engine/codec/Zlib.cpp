/*
 * Packs and unpacks single zlib streams in memory. Deflating allocates the worst-case size once;
 * inflating cannot know its size, so it grows the buffer round by round and throws once the output
 * passes the limit.
 */
#include "engine/codec/Zlib.h"

#include "engine/codec/DecodeError.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <limits>
#include <string>

namespace engine {
namespace {

constexpr std::size_t FIRST_CHUNK = 4096;
constexpr std::size_t MAX_CHUNK = std::numeric_limits<uInt>::max();

struct Inflater : z_stream {
    explicit Inflater(ByteView input) : z_stream{} {
        // zlib counts its input in a `uInt`, which would cut off a larger size.
        if (input.size() > MAX_CHUNK)
            throw DecodeError("the zlib stream is too large");
        next_in = input.data();
        avail_in = static_cast<uInt>(input.size());
        if (inflateInit(this) != Z_OK)
            throw std::bad_alloc();
    }
    ~Inflater() { inflateEnd(this); }
    // zlib's state refers back to this object, so it must stay at its address.
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;
};

}  // namespace

Bytes zlibDeflate(ByteView data) {
    uLongf size = compressBound(data.size());
    Bytes stream(size);
    if (compress(stream.data(), &size, data.data(), data.size()) != Z_OK)
        throw std::bad_alloc();
    stream.resize(size);
    return stream;
}

Bytes zlibInflate(ByteView stream, std::size_t maxSize) {
    Inflater inflater(stream);
    Bytes data;
    int status = Z_OK;
    while (status == Z_OK) {
        // One byte more than allowed tells a stream that just fits from one that goes on.
        const std::size_t done = inflater.total_out;
        // Roughly doubles the buffer each round. With a `maxSize` of 10000 the chunks are 4097,
        // 4098 and 1806 bytes, 10001 in all. `maxSize - done` cannot wrap, as the check below ends
        // the loop first.
        const std::size_t chunk = std::min({std::max(done, FIRST_CHUNK), maxSize - done, MAX_CHUNK - 1}) + 1;
        data.resize(done + chunk);
        inflater.next_out = data.data() + done;
        inflater.avail_out = static_cast<uInt>(chunk);
        status = inflate(&inflater, Z_NO_FLUSH);
        if (inflater.total_out > maxSize)
            throw DecodeError("the zlib stream inflates to more than " + std::to_string(maxSize) + " bytes");
    }
    // Input that runs out ends the loop with Z_BUF_ERROR, which carries no message of its own.
    if (status != Z_STREAM_END)
        throw DecodeError(std::string("damaged zlib stream: ") +
                          (inflater.msg ? inflater.msg : "it ends too early"));
    if (inflater.avail_in != 0)
        throw DecodeError("there is data after the zlib stream");
    data.resize(inflater.total_out);
    return data;
}

}  // namespace engine
