/*
 * Turns a path into a contact sheet: a folder or an SVG file gives one still per picture, and
 * another file is loaded as an animation and shown as a movie or a rig. The branches build stills
 * and hand them to a `ContactSheet`, whose `paint` makes the bitmap. Stills hold bare pointers to
 * pictures and texts, so the picture list, the animation source and the `MovieStills` must outlive
 * the painting.
 */
#include "bake/preview/Preview.h"

#include <algorithm>

#include <fmt/format.h>

#include "bake/Files.h"
#include "bake/picture/Drawings.h"
#include "bake/preview/ContactSheet.h"
#include "bake/preview/MovieStills.h"
#include "bake/source/AnimationSource.h"
#include "bake/source/SourceError.h"
#include "engine/keyframes/Field.h"
#include "engine/skeleton/RigData.h"

using namespace engine;

namespace bake {
namespace {

// Used when the options give no number of frames; the help text in `PreviewOptions` quotes the
// same figure.
constexpr int RIG_FRAMES = 10;

/// The nearest folder above `source` that has the shared styles.
fs::path contentDirOf(const fs::path& source) {
    fs::path folder = fs::absolute(source).lexically_normal();
    // `source` itself is tried first. If no folder has the styles, the climb ends at the root of
    // the file system, which is then returned.
    while (folder.has_relative_path() && !fs::exists(folder / "shared/style.svg"))
        folder = folder.parent_path();
    return folder;
}

// A name in `only` that is not in `all` throws. Otherwise the result keeps the order and the
// repeats of `only`, so `B,A` shows B first.
std::vector<std::string> chosen(const std::vector<std::string>& all, const PreviewOptions& options) {
    for (const std::string& name : options.only) {
        if (std::ranges::count(all, name) == 0)
            throw DataError(fmt::format("has no \"{}\", only {}", name, fmt::join(all, ", ")));
    }
    return options.only.empty() ? all : options.only;
}

Bitmap previewPictures(const std::vector<fs::path>& files, Sources& sources, const PreviewOptions& options) {
    const Drawings drawings(files, sources);
    const std::vector<Picture> pictures = drawings.rasterise(chosen(drawings.names(), options));

    ContactSheet sheet(options);
    for (const Picture& picture : pictures) {
        Rect box = picture.bounds();
        // `paintPicture` moves by the picture's origin, and this shift cancels that. The second
        // item below has no picture, so it is a marker that outlines the box when markers are on.
        Matrix toCorner = Matrix::translation(-picture.origin);
        sheet.addSingle(
            {fmt::format("{} {:g}x{:g}", picture.name, box.width, box.height),
             {{.box = box, .matrix = toCorner, .picture = &picture}, {.box = box, .matrix = toCorner}}});
    }
    return sheet.paint();
}

// Poses run parallel to `rig.bones()`, and a pose's `part` is an index into `pictures`. Bones with
// neither a picture nor a marker are left out, which is why `*bone.marker` below is read only when
// it is set.
Still stillOf(const RigData& rig, const std::vector<Picture>& pictures, const RigAnimation* animation,
              double time) {
    std::vector<Pose> poses;
    rig.pose(animation, time, poses);
    Still still{fmt::format("{} {:.2f}", animation ? animation->name : "at rest", time)};
    for (std::size_t i = 0; i < poses.size(); ++i) {
        const RigBone& bone = rig.bones()[i];
        const Picture* picture = poses[i].part == NO_PART ? nullptr : &pictures[poses[i].part];
        if (picture || bone.marker) {
            still.items.push_back({.box = picture ? picture->bounds() : *bone.marker,
                                   .matrix = bone.placeAt({}, poses[i].matrix),
                                   .alpha = poses[i].alpha,
                                   .isAdditive = bone.isAdditive,
                                   .picture = picture,
                                   .name = bone.name});
        }
    }
    return still;
}

Bitmap previewRig(const AnimationSource& source, const PreviewOptions& options) {
    const RigData rig{Field(source.description)};
    const std::vector<std::string> names = rig.animationNames();

    ContactSheet sheet(options);
    // A rig without animations shows its rest pose; `chosen` then returns nothing, or throws if
    // `only` names something.
    if (names.empty())
        sheet.addStrip({stillOf(rig, source.pictures, nullptr, 0)});
    const int frames = options.frames.value_or(RIG_FRAMES);
    for (const std::string& name : chosen(names, options)) {
        const RigAnimation* animation = rig.findAnimation(name);
        // Time runs from 0 to 1 over the animation. Ten frames of a loop stop at 0.9, since 1
        // would repeat the first; otherwise nine steps end at 1. The `max` keeps a single frame
        // from dividing by zero.
        const double steps = animation->loops ? frames : std::max(frames - 1, 1);
        std::vector<Still> stills;
        stills.reserve(frames);
        for (int frame = 0; frame < frames; ++frame)
            stills.push_back(stillOf(rig, source.pictures, animation, frame / steps));
        stills.front().caption =
            fmt::format("{} ({:g} s{})", name, animation->duration, animation->loops ? ", loop" : "");
        sheet.addStrip(std::move(stills));
    }
    return sheet.paint();
}

Bitmap previewMovie(const AnimationSource& source, const PreviewOptions& options) {
    const MovieStills movie(source, options.symbol);
    ContactSheet sheet(options);
    sheet.addStrip(movie.stills(options));
    return sheet.paint();
}

}  // namespace

Bitmap preview(const fs::path& source, const PreviewOptions& options) {
    Sources sources(contentDirOf(source));
    return inFile(source, [&] {
        // Tested before the extension, so a folder whose name ends in `.svg` still counts as a
        // folder.
        if (fs::is_directory(source))
            return previewPictures(filesBelow(source, ".svg"), sources, options);
        if (source.extension() == ".svg")
            return previewPictures({source}, sources, options);
        const AnimationSource animation = AnimationSource::load(source, sources);
        return animation.isMovie() ? previewMovie(animation, options) : previewRig(animation, options);
    });
}

}  // namespace bake
