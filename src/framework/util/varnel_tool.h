#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sweetspot {

class SceneObject;
struct NamedType;

namespace VarnelTool {

// The type of that full name in the ComponentRegistry, or null.
const NamedType* FindType(std::string_view qualifiedTypeName);
// Detaches the children at once; they are destroyed at the end of the step.
void DestroyGameObjectChildren(SceneObject& object);
// Finds out by making a file there and deleting it again.
bool HasWriteAccessToFolder(const std::string& folder);
// The bytes that the process has taken from the heap.
std::int64_t MemoryInUse();

}  // namespace VarnelTool
}  // namespace sweetspot
