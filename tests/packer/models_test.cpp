/*
 * Packs small JSON models and loads them back the way the game does, to check the finished scene
 * objects rather than the packer's own data. A test writes its parts and model to a temporary
 * content folder, PackWith turns the folder into the test's package, and Load spawns the result.
 * Faulty models must stop in PackWith with a message that names the file and the place in it. The
 * last test packs nothing and measures the game's own roles in its stadium.
 */
#include <gmock/gmock.h>

#include "framework/resources/res_manager.h"
#include "game/role/type_role_animation.h"
#include "game/stadium/game_components.h"
#include "game/stadium/props.h"
#include "packer/content_fault.h"
#include "packer/content_folder.h"
#include "packer/models/pack_models.h"
#include "packer/package.h"
#include "platform/scene/drawing/drawable.h"
#include "platform/scene/motion/clip_player.h"
#include "platform/scene/scene_object.h"
#include "settings/tables.h"
#include "support/own_package_test.h"
#include "support/step_until.h"

namespace sweetspot {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The bound is strict, and with the empty description gmock words the failure from the matcher's
// name and parameters.
MATCHER_P2(IsWithin, distance, point, "") { return glm::distance(Vec3(arg), point) < distance; }

// GetRes only starts the load, so frames are stepped until the prefab is there to be spawned.
SceneObject& Load(const std::string& name) {
  ResManager& resources = ResManager::Inst();
  resources.GetRes(name, ResLoadType::AB);
  StepUntil([&] { return resources.GetPrefabGO(name, ResLoadType::AB) != nullptr; });
  return Props::Spawn(name);
}

// The 1 as fourth component makes the object's position count; with 0 the point would only be
// turned and scaled.
Vec3 PointOf(const SceneObject& object, const Vec3& local) {
  return object.WorldMatrix() * Vec4(local, 1);
}

class ModelPacking : public OwnPackageTest {
 protected:
  ModelPacking() {
    Write(sources / "models/paints.json", R"({
      "colors": {"red": "#ff0000", "ink": "#000000"},
      "materials": {"plain": {}, "glass": {"blend": "alpha"}}})");
  }

  // Packs the whole folder, so parts must be written before this call, and Prop/fence.json becomes
  // the resource Prop/fence. A fault thrown by PackModels leaves the package on disk untouched.
  void PackWith(const std::string& path, std::string_view json) {
    Write(sources / "models" / path, json);
    Package package;
    PackModels(ContentFolder(sources.Path()), package);
    WritePackage(std::move(package).Finish(), ownPackage.Path());
  }

  TempFolder sources;
};

TEST_F(ModelPacking, PartsLoopsAndFormulasBuildTheTree) {
  Write(sources / "models/parts/post.json", R"({"params": {"height": 1, "paint": "ink"},
    "is": {"at": 9, "scale": [1, "$height", 1], "shapes": [
      {"quad": 1, "color": "{$paint}*0.5"}, {"quad": 1, "material": "glass"}]}})");
  PackWith("Prop/fence.json", R"json({"children": [{"for": "i", "count": 3, "do":
    {"name": "post{i + 1}", "use": "post", "at": ["-1 + 2 * (i + 1)", "sin(45 * i)", 0],
     "with": {"height": "i + 2", "paint": {"pick": "i", "from": ["red", "ink"]}}}}]})json");

  const SceneObject& fence = Load("Prop/fence");
  EXPECT_EQ(fence.Children().size(), 3u);
  // For post3 i is 2: x is -1 + 2 * 3 = 5, y is sin(90) = 1 as angles are in degrees, and the
  // height is 2 + 2 = 4. The position given where the part is used replaces the part's own 9.
  SceneObject& last = Props::Anchor(fence, "post3");
  EXPECT_THAT(last.Position(), IsWithin(1e-4f, Vec3(5, 1, 0)));
  EXPECT_EQ(last.LocalScale(), Vec3(1, 4, 1));
  const auto views = last.FindAllInTree<MeshView>();
  ASSERT_EQ(views.size(), 2u);
  // Pick 2 from a list of two wraps round to the first, red, and the formula halves it. The
  // tolerance leaves room for rounding in the packed colour.
  EXPECT_THAT(Vec3(UnpackColor(views[0]->SharedMesh()->Data().colors[0])),
              IsWithin(0.01f, Vec3(0.5f, 0, 0)));
  EXPECT_EQ(views[1]->SharedMaterial()->style.blend, Blend::Alpha);
}

// Mirroring turns the winding of a triangle round, so the packer has to turn it back for the front
// to stay outside. The two prisms have the same outline, once counterclockwise and once clockwise,
// and both must come out alike.
TEST_F(ModelPacking, SolidsAreClosedAndFaceOutwardsAlsoWhenMirrored) {
  PackWith("Prop/solids.json", R"({"children": [{"for": "solid", "in": [
      {"box": [1, 2, 3]}, {"box": 2, "bevel": 0.5}, {"sphere": 1}, {"cylinder": [1, 2]},
      {"capsule": [1, 2]}, {"star": [2, 1], "depth": 1},
      {"prism": [[-1, -1], [1, -1], [0, 1]], "depth": 1},
      {"prism": [[0, 1], [1, -1], [-1, -1]], "depth": 1},
      {"tube": [[0, -1, 0], [0, 1, 0]], "radius": 1}],
    "do": {"name": "solid", "shapes": [{"mirror": "x", "shapes": "$solid"}]}}]})");

  const auto views = Load("Prop/solids").FindAllInTree<MeshView>();
  ASSERT_EQ(views.size(), 9u);
  for (std::size_t solid = 0; solid < views.size(); ++solid) {
    SCOPED_TRACE(solid);
    const MeshData& mesh = views[solid]->SharedMesh()->Data();
    Vec3 opening{0};
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
      const auto corner = [&](int k) { return mesh.positions[mesh.indices[i + k]]; };
      const Vec3 front = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
      // Each solid lies around the origin, so an outward front never points back towards it. Zero
      // is let through for triangles without area.
      ASSERT_GE(glm::dot(front, corner(0)), 0);
      ASSERT_GE(glm::dot(front, mesh.normals[mesh.indices[i]]), 0);
      // The fronts, each twice its triangle's area long, add up to zero over a closed surface. A
      // missing face would leave its own vector over.
      opening += front;
    }
    EXPECT_THAT(opening, IsWithin(1e-3f, Vec3(0)));
  }
}

