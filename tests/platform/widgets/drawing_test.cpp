/*
 * Shows small descriptors and inspects the list of things to draw that comes out of them: triangle
 * batches with their clip and colour, and entries for models. Positions are read from the vertices
 * themselves, so a test sees the result of layout, clipping and scaling together. The model tests
 * share a fixture that puts a scene object into a turned and scaled holder between two pictures.
 */
#include "platform/scene/drawing/texture.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/shape.h"
#include "widget_fixture.h"

namespace sweetspot {
namespace {

using Drawing = WidgetTest;

TEST_F(Drawing, NeighboursShareABatchUntilTheirClipOrLookDiffers) {
  Show(R"("Main": {"size": 400, "alpha": 0.5, "children": [
    {"image": "dot", "tint": "red"}, {"image": "dot"},
    {"image": "dot", "visible": false},
    {"pos": 100, "size": 50, "clip": true, "children": [
      {"image": "dot"}, {"pos": 60, "size": 50, "clip": true, "children": [{"image": "dot"}]}]},
    {"image": "dot", "enabled": false}]})");

  // The first two dots share a batch of two quads, 12 indices, in spite of the tint, which lies in
  // the vertices. The hidden dot adds nothing, nor does the one in the inner clip, which starts at
  // 160 while the outer ends at 150. The disabled dot needs a grey batch of its own.
  const auto batches = Drawn<TriangleBatch>();
  ASSERT_EQ(batches.size(), 3);
  EXPECT_EQ(batches[0].indexCount, 12);
  EXPECT_EQ(batches[1].clip, (Rect{{100, 100}, {150, 150}}));
  EXPECT_TRUE(batches[2].grey);
  EXPECT_EQ(Draw().vertices[0].color, Color(1, 0, 0, 0.5f));
}

TEST_F(Drawing, ASlicedPictureKeepsItsBordersUnlessThereIsNoRoom) {
  Container& view =
      Show(R"("Main": {"size": 400, "children": [{"image": "frame", "size": [200, 100]}]})");
  const UiVertex& innerCorner = Draw().vertices.at(2);
  EXPECT_THAT(innerCorner.position, IsAt(10, 10));
  EXPECT_EQ(innerCorner.uv, Vec2(84.0f / 128, 20.0f / 64));

  // Two borders of 10 do not fit into a width of 8, so each gets 4. The height has room and keeps
  // its 10.
  view.ChildAt(0).SetSize({8, 100});
  EXPECT_THAT(Draw().vertices.at(2).position, IsAt(4, 10));
  EXPECT_THAT(DrawnBounds().max, IsAt(8, 100));
}

TEST_F(Drawing, ShapesStayWithinHalfAPixelOfTheirSize) {
  // Each text is put in as the value of "shape", and the second brings the radius along as a
  // further key. A radius of 99 is far more than half the height, yet the shape must not leave its
  // box.
  for (const std::string shape : {R"("rect")", R"("rect", "radius": 99)", R"("ellipse")"}) {
    Container& view = Show(R"("Main": {"size": 400, "children": [
      {"size": [120, 40], "color": "red", "outline": [4, "#000000"], "shape": )" +
                           shape + "}]}");
    EXPECT_LT(glm::distance(DrawnBounds().min, Vec2(-0.5f)), 0.1f) << shape;
    EXPECT_LT(glm::distance(DrawnBounds().max, Vec2(120.5f, 40.5f)), 0.1f) << shape;
    // Without this the next pass would measure the earlier shapes as well.
    view.Dispose();
  }
}

class WebLoader : public PictureLoader {
  void LoadExternal() override {
    // One pixel wide and two high, at four bytes a pixel.
    ShowTexture(std::make_shared<const Texture>(Bitmap{1, 2, Bytes(8)}));
  }
};

TEST_F(Drawing, TheGamesOwnLoaderIsAskedForWhatNoPackageHolds) {
  // Has to come before Show, which creates the loader.
  WidgetFactory::Inst().SetLoaderClass<WebLoader>();
  const auto icon =
      Show(R"("Main": {"size": 400, "children": [{"name": "icon", "loader": "dot", "size": 100}]})")
          .FindChild<PictureLoader>("icon");
  EXPECT_EQ(DrawnBounds(), (Rect{{0, 25}, {100, 75}}));

  icon->SetUrl("http://example.com/tall.png");
  EXPECT_EQ(DrawnBounds(), (Rect{{25, 0}, {75, 100}}));

  icon->SetUrl("ui://pkgnothing");
  EXPECT_TRUE(icon->HasFailed());
  EXPECT_TRUE(Draw().entries.empty());
}

class Holders : public WidgetTest {
 protected:
  Holders() { holder->SetModel(*model); }

  Container& view = Show(R"("Main": {"size": 400, "children": [
    {"image": "dot"},
    {"at": 200, "size": 200, "rotation": 90, "scale": 2, "children": [
      {"name": "holder", "shape": "rect", "at": 100, "size": 50, "scale": 3}]},
    {"image": "dot"}]})");
  Handle<Shape> holder = view.FindChild<Shape>("holder");
  Handle<SceneObject> model = SceneObject::Create("bat");
};

TEST_F(Holders, AModelIsDrawnInOrderTurnedAndScaledByTheHoldersAncestorsAlone) {
  model->Translate({30, 0, 100});
  holder->SetModel(*model);
  Step();

  ASSERT_EQ(Draw().entries.size(), 3);
  const auto entry = std::get<ModelEntry>(Draw().entries[1]);
  // A point 10 above the model's origin is 20 away after the parent's scale of 2, and the
  // clockwise turn points it to the right: 200 + 20. The holder's own scale of 3 would have given
  // 260, and the move by 30, had it lasted, would show in y.
  const Vec4 top = entry.worldToScreen * model->WorldMatrix() * Vec4(0, 10, 0, 1);
  EXPECT_THAT(Vec2(top), IsAt(220, 200));
  EXPECT_TRUE(model->Parent()->IsDrawnElsewhere());

  model->SetActive(false);
  EXPECT_TRUE(Drawn<ModelEntry>().empty());
}

TEST_F(Holders, AModelEndsWhenItIsReplacedClearedOrItsHolderIsDisposed) {
  // Disposing the view comes last because it takes along the holder that the other endings need.
  const std::function<void()> endings[] = {
      [this] { holder->SetModel(SceneObject::Create("ball")); },
      [this] { holder->ClearModel(); },
      [this] { view.Dispose(); },
  };
  for (const auto& end : endings) {
    model = SceneObject::Create("bat");
    holder->SetModel(*model);
    Step();
    EXPECT_EQ(Drawn<ModelEntry>().at(0).model, model.Get());

    end();
    Step();
    EXPECT_FALSE(model);
  }
}

}  // namespace
}  // namespace sweetspot
