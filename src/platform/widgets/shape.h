#pragma once

#include <vector>

#include "platform/widgets/widget.h"

namespace sweetspot {

// A rectangle or an ellipse, which can also hold a 3D model. It starts as a clear rectangle.
class Shape : public Widget {
 public:
  struct Form {
    bool ellipse = false;
    float cornerRadius = 0;
    // Lies inside the shape's size.
    float outlineWidth = 0;
    Color outlineColor{0};
  };

  Shape() { SetOpaque(true); }

  void SetForm(const Form& form) { form_ = form; }
  Color FillColor() const { return fill_; }
  void SetFillColor(Color color) { fill_ = color; }

  // Takes the model from the scene's cameras and shows it here, in place of the one before, which
  // is destroyed. Its origin goes to the shape's centre; it keeps its local rotation and scale, at
  // one unit to a design unit, and is shown while it is active. The shape's own scale does not act
  // on it.
  void SetModel(SceneObject& model);
  Handle<SceneObject> Model() const { return model_; }
  // Destroys the model, if there is one. The shape can take another.
  void ClearModel();

 protected:
  void Paint(const Painter& painter) const override;

 private:
  std::vector<Vec2> Outline(float pixelsPerUnit) const;

  Form form_;
  Color fill_{0};
  Handle<SceneObject> model_;
};

}  // namespace sweetspot
