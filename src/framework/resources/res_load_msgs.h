#pragma once

#include "framework/resources/abs_res_load_msg.h"

namespace sweetspot {

// An asset of a bundle.
class ResLoadMsgAB final : public AbsResLoadMsg {
 public:
  void StartLoad() override;
};

class ResLoadMsgTexture final : public AbsResLoadMsg {
 public:
  void StartLoad() override;
};

// The bytes of a plain file. It completes inside StartLoad.
class ResLoadMsgBin final : public AbsResLoadMsg {
 public:
  void StartLoad() override;
};

// Reloads every settings table, and fails at the first that has no rows, whose name is then its
// URL. It completes inside StartLoad, without a resource.
class ResLoadMsgConfig final : public AbsResLoadMsg {
 public:
  void StartLoad() override;

 private:
  bool ReloadTables();
};

}  // namespace sweetspot
