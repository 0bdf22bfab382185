#include "ui/bindings/binding.h"

namespace sweetspot {

void BoundFields::Fill(const Container& component) {
  for (const Field& field : fields_) {
    if (!field.fill(field.handle, component, field.name)) missing_.push_back(field.name);
  }
}

}  // namespace sweetspot
