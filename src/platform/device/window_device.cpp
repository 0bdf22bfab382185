/*
 * Turns SDL's window and mouse events into a device's touches, pauses, size changes and quit
 * request. PollEvents drains SDL's queue through Handle, which sends pointer events on to
 * QueuePointer to be scaled and queued. The speaker is not told of a pause by Handle, but listens
 * to pauseChanged.
 */
#include "platform/device/window_device.h"

#include <SDL.h>

namespace sweetspot {

// `pausing_` is declared after `speaker_`, so it is destroyed first, and its callback is not left
// holding a speaker that is gone.
WindowDevice::WindowDevice(DeviceSetup setup)
    : Device(std::move(setup)),
      window_(GlWindow::Open("Sweet Spot", Screen())),
      pausing_(pauseChanged.Listen([this](bool paused) { speaker_.SetPaused(paused); })) {
  // SDL reports the first finger as the mouse. The click that focuses the window counts too.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SetScreen(window_->DrawableSize());
  SetKeepScreenAwake(false);
}

void WindowDevice::SetKeepScreenAwake(bool keep) {
  Device::SetKeepScreenAwake(keep);
  (keep ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}

void WindowDevice::PollEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void WindowDevice::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      RequestQuit();
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      QueuePointer(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                   event.button.x, event.button.y);
      return;
    case SDL_MOUSEMOTION:
      // A mouse that moves without the left button held is no finger on the screen, so hovering is
      // dropped.
      if (!(event.motion.state & SDL_BUTTON_LMASK)) return;
      QueuePointer(TouchPhase::Moved, event.motion.x, event.motion.y);
      return;
    case SDL_MOUSEWHEEL:
      QueuePointer(TouchPhase::Wheel, event.wheel.mouseX, event.wheel.mouseY, event.wheel.preciseY);
      return;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          SetScreen(window_->DrawableSize());
          return;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          SetPaused(true);
          return;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
          SetPaused(false);
          return;
      }
  }
}

void WindowDevice::QueuePointer(TouchPhase phase, int x, int y, float wheel) {
  // SDL gives positions in window points, but touches are in drawable pixels. With 1600 pixels
  // across 800 points the factor is 2, and a click at (100, 50) becomes (200, 100).
  const float pixelsPerPoint = static_cast<float>(Screen().width) / window_->SizeInPoints().width;
  QueueTouch({phase, Vec2(x, y) * pixelsPerPoint, wheel});
}

}  // namespace sweetspot
