#include "hotupdate/check/resource_index.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "hotupdate/download/worker_thread.h"
#include "hotupdate/version_def.h"
#include "platform/core/text.h"
#include "platform/io/files.h"

namespace sweetspot {
namespace {

constexpr char kRoot[] = "Root";
constexpr char kDownloading[] = "Downloading";
constexpr char kRes[] = "Res";

// A journal holds a line an edit, its fields apart by tabs: "put" or "mark" and an entry's three
// attributes, or "unmark" alone. The names of what is downloaded hold no control character.
constexpr char kPut[] = "put";
constexpr char kMark[] = "mark";
constexpr char kUnmark[] = "unmark";

// An entry in our form: a line of its own, indented, its attributes between quotes, where a
// character takes at most six bytes ('"' becomes "&quot;"). The reader counts its '<' and each
// '=', of which a name may hold more; a '<' in a name is written "&lt;".
constexpr std::int64_t kMostBytesPerCharacter = 6;
constexpr std::int64_t kEntryFrame = 40;
constexpr std::int64_t kAttributesPerEntry = 3;
// Most of a line of a journal that an error shows.
constexpr std::size_t kShownEditBytes = 200;

pugi::xml_node Resources(const pugi::xml_document& index) {
  return index.child(kRoot).child("Resources");
}

std::optional<ResEntry> Read(pugi::xml_node node) {
  if (!node) return std::nullopt;
  return ResEntry{node.attribute("file").value(), node.attribute("size").value(),
                  node.attribute("md5").value()};
}

void Append(pugi::xml_node parent, const ResEntry& entry) {
  pugi::xml_node node = parent.append_child(kRes);
  node.append_attribute("file") = entry.file.c_str();
  node.append_attribute("size") = entry.size.c_str();
  node.append_attribute("md5") = entry.md5.c_str();
}

VersionDef::XmlCounts MostCountsOf(const ResEntry& entry) {
  const std::string text = entry.file + entry.size + entry.md5;
  return {.bytes = kEntryFrame + kMostBytesPerCharacter * std::ssize(text),
          .elements = 1,
          .attributes = kAttributesPerEntry + std::ranges::count(text, '=')};
}

// The entry within its Downloading element.
VersionDef::XmlCounts MostCountsOfMark(const ResEntry& entry) {
  VersionDef::XmlCounts counts = MostCountsOf(entry);
  counts += {.bytes = kEntryFrame, .elements = 1};
  return counts;
}

bool HoldsControlCharacter(std::string_view text) {
  return std::ranges::any_of(text,
                             [](char c) { return std::iscntrl(static_cast<unsigned char>(c)); });
}

std::string Record(std::string_view operation, const ResEntry& entry) {
  if (HoldsControlCharacter(entry.file + entry.size + entry.md5))
    throw std::invalid_argument(fmt::format("{:?} cannot be journaled", entry.Md5Filename()));
  return fmt::format("{}\t{}\t{}\t{}\n", operation, entry.file, entry.size, entry.md5);
}

}  // namespace

namespace {

// Each part names a folder, or the file at the end, and a stored file's name is the last part, an
// underscore and the MD5.
bool HasPartsThatAFolderHolds(std::string_view file) {
  constexpr std::size_t kLongestName = 255;
  const std::vector<std::string> parts = Split(file, '/');
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::size_t stored = i + 1 < parts.size() ? 0 : 1 + VersionDef::MD5Len;
    if (parts[i].empty() || parts[i] == "." || parts[i].size() + stored > kLongestName)
      return false;
  }
  return true;
}

}  // namespace

bool ResEntry::IsSafe() const {
  constexpr auto kNowhere = std::string::npos;
  return !file.starts_with('/') && file.find("..") == kNowhere &&
         file.find_first_of("\\'") == kNowhere && !HoldsControlCharacter(file) &&
         HasPartsThatAFolderHolds(file) && md5.size() == VersionDef::MD5Len &&
         md5.find_first_not_of("0123456789abcdef") == kNowhere && Size().has_value();
}

