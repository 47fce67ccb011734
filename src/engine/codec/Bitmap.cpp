/*
 * Turns PNG files into RGBA pixels and back through libpng's simplified interface. Decoding reads
 * the header, checks the size it claims, and only then allocates the pixels and reads them.
 * `PngImage` frees libpng's state on every way out, exceptions included.
 */
#include "engine/codec/Bitmap.h"

#include "engine/codec/DecodeError.h"

#include <png.h>

#include <string>

namespace engine {
namespace {

/// Deflate shrinks by at most 1032 : 1, and a pixel takes at least one bit.
constexpr std::size_t MAX_PIXELS_PER_FILE_BYTE = std::size_t{1032} * 8;

// libpng wants the struct zeroed and its version set before the first call. A copy would share the
// internal state and free it twice.
struct PngImage : png_image {
    PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
    ~PngImage() { png_image_free(this); }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;

    // Widened before the multiplication, as both sides are 32-bit.
    std::size_t pixelCount() const { return std::size_t{width} * height; }
};

void checkSize(const PngImage& image, std::size_t fileSize) {
    const std::string size = std::to_string(image.width) + " x " + std::to_string(image.height);
    if (image.width > MAX_PICTURE_SIDE || image.height > MAX_PICTURE_SIDE)
        throw DecodeError("a picture of " + size + " is too large");
    // A file of 100 bytes may claim up to 100 * 8256 = 825,600 pixels: 900 x 900 passes, 1000 x
    // 1000 does not.
    if (image.pixelCount() > fileSize * MAX_PIXELS_PER_FILE_BYTE)
        throw DecodeError("the file is too short for a picture of " + size);
}

}  // namespace

Bitmap decodePicture(ByteView file) {
    PngImage image;
    if (file.empty())
        throw DecodeError("not a PNG picture: the file is empty");
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size()))
        throw DecodeError(std::string("not a PNG picture: ") + image.message);
    checkSize(image, file.size());

    // Must follow the header read, which stores the file's own format here.
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap{static_cast<int>(image.width), static_cast<int>(image.height),
                  Bytes(image.pixelCount() * 4)};
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr))
        throw DecodeError(std::string("damaged PNG picture: ") + image.message);
    return bitmap;
}

Bytes encodePng(const Bitmap& bitmap) {
    PngImage image;
    image.width = bitmap.width;
    image.height = bitmap.height;
    image.format = PNG_FORMAT_RGBA;
    // Unfiltered rows: flat-shaded art packs about as well, and both writing and reading are faster.
    image.flags = PNG_IMAGE_FLAG_FAST;
    // The writer takes the buffer's length on trust, so a shorter one would be read past its end.
    if (bitmap.width <= 0 || bitmap.height <= 0 || bitmap.pixels.size() != image.pixelCount() * 4)
        throw std::invalid_argument("the bitmap's size does not match its pixels");

    // An upper bound; the write replaces it with the true length.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    Bytes file(size);
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, bitmap.pixels.data(), 0, nullptr))
        throw std::runtime_error(std::string("cannot encode the picture: ") + image.message);
    file.resize(size);
    file.shrink_to_fit();
    return file;
}

}  // namespace engine
