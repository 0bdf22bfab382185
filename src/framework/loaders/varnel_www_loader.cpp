#include "framework/loaders/varnel_www_loader.h"

#include "framework/log.h"
#include "framework/resources/varnel_resource_module.h"
#include "platform/core/clock.h"
#include "platform/core/loop.h"
#include "platform/io/files.h"
#include "platform/scene/assets/web_request.h"

namespace sweetspot {

class VarnelWWWLoader::Monitor {
 public:
  using LoaderPtr = std::shared_ptr<VarnelWWWLoader>;

  std::vector<LoaderPtr> waiting;
  std::vector<LoaderPtr> running;
  Event<const std::string&> succeeded;

 private:
  // Ending comes first, so what a finished load asks for next starts in the same step.
  void Step() {
    EndFinished();
    while (!waiting.empty() && std::ssize(running) < MAX_WWW_COUNT) {
      const LoaderPtr loader = std::move(waiting.back());
      waiting.pop_back();
      if (loader->IsCompleted()) continue;
      loader->BeginRequest();
      running.push_back(loader);
    }
  }

  void EndFinished() {
    for (const auto snapshot = running; const LoaderPtr& loader : snapshot) {
      if (!loader->IsCompleted() && loader->Poll()) continue;
      std::erase(running, loader);
      if (!loader->IsCompleted()) loader->EndRequest();
    }
  }

  Subscription stepping_ = Loop::Attach(Phase::Routines, [this] { Step(); });
};

Held<VarnelWWWLoader> VarnelWWWLoader::Load(const std::string& url, Callback callback) {
  return AutoNew(url, std::move(callback));
}

int VarnelWWWLoader::WWWLoadingCount() {
  return static_cast<int>(Runtime::Get<Monitor>().running.size());
}

Event<const std::string&>& VarnelWWWLoader::WWWFinishCallback() {
  return Runtime::Get<Monitor>().succeeded;
}

void VarnelWWWLoader::Init() {
  Runtime::Get<Monitor>().waiting.push_back(
      std::static_pointer_cast<VarnelWWWLoader>(shared_from_this()));
}

void VarnelWWWLoader::BeginRequest() {
  VarnelResourceModule::LogRequest("WWW", Url());
  beginLoadTime_ = Clock::UnscaledTime();
  request_ = std::make_shared<WebRequest>(Url());
}

bool VarnelWWWLoader::Poll() {
  progress_ = request_->Progress();
  return !request_->IsDone();
}

void VarnelWWWLoader::EndRequest() {
  if (IsReadyDisposed()) {
    Log::Error("[VarnelWWWLoader]Too early release: {0}", Url());
    OnFinish(nullptr);
    return;
  }
  if (!request_->Error().empty()) {
    if (Url().starts_with(VarnelResourceModule::FileProtocol)) {
      const std::string path = Url().substr(VarnelResourceModule::FileProtocol.size());
      Log::Error("File {0} Exist State: {1}", path, Files::Exists(path));
    }
    Log::Error("[VarnelWWWLoader:Error]{0} {1}", request_->Error(), Url());
    OnFinish(nullptr);
    return;
  }
  VarnelResourceModule::LogLoadTime("WWW", Url(), beginLoadTime_);
  WWWFinishCallback().Raise(Url());
  desc_ = fmt::format("{0}K", request_->Content().size() / 1024);
  OnFinish(request_);
}

}  // namespace sweetspot
