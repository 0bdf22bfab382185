/*
 * Moves fog, lightmaps and each mesh's place in them between a template, this component and the
 * current scene. The constructor parses the template into the fields, and SetSceneInfo writes the
 * fields to the scene and then merges the static batches. SaveSceneInfo goes the opposite way, for
 * fog and lightmaps only.
 */
#include "game/stadium/scene_config.h"

#include "platform/scene/assets/component_registry.h"
#include "platform/scene/drawing/drawable.h"
#include "platform/scene/scene.h"

namespace sweetspot {
namespace {

Fog ReadFog(const Property& given) {
  // A default Fog supplies the fallback for each missing key, so a template may give just the
  // values it changes.
  const Fog plain;
  return {.enabled = given["fog"].BoolOr(plain.enabled),
          .mode = static_cast<FogMode>(given["fogMode"].IntOr(static_cast<int>(plain.mode))),
          .color = given["fogColor"].Vec4Or(plain.color),
          .start = given["fogStartDistance"].FloatOr(plain.start),
          .end = given["fogEndDistance"].FloatOr(plain.end),
          .density = given["fogDensity"].FloatOr(plain.density)};
}

SceneConfig::LightMapInfo ReadLightMaps(const Property& given, const ComponentSetup& setup) {
  SceneConfig::LightMapInfo info;
  info.lightmaps.mode = static_cast<LightmapMode>(given["mLightMapMode"].IntOr(0));
  for (const Property& map : given["mLightMapColorList"].items) {
    info.lightmaps.maps.push_back(setup.TextureAt(map));
  }
  for (const Property& record : given["mRendererList"].items) {
    const SceneObject* object = setup.ObjectAt(record["mRenderer"]);
    // A path that leads to no object, or to one without a mesh view, still gets a record; its view
    // is empty and SetSceneInfo skips it.
    info.mRendererList.push_back({object ? object->Find<MeshView>() : nullptr,
                                  record["mLightMapIndex"].IntOr(-1),
                                  record["mLightMapOffsetScale"].Vec4Or({1, 1, 0, 0})});
  }
  return info;
}

}  // namespace

SceneConfig::SceneConfig(const ComponentSetup& setup)
    : mFogInfo(ReadFog(setup.properties["mFogInfo"])) {
  // Without this property the optional stays empty, and SetSceneInfo leaves the scene's lightmaps
  // alone.
  if (const Property& given = setup.properties["mLightMapInfo"]) {
    mLightMapInfo = ReadLightMaps(given, setup);
  }
  for (const Property& path : setup.properties["mStaticBatchList"].items) {
    mStaticBatchList.emplace_back(setup.ObjectAt(path));
  }
}

void SceneConfig::SaveSceneInfo() {
  mLightMapInfo = LightMapInfo{.lightmaps = Scene::Current().lightmaps};
  for (MeshView* view : Object().FindAllInTree<MeshView>()) {
    // An index of -1 marks a mesh without a lightmap, so it needs no record.
    if (view->lightmapIndex == -1) continue;
    mLightMapInfo->mRendererList.push_back({view, view->lightmapIndex, view->lightmapScaleOffset});
  }
  mFogInfo = Scene::Current().fog;
}

void SceneConfig::SetSceneInfo() {
  if (mLightMapInfo) {
    // With no maps listed, the scene keeps its own lightmaps and mode, while the indices and
    // offsets below are still applied.
    if (!mLightMapInfo->lightmaps.maps.empty()) {
      Scene::Current().lightmaps = mLightMapInfo->lightmaps;
    }
    for (const auto& [view, index, scaleOffset] : mLightMapInfo->mRendererList) {
      if (!view) continue;
      view->lightmapIndex = index;
      view->lightmapScaleOffset = scaleOffset;
    }
  }
  Scene::Current().fog = mFogInfo;
  for (const Handle<SceneObject>& object : mStaticBatchList) {
    if (object) CombineStatic(*object);
  }
}

}  // namespace sweetspot
