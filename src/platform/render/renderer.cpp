/*
 * Draws a frame in two passes: the scene through the main camera, then the UI's list of entries
 * over it. The UI's vertices are converted once and uploaded as one mesh, of which each triangle
 * batch draws a range, while models within the UI go through the same scene pass as the scene
 * itself. Both passes share one cache of OpenGL's copies, which ages its entries once both are
 * done. Without a main camera the frame is cleared to black, and the UI is still drawn.
 */
#include "platform/render/renderer.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>
#include <limits>
#include <span>
#include <unordered_map>

#include "platform/render/scene_pass.h"
#include "platform/scene/drawing/camera.h"
#include "platform/scene/scene.h"
#include "platform/widgets/draw_list.h"
#include "platform/widgets/font.h"
#include "platform/widgets/ui_root.h"

namespace sweetspot {
namespace {

// Models in the UI are lit from the viewer's upper left, whatever the sun does in the scene.
constexpr Lighting kShowcaseLight{.ambient = {0.68f, 0.68f, 0.72f, 1},
                                  .sun = {0.45f, 0.43f, 0.38f, 1},
                                  .sunDirection = {0.36f, -0.48f, 0.80f}};

void Clear(GLbitfield buffers) {
  // glClear leaves the depth buffer as it is while depth writes are off, and an earlier draw may
  // have turned them off.
  glDepthMask(GL_TRUE);
  glClear(buffers);
}

// The clip counts y downwards and glScissor upwards: on a screen 600 high, a clip from y 100 to
// 250 starts at 600 - 250 = 350 and is 150 high. Rounding the edges, not the size, lets
// neighbouring clips meet without a gap.
void ClipTo(const Rect& clip, Vec2 screen) {
  const glm::ivec2 min(glm::round(glm::clamp(clip.min, Vec2(0), screen)));
  const glm::ivec2 max(glm::round(glm::clamp(clip.max, Vec2(0), screen)));
  glScissor(min.x, static_cast<int>(screen.y) - max.y, max.x - min.x, max.y - min.y);
}

}  // namespace

class Renderer::Passes {
 public:
  void Draw(Vec2 screen) {
    glViewport(0, 0, static_cast<int>(screen.x), static_cast<int>(screen.y));
    glDepthFunc(GL_LEQUAL);
    // DrawUi leaves the scissor test on, and the last clip of one frame would otherwise limit the
    // next frame's clear.
    glDisable(GL_SCISSOR_TEST);
    DrawScene(screen);
    if (const UiRoot* root = Runtime::Find<UiRoot>()) DrawUi(*root, screen);
    cache_.EndFrame();
  }

 private:
  void DrawScene(Vec2 screen) {
    const Camera* camera = Camera::Main();
    const Color background = camera ? camera->lens.background : Color(0);
    glClearColor(background.r, background.g, background.b, 1);
    Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!camera) return;

    const Scene& scene = Scene::Current();
    scenePass_.Begin({camera->ViewMatrix(), camera->ProjectionMatrix(screen.x / screen.y),
                      scene.lighting, scene.fog});
    for (const SceneObject* root : scene.Roots()) {
      if (root->IsDrawnElsewhere()) continue;
      ForEachShown(*root, [&](const Drawable& drawable) {
        // The shift binds tighter than the `&`: an object on layer 3 is drawn when bit 3 of the
        // camera's layers is set.
        if (camera->lens.layers >> drawable.Object().Layer() & 1) scenePass_.Add(drawable);
      });
    }
    scenePass_.End();
  }

  void DrawUi(const UiRoot& root, Vec2 screen) {
    root.DrawInto(list_);
    vertices_.clear();
    for (const UiVertex& vertex : list_.vertices) {
      vertices_.push_back({Vec3(vertex.position, 0), kUp, PackColor(vertex.color), vertex.uv});
    }
    // This rewrites the texture coordinates in `vertices_`, so it must come before they are
    // uploaded.
    CopyPicturesInUse();
    triangles_.Fill(vertices_, list_.indices);

    // The list counts y downwards.
    const float depth = 2 * std::max(screen.x, screen.y);
    // The view negates y, so a point 100 below the top lies at -100, between the projection's top
    // at 0 and its bottom at -screen.y. The depth range gives models room on both sides of the
    // UI's plane.
    const Viewpoint flat{
        .view = glm::scale(Mat4(1), {1, -1, 1}),
        .projection = glm::orthoLH_NO(0.0f, screen.x, -screen.y, 0.0f, -depth, depth),
        .lighting = kShowcaseLight};
    glEnable(GL_SCISSOR_TEST);
    for (const auto& entry : list_.entries) {
      std::visit(
          [&](const auto& each) {
            ClipTo(each.clip, screen);
            DrawEntry(each, flat);
          },
          entry);
    }
  }

