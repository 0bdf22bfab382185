/*
 * Runs game components on an object in a live scene, step by step, and compares what they leave in
 * meshes, materials and scene settings. They are made by type name from a property tree, so the
 * reading of properties and the defaults are tested too. The expected numbers rest on 60 steps to
 * the second: a trail of half a second lives for 30 steps.
 */
#include "game/stadium/game_components.h"
#include "game/stadium/scene_config.h"
#include "game/stadium/weapon_trail.h"
#include "platform/core/clock.h"
#include "platform/scene/assets/component_registry.h"
#include "platform/scene/drawing/drawable.h"
#include "platform/scene/scene.h"
#include "support/runtime_test.h"

namespace sweetspot {
namespace {

class StadiumComponents : public RuntimeTest {
 protected:
  StadiumComponents() { RegisterGameComponents(); }

  // Adds the component as a template would.
  void Add(std::string_view type, const Property& properties) {
    object.Add(Runtime::Get<ComponentRegistry>().Make(type, {properties, object}));
  }

  void Swing(int steps) {
    for (; steps > 0; --steps) {
      // The move comes before the step, so the components see the new position in that same step.
      object.SetPosition(object.Position() + kRight * 0.5f);
      Step();
    }
  }

  const MeshData& Ribbon() { return view.OwnMesh().Data(); }

  SceneObject& object = SceneObject::Create("prop");
  MeshView& view = object.Add<MeshView>();
};

TEST_F(StadiumComponents, ATrailStaysWhereItsObjectHasBeen) {
  Add("WeaponTrail", Property().Set("height", Property::Of(3)).Set("time", Property::Of(0.5)));
  Step(5);
  EXPECT_TRUE(Ribbon().positions.empty());

  Swing(3);
  // The object now stands at x = 1.5 and the points are in its own space, so -0.5, -1 and -1.5 are
  // 1, 0.5 and 0 in the world. Each section is a foot and a top, newest first.
  const std::vector<Vec3> behind = {{-0.5f, 0, 0}, {-0.5f, 3, 0}, {-1, 0, 0},
                                    {-1, 3, 0},    {-1.5f, 0, 0}, {-1.5f, 3, 0}};
  EXPECT_EQ(Ribbon().positions, behind);
  EXPECT_EQ(Ribbon().indices, (std::vector<std::uint32_t>{0, 1, 2, 2, 1, 3, 2, 3, 4, 4, 3, 5}));
  EXPECT_EQ(UnpackColor(Ribbon().colors.front()).a, 1);
  // The oldest section is 7 steps old, of the 30 that it lives.
  EXPECT_NEAR(Ribbon().uv.back().x, 7.0 / 30, 1e-4);
  // Within a step of the colour's eight bits.
  EXPECT_NEAR(UnpackColor(Ribbon().colors.back()).a, 23.0 / 30, 1.0 / 255);
}

TEST_F(StadiumComponents, ATrailSettlesAtHalfASecondAndFadesWhenTheSwingEnds) {
  Add("WeaponTrail", {});
  Swing(90);
  EXPECT_NEAR(Ribbon().positions.size() / 2, 30, 1);

  // The trail ages by scaled time: 60 steps at scale 0 leave it there, while 31 ordinary ones
  // outlast it.
  Clock::SetTimeScale(0);
  Step(60);
  EXPECT_FALSE(Ribbon().positions.empty());
  Clock::SetTimeScale(1);
  Step(31);
  EXPECT_TRUE(Ribbon().positions.empty());

  Swing(10);
  // A tenth of a second is six steps, so the ribbon is gone within the ten swings, and their
  // motion must not start a new one.
  object.Get<WeaponTrail>().FadeOut(0.1f);
  Swing(10);
  EXPECT_TRUE(Ribbon().positions.empty());
}

TEST_F(StadiumComponents, AScrollerMovesTheSharedMaterialOfItsSlot) {
  const auto banner = std::make_shared<Material>();
  object.Add<MeshView>().SetMaterial(banner);
  Add("SM_UVScroller",
      Property().Set("speedX", Property::Of(2)).Set("targetMaterialSlot", Property::Of(1)));
  // Half a second at speed 2 moves x by 1. No y speed was given, so the 0.25 comes from a default
  // of 0.5 a second.
  Step(30);
  EXPECT_NEAR(banner->TextureOffset(Material::kMainTexture).x, 1, 1e-4);
  EXPECT_NEAR(banner->TextureOffset(Material::kMainTexture).y, 0.25, 1e-4);
  EXPECT_EQ(view.SharedMaterial()->TextureOffset(Material::kMainTexture), Vec2(0));
}

TEST_F(StadiumComponents, AStadiumBringsItsFogAndRestoresASnapshotOfItsLight) {
  Scene& scene = Scene::Current();
  const Property fog =
      Property().Set("fog", Property::Of(1)).Set("fogEndDistance", Property::Of(9));
  Add("SceneConfig", Property().Set("mFogInfo", fog));
  EXPECT_FALSE(scene.fog.enabled);
  Step();
  EXPECT_TRUE(scene.fog.enabled);

  scene.lightmaps.maps = {std::make_shared<Texture>(Bitmap{1, 1, Bytes(4)})};
  view.lightmapIndex = 0;
  object.Get<SceneConfig>().SaveSceneInfo();
  scene.fog = {};
  // Lightmaps and index were not among the properties, so once cleared they can come back only
  // from what SaveSceneInfo took.
  scene.lightmaps = {};
  view.lightmapIndex = -1;

  object.Get<SceneConfig>().SetSceneInfo();
  EXPECT_EQ(scene.fog.end, 9);
  EXPECT_EQ(scene.lightmaps.maps.size(), 1);
  EXPECT_EQ(view.lightmapIndex, 0);
}

}  // namespace
}  // namespace sweetspot
