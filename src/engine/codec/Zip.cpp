/*
 * Unpacks and packs whole zip archives in memory through libzip. Reading walks the entries in
 * order and charges each listed size to a shared budget before unpacking it. Writing collects the
 * entries in an archive over a memory source, closes it, and copies the result out of that source.
 * Smart pointers release the handles when something throws, and `zip_source_keep` adds a reference
 * wherever libzip has taken ours.
 */
#include "engine/codec/Zip.h"

#include "engine/codec/DecodeError.h"

#include <zip.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

/// 1 January 1980, the first day the format knows.
constexpr zip_uint16_t FIXED_DOS_DATE = 1 << 5 | 1;
/// Deflate shrinks by at most this factor.
constexpr std::size_t MAX_RATIO = 1032;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using File = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

// The 0 leaves ownership with the caller, so the bytes must outlive libzip's use of them; for
// entries being written, that lasts until `zip_close`.
Source sourceOf(ByteView bytes) {
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    if (!source)
        throw std::bad_alloc();
    return source;
}

Archive open(const Source& source, int flags) {
    zip_error_t error;
    zip_error_init(&error);
    Archive archive(zip_open_from_source(source.get(), flags, &error), zip_discard);
    // Copied now, because the text may belong to the error that is freed next.
    const std::string cause = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!archive)
        throw DecodeError("cannot open the zip archive: " + cause);
    zip_source_keep(source.get());  // the archive has taken over one reference
    return archive;
}

Bytes readFile(zip_t* archive, const zip_stat_t& stat) {
    const auto failure = [&](const char* cause) {
        return DecodeError(std::string("cannot unzip ") + stat.name + ": " + cause);
    };
    const File file(zip_fopen_index(archive, stat.index, 0), zip_fclose);
    if (!file)
        throw failure(zip_strerror(archive));

    // Asking for one byte more runs into the end, where the checksum is tested.
    Bytes data(stat.size + 1);
    const zip_int64_t count = zip_fread(file.get(), data.data(), data.size());
    // An error met after some bytes were delivered need not show in the count, so the file's error
    // state and one further read are checked too. That read lands in the spare last byte.
    if (count < 0 || zip_error_code_zip(zip_file_get_error(file.get())) != ZIP_ER_OK ||
        zip_fread(file.get(), &data.back(), 1) < 0)
        throw failure(zip_file_strerror(file.get()));
    // For a listed size of 10 the buffer holds 11, so a count of 11 exposes a longer entry.
    if (static_cast<zip_uint64_t>(count) != stat.size)
        throw failure("its size is not the one listed");
    data.pop_back();
    return data;
}

void addFile(zip_t* archive, const ZipEntry& entry) {
    const bool packed = entry.name.ends_with(".png") || entry.name.ends_with(".mp3");
    const Source source = sourceOf(entry.data);
    const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    if (index < 0)
        throw std::runtime_error("cannot zip " + entry.name + ": " + zip_strerror(archive));
    // Has to follow the check: a failed add leaves the reference with `source`, which then frees
    // it alone.
    zip_source_keep(source.get());
    zip_set_file_compression(archive, index, packed ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    // With the current time instead, equal entries would give different bytes from one run to the
    // next.
    zip_file_set_dostime(archive, index, 0, FIXED_DOS_DATE, 0);
}

Bytes contentOf(const Source& source) {
    zip_stat_t stat;
    if (zip_source_stat(source.get(), &stat) < 0 || zip_source_open(source.get()) < 0)
        throw std::runtime_error("cannot read back the zip archive");
    Bytes bytes(stat.size);
    zip_source_read(source.get(), bytes.data(), bytes.size());
    zip_source_close(source.get());
    return bytes;
}

}  // namespace

std::vector<ZipEntry> readZip(ByteView archive, std::size_t maxSize) {
    if (archive.empty())
        throw DecodeError("cannot open the zip archive: the file is empty");
    // The temporary source may go at once, as the archive holds its own reference.
    const Archive zip = open(sourceOf(archive), ZIP_RDONLY);
    // A 1000-byte archive may unpack to 1,032,000 bytes, or to `maxSize` if that is less.
    std::size_t budget = std::min(maxSize, archive.size() * MAX_RATIO);
    std::vector<ZipEntry> entries;
    for (zip_int64_t index = 0; index < zip_get_num_entries(zip.get(), 0); ++index) {
        zip_stat_t stat;
        if (zip_stat_index(zip.get(), index, 0, &stat) < 0)
            throw DecodeError(std::string("damaged zip archive: ") + zip_strerror(zip.get()));
        if (std::string_view(stat.name).ends_with('/'))
            continue;
        if (stat.size > budget)
            throw DecodeError(std::string("cannot unzip ") + stat.name + ": it is too large");
        // Cannot wrap, since the size was compared first. The limit thus binds the sum of the
        // files.
        budget -= stat.size;
        entries.push_back({stat.name, readFile(zip.get(), stat)});
    }
    return entries;
}

Bytes writeZip(std::span<const ZipEntry> entries) {
    if (entries.empty()) {
        // libzip writes no file for an empty archive. It is the end record alone, with all counts zero.
        Bytes endRecord{'P', 'K', 5, 6};
        // Fills the remaining 18 bytes with zeros.
        endRecord.resize(22);
        return endRecord;
    }
    const Source output = sourceOf({});
    Archive zip = open(output, ZIP_TRUNCATE);
    for (const ZipEntry& entry : entries)
        addFile(zip.get(), entry);
    // libzip reads and packs the entries' data only here. After a failure `zip` still owns the
    // archive and discards it.
    if (zip_close(zip.get()) < 0)
        throw std::runtime_error(std::string("cannot write the zip archive: ") + zip_strerror(zip.get()));
    std::ignore = zip.release();  // closing has freed it
    // The source outlives the close through the reference kept in `open`.
    return contentOf(output);
}

const ZipEntry* findEntry(std::span<const ZipEntry> entries, std::string_view name) {
    const auto found = std::ranges::find(entries, name, &ZipEntry::name);
    // Points into the caller's entries, at the first match if a name occurs twice.
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace engine
