/*
 * Runs routines on one persistent host and lists the single-run ones, so that a second start of
 * the same kind can be refused. An entry leaves the list when its routine is stopped, or in a
 * sweep that runs once a frame. OnCreate must come first, because it makes the host.
 */
#include "framework/timing/coroutine_manager.h"

#include <algorithm>

#include "framework/timing/driver_object.h"

namespace sweetspot {

void CoroutineManager::OnCreate() {
  host_ = CreateDriverObject("[CoroutineManager]");
  host_->StartRoutine(SweepCompleted());
}

std::optional<RoutineHandle> CoroutineManager::StartCoroutine(Routine routine,
                                                              bool allowMultiInst) {
  if (allowMultiInst) return host_->StartRoutine(std::move(routine));

  const std::string_view kind = routine.Kind();
  const auto findRun = [&] { return std::ranges::find(singleRuns_, kind, &SingleRun::kind); };
  if (findRun() != singleRuns_.end()) return std::nullopt;
  // Listed before the start, since the routine runs up to its first wait inside StartRoutine and
  // may ask for its own kind again.
  singleRuns_.push_back({kind});
  const RoutineHandle handle = host_->StartRoutine(std::move(routine));
  // Looked up anew, because code run by the start may have changed or cleared the list.
  if (const auto run = findRun(); run != singleRuns_.end()) run->handle = handle;
  return handle;
}

void CoroutineManager::StopCoroutine(const RoutineHandle& handle) {
  handle.Stop();
  std::erase_if(singleRuns_, [&](const SingleRun& run) { return run.handle == handle; });
}

void CoroutineManager::StopAllCoroutine() {
  host_->StopAllRoutines();
  singleRuns_.clear();
  // The sweep lives on the same host and was stopped with the rest.
  host_->StartRoutine(SweepCompleted());
}

Routine CoroutineManager::SweepCompleted() {
  for (;;) {
    co_await NextFrame();
    std::erase_if(singleRuns_,
                  [](const SingleRun& run) { return run.handle && !run.handle->IsRunning(); });
  }
}

}  // namespace sweetspot
