#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "framework/resources/res_load_type.h"

namespace sweetspot {

class Asset;

// One load, as its requesters see it.
class IResLoadMsg {
 public:
  virtual ~IResLoadMsg() = default;

  // What was asked for, and the load path that it stands for.
  virtual const std::string& URL() const = 0;
  virtual const std::string& LoadURL() const = 0;
  virtual ResLoadType Type() const = 0;
  // Null until the load has succeeded.
  virtual const std::shared_ptr<Asset>& Resource() const = 0;
};

// A requester. The load keeps it alive until it has told it how things went.
class INeedResource {
 public:
  virtual ~INeedResource() = default;
  virtual void OnLoaded(const IResLoadMsg& msg) = 0;
  virtual void OnError(const IResLoadMsg& msg) = 0;
};

using NeedResourcePtr = std::shared_ptr<INeedResource>;

// A requester made of two callbacks, either of which may be left out.
class LambdaNeedResource final : public INeedResource {
 public:
  using Callback = std::function<void(const IResLoadMsg&)>;

  explicit LambdaNeedResource(Callback onLoaded, Callback onError = {})
      : onLoaded_(std::move(onLoaded)), onError_(std::move(onError)) {}

  void OnLoaded(const IResLoadMsg& msg) override {
    if (onLoaded_) onLoaded_(msg);
  }
  void OnError(const IResLoadMsg& msg) override {
    if (onError_) onError_(msg);
  }

 private:
  Callback onLoaded_;
  Callback onError_;
};

}  // namespace sweetspot
