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

using PictureList = std::vector<const Picture*>;

/// Texels a packing unit: the side of a compressed block where pictures must keep to whole blocks.
int unitOf(AtlasPage::Shape shape) {
    return shape == AtlasPage::Shape::Blocks ? 4 : 1;
}

/// Packs what fits, and puts the rest into `leftOver`.
AtlasPage packAtWidth(const PictureList& pictures, int width, AtlasPage::Shape shape, PictureList& leftOver) {
    const int unit = unitOf(shape);
    const auto units = [unit](int texels) { return (texels + 2 * PADDING + unit - 1) / unit; };
    std::vector<stbrp_rect> rects;
    for (const Picture* picture : pictures)
        rects.push_back({.w = units(picture->bitmap.width), .h = units(picture->bitmap.height)});
    std::vector<stbrp_node> nodes(width / unit);
    stbrp_context context;
    stbrp_init_target(&context, width / unit, AtlasPage::MAX_SIDE / unit, nodes.data(), width / unit);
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

AtlasPage packTightly(const PictureList& pictures, AtlasPage::Shape shape, PictureList& leftOver) {
    AtlasPage best = packAtWidth(pictures, AtlasPage::MAX_SIDE, shape, leftOver);
    for (int width = WIDTH_STEP; width < AtlasPage::MAX_SIDE; width += WIDTH_STEP) {
        PictureList missed;
        AtlasPage page = packAtWidth(pictures, width, shape, missed);
        if (missed.empty() && (!leftOver.empty() || costOf(page) < costOf(best))) {
            best = std::move(page);
            leftOver.clear();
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

}  // namespace

std::vector<AtlasPage> AtlasPage::pack(std::span<const Picture> pictures, Shape shape) {
    PictureList waiting;
    for (const Picture& picture : pictures) {
        if (std::max(picture.bitmap.width, picture.bitmap.height) > MAX_SIDE - 2 * PADDING) {
            throw DataError(
                fmt::format("\"{}\" takes {} x {} texels, too many for an atlas; lower its data-scale",
                            picture.name, picture.bitmap.width, picture.bitmap.height));
        }
        waiting.push_back(&picture);
    }
    std::vector<AtlasPage> pages;
    do {
        PictureList leftOver;
        pages.push_back(packTightly(waiting, shape, leftOver));
        waiting = leftOver;
    } while (!waiting.empty());
    return pages;
}

AtlasPage AtlasPage::packOne(std::span<const Picture> pictures, Shape shape) {
    std::vector<AtlasPage> pages = pack(pictures, shape);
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
