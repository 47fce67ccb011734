/*
 * Turns the view records of presets into pictures, armatures and tiled strips, and collects the
 * animation files that a run loads. The builders check the record's keys first and then ask the
 * loaders of LoaderProvider. The collectors gather paths through the addFile() helpers and leave
 * out the view of a preset that isAnimated() calls still. A strip takes two calls:
 * getTiledTexturesDict() finds its pictures and fillTiledTexture() lays them out.
 */
#include "game/view/ViewFabric.h"

#include "engine/runtime/Logger.h"
#include "game/core/Presets.h"
#include "game/level_objects/Common.h"
#include "game/run/BoosterManager.h"
#include "game/shared/LoaderProvider.h"
#include "game/shared/Params.h"

using namespace engine;

namespace game {
namespace {

constexpr Logger logger{"ViewFabric"};

constexpr const char* START_TEXTURE = "start";
constexpr const char* MIDDLE_TEXTURE = "middle";
constexpr const char* END_TEXTURE = "end";

/// Far beyond any platform of a level: only a slip in its data gets there.
constexpr double MAX_STRIP_PIECES = 10'000;

using FileList = std::vector<std::string>;

TexturePtr findStripTexture(Record view, const char* key) {
    const std::string& name = view.text(key);
    TexturePtr texture = LoaderProvider::getInst().atlasLoader().getTexture(name);
    if (!texture)
        logger.error("Failed to find texture {0}", name);
    return texture;
}

// Keeps the order of first mention and drops empty paths and repeats, since many presets may share
// one file.
void addFile(FileList& files, std::string_view path) {
    if (!path.empty() && std::ranges::find(files, path) == files.end())
        files.emplace_back(path);
}

// A key that is absent or holds something other than text adds nothing, so callers may ask for
// keys that a record need not have.
void addFile(FileList& files, Record path) {
    if (path.isText())
        addFile(files, std::string_view(path.text()));
}

/// A still picture is a plain name in place of the record, and so adds nothing.
void addBulletFiles(FileList& files, Record bullet) {
    addFile(files, bullet["texture"]["texture"]);
    addFile(files, bullet["explosion_view"]["texture"]);
}

void addCommonBulletFiles(FileList& files) {
    for (const char* bullet : {"hero_bullet", "turret_bullet"})
        addBulletFiles(files, Params::get()[bullet]);
}

// A view without a type counts as still, and so does one of the three listed types; any other type
// is taken to name animation files.
bool isAnimated(Record view) {
    const std::string type = view["type"].toText();
    return view["type"] && type != "texture" && type != "tiled_texture" && type != "backgroundobject";
}

void addPresetFiles(FileList& files, Record preset) {
    // The bullet and the warning sign come before the check of the view, because an object with a
    // still picture may need them too. The second view is reached only when the main one is
    // animated.
    addBulletFiles(files, preset["turret_bullet"]);
    if (preset["attention"].toText() == "yes")
        addFile(files, Params::get()["hud"]["rocketAttention"]);
    if (!isAnimated(preset["view"]))
        return;
    for (const char* key : {"texture", "texture1", "texture2"})
        addFile(files, preset["view"][key]);
    addFile(files, preset["double_view"]["texture"]);
}

/// The pieces of the HUD that only a free run shows.
constexpr std::string_view FREE_RUN_HUD[] = {"freeRunPause", "headStartButton", "doubleScoreButton"};

void addParameterFiles(FileList& files, bool freeRun) {
    const Record params = Params::get();
    for (const char* key : {"shieldView", "gunGatlingView", "multiScoreBkg", "multiScoreX2text"})
        addFile(files, params["hero"][key]);
    addCommonBulletFiles(files);
    // In a campaign run the listed pieces are skipped; a free run takes all members of the record.
    for (const Record::Member& piece : params["hud"].members())
        if (freeRun || std::ranges::find(FREE_RUN_HUD, piece.key) == std::end(FREE_RUN_HUD))
            addFile(files, piece.value);
}

}  // namespace

DisplayObjectPtr ViewFabric::createTexture(Record view) {
    if (!Common::checkRequiredParams(view, logger, {"texture"}))
        return nullptr;
    const std::string& name = view.text("texture");
    if (auto image = LoaderProvider::getInst().atlasLoader().getAsset(name))
        return image;
    logger.error("Failed to find texture {0}", name);
    return AtlasLoader::getMissingAsset();
}

ArmaturePtr ViewFabric::createAnim(Record view, std::optional<Size> size) {
    if (!Common::checkRequiredParams(view, logger, {"texture"}))
        return nullptr;
    const std::string& file = view.text("texture");
    ArmaturePtr armature = LoaderProvider::getInst().animLoader().getAsset(file);
    if (!armature) {
        logger.error("Failed to find animation {0}", file);
        return nullptr;
    }
    const std::string type = view["type"].toText();
    // Without a size the armature is returned as it is, whatever its type. With one, "anim" still
    // keeps its own size, "scale_anim" is stretched below, and another type is an error.
    if (!size || type == "anim")
        return armature;
    if (type != "scale_anim") {
        logger.error("Unsupported anim type {0}", type);
        return nullptr;
    }
    armature->display()->setWidth(size->width);
    armature->display()->setHeight(size->height);
    return armature;
}

std::optional<TiledTextures> ViewFabric::getTiledTexturesDict(Record view) {
    if (!Common::checkRequiredParams(view, logger,
                                     {START_TEXTURE, MIDDLE_TEXTURE, END_TEXTURE, "offset_x", "offset_y"}))
        return std::nullopt;
    TiledTextures textures;
    // Each key is paired with the field it fills. The first picture not found ends the search with
    // no value, so a caller never gets a strip with a null piece.
    for (const auto& [key, texture] : {std::pair{START_TEXTURE, &textures.start},
                                       {MIDDLE_TEXTURE, &textures.middle},
                                       {END_TEXTURE, &textures.end}}) {
        *texture = findStripTexture(view, key);
        if (!*texture)
            return std::nullopt;
    }
    return textures;
}

void ViewFabric::fillTiledTexture(DisplayObjectContainer& sprite, const TiledTextures& textures,
                                  double length, double offsetX, double offsetY) {
    // What the two end pieces leave for the middles. For a length of 300, an offset of 10, ends 40
    // wide and a middle 50 wide, this is 300 + 20 - 80 = 240, and 240 / 50 rounded up gives 5
    // middles. When less than one pixel is left, the strip is just its two ends.
    const double span = std::trunc(length) + 2 * offsetX - textures.start->width() - textures.end->width();
    const double middles = span >= 1 ? std::ceil(std::trunc(span) / textures.middle->width()) : 0;
    // Checked before the first piece is added, so a refused strip leaves the sprite untouched. A
    // middle of no width makes the count infinite and is refused here too.
    if (middles > MAX_STRIP_PIECES)
        throw DataError("a tiled strip of " + std::to_string(toInt(length)) + " pixels has too many pieces");

    Point next{-offsetX, offsetY - textures.start->height() / 2};
    // Places a piece and moves on by its width less the overlap: from x = -10, a start 40 wide
    // puts the next piece at 26. The calls below must therefore run from left to right.
    const auto append = [&](const TexturePtr& texture) {
        sprite.add<Image>(texture)->setPosition(next);
        next.x += texture->width() - FIX_OFFSET;
    };
    append(textures.start);
    for (int count = 0; count < middles; ++count)
        append(textures.middle);
    append(textures.end);
}

Rect ViewFabric::getViewBounds(Armature& armature) {
    const DisplayObject* measured = armature.display().get();
    if (ArmatureBone* marker = armature.getBone("bounds"); marker && marker->display()) {
        marker->setVisible(false);
        marker->display()->visible = false;
        measured = marker->display().get();
    }
    armature.display()->removeFromParent();
    // An armature with no animation chosen is started on "idle" and stopped at once, so that the
    // measuring below finds it in a pose of that animation. One that already has an animation is
    // left as it is.
    if (armature.currentAnimation().empty()) {
        armature.play("idle");
        armature.stop();
    }
    return measured->getBounds(nullptr);
}

Point ViewFabric::getImageOffsetByBounds(Armature& armature) {
    const Rect bounds = getViewBounds(armature);
    // The bounds are taken first, so the display is already detached and posed when its size is
    // read. For a display of 100 by 80 with bounds centred on (60, 30), the offset is (50 - 60, 40
    // - 30) = (-10, 10).
    return Point{armature.display()->width() / 2, armature.display()->height() / 2} - bounds.centre();
}

std::vector<std::string> ViewFabric::getAnimByPreset(Record preset) {
    FileList files;
    addPresetFiles(files, preset);
    return files;
}

std::vector<std::string> ViewFabric::getCommonBulletAnims() {
    FileList files;
    addCommonBulletFiles(files);
    return files;
}

std::vector<std::string> ViewFabric::getAllAnimSwf(std::string_view heroFile, bool freeRun) {
    FileList files;
    // The presets are grouped by object type, hence the two loops.
    for (const Record::Member& type : Presets::presets().getAllPresets().members()) {
        for (const Record::Member& preset : type.value.members())
            addPresetFiles(files, preset.value);
    }
    addParameterFiles(files, freeRun);
    addFile(files, heroFile);
    for (const auto& file : BoosterManager::getBoostersFiles())
        files.emplace_back(file);
    return files;
}

}  // namespace game
