/*
 * Bakes small descriptions written into a content folder and checks what comes out as expanded
 * JSON, posed bones or drawn pixels. A rig's text goes through `load` to a
 * `bake::AnimationSource`, whose `description` the engine's own `RigData` then reads, so writer
 * and reader are checked against each other. The preview test goes another way: it hands the files
 * to `bake::preview` and counts red pixels in the sheet.
 */
#include "BakeFixture.h"
#include "bake/preview/Preview.h"
#include "bake/source/AnimationSource.h"
#include "engine/keyframes/Field.h"
#include "engine/skeleton/RigData.h"

using namespace engine;
using test::SQUARE;
using testing::ElementsAre;
using testing::Pair;
using testing::SizeIs;

namespace {

class RigSource : public test::BakeFixture {
protected:
    // The text is written into rigs, and the paths in it start there: `hero.svg` means
    // rigs/hero.svg, while `../base/base.json` leaves the folder.
    bake::AnimationSource load(const std::string& text) const {
        bake::Sources sources(content());
        return bake::AnimationSource::load(write("rigs/own.json", text), sources);
    }
};

TEST_F(RigSource, ShorthandIsSpeltOut) {
    const RigData rig(Field(load(R"({"output": "swf/toy.swf",
        "bones": [{"name": "left"}, {"name": "right"}],
        "motions": {"ramp": {"x": "0:0 1:100:linear"}},
        "animations": {
            "_walk": {"duration": 2, "loop": true, "tracks": {"left": "ramp", "right": {"like": "left", "shift": 0.5}}},
            "_lift": {"tracks": {"left": {"y": 7}}},
            "layered": {"base": ["_walk", "_lift"], "tracks": {"right": {"y": "0:0 1:40:linear", "repeat": 2}}},
            "dropped": {"base": "layered", "tracks": {"left": {"x": null}, "right": null}},
            "borrowed": {"duration": 1, "tracks": {"left": "_walk:right"}}}})")
                                .description));
    // Gives x and y of the first bone, then of the second, in the order in which the rig lists its
    // bones.
    auto placesAtAQuarter = [&](const char* animation) {
        std::vector<Pose> poses;
        rig.pose(rig.findAnimation(animation), 0.25, poses);
        return std::vector{poses[0].matrix.tx, poses[0].matrix.ty, poses[1].matrix.tx, poses[1].matrix.ty};
    };
    // Names that begin with an underscore serve as bases and are not listed; the rest keep the
    // order of the text rather than the alphabet's.
    EXPECT_THAT(rig.animationNames(), ElementsAre("layered", "dropped", "borrowed"));
    // At 0.25 the ramp gives 25, and half a turn further on 75. The repeat of 2 reads the y track
    // at 0.5, hence 20, and leaves the x inherited from `_walk` unrepeated.
    EXPECT_THAT(placesAtAQuarter("layered"), ElementsAre(25, 7, 75, 20));
    // A null takes away what the base gave: one track of the left bone, whose y of 7 stays, and
    // the whole of the right bone.
    EXPECT_THAT(placesAtAQuarter("dropped"), ElementsAre(0, 7, 0, 0));
    // The left bone takes over the right one's track together with its shift, so it stands at 75
    // and not at 25.
    EXPECT_THAT(placesAtAQuarter("borrowed"), ElementsAre(75, 0, 0, 0));
    // Both values come from `_walk` by way of `layered`, so they pass through two steps of `base`.
    EXPECT_EQ(rig.findAnimation("dropped")->duration, 2);
    EXPECT_TRUE(rig.findAnimation("dropped")->loops);
}

TEST_F(RigSource, AnExtensionReplacesByNameAndRecolours) {
    writeSvg("base/base.svg", SQUARE + R"(<g id="unused"><circle r="3"/></g>)");
    write("base/base.json",
          R"({"picture": "base.svg", "bones": [{"name": "square"}, {"name": "hat", "pivot": [1, 1]}],
                                "animations": {"a": {"duration": 1}, "b": {"duration": 1}}})");
    const bake::AnimationSource source = load(R"({"extends": "../base/base.json", "output": "swf/own.swf",
        "recolor": {"#ff0000": "#0000FF"}, "animations": {"b": {"duration": 3}},
        "bones": [{"name": "square", "at": [5, 0]}, {"name": "ear", "behind": "hat", "parent": "square", "pivot": [2, 2]}]})");
    const RigData rig{Field(source.description)};
    // The replaced `square` keeps its place in the order, and `behind` puts the new bone just
    // before `hat`.
    EXPECT_THAT(rig.bones(),
                ElementsAre(testing::Field(&Node::name, "square"), testing::Field(&Node::name, "ear"),
                            testing::Field(&Node::name, "hat")));
    // 1 from the base and 3 from the replacement; a `b` that kept its old duration would make 2.
    EXPECT_EQ(rig.findAnimation("a")->duration + rig.findAnimation("b")->duration, 4);
    std::vector<Pose> poses;
    rig.pose(nullptr, 0, poses);
    // Without an animation the bones rest: 5 from the square's `at` plus 2 from the ear's pivot.
    EXPECT_EQ(poses[1].matrix.tx, 7) << "the ear goes where its parent was put";

    // No bone is called `unused`, so that group of the SVG gives no picture.
    ASSERT_THAT(source.pictures, SizeIs(1));
    const Bitmap& square = source.pictures[0].bitmap;
    // The pixel at column 5, row 5, four bytes each.
    EXPECT_THAT(std::span(square.pixels).subspan((5 * square.width + 5) * 4, 4), ElementsAre(0, 0, 255, 255));
}

