#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <stop_token>
#include <string>

#include "platform/io/files.h"
#include "platform/io/http.h"

// The blocking work of a download, for any thread. Network and file errors throw; a file that
// arrives but is not the expected one gives false and a line in the log.
namespace sweetspot::Transfers {

struct Source {
  std::string url;
  // As the server announced it; -1 when it did not.
  std::int64_t length = -1;
  // Empty for no test.
  std::string md5;
  std::stop_token stop;
  // The most bytes that the file may hold, whatever the server sends.
  std::int64_t maxLength = std::numeric_limits<std::int64_t>::max();
  // By when every request for the file must have ended, whichever attempt it belongs to.
  std::chrono::steady_clock::time_point until = std::chrono::steady_clock::time_point::max();
};

// A file that grows at its end. What has been appended is on disk even if the program ends.
class PartialFile {
 public:
  // Makes the file when it is missing. A block that would take it past `maxLength` throws, and
  // none of it is written.
  explicit PartialFile(std::string path,
                       std::int64_t maxLength = std::numeric_limits<std::int64_t>::max());

  const std::string& Path() const { return file_.Path(); }
  std::int64_t Length() const { return length_; }
  void Append(ByteView block);
  void Clear();

 private:
  AppendingFile file_;
  std::int64_t maxLength_;
  std::int64_t length_ = 0;
};

HttpRequest RequestFor(const std::string& url,
                       std::optional<std::chrono::milliseconds> deadline = std::nullopt,
                       std::stop_token stop = {});
// With the time that is left of the source's deadline.
HttpRequest RequestFor(const Source& source);

// The least of the source's cap and the length that the server announced, less the prefix.
std::int64_t MaxLength(const Source& source, int sizeCheckBytes = 0);

bool FetchWhole(const Source& source, const std::string& path, int sizeCheckBytes);
// Hands over the bytes that the file lacks. It clears the file when the server will not resume.
void FetchRest(const Source& source, PartialFile& file, const std::function<void(ByteView)>& take);
bool IsWhole(const Source& source, const PartialFile& file);

}  // namespace sweetspot::Transfers
