#include "hotupdate/download/transfers.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "hotupdate/version_def.h"
#include "platform/core/engine_log.h"
#include "platform/core/text.h"
#include "platform/io/files.h"
#include "platform/io/md5.h"

namespace sweetspot::Transfers {
namespace {

// The count in front of a body, gathered from as many blocks as it takes.
class SizePrefix {
 public:
  explicit SizePrefix(int width) : width_(std::max(width, 0)) {}

  // Returns what follows the prefix in the block.
  ByteView Strip(ByteView block) {
    if (IsWhole()) return block;
    const std::size_t count = std::min(block.size(), width_ - bytes_.size());
    bytes_.insert(bytes_.end(), block.begin(), block.begin() + count);
    if (IsWhole()) EngineLog::Info(fmt::format("checkSize={0}({0:x})", Value()));
    return block.subspan(count);
  }

  bool IsWhole() const { return bytes_.size() == width_; }

  std::int32_t Value() const {
    std::uint32_t value = 0;
    for (auto byte = bytes_.rbegin(); byte != bytes_.rend(); ++byte) value = value << 8 | *byte;
    return static_cast<std::int32_t>(value);
  }

 private:
  std::size_t width_;
  Bytes bytes_;
};

// The HTTP client cannot tell when an answer that names no length of its own ends early.
bool HasAnnouncedLength(const Source& source, std::int64_t received) {
  if (received >= source.length) return true;
  EngineLog::Warning(fmt::format("Only {} of {} bytes arrived", received, source.length));
  return false;
}

bool HasMd5(const Source& source, const PartialFile& file) {
  if (source.md5.empty()) return true;
  if (const std::string actual = Md5::OfFile(file.Path()); actual != source.md5) {
    EngineLog::Warning(fmt::format("MD5 check failed! invalid md5={0}", actual));
    return false;
  }
  EngineLog::Info("MD5 check passed.");
  return true;
}

bool HasSize(const SizePrefix& prefix, const PartialFile& file) {
  if (file.Length() != prefix.Value()) {
    EngineLog::Info(fmt::format("Size check failed, invalid file size: {0}", file.Length()));
    return false;
  }
  EngineLog::Info("Size check passed.");
  return true;
}

bool LacksBytes(const Source& source, const PartialFile& file) {
  if (source.length >= 0) return file.Length() < source.length;
  return Md5::OfFile(file.Path()) != source.md5;
}

}  // namespace

PartialFile::PartialFile(std::string path, std::int64_t maxLength)
    : file_(std::move(path)),
      maxLength_(maxLength),
      length_(static_cast<std::int64_t>(std::filesystem::file_size(file_.Path()))) {}

void PartialFile::Append(ByteView block) {
  if (std::ssize(block) > maxLength_ - length_) {
    throw std::length_error(
        fmt::format("{} may hold no more than {} bytes", file_.Path(), maxLength_));
  }
  file_.Append(block);
  length_ += std::ssize(block);
}

void PartialFile::Clear() {
  file_.Clear();
  length_ = 0;
}

HttpRequest RequestFor(const std::string& url, std::optional<std::chrono::milliseconds> deadline,
                       std::stop_token stop) {
  return {.url = url,
          .http10 = ToLower(url).starts_with("https"),
          .deadline = deadline,
          .blockSize = VersionDef::READ_BLOCK_SIZE,
          .stop = std::move(stop)};
}

HttpRequest RequestFor(const Source& source) {
  using namespace std::chrono;
  std::optional<milliseconds> left;
  if (source.until != steady_clock::time_point::max()) {
    left =
        std::max(duration_cast<milliseconds>(source.until - steady_clock::now()), milliseconds(0));
  }
  return RequestFor(source.url, left, source.stop);
}

bool FetchWhole(const Source& source, const std::string& path, int sizeCheckBytes) {
  PartialFile file(path, MaxLength(source, sizeCheckBytes));
  SizePrefix prefix(sizeCheckBytes);
  Http::Download(
      RequestFor(source), [&](const HttpResponse&) { file.Clear(); },
      [&](ByteView block) { file.Append(prefix.Strip(block)); });
  if (!prefix.IsWhole()) {
    EngineLog::Warning("File size check failed!");
    return false;
  }
  return HasAnnouncedLength(source, sizeCheckBytes + file.Length()) && HasMd5(source, file) &&
         (sizeCheckBytes <= 0 || HasSize(prefix, file));
}

std::int64_t MaxLength(const Source& source, int sizeCheckBytes) {
  if (source.length < 0) return source.maxLength;
  return std::min(source.maxLength, std::max<std::int64_t>(source.length - sizeCheckBytes, 0));
}

void FetchRest(const Source& source, PartialFile& file, const std::function<void(ByteView)>& take) {
  if (!LacksBytes(source, file)) return;
  HttpRequest request = RequestFor(source);
  request.rangeStart = file.Length();
  const auto onResponse = [&](const HttpResponse& response) {
    const std::int64_t start = response.rangeStart.value_or(0);
    if (start == file.Length()) return;
    file.Clear();
    if (start != 0) throw std::runtime_error(source.url + " was answered with another range");
  };
  Http::Download(request, onResponse, take);
}

bool IsWhole(const Source& source, const PartialFile& file) {
  return HasAnnouncedLength(source, file.Length()) && HasMd5(source, file);
}

}  // namespace sweetspot::Transfers
