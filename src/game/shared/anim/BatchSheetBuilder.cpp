/*
 * Keeps one registry of sheets, created once by `init`, which `build` fills and `clear` empties.
 */
#include "game/shared/anim/BatchSheetBuilder.h"

#include "game/shared/Assert.h"
#include "game/shared/anim/BatchSheet.h"

using namespace engine;

namespace game {

void BatchSheetBuilder::init() {
    assertThat(!getInst());
    Singletons::create<BatchSheetBuilder>();
}

void BatchSheetBuilder::build(ByteView stream, const BatchFactory& factory) {
    const auto sheet = BatchSheet::loadBatchSheet(stream, factory);
    // Reached only after a complete read, so a stream that throws leaves the earlier sheet in
    // place. A replaced sheet is not disposed, and players holding it go on.
    _sheets[sheet->name()] = sheet;
}

std::shared_ptr<BatchSheet> BatchSheetBuilder::getBatchSheet(std::string_view name) const {
    const auto found = _sheets.find(name);
    return found == _sheets.end() ? nullptr : found->second;
}

// Players may still share these sheets; disposing takes the animations from them too.
void BatchSheetBuilder::clear() {
    for (const auto& [name, sheet] : _sheets)
        sheet->dispose();
    _sheets.clear();
}

}  // namespace game
