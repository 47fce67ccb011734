/*
 * Loads a picture and its XML description as one texture atlas and looks up pieces in it. A worker
 * runs `Files::read`, which records how far it got; the callback logs that in `report`, creates
 * the texture in `build` and ends in `cleanUp`. `_doneCB` is both the callback and the mark of a
 * running load. It is emptied before it is called, and nothing touches the loader after that call,
 * since the callback may destroy it.
 */
#include "game/shared/AtlasLoader.h"

#include "engine/codec/Bitmap.h"
#include "engine/codec/CompressedPicture.h"
#include "engine/runtime/Logger.h"
#include "engine/runtime/Runtime.h"
#include "game/shared/Assert.h"

#include <variant>

using namespace engine;

namespace game {
namespace {

constexpr Logger logger{"AtlasLoader"};

constexpr std::string_view PNG = ".png";
constexpr std::string_view ATF = ".atf";
constexpr std::string_view ASSET_FOLDER = "assets/";

constexpr double MISSING_SIDE = 10;
constexpr Color MAROON = 0x800000;

/// The same picture as a GPU texture, or "" for a path that names no PNG.
std::string compressedOf(const std::string& path) {
    const std::size_t at = path.find(PNG);
    return at == std::string::npos ? "" : std::string(path).replace(at, PNG.size(), ATF);
}

// Turns "assets/run.png" into "assets/run.atf" if the package has that file. Otherwise the path
// stays as it was, so a failure is reported under the requested name.
std::string choosePicture(const Package& package, const std::string& path) {
    const std::string compressed = compressedOf(path);
    return !compressed.empty() && package.exists(compressed) ? compressed : path;
}

// "assets/nut.png" loses its extension and the 7 characters of the folder and gives "nut"; a name
// without ".png" is already a key. The `min` keeps `substr` from throwing on a path shorter than
// the folder name.
std::string_view keyOf(std::string_view name) {
    if (name.find(PNG) == std::string_view::npos)
        return name;
    const std::string_view path = name.substr(0, name.rfind('.'));
    return path.substr(std::min(ASSET_FOLDER.size(), path.size()));
}

}  // namespace

/// What a worker makes of the two files, as far as it gets.
struct AtlasLoader::Files {
    // The order matters: `report` compares steps with `>` to tell which stages were passed.
    enum class Step { ReadPicture, ReadXml, ParseXml, DecodePicture, Done };

    // Each step is set just before its work begins, so after an exception `step` names the stage
    // that failed. Standard exceptions end up in `error`, and the caller gets a `Files` in either
    // case.
    static Files read(const Package& package, const std::string& picturePath, const std::string& xmlPath) {
        Files files;
        try {
            const Bytes picture = package.read(picturePath);
            files.step = Step::ReadXml;
            const Bytes xml = package.read(xmlPath);
            files.step = Step::ParseXml;
            files.description = AtlasDescription::parseXml(asText(xml));
            files.step = Step::DecodePicture;
            if (picturePath.find(ATF) != std::string::npos)
                files.picture = decodeAtf(picture);
            else
                files.picture = decodePicture(picture);
            files.step = Step::Done;
        } catch (const std::exception& failure) {
            files.error = failure.what();
        }
        return files;
    }

    // Meant for `Done` only: before the picture is decoded, the variant holds an empty `Bitmap`,
    // its first alternative.
    TexturePtr upload() const {
        const auto* bitmap = std::get_if<Bitmap>(&picture);
        return bitmap ? Texture::fromBitmap(*bitmap)
                      : Texture::fromCompressed(std::get<CompressedPicture>(picture));
    }

    Step step = Step::ReadPicture;  ///< the one that failed, or `Done`
    std::string error;
    AtlasDescription description;
    std::variant<Bitmap, CompressedPicture> picture;
};

void AtlasLoader::load(const std::string& picturePath, const std::string& xmlPath,
                       std::function<void()> done) {
    logger.info("Start loading atlas {0} {1}", picturePath, xmlPath);
    assertThat(!_doneCB, "load is called while another one is in processing");
    const Package& package = Runtime::get().package();
    // From here on this may name the ".atf" file, and the log lines and the failure text use the
    // name that was really read.
    _pngName = choosePicture(package, picturePath);
    _xmlName = xmlPath;
    _doneCB = std::move(done);
    _pending = Runtime::get().loader().run<Files>(
        [&package, picture = _pngName, xmlPath] { return Files::read(package, picture, xmlPath); },
        [this](Loaded<Files> files) {
            report(*files);
            if (files->step == Files::Step::Done)
                build(*files);
            files->picture = {};  // the run that the callback goes on with needs the memory
            // Must stay last, because the loader may be gone when it returns.
            cleanUp();
        });
}

void AtlasLoader::report(const Files& files) {
    using Step = Files::Step;
    // A step beyond `ReadPicture` means that the picture's bytes were read, even if a later stage
    // failed.
    if (files.step > Step::ReadPicture)
        logger.info("png {0} is loaded. Start loading {1}", _pngName, _xmlName);
    if (files.step > Step::ReadXml)
        logger.info("atlas {0} {1} is loaded", _pngName, _xmlName);
    if (files.step == Step::DecodePicture)
        logger.error("Failed to unpack image {0}", _pngName);
    if (files.step == Step::ReadPicture) {
        // The package may hold either form, so a missing picture is missing in both.
        const std::string compressed = compressedOf(_pngName);
        logFailure(_pngName, compressed.empty()
                                 ? files.error
                                 : fmt::format("{0}, and there is no {1} either", files.error, compressed));
    } else if (files.step != Step::Done) {
        logFailure(files.step == Step::ReadXml || files.step == Step::ParseXml ? _xmlName : _pngName,
                   files.error);
    }
}

void AtlasLoader::build(const Files& files) {
    // Declared outside the `try` so that the handler can tell the stages apart: with a texture in
    // hand the description is to blame, without one the picture. `_atlas` is assigned only when
    // both succeed.
    TexturePtr picture;
    try {
        picture = files.upload();
        _atlas = std::make_shared<TextureAtlas>(picture, files.description);
    } catch (const std::exception& failure) {
        logFailure(picture ? _xmlName : _pngName, failure.what());
    }
}

void AtlasLoader::logFailure(const std::string& path, std::string_view cause) {
    _failure = fmt::format("Failed to load file {0}: {1}", path, cause);
    logger.error("{0}", _failure);
}

void AtlasLoader::cleanUp() {
    // Serves a finished load and `dispose` alike. The exchange empties `_doneCB` first, so the
    // callback runs once and may itself call `load`; the local copy also survives the loader's
    // destruction.
    _pending.cancel();
    if (const auto done = std::exchange(_doneCB, nullptr))
        done();
}

TexturePtr AtlasLoader::getTexture(std::string_view name) const {
    return _atlas ? _atlas->getTexture(name) : nullptr;
}

std::shared_ptr<Image> AtlasLoader::getAsset(std::string_view name) const {
    // A null texture, from a missing atlas or an unknown piece, becomes a null image;
    // `getMissingAsset` is for callers that need something to show.
    TexturePtr texture = getTexture(keyOf(name));
    return texture ? std::make_shared<Image>(std::move(texture)) : nullptr;
}

std::shared_ptr<Quad> AtlasLoader::getMissingAsset() {
    return std::make_shared<Quad>(MISSING_SIDE, MISSING_SIDE, MAROON);
}

void AtlasLoader::dispose() {
    _atlas.reset();  // first, since the callback may destroy the loader
    cleanUp();
}

}  // namespace game
