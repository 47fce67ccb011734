#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "bake/picture/SvgGroup.h"
#include "bake/source/Sources.h"
#include "engine/keyframes/Field.h"

namespace bake {

class SvgFile;

/// The pictures that some SVG files offer, by name. Everything here throws SourceError.
///
/// A variant draws the same pictures with the definitions of other files in front, as another hero draws
/// the same poses with its own parts. "head@pip" is the picture "head" in the variant "pip".
class Drawings {
public:
    static constexpr char VARIANT_MARK = '@';

    explicit Drawings(RasterStyle style) : _style(std::move(style)) {}
    /// A name that two of the files have is a mistake.
    Drawings(const std::vector<fs::path>& files, Sources& sources);

    /// The file's pictures replace their earlier namesakes.
    void overlay(const fs::path& file, Sources& sources);
    /// After the overlays. The files' own pictures join the variant's, before those of the others.
    void addVariant(const std::string& variant, const std::vector<fs::path>& files, Sources& sources);

    /// Of the overlays, in the order of the files, and then those of the variants that `nameIn` has given.
    const std::vector<std::string>& names() const { return _names; }
    /// The name of the picture `name` in the variant: the same where the variant draws it no other way.
    /// None when neither has such a picture.
    std::optional<std::string> nameIn(const std::string& name, const std::string& variant);
    /// `nameIn` for a name such as "head@pip", else the name of a picture that there is.
    std::optional<std::string> find(const std::string& name);
    bool hasVariant(std::string_view variant) const { return _variants.contains(variant); }
    /// The variant that `name`, given by `field`, asks for after the mark, as "wreck@pip" asks for "pip";
    /// none without the mark. Fails on `field` where the mark names no variant: the game would show such a
    /// picture to every hero.
    std::optional<std::string> variantAskedBy(const std::string& name, const engine::Field& field) const;

    std::vector<Picture> rasterise(const std::vector<std::string>& names) const;

private:
    using Owners = std::map<std::string, std::shared_ptr<const SvgFile>, std::less<>>;

    void adopt(const std::shared_ptr<const SvgFile>& svg);
    SvgGroup extract(const std::string& name) const;

    RasterStyle _style;
    std::vector<std::string> _names;
    Owners _owners;
    std::map<std::string, Owners, std::less<>> _variants;
};

}  // namespace bake
