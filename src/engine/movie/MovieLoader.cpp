/*
 * Makes a movie's root clip in two halves. decode() unpacks the file, reads the description and
 * decodes the pictures without the GPU, so it can run on a worker; instantiate() uploads the
 * pictures and builds the clip. load() gives the first half to the loader and does the second when
 * the result arrives, fromBytes() runs both in a row, and check() runs the first alone.
 */
#include "engine/movie/MovieLoader.h"

#include "engine/codec/Bitmap.h"
#include "engine/codec/CompressedPicture.h"
#include "engine/codec/DecodeError.h"
#include "engine/keyframes/AnimationPackage.h"
#include "engine/keyframes/Field.h"
#include "engine/keyframes/PartTextures.h"
#include "engine/movie/MovieLibrary.h"
#include "engine/runtime/Runtime.h"

#include <utility>
#include <variant>

namespace engine {
namespace {

using Picture = std::variant<Bitmap, CompressedPicture>;

/// As much of a movie as can be made without the GPU.
struct DecodedMovie {
    MovieData data;
    std::vector<std::pair<AtlasDescription, Picture>> pages;
};

Picture decodePage(AnimationPackage::Page& page, std::size_t index) {
    try {
        // Either way the packed bytes are given up here, so they need not stay in memory beside
        // the decoded pictures of all pages.
        return page.isCompressed ? Picture(decodeAtf(std::move(page.picture)))
                                 : Picture(decodePicture(std::exchange(page.picture, {})));
    } catch (const DecodeError& error) {
        // Puts the name of the page's entry in front, as the decoder's own message cannot tell
        // which page failed.
        throw DecodeError(AnimationPackage::pageEntry(index, page.isCompressed ? ".atf" : ".png") + ": " +
                          error.what());
    }
}

DecodedMovie decode(ByteView file) {
    AnimationPackage package = AnimationPackage::unpack(file);
    // The description is read before the pictures, so an error in it shows without decoding any
    // page.
    DecodedMovie movie{MovieData(Field(package.description))};
    for (std::size_t index = 0; index < package.pages.size(); ++index) {
        AnimationPackage::Page& page = package.pages[index];
        Picture picture = decodePage(page, index);
        movie.pages.emplace_back(std::move(page.atlas), std::move(picture));
    }
    return movie;
}

TexturePtr upload(const Bitmap& picture) {
    return Texture::fromBitmap(picture);
}

TexturePtr upload(const CompressedPicture& picture) {
    return Texture::fromCompressed(picture);
}

/// Each picture goes as soon as it is on the GPU, so that a large movie is never held twice.
MovieClipPtr instantiate(DecodedMovie movie) {
    std::vector<TextureAtlas> pages;
    for (auto& [atlas, picture] : movie.pages) {
        pages.emplace_back(std::visit([](const auto& texels) { return upload(texels); }, picture), atlas);
        // Replaces the picture with an empty Bitmap, the variant's first alternative, which frees
        // the texels before the next upload.
        picture = {};
    }
    // Has to come before the next statement, which moves the data and its parts away.
    std::vector<TexturePtr> textures = texturesOf(movie.data.parts(), pages);
    auto library = std::make_shared<const MovieClip::Library>(
        MovieClip::Library{std::move(movie.data), std::move(textures)});
    // The clip keeps a reference to this timeline, so it must be the one inside the shared
    // library, which the clip also holds and so keeps alive.
    return std::make_shared<MovieClip>(library, library->data.root(), 1);
}

// Passes a decoding error on and turns an exception from the GPU half into one, so `done` hears of
// both in the same way.
Loaded<MovieClipPtr> finish(Loaded<DecodedMovie> decoded) {
    if (!decoded)
        return {.error = decoded.error};
    try {
        return {instantiate(std::move(*decoded))};
    } catch (const std::exception& failure) {
        return {.error = failure.what()};
    }
}

}  // namespace

Subscription MovieLoader::load(const std::string& path, std::function<void(Loaded<MovieClipPtr>)> done) {
    Runtime& runtime = Runtime::get();
    // The path is captured by value because the job may run after load() has returned.
    return runtime.loader().run<DecodedMovie>(
        [&package = runtime.package(), path] { return decode(package.read(path)); },
        [done = std::move(done)](Loaded<DecodedMovie> decoded) { done(finish(std::move(decoded))); });
}

MovieClipPtr MovieLoader::fromBytes(ByteView file) {
    return instantiate(decode(file));
}

void MovieLoader::check(ByteView file) {
    decode(file);
}

}  // namespace engine
