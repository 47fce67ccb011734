/*
 * Builds a tiny game package in a temporary folder, so that the asset tests need no real artwork.
 * Parameters, atlases and a rig are kept as text, pictures are generated, and the rig is written
 * either as a zip package or baked into a batch sheet. The constructor writes these files, loads
 * the parameters and presets, and only then starts to record the log. startRun() goes on from
 * there to a loaded provider.
 */
#include "AssetsFixture.h"

#include "engine/codec/Zip.h"
#include "game/core/Presets.h"
#include "game/shared/Params.h"
#include "game/shared/anim/BatchFactory.h"
#include "game/shared/anim/BatchSheet.h"

using namespace engine;
using namespace game;

namespace test {
namespace {

// The fixture writes no file under any of the animation paths given here, so they serve as names
// to be collected. The scale for "dense" takes effect when a test writes a rig of that name.
constexpr const char* PARAMS = R"({
  "params": { "common": {
    "texture_scales": { "dense": 2 },
    "hero": { "shieldView": "swf/shield.swf" },
    "hud": { "pause": "swf/pause.swf", "freeRunPause": "swf/free.swf", "rocketAttention": "swf/attention.swf" },
    "herolist": { "a": { "default": true, "url": "", "herourl": "swf/a.swf" }, "b": { "url": "", "herourl": "swf/b.swf" } },
    "hero_bullet": { "texture": { "type": "anim", "texture": "swf/shot.swf" }, "explosion_view": { "texture": "swf/pop.swf" } },
    "turret_bullet": { "texture": "still", "explosion_view": { "texture": "swf/bang.swf" } }
  } },
  "presets": {
    "coin": {
      "default": { "view": { "type": "anim", "texture": "swf/nut.swf" }, "double_view": { "texture": "swf/two.swf" } },
      "again": { "view": { "type": "tiled_anim", "texture": "swf/nut.swf", "texture2": "swf/part.swf" } }
    },
    "platform": { "default": { "view": { "type": "texture", "texture": "still" } } },
    "rocket": {
      "default": {
        "attention": "yes", "view": { "texture": "swf/untyped.swf" },
        "turret_bullet": { "texture": { "texture": "swf/rocket.swf" }, "explosion_view": { "texture": "swf/boom.swf" } }
      }
    }
  }
})";

constexpr const char* RUN_ATLAS = R"(<TextureAtlas>
  <SubTexture name="tile" x="0" y="0" width="100" height="20"/>
  <SubTexture name="puff.small" x="0" y="20" width="8" height="8"/>
</TextureAtlas>)";

// The dome was trimmed from a frame of 80 by 48, which at scale 2 is 40 by 24. Its offset of -20
// and -12 in the rig therefore centres it. The barrel overrides the scale with its own.
constexpr const char* RIG_ATLAS = R"(<TextureAtlas scale="2">
  <SubTexture name="dome" x="0" y="0" width="60" height="40" frameX="-2" frameY="-4" frameWidth="80" frameHeight="48"/>
  <SubTexture name="barrel" x="0" y="44" width="64" height="16" scale="1"/>
</TextureAtlas>)";

// This text has no opening brace and no name, and rigPackage() puts both in front. The barrel is
// listed before its parent, the dome, so the order of bones is not the order of the hierarchy.
constexpr const char* RIG = R"(
  "parts": { "dome": [-20, -12], "barrel": [-70, -8] },
  "bones": [
    { "name": "barrel", "part": "barrel", "parent": "dome", "pivot": [-10, 0] },
    { "name": "dome", "part": "dome" },
    { "name": "flash", "part": "dome", "parent": "barrel", "at": [-60, 0], "alpha": 0, "blend": "add" },
    { "name": "smoke", "parent": "barrel", "rect": [-74, -2, 4, 4] },
    { "name": "bounds", "rect": [-30, -35, 60, 70] },
    { "name": "joint" }
  ],
  "animations": {
    "idle": { "duration": 1, "loop": true, "tracks": { "dome": { "sy": "0:1 0.5:1.5 1:1" } } },
    "shoot": {
      "duration": 0.5, "labels": { "fire": 0.3, "done": 0.8 },
      "tracks": {
        "barrel": { "x": "0:0 0.3:9 1:0", "rot": "0:0 1:40", "part": "0:barrel 0.8:-" },
        "flash": { "alpha": "0:0 0.3:1:hold 0.9:0" }
      }
    }
  }
})";

