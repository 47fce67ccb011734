/*
 * Builds a small package in memory by putting the caller's JSON members into a fixed description
 * and zipping it with a one-page atlas and a plain white picture.
 */
#include "Packages.h"

#include "engine/codec/Bitmap.h"
#include "engine/codec/Zip.h"

using namespace engine;

namespace test {

Bytes packageOf(std::string_view members) {
    // "lost" is described but absent from the atlas, for tests of missing parts.
    const std::vector<ZipEntry> entries{
        {"description.json",
         toBytes(R"({"name": "toy", "parts": {"a": [0, 0], "b": [100, 0], "lost": [0, 0]},)" +
                 std::string(members) + "}")},
        {"atlas0.xml", toBytes(R"(<TextureAtlas><SubTexture name="a" x="0" y="0" width="10" height="10"/>
                                  <SubTexture name="b" x="10" y="0" width="20" height="10"/></TextureAtlas>)")},
        {"atlas0.png", encodePng({30, 10, Bytes(30 * 10 * 4, 255)})},
    };
    return writeZip(entries);
}

}  // namespace test
