#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/bytes.h"

// Scripts see a table as a ScriptTablePtr, and an object of the scene as a Handle.
namespace sweetspot {

using ScriptArgs = std::vector<std::any>;
// Gives the function's first result.
using ScriptFunction = std::function<std::any(const ScriptArgs&)>;

// What a script returns to say how it behaves.
class IScriptTable {
 public:
  virtual ~IScriptTable() = default;

  // Empty when it has no function of that name.
  virtual ScriptFunction Function(std::string_view name) const = 0;
  virtual void Set(const std::string& key, std::any value) = 0;
};

using ScriptTablePtr = std::shared_ptr<IScriptTable>;

// Null when the value is no table.
inline ScriptTablePtr AsScriptTable(const std::any& value) {
  const auto* table = std::any_cast<ScriptTablePtr>(&value);
  return table ? *table : nullptr;
}

// Runs a script and gives what it returns.
using ScriptEnvironment = std::function<std::any(ByteView code, const std::string& file)>;

}  // namespace sweetspot