/// No two texels are alike, so that a quad in the wrong place shows.
Bytes gradientPng(int side) {
    Bitmap bitmap{side, side};
    for (int y = 0; y < side; ++y) {
        // With a side of 64 the largest value is 63 * 3 = 189, which still fits in a byte.
        for (int x = 0; x < side; ++x)
            bitmap.pixels.insert(bitmap.pixels.end(), {std::uint8_t(x * 3), std::uint8_t(y * 3), 90, 255});
    }
    return encodePng(bitmap);
}

}  // namespace

// The name goes into the JSON without escaping, so it must not contain quotes or backslashes. The
// picture of 64 by 64 just holds the atlas, whose barrel ends at 64 across and 60 down.
Bytes rigPackage(const std::string& name) {
    const ZipEntry entries[] = {{"description.json", toBytes(R"({ "name": ")" + name + "\"," + RIG)},
                                {"atlas0.xml", toBytes(RIG_ATLAS)},
                                {"atlas0.png", gradientPng(64)}};
    return writeZip(entries);
}

Bytes bakedRig(const std::string& name) {
    BatchFactory factory;
    // Parsing leaves the armature in the factory under the name in the description, which is how
    // it is found two lines below.
    const RigPackage package = factory.parseDataForConvert(rigPackage(name));
    Bytes stream;
    BatchSheet::exportBatchSheet(stream, *factory.getArmature(name), 16);
    return BatchFactory::compressData(stream, package.atlas, package.picture);
}

Bytes plainPng(int width, int height) {
    // The multiplication starts with a size_t, so the byte count is not computed in int. Every
    // byte is 255, which makes the picture opaque white.
    return encodePng({width, height, Bytes(std::size_t{4} * width * height, 255)});
}

AssetsFixture::AssetsFixture(std::unique_ptr<Graphics> graphics) : scope(app.path(), std::move(graphics)) {
    app.write("data/allParams.json", PARAMS);
    app.write("assets/run.xml", RUN_ATLAS);
    write("assets/run.png", plainPng(128, 32));
    write("swf/gun.swf", rigPackage("gun"));
    write("swf/optimized/nut.swf", bakedRig("nut"));
    // The parameter file has to exist by now, and the presets can be read only after deliver() has
    // brought the parameters in.
    Params::init(/*oneFile=*/true);
    deliver();
    Presets::presets().loadPresets();
    // Connected last, so that the lines of this setup do not appear in a test's log. Errors are
    // kept a second time, apart from the rest.
    _logging = Log::get().written.connect([this](const LogLine& line) {
        log.push_back(line.text);
        if (line.level == LogLevel::Error)
            _errors.push_back(line.text);
    });
}

LoaderProvider& AssetsFixture::startRun(const AnimCounts& counts) {
    const auto atlas = std::make_shared<AtlasLoader>();
    const auto anims = std::make_shared<CachedAnimLoader>();
    // The atlas starts loading only when the animations are done, so the single deliver() below
    // has to see both loads through.
    anims->load({"swf/gun.swf", "swf/optimized/nut.swf"},
                [&] { atlas->load("assets/run.png", "assets/run.xml"); });
    deliver();
    // Armatures are built from parsed files, so the pools can be filled only after the loads have
    // finished.
    anims->initAssetCache(counts);
    return LoaderProvider::create(atlas, anims);
}

}  // namespace test
