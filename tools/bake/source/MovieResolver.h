#pragma once

#include "bake/source/TrackResolver.h"

namespace bake {

class Drawings;

/// Turns the source of a movie into the description that `engine::MovieData` reads.
///
/// A child named "wreck@pip", after one of the source's variants, is drawn in that variant: its parts, and
/// those of the symbols within it, are the variant's pictures, and a symbol "S" within it becomes "S@pip", a
/// copy of "S", or the source's own "S@pip" where it states one. A mark that names no variant is an error.
class MovieResolver {
public:
    static engine::Json resolve(const engine::Field& source, Drawings& pictures);

private:
    MovieResolver(const engine::Field& source, Drawings& pictures, engine::Json& symbols)
        : _source(source), _pictures(pictures), _tracks(source), _symbols(symbols) {}

    engine::Json resolveTimeline(const engine::Field& timeline, const std::string& variant);
    engine::Json tracksOf(const engine::Field& child, const engine::Field& timeline);
    std::optional<engine::Json> lookUp(const std::string& name, const engine::Field& timeline);

    void drawIn(const std::string& variant, const engine::Field& child, engine::Json& resolved);
    std::string partIn(const std::string& part, const std::string& variant);
    std::string symbolIn(const std::string& symbol, const std::string& variant);

    engine::Field _source;
    Drawings& _pictures;
    TrackResolver _tracks;
    engine::Json& _symbols;  // as resolved so far
};

}  // namespace bake
