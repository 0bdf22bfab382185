#pragma once

#include <optional>

#include "platform/io/nrbf/nrbf_reader.h"
#include "platform/io/nrbf/nrbf_writer.h"

namespace sweetspot::ObjectTool {

// Copies an object by way of the save file's format; null gives none. T adds itself to the writer
// in `WriteTo(Nrbf::Writer&)`, and its static `ReadFrom(Nrbf::Node)` makes one from the root.
template <class T>
std::optional<T> DeepCopyByBin(const T* object) {
  if (!object) return std::nullopt;
  Nrbf::Writer writer;
  object->WriteTo(writer);
  return T::ReadFrom(Nrbf::Read(writer.Finish()).Root());
}

}  // namespace sweetspot::ObjectTool
