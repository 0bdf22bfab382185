#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/device/java_bridge.h"

namespace sweetspot {

class SoundOutput;

enum class Platform { Android, IOS, Windows, MacOS };

struct ScreenSize {
  // From a text such as "640x960". Throws for any other.
  static ScreenSize Parse(std::string_view text);

  int width = 640;
  int height = 960;

  bool operator==(const ScreenSize&) const = default;
};

enum class TouchPhase { Began, Moved, Ended, Wheel };

// One finger, or the mouse while its left button is down.
struct Touch {
  TouchPhase phase = TouchPhase::Began;
  // In pixels from the screen's top left corner.
  Vec2 position{0};
  // For Wheel: notches turned, positive away from the player.
  float wheel = 0;
};

struct DeviceSetup {
  std::string persistentDataFolder;
  std::string packageFolder;
  ScreenSize screen;
  // Whether the game was built for its developers: it then shows its frame rate and logs more.
  bool debugBuild = false;
};

// The phone that the game runs on: a service of the Runtime, provided as a WindowDevice or a
// HeadlessDevice. Folders are absolute and have no "/" at their end.
class Device {
 public:
  virtual ~Device() = default;
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  Platform RunningPlatform() const { return Platform::Android; }
  bool IsDebugBuild() const { return setup_.debugBuild; }
  std::string ApplicationId() const { return "com.sweetspot.game"; }
  std::string ApplicationVersion() const { return "1.0.0"; }
  virtual std::string Model() const = 0;
  // The graphics driver and the version of OpenGL ES that it gives, as it names them.
  virtual std::string GraphicsDeviceVersion() const = 0;
  std::string SystemVersion() const { return "Android (desktop)"; }
  // 32 random hexadecimal characters, made once and kept in the persistent-data folder.
  const std::string& UniqueId();

  // Exists from the start.
  const std::string& PersistentDataFolder() const { return setup_.persistentDataFolder; }
  // The application package, a folder with assets/ inside: the application's own data folder.
  const std::string& PackageFolder() const { return setup_.packageFolder; }
  // For files that may be lost. Made on first use.
  std::string TemporaryFolder() const;
  JavaBridge& Java() { return java_; }

  virtual SoundOutput& Speaker() = 0;
  virtual void Vibrate() = 0;

  // How often the screen is drawn at most. The logic's step does not depend on it.
  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
  bool KeepsScreenAwake() const { return keepsScreenAwake_; }
  virtual void SetKeepScreenAwake(bool keep) { keepsScreenAwake_ = keep; }

  // The screen in pixels. A change raises `resized`.
  ScreenSize Screen() const { return setup_.screen; }
  void SetScreen(ScreenSize size);

  // Raises `touched` in the input phase of the next step, in the order of the calls.
  void QueueTouch(const Touch& touch) { touches_.push_back(touch); }

  // A change raises `pauseChanged` at once. The host takes no steps while the device is paused.
  bool IsPaused() const { return paused_; }
  void SetPaused(bool paused);

  // Asks the host to quit after the running step. The first failure code is the program's.
  void RequestQuit(int exitCode = 0);
  // Gives the program a failure code, as the first request to quit with one does, and lets it go
  // on until it is asked to quit.
  void SetFailure(int exitCode);
  bool IsQuitRequested() const { return quitRequested_; }
  int ExitCode() const { return exitCode_; }
  // For the host, after the last step: raises `quitting`, once.
  void AnnounceQuit();

  Event<const Touch&> touched;
  Event<ScreenSize> resized;
  Event<bool> pauseChanged;
  Event<> quitting;

 protected:
  // Throws when the persistent-data folder cannot be made.
  explicit Device(DeviceSetup setup);

 private:
  void DeliverTouches();

  DeviceSetup setup_;
  JavaBridge java_;
  std::string uniqueId_;
  std::vector<Touch> touches_;
  int targetFrameRate_ = 60;
  int exitCode_ = 0;
  bool keepsScreenAwake_ = false;
  bool paused_ = false;
  bool quitRequested_ = false;
  bool quitAnnounced_ = false;
  Subscription input_;
};

}  // namespace sweetspot
