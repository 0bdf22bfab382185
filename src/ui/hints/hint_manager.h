#pragma once

#include <string_view>
#include <vector>

#include "framework/object_pool.h"
#include "framework/singleton.h"
#include "ui/bindings/part_bindings.h"
#include "ui/root/game_view.h"

namespace sweetspot {

// One floating hint.
class HintCom {
 public:
  // Hints take turns at this many heights, so that those of one moment do not cover each other.
  static constexpr int MaxShow = 3;

  HintCom();

  // Shows the text in its view's parent. `number` counts the hints of the run.
  void Reset(std::string_view text, int number, std::function<void()> onComplete);
  void Stop() { view_->b_t_show->Stop(); }
  UI_ComHint& View() const { return *view_; }

 private:
  Handle<UI_ComHint> view_ = UI_ComHint::CreateInstance();
};

class HintManager : public Singleton<HintManager> {
 public:
  HintManager();

  void Init(IHoldTipContainer& container) { hintContainer_ = &container; }
  void Hint(std::string_view text);
  // Takes every hint off the screen.
  void Clear();

 private:
  void OnRecoverHint(HintCom& hint);

  ObjectPool<HintCom> hintPool_;
  IHoldTipContainer* hintContainer_ = nullptr;
  std::vector<HintCom*> hintListShowing_;
  int showTipsCount_ = 0;
};

}  // namespace sweetspot
