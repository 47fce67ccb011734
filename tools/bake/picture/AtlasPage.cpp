#include "bake/picture/AtlasPage.h"

#include <bit>
#include <cstring>
#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "engine/runtime/Json.h"

using namespace engine;

namespace bake {
namespace {

constexpr int PADDING = 2;
constexpr int WIDTH_STEP = 64;
constexpr std::size_t TEXEL_BYTES = 4;
/// The least limit on a side of the pages of powers of two that are tried, and the most pages they may take:
/// a movie draws a batch for each change of page.
constexpr int MIN_PAGE_LIMIT = 512;
constexpr std::size_t MAX_SPLIT_PAGES = 4;

using PictureList = std::vector<const Picture*>;

/// The most texels across and down of a page.
struct Limit {
    int width = AtlasPage::MAX_SIDE;
    int height = AtlasPage::MAX_SIDE;
};

/// Texels a packing unit: the side of a compressed block where pictures must keep to whole blocks.
int unitOf(AtlasPage::Shape shape) {
    return shape == AtlasPage::Shape::Blocks ? 4 : 1;
}

/// Packs what fits within `width` and `height`, and puts the rest into `leftOver`.
AtlasPage packAtWidth(const PictureList& pictures, int width, int height, AtlasPage::Shape shape,
                      PictureList& leftOver) {
    const int unit = unitOf(shape);
    const auto units = [unit](int texels) { return (texels + 2 * PADDING + unit - 1) / unit; };
    std::vector<stbrp_rect> rects;
    for (const Picture* picture : pictures)
        rects.push_back({.w = units(picture->bitmap.width), .h = units(picture->bitmap.height)});
    std::vector<stbrp_node> nodes(width / unit);
    stbrp_context context;
    stbrp_init_target(&context, width / unit, height / unit, nodes.data(), width / unit);
    if (!rects.empty())
        stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));

    AtlasPage page;
    leftOver.clear();
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const stbrp_rect& rect = rects[i];
        if (!rect.was_packed) {
            leftOver.push_back(pictures[i]);
            continue;
        }
        const int right = (rect.x + rect.w) * unit;
        const int bottom = (rect.y + rect.h) * unit;
        page.pieces.push_back({pictures[i], rect.x * unit + PADDING, rect.y * unit + PADDING, right, bottom});
        page.width = std::max(page.width, right);
        page.height = std::max(page.height, bottom);
    }
    if (shape == AtlasPage::Shape::Blocks) {
        const auto powerOfTwo = [unit](int side) {
            return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(side, unit))));
        };
        page.width = powerOfTwo(page.width);
        page.height = powerOfTwo(page.height);
    }
    return page;
}

/// The area, and a little more for long sides.
int costOf(const AtlasPage& page) {
    return (page.width + WIDTH_STEP) * (page.height + WIDTH_STEP);
}

int costOf(const std::vector<AtlasPage>& pages) {
    int cost = 0;
    for (const AtlasPage& page : pages)
        cost += costOf(page);
    return cost;
}

AtlasPage packTightly(const PictureList& pictures, Limit limit, AtlasPage::Shape shape,
                      PictureList& leftOver) {
    AtlasPage best = packAtWidth(pictures, limit.width, limit.height, shape, leftOver);
    for (int width = WIDTH_STEP; width < limit.width; width += WIDTH_STEP) {
        PictureList missed;
        AtlasPage page = packAtWidth(pictures, width, limit.height, shape, missed);
        if (missed.empty() && (!leftOver.empty() || costOf(page) < costOf(best))) {
            best = std::move(page);
            leftOver.clear();
        }
    }
    return best;
}

/// As many pages as it takes; empty when a picture is larger than `limit`.
std::vector<AtlasPage> packWithin(const PictureList& pictures, Limit limit, AtlasPage::Shape shape) {
    for (const Picture* picture : pictures)
        if (picture->bitmap.width + 2 * PADDING > limit.width ||
            picture->bitmap.height + 2 * PADDING > limit.height)
            return {};
    std::vector<AtlasPage> pages;
    PictureList waiting = pictures;
    do {
        PictureList leftOver;
        pages.push_back(packTightly(waiting, limit, shape, leftOver));
        waiting = leftOver;
    } while (!waiting.empty());
    return pages;
}

