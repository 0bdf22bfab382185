#pragma once

#include "framework/singleton.h"
#include "platform/stream/stream.h"

namespace sweetspot {

class SDKRemoteConfig : public Singleton<SDKRemoteConfig> {
 public:
  // Whether remote values are there to use. The game does not wait for any: this is always false.
  Stream<bool> ReadyAsObservable() const { return Streams::Just(false); }

  // Overwrites each column of the remote tuning table for which the service has a value of its
  // name. A value that does not fit its column is skipped.
  void ReConfig() const;
};

}  // namespace sweetspot
