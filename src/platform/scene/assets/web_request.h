#pragma once

#include <memory>
#include <string>

#include "platform/core/bytes.h"

namespace sweetspot {

class Texture;

// Fetches what a URL names: "jar:file://PACKAGE!/assets/NAME" and "file://PATH" are done at once,
// "http://" and "https://" in the background. Destroying the request abandons it.
class WebRequest {
 public:
  explicit WebRequest(std::string url);
  ~WebRequest();

  const std::string& Url() const { return url_; }
  bool IsDone() const;
  // From 0 to 1.
  float Progress() const;

  // Both are empty until it is done; the error stays empty when it went well.
  const std::string& Error() const;
  const Bytes& Content() const;
  // The same bytes, for a holder that may outlive the request.
  std::shared_ptr<const Bytes> SharedContent() const;
  // The content as a picture; null when it is none.
  std::shared_ptr<Texture> ToTexture() const;

 private:
  struct Transfer;

  std::string url_;
  std::unique_ptr<Transfer> transfer_;
};

}  // namespace sweetspot
