/*
 * Feeds altered pictures, animations, fonts, particles and sounds to the engine's parsers and, for
 * most formats, plays and draws what they accept, since a fault may surface only after parsing.
 * Samples come from the baked package or from literals, and a read throws to refuse its input. One
 * engine serves all inputs of a reader, so show takes each object off the stage again. Formats
 * nested in an archive have readers of their own, which get past the wrapping.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/codec/ByteReader.h"
#include "engine/codec/CompressedPicture.h"
#include "engine/codec/Zip.h"
#include "engine/codec/amf3/Heap.h"
#include "engine/codec/amf3/Reader.h"
#include "engine/display/BitmapFont.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "engine/keyframes/AnimationPackage.h"
#include "engine/movie/MovieLoader.h"
#include "engine/particles/ParticleSystem.h"
#include "fuzz/BareEngine.h"
#include "fuzz/Readers.h"
#include "game/shared/anim/BatchContainer.h"
#include "game/shared/anim/BatchFactory.h"
#include "game/shared/anim/BatchSheet.h"
#include "game/shared/anim/BatchSheetAnim.h"

#include <cstdlib>

namespace fuzz {

using namespace engine;
using namespace game;

namespace {

constexpr const char* CONTAINER = "swf/optimized/turret.swf";
constexpr const char* CONTAINER_NAME = "turret";
constexpr const char* RIG = "swf/hud/pause.swf";
constexpr const char* MOVIE = "swf/menu/start.swf";
// Rigs get these steps as they are, so time also runs back by 0.2; sheets and particles get
// absolute values, 1.282 in all.
constexpr double STEPS[] = {0, 0.016, 0.4, 0.666, -0.2};

class AssetReader : public Reader {
public:
    explicit AssetReader(const std::filesystem::path& package) : _engine({.appFolder = package}) {}

protected:
    Bytes file(const std::string& path) const { return _engine.runtime.package().read(path); }
    Bytes description(const std::string& path) const {
        return findEntry(readZip(file(path)), AnimationPackage::DESCRIPTION_ENTRY)->data;
    }

    /// The package with another description. Changing its bytes directly would only ever break a checksum.
    Bytes repack(const std::string& path, ByteView description) const {
        std::vector<ZipEntry> entries = readZip(file(path));
        for (ZipEntry& entry : entries)
            if (entry.name == AnimationPackage::DESCRIPTION_ENTRY)
                entry.data.assign(description.begin(), description.end());
        return writeZip(entries);
    }

    // The factory is made anew for each input, so what it parsed does not stay for the next one.
    void playRig(ByteView packageFile) {
        BatchFactory factory;
        // The armature can be null, and the loop below then runs over an empty list of animations.
        const ArmaturePtr armature = factory.getArmature(factory.parseDataForConvert(packageFile).name);
        for (const std::string& animation :
             armature ? armature->animationNames() : std::vector<std::string>{}) {
            armature->play(animation);
            for (const double step : STEPS)
                armature->advanceTime(step);
            _engine.show(armature->display());
        }
    }

    void playSheet(ByteView stream, const BatchFactory& factory) {
        const auto player = std::make_shared<BatchSheetAnim>(BatchSheet::loadBatchSheet(stream, factory));
        // The empty listener stays connected until the method returns, so frame events have a
        // receiver during all the steps.
        const Subscription labels = player->frameEvent.connect([](const BatchFrameEvent&) {});
        player->getOffsetByBounds();
        for (const char* animation : {"idle", "shoot", "deactivate"}) {
            if (!player->hasAnimation(animation))
                continue;
            player->play(animation, true);
            for (const double step : STEPS)
                player->advanceTime(std::abs(step));
            player->getBoneCenterPos("muzzle", *player);
            _engine.show(player);
        }
    }

    BareEngine _engine;
    // A blank picture of 1024 * 1024 * 4 bytes, 4 MiB, for the atlas, font and particle inputs,
    // which come without one. It is declared after the engine, so it is made later and released
    // earlier.
    TexturePtr _picture = Texture::fromBitmap({1024, 1024, Bytes(1024 * 1024 * 4)});
};

struct Amf3Reader : AssetReader {
    using AssetReader::AssetReader;

    std::vector<Bytes> samples() const override {
        // The stream's animations, behind its name and frame rate.
        const Bytes stream = BatchContainer::unpack(file(CONTAINER)).sheetStream;
        // Skips 2 + 6 + 4 = 12 bytes, where 6 is the length of "turret"; the name must match the
        // container, or the sample starts at the wrong byte.
        return {Bytes(stream.begin() + 2 + std::ssize(std::string_view(CONTAINER_NAME)) + 4, stream.end()),
                toBytes("\x09\x05\x03k\x04\x01\x01\x06\x03v\x03")};
    }
    void read(ByteView input) override {
        ByteReader bytes(input);
        // The heap lasts for one input, so the next one cannot refer to anything read before.
        amf3::Heap heap;
        amf3::read(bytes, heap);
    }
};

struct AtfReader : AssetReader {
    using AssetReader::AssetReader;

    std::vector<Bytes> samples() const override {
        using namespace std::string_view_literals;
        // The sv suffix keeps the full length of the literal; a plain char pointer would end the
        // sample at its first zero byte, right after "ATF".
        return {toBytes("ATF\0\0\x1D\3\3\2\1\0\0\x10two DXT1 blocks.\0\0\0\0\0\0"sv),
                toBytes("ATF\0\0\0\xFF\2\0\0\0\x18\5\1\1\1\0\0\0\x10one DXT5 block.."sv)};
    }
    void read(ByteView input) override {
        _engine.show(std::make_shared<Image>(Texture::fromCompressed(decodeAtf(input))));
    }
};

struct ContainerReader : AssetReader {
    using AssetReader::AssetReader;

    std::vector<Bytes> samples() const override { return {file(CONTAINER)}; }
    void read(ByteView input) override {
        if (!BatchFactory::isButchData(input))
            throw DataError("not a container");
        BatchFactory factory;
        // Parsing under a fixed name lets the next line fetch the stream, whatever the input
        // holds.
        factory.parseOptimizedData(input, CONTAINER_NAME);
        playSheet(*factory.getButch(CONTAINER_NAME), factory);
    }
};

/// What a container holds, from behind its compression.
struct SheetReader : AssetReader {
    explicit SheetReader(const std::filesystem::path& package) : AssetReader(package) {
        // Unpacks the shipped container once. Each read then passes its altered stream along with
        // this same factory, so only the stream differs between inputs.
        factory.parseOptimizedData(file(CONTAINER), CONTAINER_NAME);
    }

    std::vector<Bytes> samples() const override { return {*factory.getButch(CONTAINER_NAME)}; }
    void read(ByteView input) override { playSheet(input, factory); }

    BatchFactory factory;
};

struct PackageReader : AssetReader {
    using AssetReader::AssetReader;

    std::vector<Bytes> samples() const override { return {file(RIG)}; }
    void read(ByteView input) override { playRig(input); }
};

struct RigReader : AssetReader {
    using AssetReader::AssetReader;

    std::vector<Bytes> samples() const override { return {description(RIG)}; }
    void read(ByteView input) override { playRig(repack(RIG, input)); }
};

struct MovieReader : AssetReader {
    using AssetReader::AssetReader;

    std::vector<Bytes> samples() const override { return {description(MOVIE)}; }
    void read(ByteView input) override {
        const MovieClipPtr movie = MovieLoader::fromBytes(repack(MOVIE, input));
        _engine.show(movie);
        // The first showing runs three frames from the start; jumping to the last frame number
        // reaches the end of the timeline in long movies too.
        movie->gotoAndPlay(movie->totalFrames());
        _engine.show(movie);
    }
};

struct AtlasReader : AssetReader {
    using AssetReader::AssetReader;

    std::vector<Bytes> samples() const override {
        return {findEntry(readZip(file(RIG)), "atlas0.xml")->data};
    }
    void read(ByteView input) override {
        const AtlasDescription description = AtlasDescription::parseXml(asText(input));
        const TextureAtlas atlas(_picture, description);
        // Each piece is fetched and drawn, since its rectangle comes from the input and may not
        // fit the picture.
        for (const AtlasDescription::Piece& piece : description.pieces)
            _engine.show(std::make_shared<Image>(atlas.getTexture(piece.name)));
    }
};

struct FontReader : AssetReader {
    using AssetReader::AssetReader;

    std::vector<Bytes> samples() const override { return {file("font/agencyb22.fnt")}; }
    void read(ByteView input) override {
        // Registering comes first, as the text field finds the font by name. The text mixes
        // digits, a space, a line break and a letter, some of which an altered font may lack.
        BitmapFont::registerFont("fuzzed", std::make_shared<BitmapFont>(_picture, asText(input)));
        _engine.show(std::make_shared<TextField>(80, 40, "0123 456789\nx", TextFormat{.font = "fuzzed"}));
    }
};

struct ParticleReader : AssetReader {
    using AssetReader::AssetReader;

    std::vector<Bytes> samples() const override { return {file("particle/jetpack_fire.xml")}; }
    void read(ByteView input) override {
        const auto emitter =
            std::make_shared<ParticleSystem>(ParticleConfig::parseXml(asText(input)), _picture);
        emitter->start();
        for (const double step : STEPS)
            emitter->advanceTime(std::abs(step));
        _engine.show(emitter);
    }
};

/// The archive, and a sound by itself, which no checksum shields.
struct SoundReader : AssetReader {
    explicit SoundReader(const std::filesystem::path& package) : AssetReader(package) {
        // Must be set before the device is opened, when SDL picks its driver; the dummy driver
        // needs no sound hardware.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        device = openAudioDevice();
    }

    std::vector<Bytes> samples() const override {
        // The entry is copied, since the list that it is found in ends with this statement.
        const ZipEntry step = *findEntry(readZip(file("sounds/sounds.zip")), "robot_step_1.mp3");
        return {writeZip({&step, 1}), step.data};
    }
    void read(ByteView input) override {
        // Zip files begin with "PK". An altered archive that loses these bytes is decoded as a
        // bare sound, and so is an empty input.
        if (!asText(input).starts_with("PK"))
            device->decode(input);
        else
            for (const ZipEntry& entry : readZip(input))
                device->decode(entry.data);
    }

    std::unique_ptr<AudioDevice> device;
};

}  // namespace

std::span<const ReaderType> assetReaders() {
    // Static storage keeps the table alive behind the returned span.
    static constexpr ReaderType TYPES[] = {
        {"amf3", make<Amf3Reader>},           {"atf", make<AtfReader>},
        {"container", make<ContainerReader>}, {"sheet", make<SheetReader>},
        {"package", make<PackageReader>},     {"rig", make<RigReader>},
        {"movie", make<MovieReader>},         {"atlas", make<AtlasReader>},
        {"font", make<FontReader>},           {"particles", make<ParticleReader>},
        {"sounds", make<SoundReader>}};
    return TYPES;
}

}  // namespace fuzz
