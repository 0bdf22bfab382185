// Checks and updates a device's resources, as the version check's harness would, so that a test
// can kill it at any moment: updater DATA_FOLDER PACKAGE_FOLDER UPDATE_ROOT. Ends in success when
// the resources are up to date.

#include <cstdlib>
#include <iostream>
#include <memory>

#include "hotupdate/check/version_checker.h"
#include "platform/core/loop.h"
#include "platform/core/runtime.h"
#include "platform/device/headless_device.h"

int main(int argc, char** argv) {
  using namespace sweetspot;
  if (argc != 4) {
    std::cerr << "updater: DATA_FOLDER PACKAGE_FOLDER UPDATE_ROOT\n";
    return EXIT_FAILURE;
  }
  const Runtime runtime;
  Runtime::Provide<Device, HeadlessDevice>(
      DeviceSetup{.persistentDataFolder = argv[1], .packageFolder = argv[2]});
  Runtime::Get<VersionSetting>().update_root = argv[3];

  const auto record = std::make_shared<VOUpgrade>();
  const auto finish = [](Routine routine) {
    const RoutineHandle run = Runtime::Get<RoutineHost>().Start(std::move(routine));
    while (run.IsRunning()) Loop::Step();
  };
  finish(VersionChecker::Inst().CheckUpgrade(record));
  finish(VersionChecker::Inst().UpdateResource(record));
  return record->status == EClientStatus::OK ? EXIT_SUCCESS : EXIT_FAILURE;
}
