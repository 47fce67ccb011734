#include "bake/picture/AtlasPage.h"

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

/// Packs what fits, and puts the rest into `leftOver`.
AtlasPage packAtWidth(const PictureList& pictures, int width, PictureList& leftOver) {
    std::vector<stbrp_rect> rects;
    for (const Picture* picture : pictures)
        rects.push_back(
            {.w = picture->bitmap.width + 2 * PADDING, .h = picture->bitmap.height + 2 * PADDING});
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, AtlasPage::MAX_SIDE, nodes.data(), width);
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
        page.pieces.push_back({pictures[i], rect.x + PADDING, rect.y + PADDING});
        page.width = std::max(page.width, rect.x + rect.w);
        page.height = std::max(page.height, rect.y + rect.h);
    }
    return page;
}

/// The area, and a little more for long sides.
int costOf(const AtlasPage& page) {
    return (page.width + WIDTH_STEP) * (page.height + WIDTH_STEP);
}

AtlasPage packTightly(const PictureList& pictures, PictureList& leftOver) {
    AtlasPage best = packAtWidth(pictures, AtlasPage::MAX_SIDE, leftOver);
    for (int width = WIDTH_STEP; width < AtlasPage::MAX_SIDE; width += WIDTH_STEP) {
        PictureList missed;
        AtlasPage page = packAtWidth(pictures, width, missed);
        if (missed.empty() && (!leftOver.empty() || costOf(page) < costOf(best))) {
            best = std::move(page);
            leftOver.clear();
        }
    }
    return best;
}

void paintPiece(const AtlasPage::Piece& piece, Bitmap& page) {
    const Bitmap& source = piece.picture->bitmap;
    const std::size_t rowBytes = source.width * TEXEL_BYTES;
    for (int y = -PADDING; y < source.height + PADDING; ++y) {
        const std::uint8_t* from = &source.pixels[std::clamp(y, 0, source.height - 1) * rowBytes];
        std::uint8_t* to = &page.pixels[((piece.y + y) * page.width + piece.x) * TEXEL_BYTES];
        std::memcpy(to, from, rowBytes);
        for (std::size_t ring = 0; ring < PADDING; ++ring) {
            std::memcpy(to - (ring + 1) * TEXEL_BYTES, from, TEXEL_BYTES);
            std::memcpy(to + rowBytes + ring * TEXEL_BYTES, from + rowBytes - TEXEL_BYTES, TEXEL_BYTES);
        }
    }
}

}  // namespace

std::vector<AtlasPage> AtlasPage::pack(std::span<const Picture> pictures) {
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
        pages.push_back(packTightly(waiting, leftOver));
        waiting = leftOver;
    } while (!waiting.empty());
    return pages;
}

AtlasPage AtlasPage::packOne(std::span<const Picture> pictures) {
    std::vector<AtlasPage> pages = pack(pictures);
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
    for (const auto& [picture, x, y] : pieces) {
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