/// Sides that are powers of two may leave most of one large page empty, where smaller pages hold the same
/// pictures in less: of the limits on a page's sides, the one whose pages cost least.
std::vector<AtlasPage> packInPowersOfTwo(const PictureList& pictures) {
    std::vector<AtlasPage> best = packWithin(pictures, {}, AtlasPage::Shape::Blocks);
    for (int width = AtlasPage::MAX_SIDE; width >= MIN_PAGE_LIMIT; width /= 2) {
        for (int height = AtlasPage::MAX_SIDE; height >= MIN_PAGE_LIMIT; height /= 2) {
            std::vector<AtlasPage> pages = packWithin(pictures, {width, height}, AtlasPage::Shape::Blocks);
            if (!pages.empty() && pages.size() <= MAX_SPLIT_PAGES && costOf(pages) < costOf(best))
                best = std::move(pages);
        }
    }
    return best;
}

/// The picture, and around it up to the piece's ends the nearest of its edge texels.
void paintPiece(const AtlasPage::Piece& piece, Bitmap& page) {
    const Bitmap& source = piece.picture->bitmap;
    for (int y = piece.y - PADDING; y < piece.bottom; ++y) {
        const int fromY = std::clamp(y - piece.y, 0, source.height - 1);
        for (int x = piece.x - PADDING; x < piece.right; ++x) {
            const int fromX = std::clamp(x - piece.x, 0, source.width - 1);
            std::memcpy(&page.pixels[(std::size_t{1} * y * page.width + x) * TEXEL_BYTES],
                        &source.pixels[(std::size_t{1} * fromY * source.width + fromX) * TEXEL_BYTES],
                        TEXEL_BYTES);
        }
    }
}

/// Throws `DataError` for a picture too large for any page.
PictureList listOf(std::span<const Picture> pictures) {
    PictureList list;
    for (const Picture& picture : pictures) {
        if (std::max(picture.bitmap.width, picture.bitmap.height) > AtlasPage::MAX_SIDE - 2 * PADDING) {
            throw DataError(
                fmt::format("\"{}\" takes {} x {} texels, too many for an atlas; lower its data-scale",
                            picture.name, picture.bitmap.width, picture.bitmap.height));
        }
        list.push_back(&picture);
    }
    return list;
}

}  // namespace

std::vector<AtlasPage> AtlasPage::pack(std::span<const Picture> pictures, Shape shape) {
    const PictureList list = listOf(pictures);
    return shape == Shape::Blocks ? packInPowersOfTwo(list) : packWithin(list, {}, shape);
}

AtlasPage AtlasPage::packOne(std::span<const Picture> pictures, Shape shape) {
    std::vector<AtlasPage> pages = packWithin(listOf(pictures), {}, shape);
    if (pages.size() > 1) {
        throw DataError(fmt::format(
            "the pictures overflow {0} x {0} texels by {1} x {2}; lower the data-scale of large ones",
            MAX_SIDE, pages[1].width, pages[1].height));
    }
    return std::move(pages.front());
}

Bitmap AtlasPage::paint() const {
    Bitmap page{width, height, Bytes(TEXEL_BYTES * width * height)};
    for (const Piece& piece : pieces)
        paintPiece(piece, page);
    return page;
}

std::string AtlasPage::describe() const {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("TextureAtlas");
    for (const auto& [picture, x, y, right, bottom] : pieces) {
        pugi::xml_node node = root.append_child("SubTexture");
        node.append_attribute("name") = picture->name.c_str();
        const std::pair<const char*, double> numbers[] = {
            {"x", x},
            {"y", y},
            {"width", picture->bitmap.width},
            {"height", picture->bitmap.height},
            {"frameX", picture->frame.x},
            {"frameY", picture->frame.y},
            {"frameWidth", picture->frame.width},
            {"frameHeight", picture->frame.height},
            {"scale", picture->scale},
        };
        for (const auto& [name, number] : numbers)
            node.append_attribute(name) = fmt::to_string(number).c_str();
    }
    std::ostringstream out;
    document.print(out, "  ");
    return out.str();
}

}  // namespace bake
