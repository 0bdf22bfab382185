#pragma once

#include <memory>
#include <string>

#include "framework/resources/res_load_type.h"
#include "framework/singleton.h"

namespace sweetspot {

class AbsResLoadMsg;

class IResLoadHelper {
 public:
  // The load path of a resource.
  virtual std::string GetURLByTypeResource(ResLoadType type, const std::string& url) const = 0;
  virtual std::shared_ptr<AbsResLoadMsg> CreateLoadMsg(ResLoadType type) const = 0;

 protected:
  ~IResLoadHelper() = default;
};

// Knows where each kind of resource lies and which message loads it.
class ResLoadHelper final : public Singleton<ResLoadHelper>, public IResLoadHelper {
 public:
  std::string GetURLByTypeResource(ResLoadType type, const std::string& url) const override;
  std::shared_ptr<AbsResLoadMsg> CreateLoadMsg(ResLoadType type) const override;
};

}  // namespace sweetspot
