#pragma once

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/bytes.h"
#include "platform/io/nrbf/nrbf_format.h"

namespace sweetspot::Nrbf {

struct Member {
  std::string name;
  std::variant<std::nullptr_t, bool, int, std::string, Reference> value;
};

struct Instance {
  std::string className;
  // Empty for a class of the system library.
  std::string library;
  std::vector<Member> members;
};

// Collects objects from the leaves up, and writes them as one MS-NRBF stream.
class Writer {
 public:
  using Object = std::variant<Instance, std::vector<int>>;

  // What the object refers to must have been added before.
  Reference Add(Object object);
  // The object added last is the root.
  Bytes Finish() const;

 private:
  std::vector<Object> objects_;
};

}  // namespace sweetspot::Nrbf
