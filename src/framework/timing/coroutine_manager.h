#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/singleton.h"
#include "platform/scene/component.h"

namespace sweetspot {

// Hosts routines for code that has no component of its own.
class CoroutineManager : public Singleton<CoroutineManager> {
 public:
  void OnCreate();

  // Without `allowMultiInst` the start is refused while an earlier such start of the same routine
  // function runs, and until the sweep that follows its end.
  std::optional<RoutineHandle> StartCoroutine(Routine routine, bool allowMultiInst);
  void StopCoroutine(const RoutineHandle& handle);
  void StopAllCoroutine();

 private:
  struct SingleRun {
    std::string_view kind;
    // None until the routine has reached its first wait.
    std::optional<RoutineHandle> handle;
  };

  Routine SweepCompleted();

  Handle<Component> host_;
  std::vector<SingleRun> singleRuns_;
};

}  // namespace sweetspot
