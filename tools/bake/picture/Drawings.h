#pragma once

#include <memory>
#include <vector>

#include "bake/picture/SvgGroup.h"
#include "bake/source/Sources.h"

namespace bake {

class SvgFile;

/// The pictures that some SVG files offer, by name. Everything here throws SourceError.
class Drawings {
public:
    explicit Drawings(RasterStyle style) : _style(std::move(style)) {}
    /// A name that two of the files have is a mistake.
    Drawings(const std::vector<fs::path>& files, Sources& sources);

    /// The file's pictures replace their earlier namesakes.
    void overlay(const fs::path& file, Sources& sources);

    /// In the order of the files.
    const std::vector<std::string>& names() const { return _names; }
    std::vector<Picture> rasterise(const std::vector<std::string>& names) const;

private:
    void adopt(const std::shared_ptr<const SvgFile>& svg);

    RasterStyle _style;
    std::vector<std::string> _names;
    std::map<std::string, std::shared_ptr<const SvgFile>> _owners;
};

}  // namespace bake
