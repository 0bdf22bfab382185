/*
 * Sets up one run: the options, the device and the random seed go in first, then the scenes are
 * registered and the device's pause and quit events are passed on to the current scene. Start then
 * loads the scene that the options name.
 */
#include "app/host/session.h"

#include "app/scenes.h"
#include "platform/core/random.h"
#include "platform/device/folders.h"
#include "platform/device/headless_device.h"
#include "platform/device/window_device.h"
#include "platform/scene/scene.h"

namespace sweetspot {
namespace {

Device& ProvideDevice(const Options& options) {
  RequirePackage(options.packageFolder);
  const DeviceSetup setup{options.dataFolder, options.packageFolder, options.screen,
                          options.debugBuild};
  if (options.headless) return Runtime::Provide<Device, HeadlessDevice>(setup);
  return Runtime::Provide<Device, WindowDevice>(setup);
}

}  // namespace

Session::Session(const Options& options) {
  // Provided first, since RegisterScenes and Start read the options back from the Runtime.
  Runtime::Provide<Options>(options);
  Device& device = ProvideDevice(options);
  Random::Shared() = Random(options.seed);

  Scene& scene = Scene::Current();
  RegisterScenes(scene);
  device.pauseChanged.Listen([&scene](bool paused) { scene.Pause(paused); }).DisposeTo(lifecycle_);
  device.quitting.Listen([&scene] { scene.Quit(); }).DisposeTo(lifecycle_);
}

// The body runs before the members go, so the quit listener is still attached.
Session::~Session() { Runtime::Get<Device>().AnnounceQuit(); }

void Session::Start() { Scene::Current().Load(Runtime::Get<Options>().scene); }

}  // namespace sweetspot
