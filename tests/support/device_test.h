#pragma once

#include <filesystem>

#include "platform/device/headless_device.h"
#include "support/paths.h"
#include "support/runtime_test.h"

namespace sweetspot {

// A base that comes before the Runtime, so that its folders outlive what services write as they
// shut down.
struct TestFolders {
  // The persistent-data folder.
  TempFolder dataFolder;
  // An empty folder, for a test that lays out a package of its own under assets/.
  TempFolder ownPackage;
};

// A RuntimeTest on a headless device with a fresh persistent-data folder.
class DeviceTest : protected TestFolders, public RuntimeTest {
 protected:
  struct OnOwnPackage {};

  explicit DeviceTest(const std::filesystem::path& package = PackageFolder())
      : device(ProvideDevice(package)) {}
  explicit DeviceTest(OnOwnPackage) : device(ProvideDevice(ownPackage.Path())) {}

  HeadlessDevice& device;

 private:
  HeadlessDevice& ProvideDevice(const std::filesystem::path& package) {
    return Runtime::Provide<Device, HeadlessDevice>(
        DeviceSetup{.persistentDataFolder = dataFolder.Path(), .packageFolder = package});
  }
};

}  // namespace sweetspot
