#include "platform/scene/assets/zip_archive.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

namespace sweetspot::ZipArchive {
namespace {

constexpr zip_uint64_t kLargestEntry = 64 << 20;
// 1 January 1980, the first day that the format knows.
constexpr zip_uint16_t kFixedDate = (1 << 5) | 1;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

void Require(bool holds) {
  if (!holds) throw std::runtime_error("The archive is cut or corrupt");
}

Source SourceOf(ByteView bytes) {
  Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
  Require(source != nullptr);
  return source;
}

Archive Open(const Source& source, int flags) {
  Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
  Require(archive != nullptr);
  // The archive has taken one reference over.
  zip_source_keep(source.get());
  return archive;
}

}  // namespace

Bytes Write(const Entries& entries) {
  const Source output = SourceOf({});
  Archive archive = Open(output, ZIP_TRUNCATE);
  for (const auto& [name, content] : entries) {
    Source entry = SourceOf(content);
    const zip_int64_t index =
        zip_file_add(archive.get(), name.c_str(), entry.get(), ZIP_FL_ENC_UTF_8);
    Require(index >= 0);
    entry.release();
    zip_file_set_dostime(archive.get(), index, 0, kFixedDate, 0);
    zip_set_file_compression(archive.get(), index, ZIP_CM_DEFLATE, 6);
  }
  Require(zip_close(archive.get()) == 0);
  archive.release();

  zip_stat_t written;
  Require(zip_source_stat(output.get(), &written) == 0 && zip_source_open(output.get()) == 0);
  Bytes bytes(written.size);
  Require(zip_source_read(output.get(), bytes.data(), bytes.size()) == std::ssize(bytes));
  zip_source_close(output.get());
  return bytes;
}

Entries Read(ByteView bytes) {
  const Source source = SourceOf(bytes);
  const Archive archive = Open(source, ZIP_RDONLY | ZIP_CHECKCONS);
  Entries entries;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
    zip_stat_t entry;
    Require(zip_stat_index(archive.get(), i, 0, &entry) == 0 && entry.size <= kLargestEntry);
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
        zip_fopen_index(archive.get(), i, 0), zip_fclose);
    Bytes& content = entries[entry.name];
    content.resize(entry.size);
    // The checksum is tested by the read that finds the end.
    char beyond;
    Require(file && zip_fread(file.get(), content.data(), entry.size) == std::ssize(content) &&
            zip_fread(file.get(), &beyond, 1) == 0);
  }
  return entries;
}

}  // namespace sweetspot::ZipArchive
