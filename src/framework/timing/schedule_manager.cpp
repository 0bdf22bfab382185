/*
 * Keeps a millisecond clock and a frame clock, both advanced by the engine's update, and fires
 * callbacks when their due time is reached. Timers live in one list and deferred calls in another,
 * while a map finds the newest record of a callback. Ending a timer only empties its record; the
 * record stays in its list until a later sweep returns it to the pool. This lets callbacks start
 * and cancel timers while the lists are being walked.
 */
#include "framework/timing/schedule_manager.h"

#include <fmt/core.h>

#include <cmath>

#include "framework/timing/driver_object.h"
#include "framework/util/list_extends.h"
#include "platform/core/clock.h"

namespace sweetspot {
namespace {

// Dead records are swept when an update meets more than this many, and every so many frames.
constexpr int kMostDeadRecords = 30;
constexpr double kSweepFrames = 200;

// Keeps the key, because Recycle needs it later to take the record out of the map.
void Kill(TimerHandler& timer) { timer = {.key = timer.key}; }

// Kills the record first, so that its callback can start the timer again.
void FireOnce(TimerHandler& timer) {
  // Copied, because Kill resets the optional that holds it.
  const Method method = *timer.method;
  Kill(timer);
  method();
}

}  // namespace

std::size_t ScheduleManager::KeyHash::operator()(const MethodId& id) const {
  return std::hash<const void*>()(id.target) * 31 + id.function[0];
}

void ScheduleManager::OnCreate() {
  CreateDriverObject("[ScheduleManager]", {.update = [this] { Update(); }});
}

double ScheduleManager::Now() { return Clock::UnscaledTime() * 1000; }

TimerHandler* ScheduleManager::Create(bool useFrame, bool repeat, int delay, const Method& callback,
                                      bool coverBefore) {
  if (delay <= 0) {
    callback();
    return nullptr;
  }
  // The millisecond clock stands still between updates, so the time since the last one is added.
  // With the clock at 5000 and 6 ms gone since, a delay of 10 is due at 5017 for a new timer and
  // at 5016 for a moved one.
  const double base = useFrame ? currFrame_ : currTimer_ + (Now() - lastTimer_);
  TimerHandler* covered = coverBefore ? Find(callback) : nullptr;
  TimerHandler& timer = covered ? *covered : NewRecord(callback, handlers_);
  timer.method = callback;
  timer.repeat = repeat;
  timer.userFrame = useFrame;
  timer.delay = delay;
  timer.exeTime = base + delay + (covered ? 0 : 1);
  return &timer;
}

void ScheduleManager::Clear(const Method& callback) {
  if (TimerHandler* timer = Find(callback)) Cancel(*timer);
}

void ScheduleManager::ClearAll(const void* target) {
  // Cancel leaves the record in this list, so the loop can go on. Deferred calls are in the other
  // list and stay pending.
  for (TimerHandler* timer : handlers_) {
    if (timer->method && timer->key.target == target) Cancel(*timer);
  }
}

void ScheduleManager::CallLater(const Method& callback) {
  if (!Find(callback)) NewRecord(callback, laters_);
}

void ScheduleManager::RunCallLater(const Method& callback) {
  TimerHandler* timer = Find(callback);
  // The map can still lead to the dead record of a timer that has fired.
  if (!timer || !timer->method) return;
  Cancel(*timer);
  callback();
}

std::string ScheduleManager::ToString() const {
  return fmt::format("callLater:{0} handlers:{1} pool:{2}", laters_.size(), handlers_.size(),
                     pool_.CountInactive());
}

void ScheduleManager::Update() {
  const double elapsed = Now() - std::exchange(lastTimer_, Now());
  // lastTimer_ has already moved on, so time spent at scale 0 is not made up afterwards.
  if (scale <= 0) return;
  currFrame_ += scale;
  delta_ = elapsed * scale;
  currTimer_ += delta_;

  int dead = 0;
  // Timers that the callbacks start wait for the next update.
  for (std::size_t i = 0, count = handlers_.size(); i < count; ++i) {
    // Goes through the index each time, because a callback that starts a timer can make the vector
    // reallocate.
    if (handlers_[i]->method) {
      RunIfDue(*handlers_[i]);
    } else {
      ++dead;
    }
  }
  if (dead > kMostDeadRecords || std::fmod(currFrame_, kSweepFrames) == 0) {
    std::erase_if(handlers_, [this](TimerHandler* timer) {
      if (timer->method) return false;
      Recycle(*timer);
      return true;
    });
  }
  RunLaters();
}

void ScheduleManager::RunIfDue(TimerHandler& timer) {
  const double now = timer.userFrame ? currFrame_ : currTimer_;
  const auto isDue = [&] { return timer.method && Clock::HasReached(now, timer.exeTime); };
  if (!isDue()) return;
  if (!timer.repeat) {
    FireOnce(timer);
    return;
  }

  // The callback may move or cancel the timer.
  do {
    // Moved on before the call, so that a new due time set by the callback is not overwritten.
    timer.exeTime += timer.delay;
    const Method method = *timer.method;
    method();
  } while (timer.jumpFrame && isDue());
  // Skips the missed periods but keeps the rhythm. With a delay of 100, a due time of 1000 and the
  // clock at 1350, the timer fires once, stands at 1100 and moves by 3 periods to 1400.
  if (timer.method && timer.exeTime < now) {
    timer.exeTime += timer.delay * std::ceil((now - timer.exeTime) / timer.delay);
  }
}

void ScheduleManager::RunLaters() {
  // Calls that are asked for on the way run in the same pass.
  for (std::size_t i = 0; i < laters_.size(); ++i) {
    if (const std::optional<Method> method = laters_[i]->method) {
      Cancel(*laters_[i]);
      (*method)();
    }
  }
  // Recycled only after the loop; otherwise the pool could hand a record out again while the list
  // still holds it.
  for (TimerHandler* call : laters_) Recycle(*call);
  laters_.clear();
}

TimerHandler* ScheduleManager::Find(const Method& callback) const {
  const auto found = map_.find(callback.Id());
  return found == map_.end() ? nullptr : found->second;
}

TimerHandler& ScheduleManager::NewRecord(const Method& callback, std::vector<TimerHandler*>& list) {
  TimerHandler& timer = *list.emplace_back(&pool_.Get());
  timer = {.method = callback, .key = callback.Id()};
  // A spare node takes the new key and saves an allocation. If the key is already mapped, the
  // assignment below points it to the newer record, and Find no longer reaches the older one.
  if (!spareNodes_.empty() && !map_.contains(timer.key)) {
    Map::node_type node = ListExtends::Pop(spareNodes_);
    node.key() = timer.key;
    map_.insert(std::move(node));
  }
  map_[timer.key] = &timer;
  return timer;
}

void ScheduleManager::Cancel(TimerHandler& timer) {
  const auto found = map_.find(timer.key);
  // The key may by now belong to a newer record, whose entry must stay.
  if (found != map_.end() && found->second == &timer) spareNodes_.push_back(map_.extract(found));
  Kill(timer);
}

void ScheduleManager::Recycle(TimerHandler& timer) {
  Cancel(timer);
  pool_.Recover(timer);
}

}  // namespace sweetspot
