/*
 * Collects the drawables of one view, sorts them and draws them in as few calls as their order
 * allows. Begin sets the viewpoint, Add culls and queues, and End sorts, draws and empties the
 * queue. Small meshes, sprites, texts and particles are turned into world-space vertices and
 * gathered in one batch for as long as their look stays the same; large or mirrored meshes are
 * drawn from their own cached copy. A change of look sends the batch out, as does a large or
 * mirrored mesh that is not opaque.
 */
#include "platform/render/scene_pass.h"

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>
#include <tuple>

#include "platform/scene/scene.h"
#include "platform/widgets/font.h"
#include "platform/widgets/text_layout.h"

namespace sweetspot {
namespace {

// A mesh of up to this many vertices is cheaper to move on the processor than to draw by itself.
constexpr std::size_t kSmallMesh = 400;
// The size at which the letters of 3D texts are rasterised.
constexpr float kTextPixels = 64;

// The length of a column is the scale along that axis. The largest makes a scaled sphere cover the
// shape under uneven scaling.
float LargestScale(const Mat4& matrix) {
  return std::max({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])});
}

}  // namespace

void ScenePass::Begin(const Viewpoint& viewpoint, const Color& tint) {
  viewpoint_ = viewpoint;
  tint_ = tint;
  // The first two columns of the inverse view are the viewer's right and up in the world, which
  // quads that face the camera are built from.
  const Mat4 toWorld = glm::inverse(viewpoint.view);
  right_ = glm::normalize(Vec3(toWorld[0]));
  up_ = glm::normalize(Vec3(toWorld[1]));

  const Mat4 rows = glm::transpose(viewpoint.projection * viewpoint.view);
  frustum_.clear();
  for (int axis = 0; axis < 3; ++axis) {
    // A point is in view when -w <= x <= w, and likewise for y and z, so w + x and w - x must not
    // be negative. Each plane thus faces inwards, and dividing by the length of its normal turns
    // the dot product in IsInView into a distance.
    for (const Vec4& plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
      frustum_.push_back(plane / glm::length(Vec3(plane)));
    }
  }
}

void ScenePass::Add(const Drawable& drawable) {
  if (drawable.color.a <= 0) return;
  const Mat4& world = drawable.Object().WorldMatrix();
  Vec3 center = world[3];
  const Mesh* mesh = nullptr;
  if (const auto* view = dynamic_cast<const MeshView*>(&drawable)) {
    mesh = view->SharedMesh().get();
    if (!mesh || mesh->Data().indices.empty() || glm::determinant(world) == 0) return;
    const Bounds& bounds = mesh->LocalBounds();
    center = world * Vec4((bounds.min + bounds.max) / 2.0f, 1);
    // The sphere's radius is half the box's diagonal, scaled: a box of 2 by 2 by 1 has a diagonal
    // of 3, so at scale 2 the radius is 3.
    if (!IsInView(center, glm::distance(bounds.min, bounds.max) / 2 * LargestScale(world))) return;
  }
  const MaterialStyle& style = drawable.SharedMaterial()->style;
  const bool blended = !mesh || style.blend != Blend::Opaque || drawable.color.a < 1;
  const float depth = (viewpoint_.view * Vec4(center, 1)).z;
  // Ascending order puts small z first among opaque items and large z first among blended ones: at
  // 5 and 9, the latter get -5 and -9, so 9 is drawn first. Where z grows away from the viewer,
  // blended things then cover what lies behind them. The style's order counts only for blended
  // items.
  items_.push_back({&drawable, mesh, blended, blended ? style.order : 0, blended ? -depth : depth});
}

void ScenePass::End() {
  // Opaque items come first, as false sorts before true. Equal keys keep the order in which they
  // were added.
  std::ranges::stable_sort(items_, {}, [](const Item& item) {
    return std::tuple(item.blended, item.order, item.depth);
  });
  for (const Item& item : items_) Draw(item);
  items_.clear();
  // The last batch is still waiting, and must go out before another Begin changes the viewpoint.
  Flush();
}

bool ScenePass::IsInView(const Vec3& center, float radius) const {
  return std::ranges::all_of(
      frustum_, [&](const Vec4& plane) { return glm::dot(plane, Vec4(center, 1)) >= -radius; });
}

Look ScenePass::LookOf(const Drawable& drawable) {
  const Material& material = *drawable.SharedMaterial();
  const auto texture = material.TextureOf(Material::kMainTexture);
  Look look{.tint = material.ColorOr(Material::kTintColor, Color(1)) * drawable.color * tint_,
            .glow = material.ColorOr(Material::kHintColor, Color(0)),
            .texture = texture ? cache_.Get(*texture) : 0,
            .uvOffset = material.TextureOffset(Material::kMainTexture),
            .blend = material.style.blend,
            .lit = material.style.lit,
            .fog = material.style.fog,
            .twoSided = material.style.twoSided,
            .depthTest = material.style.depthTest};
  // An opaque draw would ignore the alpha of a faded tint.
  if (look.blend == Blend::Opaque && look.tint.a < 1) look.blend = Blend::Alpha;
  return look;
}

void ScenePass::Draw(const Item& item) {
  if (item.mesh) return DrawMesh(*item.drawable, *item.mesh);
  if (const auto* sprite = dynamic_cast<const Sprite*>(item.drawable)) return DrawSprite(*sprite);
  if (const auto* text = dynamic_cast<const Text3D*>(item.drawable)) return DrawText(*text);
  // Casting to a reference throws std::bad_cast if the drawable is of yet another kind.
  DrawParticles(dynamic_cast<const ParticleEmitter&>(*item.drawable));
}

