#pragma once

namespace sweetspot {

class SceneObject;
class Widget;

namespace UIHelper {

// Gives the model's first drawable a copy of the material for models in the UI, with its texture.
void ChangeRoleUIShader(const SceneObject& model);

// These move a widget down on a screen taller than the design: by half the excess, or to the middle
// of the root. With a `maxBottom` other than 0, a longer way than that is measured from the bottom.
void AdoptScreen(Widget& widget, int maxBottom = 0);
void AdoptScreen2(Widget& widget, int maxBottom = 0);

}  // namespace UIHelper
}  // namespace sweetspot
