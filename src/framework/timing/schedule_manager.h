#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/method.h"
#include "framework/object_pool.h"
#include "framework/singleton.h"

namespace sweetspot {

// One timer or deferred call. Records are recycled, so do not keep one past its timer's end.
struct TimerHandler {
  // None marks a dead record.
  std::optional<Method> method;
  // What the record is indexed under; it outlasts `method`.
  MethodId key;
  bool repeat = false;
  bool userFrame = false;
  // A late repeating timer then fires once for every period it missed, not once in all.
  bool jumpFrame = false;
  // In milliseconds, or in frames with `userFrame`.
  double delay = 0;
  double exeTime = 0;
};

// Timers in milliseconds of unscaled time or in frames, one for each callback. Starting a timer
// whose callback is pending moves that timer. A delay of 0 or less calls at once.
//
//   ScheduleManager::Inst().Once(10, {this, &StateGameLoad::HideSplash});
class ScheduleManager : public Singleton<ScheduleManager> {
 public:
  void OnCreate();

  void Once(int delay, const Method& callback) { Create(false, false, delay, callback); }
  void Loop(int delay, const Method& callback) { Create(false, true, delay, callback); }
  void FrameOnce(int delay, const Method& callback) { Create(true, false, delay, callback); }
  void FrameLoop(int delay, const Method& callback) { Create(true, true, delay, callback); }
  // A new timer is due one millisecond or frame later than one that is moved. Without
  // `coverBefore` a pending timer of the callback is left to run beside the new one.
  TimerHandler* Create(bool useFrame, bool repeat, int delay, const Method& callback,
                       bool coverBefore = true);

  // Cancels the callback's timer or deferred call.
  void Clear(const Method& callback);
  // Cancels every timer of that object.
  void ClearAll(const void* target);

  // Asks for one call at the end of the next update, unless the callback is pending.
  void CallLater(const Method& callback);
  // Runs a pending timer or deferred call now, in place of later.
  void RunCallLater(const Method& callback);
  void RunTimer(const Method& callback) { RunCallLater(callback); }

  // How far the last update moved the millisecond clock.
  double Delta() const { return delta_; }
  static double Now();
  std::string ToString() const;

  // Multiplies both clocks; at 0 nothing runs.
  double scale = 1;

 private:
  struct KeyHash {
    std::size_t operator()(const MethodId& id) const;
  };
  using Map = std::unordered_map<MethodId, TimerHandler*, KeyHash>;

  void Update();
  void RunIfDue(TimerHandler& timer);
  void RunLaters();
  TimerHandler* Find(const Method& callback) const;
  TimerHandler& NewRecord(const Method& callback, std::vector<TimerHandler*>& list);
  void Cancel(TimerHandler& timer);
  void Recycle(TimerHandler& timer);

  double currTimer_ = 0;
  double currFrame_ = 0;
  double lastTimer_ = 0;
  double delta_ = 0;

  ObjectPool<TimerHandler> pool_;
  std::vector<TimerHandler*> handlers_;
  std::vector<TimerHandler*> laters_;
  Map map_;
  // The map's nodes are recycled like the records, so that warm timers allocate nothing.
  std::vector<Map::node_type> spareNodes_;
};

}  // namespace sweetspot
