#pragma once

#include "engine/codec/Bytes.h"

#include <string>

namespace engine {

struct ZipEntry {
    std::string name;
    Bytes data;
};

constexpr std::size_t MAX_UNZIPPED_SIZE = std::size_t{256} << 20;

/// The files of an archive in its order, without the folder entries; together at most `maxSize` bytes.
/// Throws DecodeError. May run on any thread.
std::vector<ZipEntry> readZip(ByteView archive, std::size_t maxSize = MAX_UNZIPPED_SIZE);

/// The same entries give the same bytes. PNG and MP3 files, which are packed already, are stored.
Bytes writeZip(std::span<const ZipEntry> entries);

/// The entry of that name, or null.
const ZipEntry* findEntry(std::span<const ZipEntry> entries, std::string_view name);

}  // namespace engine
