#pragma once

#include "engine/display/Texture.h"

#include <map>
#include <string_view>
#include <vector>

namespace engine {

/// The named pieces of one picture. All numbers are texels. As XML:
///
///     <TextureAtlas scale="2">
///       <SubTexture name="nut" x="2" y="2" width="70" height="62"
///                   frameX="-5" frameY="-9" frameWidth="80" frameHeight="80" scale="1"/>
///     </TextureAtlas>
///
/// The frame is the untrimmed rectangle, relative to the piece; frame and scales may be left out.
struct AtlasDescription {
    struct Piece {
        std::string name;
        Rect region;
        Rect frame;
        double scale = 1;  ///< texels per stage pixel
    };

    /// Throws `DataError`. Workers may call it.
    static AtlasDescription parseXml(std::string_view text);

    std::vector<Piece> pieces;
};

class TextureAtlas {
public:
    /// `scale` multiplies that of every piece. Throws `DataError` for a piece outside the picture.
    TextureAtlas(const TexturePtr& picture, const AtlasDescription& description, double scale = 1);

    /// Null when there is no such piece.
    TexturePtr getTexture(std::string_view name) const;

private:
    std::map<std::string, TexturePtr, std::less<>> _textures;
};

}  // namespace engine
