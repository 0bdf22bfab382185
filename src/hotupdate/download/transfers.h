#pragma once

#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>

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
};

// A file that grows at its end. What has been appended is on disk even if the program ends.
class PartialFile {
 public:
  // Makes the file when it is missing.
  explicit PartialFile(std::string path);

  const std::string& Path() const { return path_; }
  std::int64_t Length() const { return length_; }
  void Append(ByteView block);
  void Clear();

 private:
  std::string path_;
  std::int64_t length_ = 0;
};

HttpRequest RequestFor(const std::string& url, std::stop_token stop = {});

bool FetchWhole(const Source& source, const std::string& path, int sizeCheckBytes);
// Hands over the bytes that the file lacks. It clears the file when the server will not resume.
void FetchRest(const Source& source, PartialFile& file, const std::function<void(ByteView)>& take);
bool IsWhole(const Source& source, const PartialFile& file);

}  // namespace sweetspot::Transfers
