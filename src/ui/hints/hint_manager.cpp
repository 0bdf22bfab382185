/*
 * Shows short floating texts from a pool of reusable views. Init must supply the container before
 * the first Hint. A hint stays in hintListShowing_ until its transition ends or Clear stops it,
 * and both ways go through OnRecoverHint, which detaches the view.
 */
#include "ui/hints/hint_manager.h"

#include "framework/debuger.h"
#include "ui/toolkit/ui_toolkit_extends.h"

namespace sweetspot {

HintCom::HintCom() { view_->SetTouchable(false); }

void HintCom::Reset(std::string_view text, int number, std::function<void()> onComplete) {
  view_->title->SetText(std::string(text));
  view_->Center();
  // Starts from the centre just set, so a reused view does not drift. With a height of 40, hint 4
  // takes turn 4 % 3 = 1 and moves by 40 - 100 = -60.
  view_->SetPosition(view_->Position() + Vec2(0, view_->Size().y * (number % MaxShow) - 100));
  UIToolkitExtends::PlayOnce(*view_->b_t_show, std::move(onComplete));
}

HintManager::HintManager() : hintPool_({}, [this](HintCom& hint) { OnRecoverHint(hint); }) {}

void HintManager::Hint(std::string_view text) {
  Debuger::Assert(hintContainer_, "There is no place yet for the hint \"{0}\"", text);
  HintCom& hint = hintPool_.Get();
  hintContainer_->AddHoldTip(hint.View());
  hintListShowing_.push_back(&hint);
  hint.Reset(text, ++showTipsCount_, [this, &hint] { hintPool_.Recover(hint); });
}

void HintManager::Clear() {
  // Recovering a hint erases it from the list, which is what ends this loop.
  while (!hintListShowing_.empty()) {
    HintCom& hint = *hintListShowing_.back();
    hint.Stop();
    hintPool_.Recover(hint);
  }
}

void HintManager::OnRecoverHint(HintCom& hint) {
  hint.View().RemoveFromParent();
  std::erase(hintListShowing_, &hint);
}

}  // namespace sweetspot
