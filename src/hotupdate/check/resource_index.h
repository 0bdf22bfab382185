#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "hotupdate/version_def.h"
#include "platform/io/files.h"
#include "platform/scene/routine.h"

namespace pugi {
class xml_document;
struct xml_node_struct;
}  // namespace pugi

namespace sweetspot {

// A "Res" element of a resource index, as its text stands.
struct ResEntry {
  // The name under which the file is fetched and stored.
  std::string Md5Filename() const { return file + "_" + md5; }
  // Whether it is well-formed: a name that leads nowhere outside the data folder, holds no control
  // character and stands in one form only (no empty part, no "." part), whose parts a folder can
  // hold with the MD5 added; an MD5 and a size.
  bool IsSafe() const;
  // The size as a decimal number; none when it is none.
  std::optional<std::int64_t> Size() const;

  std::string file;
  std::string size;
  std::string md5;
};

// A journal that cannot be read at all: one past its bound, or something other than a file at its
// name. The index beside it may still be read without it.
class JournalFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A resource index, read from a file. Entries are found by file name in constant time. Of two
// entries for one file the later one counts, as in the name map: the first look-up or edit drops
// the earlier.
//
// The local index is also edited. Saving the whole of it for every edit would cost the square of
// an update's files, so each edit is appended to a journal beside it ("cri.xml.journal"), which
// reading replays and SaveCRI folds in. Each line of the journal is held to what the server's
// entries are held to, and a put to a file in place with its size; one that fails is passed over. A
// journal whose end was cut short is replayed up to its last whole line, and cut back to it before
// an edit follows. Reading touches nothing but the files, so any thread may read. The index is
// never saved past its bounds, so what we write stays ours to read.
class ResourceIndex {
 public:
  // Throws when the file is missing, past its bounds, or no index.
  ResourceIndex(std::string path, const VersionDef::XmlBounds& bounds);
  // The built-in one, which is only to be read.
  static ResourceIndex FromStreamingAssets(std::string_view name);
  // The text of one, named for its errors, which is only to be read.
  static ResourceIndex FromText(const Bytes& text, std::string name);
  // Whether the file of an entry lies in place, with its size.
  using IsInPlace = std::function<bool(const ResEntry&)>;
  // The local one, with the edits of its journal, which its own edits go on. A journal that cannot
  // be read throws a JournalFault.
  static ResourceIndex OpenLocal(std::string path, const VersionDef::XmlBounds& bounds,
                                 const IsInPlace& isInPlace);
  // Where the local index at `path` keeps its edits.
  static std::string JournalOf(const std::string& path) { return path + ".journal"; }

  ResourceIndex(ResourceIndex&&) noexcept;
  ResourceIndex& operator=(ResourceIndex&&) noexcept;
  ~ResourceIndex();

  // In the order of the file.
  std::vector<ResEntry> Entries() const;
  // The MD5 of each file, as the name map keeps them.
  std::map<std::string, std::string> Md5ByFile() const;
  std::optional<ResEntry> Find(const std::string& file) const;
  // The entry whose download was under way when the index was last edited.
  std::optional<ResEntry> Downloading() const;
  // The whole lines of the journal that held no edit of ours, and were passed over.
  const std::vector<std::string>& RefusedEdits() const { return refused_; }

  // Puts the entry last, in place of the one for the same file.
  void UpdateCRIForRes(const ResEntry& entry);
  void SetAsDownloadingNode(const ResEntry& entry);
  void DeleteDownloadingNode();
  // Drops every entry whose file is not among those named, and returns what it dropped.
  std::vector<ResEntry> KeepOnly(const std::unordered_set<std::string>& files);

  // Whether the index could take these entries besides its own, each marked as downloading in its
  // turn, and stay within its bounds. It counts as the reader counts, and errs on the side of no:
  // an entry is counted at the most room that our form can give it.
  bool HasRoomFor(const std::vector<ResEntry>& entries) const;
  bool HasJournal() const { return hasJournal_; }
  // Writes the whole index in place of the file, and clears the journal, on a worker thread; the
  // index is not to be edited until it ends. An index past its bounds throws, and the file and the
  // journal stay as they were.
  Routine SaveCRI();

 private:
  ResourceIndex(std::unique_ptr<pugi::xml_document> document, std::string path,
                VersionDef::XmlBounds bounds = {});
  using Nodes = std::unordered_map<std::string, pugi::xml_node_struct*>;
  Nodes& IndexedNodes() const;
  void Replay(std::string_view journal, const IsInPlace& isInPlace);
  void Put(const ResEntry& entry);
  void Mark(const std::optional<ResEntry>& entry);
  void Journal(std::string_view record);

  std::string path_;
  VersionDef::XmlBounds bounds_;
  std::unique_ptr<pugi::xml_document> document_;
  mutable Nodes nodes_;
  mutable bool isIndexed_ = false;
  // Open from the first edit to the next save.
  std::unique_ptr<AppendingFile> journal_;
  // Where the journal's last whole line ends, when a line cut short follows it.
  std::optional<std::int64_t> wholeJournalBytes_;
  std::vector<std::string> refused_;
  // What the reader counts of the file as it was last read or written, and at the most what edits
  // added since, the downloading mark aside; and at the most what the mark adds.
  VersionDef::XmlCounts countsAtMost_;
  VersionDef::XmlCounts markAtMost_;
  // Whether the journal holds anything that the file does not.
  bool hasJournal_ = false;
  bool journals_ = false;
};

}  // namespace sweetspot
