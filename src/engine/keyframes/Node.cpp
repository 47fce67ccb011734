#include "engine/keyframes/Node.h"

#include "engine/keyframes/Field.h"

namespace engine {

void Node::read(const Field& field, PartTable& parts, std::initializer_list<std::string_view> ownKeys) {
    field.allowOnly({"name", "part", "rect", "pivot", "at", "rot", "scale", "sx", "sy", "alpha", "blend"},
                    ownKeys);
    name = field.textOr("name", "");
    if (auto shown = field.find("part"))
        part = parts.use(shown->text(), *shown);
    if (auto rect = field.find("rect")) {
        if (part != NO_PART)
            field.fail("has both a part and a rect");
        marker = rect->rect();
        pivot = {marker->x, marker->y};
    }
    if (auto given = field.find("pivot"))
        pivot = given->point();
    auto at = field.find("at");
    place = at ? at->point() : pivot;

    rotation = field.numberOr("rot", 0);
    scale = field.numberOr("scale", 1);
    scaleX = field.numberOr("sx", 1);
    scaleY = field.numberOr("sy", 1);
    alpha = field.numberOr("alpha", 1);

    std::string blend = field.textOr("blend", "normal");
    isAdditive = blend == "add";
    if (!isAdditive && blend != "normal")
        field["blend"].fail("must be \"add\" or \"normal\"");
}

}  // namespace engine