TEST_F(ModelPacking, ALimbStaysOnItsHandThroughoutAClip) {
  PackWith("Prop/arm.json", R"({
    "children": [{"name": "upper"}, {"name": "lower"}, {"name": "hand", "at": [0, -1, 0.5]}],
    "limbs": [{"upper": "upper", "lower": "lower", "end": "hand", "length": 1, "bend": [1, 0, 0]}],
    "clips": {"wave": {"loops": true, "length": 1, "keys": [{"t": 0.5, "hand.at": [0, 2, 2]}]}}})");

  SceneObject& arm = Load("Prop/arm");
  // The tip of a bone is one unit down in its own space, and PointOf applies the bone's scale too.
  // That matters at the key, where the hand is about 2.83 from the origin, further than two bones
  // of length 1 can reach without stretching.
  const auto tipOf = [&](const char* bone) { return PointOf(Props::Anchor(arm, bone), -kUp); };
  arm.Get<ClipPlayer>().Play("wave");
  for (int step = 1; step <= 60; ++step) {
    Step();
    const Vec3 hand = Props::Anchor(arm, "hand").Position();
    ASSERT_THAT(tipOf("upper"), IsWithin(0.05f, Props::Anchor(arm, "lower").Position())) << step;
    ASSERT_THAT(tipOf("lower"), IsWithin(0.05f, hand)) << step;
    if (step % 30 != 0) continue;
    // Step 30 is half a second into the clip and lands on its only key. Step 60 ends the loop,
    // where the hand is back in its rest place.
    EXPECT_THAT(hand, IsWithin(0.01f, step == 30 ? Vec3(0, 2, 2) : Vec3(0, -1, 0.5f)));
  }
}

TEST_F(ModelPacking, FaultsNameTheirFileAndPlace) {
  // Both parts are faulty in themselves, yet cases that do not use them still report the model's
  // own fault. When a part is used, the message names the part's file and not the model's.
  Write(sources / "models/parts/loop.json", R"({"is": {"use": "loop"}})");
  Write(sources / "models/parts/blue.json", R"({"is": {"quad": 1, "color": "blue"}})");
  // The range holds for results as well as for plain numbers: both factors of 1000000 * 1000000
  // are allowed, but their product is not.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"children": [{"name": "bat", "trun": 1}]})",
       "models/Bat/bad.json:$.children[0]: unknown key \"trun\""},
      {R"({"at": [0, "2 * n", 0]})", "bad.json:$.at[1]: nothing is called \"n\""},
      {R"({"at": "1 / 0"})", "bad.json:$.at: a division by zero"},
      {R"({"at": [1, 2]})", "bad.json:$.at: expected 3 numbers"},
      {R"({"at": [0, 1e38, 0]})", "bad.json:$.at[1]: expected a number from -1000000 to 1000000"},
      {R"({"at": "1000000 * 1000000"})", "bad.json:$.at: expected a number from -1000000 to"},
      {R"({"shapes": [{"cube": 1}]})", "bad.json:$.shapes[0]: expected a shape"},
      {R"({"material": "gold"})", "bad.json:$.material: there is no material \"gold\""},
      {R"({"use": "wing"})", "bad.json:$.use: there is no part \"wing\""},
      {R"({"use": "blue", "with": {"size": 1}})", "bad.json:$.with: the part has no parameter"},
      {R"({"use": "loop"})", "parts/loop.json:$.is.use: the part uses itself"},
      {R"({"shapes": [{"use": "blue"}]})", "parts/blue.json:$.is.color: there is no colour"},
      {R"({"clips": {"spin": {"keys": [{"t": 1, "tip.turn": 0}]}}})",
       "bad.json:$.clips.spin.keys[0].tip.turn: there is no node \"tip\""},
      {R"({"shapes": [{"box": 1}]})", "models/Bat/bad.json: \"bad\" needs a node \"bat\""},
  };
  for (const auto& [json, fault] : cases) {
    EXPECT_THAT([&] { PackWith("Bat/bad.json", json); },
                ThrowsMessage<ContentFault>(HasSubstr(fault)));
  }
}

using GameModels = DeviceTest;

TEST_F(GameModels, EveryRoleHasItsBarrelInTheHitCentreOneStepIntoASwing) {
  RegisterGameComponents();
  const SceneObject& stadium = Load("Scene/Stadium");
  for (const int id : RoleSettings::GetIds()) {
    SceneObject& role = Load(RoleSettings::At(id).ab);
    // Under the standpoint the role's world matrix includes its place in the stadium, so both
    // points below are measured in the same space.
    role.SetParent(&Props::Anchor(stadium, "_standpoint"));
    role.Get<ClipPlayer>().Play(TypeRoleAnimation::FIRE);
    Step();
    EXPECT_THAT(PointOf(Props::Anchor(role, "wuqi"), {0, 0, -0.7f}),
                IsWithin(0.3f, Props::Anchor(stadium, "_hit_circle").Position()))
        << role.Name();
  }
}

}  // namespace
}  // namespace sweetspot
