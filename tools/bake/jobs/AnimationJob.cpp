#include <fmt/format.h>

#include "bake/jobs/ContainerWriter.h"
#include "bake/jobs/Jobs.h"
#include "bake/picture/AtlasPage.h"
#include "bake/picture/Dxt5Encoder.h"
#include "bake/source/AnimationSource.h"
#include "engine/codec/Zip.h"
#include "engine/keyframes/AnimationPackage.h"

using namespace engine;

namespace bake {
namespace {

/// A movie's pages are compressed: its pictures are large, and drawn at the sizes that the menus show, they
/// cannot be told from the exact ones. A rig keeps its PNG, which the game decodes, and from which the baked
/// containers are drawn.
Bytes packageOf(const AnimationSource& source) {
    const bool compresses = source.isMovie();
    const std::vector<AtlasPage> pages = compresses
                                             ? AtlasPage::pack(source.pictures, AtlasPage::Shape::Blocks)
                                             : std::vector{AtlasPage::packOne(source.pictures)};
    if (pages.size() > AnimationPackage::MAX_PAGES)
        throw DataError(fmt::format("picture: the parts take {} atlas pages, and the game reads at most {}",
                                    pages.size(), AnimationPackage::MAX_PAGES));
    std::vector<ZipEntry> entries{{AnimationPackage::DESCRIPTION_ENTRY, toBytes(source.description.dump())}};
    for (std::size_t i = 0; i < pages.size(); ++i) {
        entries.push_back({AnimationPackage::pageEntry(i, ".xml"), toBytes(pages[i].describe())});
        if (compresses)
            entries.push_back(
                {AnimationPackage::pageEntry(i, ".atf"), encodeAtf(compressDxt5(pages[i].paint()))});
        else
            entries.push_back({AnimationPackage::pageEntry(i, ".png"), encodePng(pages[i].paint())});
    }
    return writeZip(entries);
}

}  // namespace

Job::Outputs bakeAnimation(const Job& job, Sources& sources) {
    if (AnimationSource::isBase(job.source, sources))
        return {};
    const AnimationSource source = AnimationSource::load(job.source, sources);
    const bool isContainer = !source.isMovie() && source.output.starts_with("swf/optimized/");
    const Bytes package = packageOf(source);
    return {{source.output, isContainer ? writeContainer(package, source.fps) : package}};
}

}  // namespace bake
