/*
 * Four independent helpers that keep no state of their own: a type lookup, the clearing of an
 * object's children, a write test and a heap reading.
 */
#include "framework/util/varnel_tool.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/core/runtime.h"
#include "platform/scene/assets/component_registry.h"

namespace sweetspot::VarnelTool {

const NamedType* FindType(std::string_view qualifiedTypeName) {
  return Runtime::Get<ComponentRegistry>().Find(qualifiedTypeName);
}

void DestroyGameObjectChildren(SceneObject& object) {
  while (!object.Children().empty()) {
    SceneObject& child = *object.Children().front();
    child.Destroy();
    // Destroying waits for the end of the step, so this detaching is what shortens the list and
    // lets the loop end.
    child.SetParent(nullptr);
  }
}

bool HasWriteAccessToFolder(const std::string& folder) {
  std::string path = folder + "/.probe-XXXXXX";
  const int file = mkstemp(path.data());
  if (file < 0) return false;
  const bool written = write(file, "1", 1) == 1;
  close(file);
  return unlink(path.c_str()) == 0 && written;
}

std::int64_t MemoryInUse() {
  const struct mallinfo2 heap = mallinfo2();
  // glibc counts directly mapped blocks apart from the others, hence the sum.
  return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
}

}  // namespace sweetspot::VarnelTool