void ScenePass::DrawMesh(const Drawable& drawable, const Mesh& mesh) {
  // Add sets an item's mesh only for a MeshView, so the cast holds.
  const auto& view = static_cast<const MeshView&>(drawable);
  Look look = LookOf(view);
  const auto& maps = Scene::Current().lightmaps.maps;
  if (view.lightmapIndex >= 0 && view.lightmapIndex < std::ssize(maps) &&
      maps[view.lightmapIndex]) {
    look.lightmap = cache_.Get(*maps[view.lightmapIndex]);
    look.lightmapScaleOffset = view.lightmapScaleOffset;
  }

  const Mat4& world = view.Object().WorldMatrix();
  const MeshData& data = mesh.Data();
  // Mirroring reverses the winding of triangles. The batch is drawn without a world matrix, so a
  // mirrored mesh goes by itself, with its matrix passed to Apply.
  if (data.positions.size() > kSmallMesh || glm::determinant(world) < 0) {
    // Opaque things may overtake each other, so the batch can go on growing.
    if (look.blend != Blend::Opaque) Flush();
    const GpuMesh& copy = cache_.Get(mesh);
    shading_.Apply(viewpoint_, look, world);
    return copy.Draw();
  }

  BatchWith(look);
  // Must run before the vertices are added, while the size is still the mesh's first vertex: with
  // 4 vertices waiting, index 2 becomes 6.
  for (const std::uint32_t index : data.indices) indices_.push_back(vertices_.size() + index);
  // The inverse transpose keeps normals perpendicular to their surface under uneven scaling. The
  // inverse exists because Add drops matrices with a determinant of 0.
  const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(world)));
  for (std::size_t i = 0; i < data.positions.size(); ++i) {
    GpuVertex& vertex = vertices_.emplace_back(VertexOf(data, i));
    vertex.position = world * Vec4(vertex.position, 1);
    vertex.normal = turn * vertex.normal;
  }
}

void ScenePass::DrawSprite(const Sprite& sprite) {
  Look look = LookOf(sprite);
  look.twoSided = true;
  BatchWith(look);
  const Mat4& world = sprite.Object().WorldMatrix();
  const Vec3 right = sprite.facesCamera ? right_ * glm::length(world[0]) : Vec3(world[0]);
  const Vec3 up = sprite.facesCamera ? up_ * glm::length(world[1]) : Vec3(world[1]);
  // White, because the sprite's colour is already in the look's tint.
  AddQuad(world[3], right * (sprite.size.x / 2), up * (sprite.size.y / 2), Color(1));
}

void ScenePass::DrawText(const Text3D& text) {
  const Vec2 alignment(static_cast<int>(text.anchor) / 2.0f, 0.5f);
  const TextLayout layout = LayOutText(
      text.text, {.fontSize = kTextPixels, .alignment = alignment, .shrink = false}, Vec2(0));
  Font& font = Runtime::Get<Font>();
  const std::vector<GlyphQuad> quads = font.Quads(layout, 1);
  // Fetched after Quads, so that letters it adds to the atlas are in the copy.
  const GpuPicture glyphs = cache_.Get(font.Atlas());
  BatchWith(
      {.tint = tint_, .texture = glyphs.texture, .uvScale = glyphs.uvScale, .blend = Blend::Alpha});

  const Mat4& world = text.Object().WorldMatrix();
  // The layout is in pixels at 64 to the text's size, so at size 2 a pixel is 2 / 64 = 1/32 of a
  // unit before the object's own scale.
  const Vec3 right = world[0] * (text.size / kTextPixels);
  const Vec3 up = world[1] * (text.size / kTextPixels);
  for (const auto& [area, uv] : quads) {
    const Vec2 half = area.Size() / 2.0f;
    AddQuad(Vec3(world[3]) + right * area.Center().x - up * area.Center().y, right * half.x,
            up * half.y, text.color, Vec4(uv.min, uv.max));
  }
}

void ScenePass::DrawParticles(const ParticleEmitter& emitter) {
  Look look = LookOf(emitter);
  look.twoSided = true;
  BatchWith(look);
  for (const Particle& particle : emitter.Particles()) {
    const float angle = glm::radians(particle.rotation);
    const Vec2 turn = Vec2(std::cos(angle), std::sin(angle)) * (particle.size / 2);
    // Turns the viewer's axes by the angle: at 90 degrees, right becomes up and up becomes left.
    // Positions are used as they are, without the emitter's matrix.
    AddQuad(particle.position, right_ * turn.x + up_ * turn.y, up_ * turn.x - right_ * turn.y,
            particle.color);
  }
}

// Call this before adding vertices: what is waiting must go out with its own look before that is
// replaced.
void ScenePass::BatchWith(const Look& look) {
  if (look == batchLook_) return;
  Flush();
  batchLook_ = look;
}

// `right` and `up` reach from the centre to the edges, so they are half the quad's sides. `uv`
// holds the top left corner in x and y and the bottom right in z and w.
void ScenePass::AddQuad(const Vec3& center, const Vec3& right, const Vec3& up, const Color& color,
                        const Vec4& uv) {
  for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3})
    indices_.push_back(vertices_.size() + corner);
  const std::uint32_t packed = PackColor(color);
  vertices_.push_back({center - right + up, kUp, packed, {uv.x, uv.y}});
  vertices_.push_back({center + right + up, kUp, packed, {uv.z, uv.y}});
  vertices_.push_back({center + right - up, kUp, packed, {uv.z, uv.w}});
  vertices_.push_back({center - right - up, kUp, packed, {uv.x, uv.w}});
}

void ScenePass::Flush() {
  if (indices_.empty()) return;
  batch_.Fill(vertices_, indices_);
  // No world matrix is passed, as the batch's vertices are already in world space.
  shading_.Apply(viewpoint_, batchLook_);
  batch_.Draw();
  vertices_.clear();
  indices_.clear();
}

}  // namespace sweetspot
