#include "bake/picture/Drawings.h"

#include "bake/Parallel.h"
#include "bake/picture/SvgFile.h"
#include "bake/source/SourceError.h"

namespace bake {
namespace {

constexpr std::size_t PICTURES_PER_THREAD = 12;

}  // namespace

Drawings::Drawings(const std::vector<fs::path>& files, Sources& sources) {
    for (const fs::path& file : files) {
        auto svg = std::make_shared<const SvgFile>(file, sources);
        for (const std::string& name : svg->names()) {
            if (_owners.contains(name))
                throw SourceError(file, "the picture \"" + name + "\" is also in " +
                                            _owners[name]->path().string());
        }
        adopt(svg);
    }
}

void Drawings::overlay(const fs::path& file, Sources& sources) {
    adopt(std::make_shared<const SvgFile>(file, sources));
}

void Drawings::adopt(const std::shared_ptr<const SvgFile>& svg) {
    for (const std::string& name : svg->names()) {
        if (_owners.insert_or_assign(name, svg).second)
            _names.push_back(name);
    }
}

std::vector<Picture> Drawings::rasterise(const std::vector<std::string>& names) const {
    std::vector<Picture> pictures(names.size());
    parallelFor(names.size(), PICTURES_PER_THREAD, [&](std::size_t i) {
        pictures[i] = _owners.at(names[i])->extract(names[i]).rasterise(_style);
    });
    return pictures;
}

}  // namespace bake
