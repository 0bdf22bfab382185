#pragma once

#include <string>

#include "platform/vendors/tracking_services.h"

namespace sweetspot {

// Turns the bus's "dot_" messages into named events for one service.
class EventReporter {
 public:
  virtual ~EventReporter() = default;

  virtual void Send(const std::string& id, const EventParams& data) = 0;
  void Send(const std::string& id) { Send(id, NewData()); }
  // What every event carries: the device's identifier.
  static EventParams NewData();

 protected:
  void InitMsg();
};

}  // namespace sweetspot
