/*
 * Keeps track of which SVG file owns each picture name, and rasterises pictures by name. `_owners`
 * maps names to shared files, `_names` holds the order in which they first came, and each variant
 * has an owner map of its own. A variant's picture enters `_names` only when `nameIn` gives out
 * its name, directly or through `find`.
 */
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
            // Checked before `adopt`, which would quietly replace the earlier owner.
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
        // A replaced name keeps its first place in `_names`; only its owner changes.
        if (_owners.insert_or_assign(name, svg).second)
            _names.push_back(name);
    }
}

void Drawings::addVariant(const std::string& variant, const std::vector<fs::path>& files, Sources& sources) {
    // Loads a fresh copy on each call, because `putInFront` changes it, while the files in
    // `_owners` must stay as they are.
    auto drawnWithVariant = [&](const fs::path& file) {
        auto svg = std::make_shared<SvgFile>(file, sources);
        for (const fs::path& front : files)
            svg->putInFront(front, sources);
        return std::shared_ptr<const SvgFile>(std::move(svg));
    };
    Owners& owners = _variants[variant];
    for (const fs::path& file : files) {
        const auto svg = drawnWithVariant(file);
        for (const std::string& name : svg->names())
            owners[name] = svg;
    }
    // Keyed by the base file, so that one with many pictures is loaded only once more for the
    // variant.
    std::map<const SvgFile*, std::shared_ptr<const SvgFile>> redrawn;
    for (const auto& [name, owner] : _owners) {
        auto& svg = redrawn[owner.get()];
        if (!svg)
            svg = drawnWithVariant(owner->path());
        // Leaves alone the names that the variant's own files have just claimed.
        owners.try_emplace(name, svg);
    }
}

std::optional<std::string> Drawings::nameIn(const std::string& name, const std::string& variant) {
    const Owners& owners = _variants.at(variant);
    const auto own = owners.find(name);
    // `addVariant` took over every name owned at the time, so this one was overlaid later or does
    // not exist.
    if (own == owners.end())
        return _owners.contains(name) ? std::optional(name) : std::nullopt;
    const auto base = _owners.find(name);
    // Equal content shares the plain name, which saves rasterising the same picture twice.
    if (base != _owners.end() && base->second->extract(name).content == own->second->extract(name).content)
        return name;
    std::string inVariant = name + VARIANT_MARK + variant;
    if (std::ranges::count(_names, inVariant) == 0)
        _names.push_back(inVariant);
    return inVariant;
}

std::optional<std::string> Drawings::variantAskedBy(const std::string& name,
                                                    const engine::Field& field) const {
    const std::size_t mark = name.rfind(VARIANT_MARK);
    if (mark == std::string::npos)
        return std::nullopt;
    std::string variant = name.substr(mark + 1);
    if (!hasVariant(variant))
        field.fail("there is no variant \"" + variant + "\"");
    return variant;
}

std::optional<std::string> Drawings::find(const std::string& name) {
    const std::size_t mark = name.rfind(VARIANT_MARK);
    // A mark with no known variant behind it counts as part of a plain name.
    if (mark != std::string::npos && hasVariant(std::string_view(name).substr(mark + 1)))
        return nameIn(name.substr(0, mark), name.substr(mark + 1));
    return _owners.contains(name) ? std::optional(name) : std::nullopt;
}

SvgGroup Drawings::extract(const std::string& name) const {
    if (const auto owner = _owners.find(name); owner != _owners.end())
        return owner->second->extract(name);
    // Only `nameIn` gives the names of variants, so that this one is there.
    const std::size_t mark = name.rfind(VARIANT_MARK);
    // Split at the last mark: "head@pip" is drawn as "head" from the owners of "pip".
    const std::string drawn = name.substr(0, mark);
    SvgGroup group = _variants.at(name.substr(mark + 1)).at(drawn)->extract(drawn);
    group.name = name;
    return group;
}

std::vector<Picture> Drawings::rasterise(const std::vector<std::string>& names) const {
    std::vector<Picture> pictures(names.size());
    // Each index fills its own element, so the result follows the order of `names` whichever
    // thread ends first.
    parallelFor(names.size(), PICTURES_PER_THREAD,
                [&](std::size_t i) { pictures[i] = extract(names[i]).rasterise(_style); });
    return pictures;
}

}  // namespace bake
