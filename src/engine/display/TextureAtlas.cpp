#include "engine/display/TextureAtlas.h"

#include "engine/display/Xml.h"

namespace engine {

AtlasDescription AtlasDescription::parseXml(std::string_view text) {
    pugi::xml_document document;
    const pugi::xml_node root = xml::parse(document, text, "TextureAtlas");
    const double atlasScale = xml::positiveNumber(root, "scale", 1);

    AtlasDescription description;
    for (const pugi::xml_node element : root.children("SubTexture")) {
        const Rect region = xml::region(element);
        const Rect frame{xml::number(element, "frameX", 0), xml::number(element, "frameY", 0),
                         xml::number(element, "frameWidth", region.width),
                         xml::number(element, "frameHeight", region.height)};
        description.pieces.push_back({element.attribute("name").value(), region, frame,
                                      xml::positiveNumber(element, "scale", atlasScale)});
    }
    return description;
}

TextureAtlas::TextureAtlas(const TexturePtr& picture, const AtlasDescription& description, double scale) {
    for (const AtlasDescription::Piece& piece : description.pieces) {
        const Rect region = picture->regionOf(piece.region, "the piece \"" + piece.name + '"');
        const Rect frame = piece.frame.empty() ? Rect{0, 0, region.width, region.height} : piece.frame;
        const double texels = piece.scale * scale;
        const Size size{frame.width / texels, frame.height / texels};
        const Rect ink{-frame.x / texels, -frame.y / texels, region.width / texels, region.height / texels};
        _textures[piece.name] =
            std::make_shared<Texture>(Texture{picture->gpu, region, size, ink, piece.name});
    }
}

TexturePtr TextureAtlas::getTexture(std::string_view name) const {
    const auto found = _textures.find(name);
    return found == _textures.end() ? nullptr : found->second;
}

}  // namespace engine
