/*
 * Turns SVG drawings into atlases and an icon, and checks particle files against the pictures of
 * one atlas. Each job reads its input through the `Sources` it is handed, builds its results in
 * memory and returns them keyed by output path, so that nothing is written here. Mistakes in the
 * content leave as exceptions.
 */
#include "bake/Files.h"
#include "bake/jobs/Jobs.h"
#include "bake/picture/AtlasPage.h"
#include "bake/picture/Drawings.h"
#include "bake/picture/Dxt5Encoder.h"
#include "bake/source/SourceError.h"
#include "engine/particles/ParticleConfig.h"

using namespace engine;

namespace bake {

/// Compressed, an atlas takes a quarter of the memory on the GPU and no time to decode; drawn at the sizes
/// that the game shows, it cannot be told from the exact one.
Job::Outputs bakeAtlas(const Job& job, Sources& sources) {
    const Drawings drawings(job.listed, sources);
    // Must outlive `page`, whose pieces point into it.
    const std::vector<Picture> pictures = drawings.rasterise(drawings.names());
    // Whole blocks are a must here: `compressDxt5` throws for sides that are not multiples of
    // four.
    const AtlasPage page = AtlasPage::packOne(pictures, AtlasPage::Shape::Blocks);
    const std::string base = "assets/" + job.source.filename().string();
    return {{base + ".atf", encodeAtf(compressDxt5(page.paint()))},
            {base + ".xml", toBytes(page.describe())}};
}

Job::Outputs bakeIcon(const Job& job, Sources& sources) {
    const Drawings drawings({job.source}, sources);
    if (drawings.names().size() != 1)
        throw DataError("must hold exactly one picture");
    return {{"icon.png", encodePng(drawings.rasterise(drawings.names()).front().bitmap)}};
}

Job::Outputs bakeParticles(const Job& job, Sources& sources) {
    const Drawings runAtlas(filesBelow(sources.contentDir() / "atlases/atlas01", ".svg"), sources);
    Job::Outputs outputs;
    for (const fs::path& file : filesBelow(job.source, ".xml")) {
        const std::string xml = sources.read(file);
        const fs::path texture = inFile(file, [&] { return ParticleConfig::parseXml(xml); })->textureFile;
        // Only the stem counts: a texture "any/spark.png" asks for the picture "spark".
        if (std::ranges::count(runAtlas.names(), texture.stem().string()) == 0)
            throw SourceError(file, "<emitter texture>: atlas01 has no picture \"" + texture.stem().string() +
                                        "\"");
        outputs["particle/" + file.filename().string()] = toBytes(xml);
    }
    return outputs;
}

}  // namespace bake
