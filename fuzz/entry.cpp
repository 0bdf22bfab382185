/*
 * Runs each input through Fuzz in a Runtime of its own, while the static folder is made once and
 * serves the whole process.
 */
#include "entry.h"

#include <cstdlib>
#include <fstream>

#include "platform/core/runtime.h"
#include "platform/device/headless_device.h"
#include "scratch/temp_folder.h"

namespace sweetspot {

void Require(bool holds) {
  // Aborting, unlike throwing, cannot be swallowed by a fuzzer's catch for refused input.
  if (!holds) std::abort();
}

void WriteInput(const std::string& path, ByteView input) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << AsText(input);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const TempFolder folder;
  const Runtime runtime;
  Runtime::Provide<Device, HeadlessDevice>(DeviceSetup{folder / "data", folder / "package"});
  Fuzz({data, size});
  return 0;
}

}  // namespace sweetspot
