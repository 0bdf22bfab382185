/*
 * Wraps a type-erased stream so that its values, and in trace mode its completion, are logged
 * before they go on to the subscriber.
 */
#include "framework/log_streams.h"

namespace sweetspot::LogW {

Untyped::Source LogValues(Untyped::Source in, std::string name, bool asTrace,
                          std::string (*text)(Untyped::Value)) {
  return Untyped::Source([=](const Untyped::LinkPtr& out) {
    const auto next = [=](Untyped::Value value) {
      // At a level above Info, text is not called, so no string is built.
      if (Log::Level() <= LogLevel::Info) {
        asTrace ? Info("OnN: {0}  {1}", name, text(value)) : Info(name, text(value));
      }
      out->Next(value);
    };
    const auto complete = [=] {
      if (asTrace) Info("OnC: {0} Compelete", name);
      out->Complete();
    };
    in.Attach(out, {.next = next, .complete = complete});
  });
}

}  // namespace sweetspot::LogW