TEST_F(RigSource, AVariantDrawsThePartsThatItsFilesChangeUnderNamesOfTheirOwn) {
    // `body` itself stands only in this file and draws `shape` by reference, so the variant
    // changes it merely by redefining `shape`.
    writeSvg("rigs/hero.svg", R"(<defs><g id="shape"><rect width="10" height="10" fill="#FF0000"/></g></defs>
                                 <g id="body"><use href="#shape"/></g><g id="hat"><circle r="3"/></g>)");
    writeSvg("rigs/other.svg", R"(<defs><g id="shape"><rect width="30" height="10" fill="#0000FF"/></g></defs>
                                  <g id="tail"><circle r="2"/></g>)");
    const bake::AnimationSource movie = load(R"({"output": "swf/m.swf", "picture": "hero.svg",
        "variants": {"other": "other.svg"},
        "root": {"children": [{"symbol": "guy"}, {"name": "guy@other", "symbol": "guy"}]},
        "symbols": {
            "guy": {"children": [{"part": "body", "tracks": {"part": "1:body 5:hat"}}, {"symbol": "extra"}]},
            "extra": {"children": [{"part": "hat"}]},
            "extra@other": {"children": [{"part": "tail"}]}}})");
    const Json& symbols = movie.description["symbols"];
    // Only the changed part gets the variant's name inside the track; `hat` is the same in both
    // and stays shared.
    EXPECT_EQ(symbols["guy@other"]["children"][0]["tracks"]["part"], "1:body@other 5:hat");
    EXPECT_EQ(symbols["guy@other"]["children"][1]["symbol"], "extra@other");
    EXPECT_EQ(symbols["extra@other"]["children"][0]["part"], "tail@other");
    EXPECT_EQ(movie.description["root"]["children"][1]["symbol"], "guy@other");
    std::map<std::string, double> widths;  // each with its soft edge
    for (const bake::Picture& picture : movie.pictures)
        widths[picture.name] = picture.bounds().width;
    // 10, 30, twice 3 and twice 2 units, plus 1. There is no `hat@other`, since its drawing would
    // be the same.
    EXPECT_THAT(widths,
                ElementsAre(Pair("body", 11), Pair("body@other", 31), Pair("hat", 7), Pair("tail@other", 5)));

    const RigData rig{
        Field(load(R"({"output": "swf/r.swf", "picture": "hero.svg", "variants": {"other": "other.svg"},
        "bones": [{"name": "body@other"}, {"name": "hat@other"}]})")
                  .description)};
    std::vector<std::string> parts;
    for (const Node& bone : rig.bones())
        parts.push_back(bone.part == NO_PART ? "" : rig.parts()[bone.part].name);
    // A bone may ask for the variant's `hat` and gets the plain one, because the variant leaves it
    // unchanged.
    EXPECT_THAT(parts, ElementsAre("body@other", "hat"));
}

TEST_F(RigSource, APreviewShowsTheChosenFrames) {
    writeSvg("a.svg", SQUARE);
    const auto rig = write("rig.json", R"({"picture": "a.svg", "bones": [{"name": "square"}],
                                           "animations": {"a": {"duration": 1}, "b": {"duration": 1}}})");
    const auto movie = write("movie.json", R"({"picture": "a.svg", "root": {"frames": 9, "labels": {"on": 5},
                                               "children": [{"part": "square", "from": 5}]}})");
    auto redSquares = [](const std::filesystem::path& source, const std::vector<std::string>& arguments) {
        const Bitmap sheet = bake::preview(source, bake::PreviewOptions::parse(arguments));
        int red = 0;
        for (std::size_t i = 0; i < sheet.pixels.size(); i += 4)
            red += sheet.pixels[i] == 255 && sheet.pixels[i + 1] == 0;
        // At zoom 2 a square of 10 units covers 20 by 20 pixels, so this turns the count into
        // squares.
        return red / 400.0;
    };
    // Two animations of three frames.
    EXPECT_EQ(redSquares(rig, {"--frames", "3", "--zoom", "2"}), 6);
    // One animation, with the ten frames it gets when `--frames` is not given.
    EXPECT_EQ(redSquares(rig, {"--only", "b", "--zoom", "2"}), 10);
    // The label `on` is frame 5. The part appears from there, so frames 5 and 9 show it and frame
    // 1 does not.
    EXPECT_EQ(redSquares(movie, {"--at", "1,on,9", "--zoom", "2"}), 2);
}

}  // namespace
