#pragma once

#include "engine/codec/Bytes.h"
#include "engine/runtime/Singletons.h"

#include <map>
#include <memory>
#include <string>

namespace game {

class BatchFactory;
class BatchSheet;

/// The sheets of the current run, by name.
class BatchSheetBuilder {
public:
    static void init();
    /// Null before `init`.
    static BatchSheetBuilder* getInst() { return engine::Singletons::find<BatchSheetBuilder>(); }

    /// Reads a sheet and registers it in place of one of the same name. Throws `DecodeError`.
    void build(engine::ByteView stream, const BatchFactory& factory);
    /// Null when there is none.
    std::shared_ptr<BatchSheet> getBatchSheet(std::string_view name) const;
    /// Disposes all sheets.
    void clear();

private:
    friend class engine::Singletons;
    BatchSheetBuilder() = default;

    std::map<std::string, std::shared_ptr<BatchSheet>, std::less<>> _sheets;
};

}  // namespace game
