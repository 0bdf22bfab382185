#pragma once

#include "platform/widgets/container.h"

namespace sweetspot {

class IHoldTipContainer {
 public:
  virtual void AddHoldTip(Widget& tip) = 0;

 protected:
  ~IHoldTipContainer() = default;
};

// Scales the UI to the design size and stacks seven layers on it. A touch on an empty spot of a
// layer falls through to those below. Adding a widget that is already there brings it to the top.
class GameView final : public IHoldTipContainer {
 public:
  GameView();

  void AddBg(Widget& widget) { layerBg_->AddChild(widget); }
  void RemBg(Widget& widget) { layerBg_->RemoveChild(widget); }
  void AddFace(Widget& widget) { layerFace_->AddChild(widget); }
  void RemFace(Widget& widget) { layerFace_->RemoveChild(widget); }
  void AddPanel(Widget& widget) { layerPanel_->AddChild(widget); }
  void AddPanel(Widget& widget, int index) { layerPanel_->AddChildAt(widget, index); }
  void RemPanel(Widget& widget) { layerPanel_->RemoveChild(widget); }
  void AddAlert(Widget& widget) { layerAlert_->AddChild(widget); }
  void RemAlert(Widget& widget) { layerAlert_->RemoveChild(widget); }
  void AddBar(Widget& widget) { layerBroadcast_->AddChild(widget); }
  void AddHoldTip(Widget& tip) override { layerBroadcast_->AddChild(tip); }
  void AddGuid(Widget& widget) { layerGuid_->AddChild(widget); }
  // Also gives the widget the layer's size.
  void AddConnectingTip(Widget& widget);
  void RemConnectingTip(Widget& widget) { layerConnectingTip_->RemoveChild(widget); }

  // While it is locked, nothing takes touches.
  void Lock();
  void Unlock();

 private:
  static Container& AddLayer(std::string name);

  // From the bottom up.
  Handle<Container> layerBg_ = AddLayer("LayerBg");
  Handle<Container> layerFace_ = AddLayer("LayerFace");
  Handle<Container> layerPanel_ = AddLayer("LayerPanel");
  Handle<Container> layerAlert_ = AddLayer("LayerAlert");
  Handle<Container> layerBroadcast_ = AddLayer("LayerBroadcast");
  Handle<Container> layerGuid_ = AddLayer("LayerGuid");
  Handle<Container> layerConnectingTip_ = AddLayer("LayerConnectingTip");
};

}  // namespace sweetspot