  // Each picture's copy holds the texels that the frame's triangles sample, so that it grows at
  // most once a frame; their texture coordinates are moved to where those texels lie in it.
  void CopyPicturesInUse() {
    FindPictureTriangles();
    drawnTexels_.clear();
    for (const PictureTriangle& triangle : pictureTriangles_) {
      drawnTexels_[triangle.texture].push_back(triangle.drawn);
    }
    copies_.clear();
    // The pointers stay good while other copies are added, since an unordered_map does not move
    // its elements, and entries are dropped only in EndFrame, after the UI is drawn.
    for (const auto& [texture, drawn] : drawnTexels_)
      copies_[texture] = &cache_.Get(*texture, drawn);
    for (const auto& [texture, corners, drawn] : pictureTriangles_) {
      for (const std::uint32_t corner : corners) {
        // Reads the list's own coordinates, not those in `vertices_`, so that a corner shared by
        // two triangles is not moved twice. Both triangles sample the texels around that corner,
        // so their rectangles overlap and lie in the same part.
        vertices_[corner].uv = copies_.at(texture)->Map(list_.vertices[corner].uv, drawn);
      }
    }
  }

  // With the texels that a linear filter reads for each triangle, and one more on each side for
  // rounding. Pictures in an atlas lie further apart, so that their texels stay apart.
  void FindPictureTriangles() {
    pictureTriangles_.clear();
    for (const auto& entry : list_.entries) {
      const auto* batch = std::get_if<TriangleBatch>(&entry);
      if (!batch || batch->ink != Ink::Picture) continue;
      const Vec2 size(batch->texture->Width(), batch->texture->Height());
      for (std::uint32_t i = 0; i < batch->indexCount; i += 3) {
        const std::span<const std::uint32_t, 3> corners(&list_.indices[batch->firstIndex + i], 3);
        Vec2 least(std::numeric_limits<float>::max()), most(std::numeric_limits<float>::lowest());
        for (const std::uint32_t corner : corners) {
          least = glm::min(least, list_.vertices[corner].uv);
          most = glm::max(most, list_.vertices[corner].uv);
        }
        // In a picture 100 wide, u from 0.1 to 0.2 gives columns 8 to 21: the filter reads 9 to
        // 20, and the end of the rectangle is exclusive.
        const TexelRect drawn{glm::ivec2(glm::floor(least * size - 0.5f)) - 1,
                              glm::ivec2(glm::floor(most * size - 0.5f)) + 3};
        pictureTriangles_.push_back({batch->texture, corners, drawn});
      }
    }
  }

  void DrawEntry(const TriangleBatch& batch, const Viewpoint& flat) {
    Look look{.blend = Blend::Alpha, .grey = batch.grey, .depthTest = false};
    if (batch.ink == Ink::Picture) look.texture = copies_.at(batch.texture)->Texture();
    if (batch.ink == Ink::Glyphs) {
      const GpuPicture glyphs = cache_.Get(Runtime::Get<Font>().Atlas());
      look.texture = glyphs.texture;
      look.uvScale = glyphs.uvScale;
    }
    shading_.Apply(flat, look);
    triangles_.Draw(batch.firstIndex, batch.indexCount);
  }

  void DrawEntry(const ModelEntry& entry, Viewpoint flat) {
    // A flattened model has no inverse of its view, which ScenePass::Begin needs.
    if (glm::determinant(entry.worldToScreen) == 0) return;
    flat.view *= entry.worldToScreen;
    // Keeps the depths of the scene and of earlier models from hiding this one. The clear stays
    // within the entry's clip, as it obeys the scissor box.
    Clear(GL_DEPTH_BUFFER_BIT);
    scenePass_.Begin(flat, entry.tint);
    ForEachShown(*entry.model, [this](const Drawable& drawable) { scenePass_.Add(drawable); });
    scenePass_.End();
  }

  GpuCache cache_;
  Shading shading_;
  ScenePass scenePass_{cache_, shading_};
  struct PictureTriangle {
    const Texture* texture;
    // Points into `list_.indices`, so it holds only until the list is next filled.
    std::span<const std::uint32_t, 3> corners;
    TexelRect drawn;
  };

  DrawList list_;
  std::vector<PictureTriangle> pictureTriangles_;
  std::unordered_map<const Texture*, std::vector<TexelRect>> drawnTexels_;
  std::unordered_map<const Texture*, const PictureCopy*> copies_;
  std::vector<GpuVertex> vertices_;
  GpuMesh triangles_;
};

Renderer::Renderer() : passes_(std::make_unique<Passes>()) {}

// Defined here because unique_ptr can delete Passes only where the class is complete.
Renderer::~Renderer() = default;

void Renderer::Draw(ScreenSize screen) { passes_->Draw(Vec2(screen.width, screen.height)); }

Bitmap Renderer::Picture(ScreenSize screen) {
  constexpr int kSamples = 4;
  // Making the target binds it, so Draw paints into it. Deleting a bound framebuffer returns the
  // binding to 0, so whatever was bound before is not bound afterwards.
  const OffscreenTarget target(screen.width, screen.height, kSamples);
  Draw(screen);
  return target.Read();
}

}  // namespace sweetspot