std::optional<std::int64_t> ResEntry::Size() const {
  if (size.empty() || size.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  return ParseInt64(size);
}

ResourceIndex::ResourceIndex(std::string path, const VersionDef::XmlBounds& bounds)
    : path_(std::move(path)), bounds_(bounds) {
  document_ = std::make_unique<pugi::xml_document>(
      VersionDef::LoadXmlDocFromFile(path_, bounds_, &countsAtMost_));
  if (!Resources(*document_)) throw std::runtime_error(path_ + " is no resource index");
}

ResourceIndex::ResourceIndex(std::unique_ptr<pugi::xml_document> document, std::string path,
                             VersionDef::XmlBounds bounds)
    : path_(std::move(path)), bounds_(bounds), document_(std::move(document)) {
  if (!Resources(*document_)) throw std::runtime_error(path_ + " is no resource index");
}

ResourceIndex ResourceIndex::FromStreamingAssets(std::string_view name) {
  return {std::make_unique<pugi::xml_document>(VersionDef::LoadXmlDocFromStreamingAssets(name)),
          std::string(name)};
}

ResourceIndex ResourceIndex::FromText(const Bytes& text, std::string name) {
  return {std::make_unique<pugi::xml_document>(VersionDef::LoadXmlDocFromText(text, name)),
          std::move(name)};
}

ResourceIndex ResourceIndex::OpenLocal(std::string path, const VersionDef::XmlBounds& bounds,
                                       const IsInPlace& isInPlace) {
  ResourceIndex index(std::move(path), bounds);
  index.journals_ = true;
  const std::string journal = JournalOf(index.path_);
  // Appending to a folder fails, and to a pipe waits for a reader.
  if (Files::HoldsOtherThanAFile(journal)) throw JournalFault(journal + " is no file");
  if (!Files::Exists(journal)) return index;
  Bytes edits;
  try {
    edits = Files::Read(journal, static_cast<std::size_t>(std::max<std::int64_t>(bounds.bytes, 0)));
  } catch (const std::exception& error) {
    throw JournalFault(error.what());
  }
  index.Replay(AsText(edits), isInPlace);
  // Even an edit cut short, or one passed over, which the next save clears.
  index.hasJournal_ = !edits.empty();
  return index;
}

ResourceIndex::ResourceIndex(ResourceIndex&&) noexcept = default;
ResourceIndex& ResourceIndex::operator=(ResourceIndex&&) noexcept = default;
ResourceIndex::~ResourceIndex() = default;

// Made on the first look-up or edit, which a reader of all the entries never needs. Of two entries
// for one file the earlier goes, so that the index holds each file once.
ResourceIndex::Nodes& ResourceIndex::IndexedNodes() const {
  if (isIndexed_) return nodes_;
  isIndexed_ = true;
  pugi::xml_node resources = Resources(*document_);
  for (pugi::xml_node node = resources.child(kRes); node;) {
    const pugi::xml_node next = node.next_sibling(kRes);
    auto [at, isNew] = nodes_.try_emplace(node.attribute("file").value(), node.internal_object());
    if (!isNew) {
      resources.remove_child(pugi::xml_node(at->second));
      at->second = node.internal_object();
    }
    node = next;
  }
  return nodes_;
}

// An edit names a file as the server's index would, or it is none of ours. We put an entry only
// once its file is in place, so a put whose file is not would replace a good entry with one whose
// file is gone.
void ResourceIndex::Replay(std::string_view journal, const IsInPlace& isInPlace) {
  const std::size_t whole = journal.rfind('\n') + 1;  // 0 without a line end
  if (whole < journal.size()) wholeJournalBytes_ = static_cast<std::int64_t>(whole);
  journal = journal.substr(0, whole);
  for (std::size_t end = journal.find('\n'); end != std::string_view::npos;
       end = journal.find('\n')) {
    const std::string_view line = journal.substr(0, end);
    journal.remove_prefix(end + 1);
    const std::vector<std::string> fields = Split(line, '\t');
    if (fields.size() == 4 && (fields[0] == kPut || fields[0] == kMark)) {
      const ResEntry entry{fields[1], fields[2], fields[3]};
      if (entry.IsSafe() && (fields[0] == kMark || isInPlace(entry))) {
        fields[0] == kPut ? Put(entry) : Mark(entry);
        continue;
      }
    } else if (fields.size() == 1 && fields[0] == kUnmark) {
      Mark(std::nullopt);
      continue;
    }
    refused_.emplace_back(line.substr(0, kShownEditBytes));
  }
}

std::vector<ResEntry> ResourceIndex::Entries() const {
  std::vector<ResEntry> entries;
  for (const auto node : Resources(*document_).children(kRes)) entries.push_back(*Read(node));
  return entries;
}

std::map<std::string, std::string> ResourceIndex::Md5ByFile() const {
  std::map<std::string, std::string> md5s;
  for (const auto node : Resources(*document_).children(kRes))
    md5s.insert_or_assign(node.attribute("file").value(), node.attribute("md5").value());
  return md5s;
}

std::optional<ResEntry> ResourceIndex::Find(const std::string& file) const {
  const Nodes& nodes = IndexedNodes();
  const auto found = nodes.find(file);
  if (found == nodes.end()) return std::nullopt;
  return Read(pugi::xml_node(found->second));
}

std::optional<ResEntry> ResourceIndex::Downloading() const {
  return Read(document_->child(kRoot).child(kDownloading).child(kRes));
}

void ResourceIndex::Put(const ResEntry& entry) {
  pugi::xml_node resources = Resources(*document_);
  Nodes& nodes = IndexedNodes();
  if (const auto found = nodes.find(entry.file); found != nodes.end())
    resources.remove_child(pugi::xml_node(found->second));
  Append(resources, entry);
  nodes[entry.file] = resources.last_child().internal_object();
  countsAtMost_ += MostCountsOf(entry);
}

void ResourceIndex::Mark(const std::optional<ResEntry>& entry) {
  pugi::xml_node root = document_->child(kRoot);
  root.remove_child(kDownloading);
  markAtMost_ = {};
  if (!entry) return;
  Append(root.append_child(kDownloading), *entry);
  markAtMost_ = MostCountsOfMark(*entry);
}

void ResourceIndex::Journal(std::string_view record) {
  if (!journals_) throw std::logic_error(path_ + " is only to be read");
  if (!journal_) {
    // An edit that followed a line cut short would be read as part of it.
    if (wholeJournalBytes_) {
      std::filesystem::resize_file(JournalOf(path_),
                                   static_cast<std::uintmax_t>(*wholeJournalBytes_));
      wholeJournalBytes_.reset();
    }
    journal_ = std::make_unique<AppendingFile>(JournalOf(path_));
  }
  journal_->Append(AsBytes(record));
  hasJournal_ = true;
}

void ResourceIndex::UpdateCRIForRes(const ResEntry& entry) {
  Journal(Record(kPut, entry));
  Put(entry);
}

void ResourceIndex::SetAsDownloadingNode(const ResEntry& entry) {
  Journal(Record(kMark, entry));
  Mark(entry);
}

void ResourceIndex::DeleteDownloadingNode() {
  Journal(std::string(kUnmark) + "\n");
  Mark(std::nullopt);
}

std::vector<ResEntry> ResourceIndex::KeepOnly(const std::unordered_set<std::string>& files) {
  std::vector<ResEntry> dropped;
  pugi::xml_node resources = Resources(*document_);
  Nodes& nodes = IndexedNodes();
  for (auto at = nodes.begin(); at != nodes.end();) {
    if (files.contains(at->first)) {
      ++at;
      continue;
    }
    const pugi::xml_node node(at->second);
    dropped.push_back(*Read(node));
    resources.remove_child(node);
    at = nodes.erase(at);
  }
  return dropped;
}

bool ResourceIndex::HasRoomFor(const std::vector<ResEntry>& entries) const {
  VersionDef::XmlCounts counts = countsAtMost_;
  VersionDef::XmlCounts mark = markAtMost_;
  for (const ResEntry& entry : entries) {
    counts += MostCountsOf(entry);
    const VersionDef::XmlCounts marked = MostCountsOfMark(entry);
    mark = {std::max(mark.bytes, marked.bytes), std::max(mark.elements, marked.elements),
            std::max(mark.attributes, marked.attributes)};
  }
  counts += mark;
  return counts.Within(bounds_);
}

Routine ResourceIndex::SaveCRI() {
  if (!journals_) throw std::logic_error(path_ + " is only to be read");
  journal_.reset();
  const auto text = std::make_shared<const std::string>(VersionDef::XmlText(*document_));
  const auto counts = std::make_shared<VersionDef::XmlCounts>();
  Routine writing = OnWorkerThread([text, counts, path = path_, bounds = bounds_](std::stop_token) {
    *counts = VersionDef::CheckXmlBounds(*text, path, bounds);
    Files::WriteAtomically(path, AsBytes(*text));
    // The journal's edits are in the index now; were it to stay, it would only repeat them.
    std::filesystem::remove(JournalOf(path));
  });
  co_await writing;
  // The mark, if there is one, is in the text.
  countsAtMost_ = *counts;
  markAtMost_ = {};
  hasJournal_ = false;
  wholeJournalBytes_.reset();
}

}  // namespace sweetspot
