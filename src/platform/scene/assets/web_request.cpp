/*
 * Fetches the bytes at an address: files and package assets at once, inside the constructor, and
 * web addresses on a worker thread. Both ways go through Transfer::Run, which keeps either the
 * bytes or the error and then raises the done flag. The accessors check that flag before they
 * touch the results, so a caller can poll without a lock.
 */
#include "platform/scene/assets/web_request.h"

#include <atomic>
#include <stdexcept>
#include <thread>

#include "platform/core/runtime.h"
#include "platform/device/device.h"
#include "platform/device/image_codec.h"
#include "platform/io/files.h"
#include "platform/io/http.h"
#include "platform/scene/drawing/texture.h"

namespace sweetspot {
namespace {

// This is 67,108,864 bytes. It is compared after a block is appended, so the body can pass it by
// up to one block.
constexpr std::size_t kLargestDownload = 64 << 20;

Bytes ReadLocal(std::string_view url) {
  constexpr std::string_view kFile = "file://";
  if (url.starts_with(kFile)) return Files::Read(std::string(url.substr(kFile.size())));

  Device& device = Runtime::Get<Device>();
  const std::string assets = "jar:file://" + device.PackageFolder() + "!/assets/";
  if (!url.starts_with(assets)) throw std::runtime_error("Unknown kind of address");
  if (std::optional<Bytes> bytes = device.Java().ReadAsset(url.substr(assets.size()))) {
    return std::move(*bytes);
  }
  throw std::runtime_error("The package has no such file");
}

}  // namespace

struct WebRequest::Transfer {
  void Run(const std::function<Bytes()>& fetch) {
    try {
      content = std::make_shared<const Bytes>(fetch());
    } catch (const std::exception& exception) {
      error = exception.what();
    }
    progress = 1;
    // Must come last: this atomic store is what makes `content` and `error` visible to the thread
    // that sees the flag set.
    done = true;
  }

  Bytes Download(const HttpRequest& request) {
    Bytes body;
    std::int64_t length = 0;
    const auto onResponse = [&](const HttpResponse& response) {
      // Without a stated length, progress stays 0 until Run sets it to 1.
      length = response.length.value_or(0);
    };
    Http::Download(request, onResponse, [&](ByteView block) {
      body.insert(body.end(), block.begin(), block.end());
      if (body.size() > kLargestDownload) throw std::runtime_error("The answer is too large");
      if (length > 0) progress = static_cast<float>(body.size()) / length;
    });
    return body;
  }

  // The worker's own until it is done.
  std::shared_ptr<const Bytes> content;
  std::string error;
  std::atomic<float> progress = 0;
  std::atomic<bool> done = false;
  // Declared last and so destroyed first: its destructor requests a stop and joins while the
  // members that the worker writes to still exist.
  std::jthread worker;
};

WebRequest::WebRequest(std::string url)
    : url_(std::move(url)), transfer_(std::make_unique<Transfer>()) {
  if (!Http::IsWebAddress(url_)) {
    transfer_->Run([this] { return ReadLocal(url_); });
    return;
  }
  // The worker gets the Transfer's heap address and its own copy of the address text, so it uses
  // nothing of the WebRequest itself.
  transfer_->worker = std::jthread([transfer = transfer_.get(), url = url_](std::stop_token stop) {
    transfer->Run([&] { return transfer->Download({.url = url, .stop = stop}); });
  });
}

WebRequest::~WebRequest() = default;

bool WebRequest::IsDone() const { return transfer_->done; }

float WebRequest::Progress() const { return transfer_->progress; }

const std::string& WebRequest::Error() const {
  static const std::string none;
  return IsDone() ? transfer_->error : none;
}

const Bytes& WebRequest::Content() const { return *SharedContent(); }

std::shared_ptr<const Bytes> WebRequest::SharedContent() const {
  static const auto none = std::make_shared<const Bytes>();
  // After a failure `content` is still null, so the caller gets empty bytes.
  return IsDone() && transfer_->content ? transfer_->content : none;
}

std::shared_ptr<Texture> WebRequest::ToTexture() const {
  // Decodes anew on each call.
  std::optional<Bitmap> picture = DecodeImage(Content());
  return picture ? std::make_shared<Texture>(std::move(*picture)) : nullptr;
}

}  // namespace sweetspot
