#pragma once

#include <span>
#include <vector>

#include "bake/picture/Picture.h"

namespace bake {

/// Pictures packed into one. Each is ringed with copies of its edge texels, so that filtering neither fades
/// its edges nor lets its neighbours in: tiles and slices meet without a seam.
struct AtlasPage {
    static constexpr int MAX_SIDE = 4096;

    /// As small as it can be; or with sides that are powers of two and each picture with its ring on whole
    /// blocks of 4 x 4 texels, so that a compressed block never mixes two pictures.
    enum class Shape { Tight, Blocks };

    struct Piece {
        const Picture* picture;
        int x;
        int y;
        /// Where its ring ends, past the bottom right corner.
        int right;
        int bottom;
    };

    /// At least one page, pointing into `pictures`: as few as it takes, or for blocks the few that take the
    /// fewest texels, since a page of powers of two may be half empty. Throws `engine::DataError` for a
    /// picture too large for any page.
    static std::vector<AtlasPage> pack(std::span<const Picture> pictures, Shape shape = Shape::Tight);
    /// Throws `engine::DataError` when one page is not enough.
    static AtlasPage packOne(std::span<const Picture> pictures, Shape shape = Shape::Tight);

    engine::Bitmap paint() const;
    /// In the form that `engine::AtlasDescription` reads.
    std::string describe() const;

    int width = 1;
    int height = 1;
    std::vector<Piece> pieces;
};

}  // namespace bake
