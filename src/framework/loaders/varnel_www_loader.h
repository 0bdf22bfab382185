#pragma once

#include <memory>
#include <string>

#include "framework/loaders/resource_loader.h"

namespace sweetspot {

class WebRequest;

// Fetches a URL with a protocol. Waiting requests start in the routine phase, newest first, and a
// request takes at least until the next step.
class VarnelWWWLoader final : public ResourceLoader<VarnelWWWLoader, std::shared_ptr<WebRequest>> {
 public:
  static constexpr int MAX_WWW_COUNT = 15;

  static Held<VarnelWWWLoader> Load(const std::string& url, Callback callback = {});
  // The number of requests that are running.
  static int WWWLoadingCount();
  // Raised with the URL of each request that succeeds.
  static Event<const std::string&>& WWWFinishCallback();

 private:
  class Monitor;

  void Init() override;
  void DoDispose() override { request_.reset(); }
  void BeginRequest();
  // Whether the request is still running.
  bool Poll();
  void EndRequest();

  std::shared_ptr<WebRequest> request_;
  double beginLoadTime_ = 0;
};

}  // namespace sweetspot
