/*
 * Chooses by package name which binder runs; a package of neither name is built without
 * registering any bindings.
 */
#include "ui/bindings/binders.h"

namespace sweetspot {

void TryAsTheGameMakesIt(WidgetPackage& package) {
  if (package.Name() == TypeFUIPackage::Loading) {
    LoadingBinder::TryOn(package);
  } else if (package.Name() == TypeFUIPackage::Common) {
    CommonBinder::TryOn(package);
  } else {
    ComponentBuilder::TryAll(package);
  }
}

}  // namespace sweetspot
