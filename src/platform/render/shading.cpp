/*
 * Turns a look and a viewpoint into the OpenGL state for the caller's next draw call. Apply
 * gathers feature bits and with them picks a program from a cache, which compiles a variant on
 * first use; then it fills the uniforms, binds textures and sets blending, depth and culling. The
 * vertex shader works out light and fog and hands on one colour to multiply and one to add. A GL
 * context must be current from construction on.
 */
#include "platform/render/shading.h"

#include <fmt/core.h>

#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

namespace sweetspot {
namespace {

// Bits that combine into the key of a variant: a textured look in fog has 1 | 8 = 9.
enum Feature : unsigned { kTextured = 1, kLightmapped = 2, kGrey = 4, kAddsColor = 8 };

// The slots of `vectors` must keep the order in which Apply fills them. `clear` is the share of
// the surface that shows through the fog: at 0.25 the added colour is a quarter glow and three
// quarters fog. Without ADDS_COLOR that sum goes into `multiplied` here, weighted by alpha.
constexpr char kVertexShader[] = R"glsl(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;

uniform mat4 toClip;
uniform mat4 toView;
uniform mat3 normalToWorld;
uniform vec4 vectors[9];
#define tint vectors[0]
#define glow vectors[1].rgb
#define ambient vectors[2].rgb
#define sun vectors[3].rgb
#define sunDirection vectors[4].xyz
#define fogColor vectors[5].rgb
#define fogCurve vectors[6]
#define uvOffset vectors[7].xy
#define uvScale vectors[7].zw
#define lightmapScaleOffset vectors[8]

out vec4 multiplied;
out vec3 added;
out vec2 pictureUv;
out vec2 lightmapUv;

void main() {
  gl_Position = toClip * vec4(position, 1.0);
  float facing = max(dot(normalize(normalToWorld * normal), -sunDirection), 0.0);
  vec4 surface = color * tint;
  surface.rgb *= ambient + sun * facing;

  float far = length((toView * vec4(position, 1.0)).xyz);
  float clear = clamp(fogCurve.x + fogCurve.y * far, 0.0, 1.0) *
                exp(-fogCurve.z * far - fogCurve.w * far * far);
  multiplied = vec4(surface.rgb * clear, 1.0) * surface.a;
  added = mix(fogColor, glow, clear);
#if !ADDS_COLOR
  multiplied.rgb += added * surface.a;
#endif
  pictureUv = uv * uvScale + uvOffset;
  lightmapUv = uv * lightmapScaleOffset.xy + lightmapScaleOffset.zw;
}
)glsl";

// Colours are multiplied by their alpha throughout.
constexpr char kFragmentShader[] = R"glsl(
precision highp float;
uniform sampler2D picture;
uniform sampler2D lightmap;
in vec4 multiplied;
in vec3 added;
in vec2 pictureUv;
in vec2 lightmapUv;
out vec4 result;

void main() {
  result = multiplied;
#if TEXTURED
  result *= texture(picture, pictureUv);
#endif
#if LIGHTMAPPED
  result.rgb *= texture(lightmap, lightmapUv).rgb;
#endif
#if ADDS_COLOR
  result.rgb += added * result.a;
#endif
#if GREY
  result.rgb = vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114)));
#endif
}
)glsl";

// The version line has to come first in a shader, so it is put before the body here.
std::string Source(unsigned features, const char* body) {
  const auto has = [features](Feature feature) { return features & feature ? 1 : 0; };
  return fmt::format(
      "#version 300 es\n#define TEXTURED {0}\n#define LIGHTMAPPED {1}\n#define GREY {2}\n"
      "#define ADDS_COLOR {3}\n{4}",
      has(kTextured), has(kLightmapped), has(kGrey), has(kAddsColor), body);
}

// The share of a surface that is seen at distance d is clamp(x + y d) exp(-z d - w d d).
Vec4 FogCurve(const Fog& fog, bool foggy) {
  if (!foggy) return {1, 0, 0, 0};
  if (fog.mode == FogMode::Exponential) return {1, 0, fog.density, 0};
  if (fog.mode == FogMode::ExponentialSquared) return {1, 0, 0, fog.density * fog.density};
  // Linear fog is (end - d) / (end - start). With start 10 and end 30, x is 1.5 and y is -0.05, so
  // half is seen at 20. The lower bound avoids a division by zero when both are equal.
  return Vec4(fog.end, -1, 0, 0) / std::max(fog.end - fog.start, 0.001f);
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void BindTexture(GLenum unit, GLuint texture) {
  // The variant for a look without this texture does not sample it, so an old binding may stay.
  if (texture == 0) return;
  glActiveTexture(unit);
  glBindTexture(GL_TEXTURE_2D, texture);
}

}  // namespace

Shading::Variant::Variant(unsigned features)
    : program(Source(features, kVertexShader), Source(features, kFragmentShader)),
      toClip(glGetUniformLocation(program, "toClip")),
      toView(glGetUniformLocation(program, "toView")),
      normalToWorld(glGetUniformLocation(program, "normalToWorld")),
      vectors(glGetUniformLocation(program, "vectors")) {
  // glUniform1i acts on the program in use, so this goes first. `picture` keeps the default unit 0
  // and the lightmap gets unit 1, as Apply binds them.
  glUseProgram(program);
  glUniform1i(glGetUniformLocation(program, "lightmap"), 1);
}

// Software GL compiles with a large passing load, and its first draws with a program keep much of
// what they make. The variants that the first frame needs are compiled before it draws, so that
// the two do not add up.
Shading::Shading() {
  for (const unsigned features : {0u, unsigned{kTextured}})
    variants_.try_emplace(features, features);
}

void Shading::Apply(const Viewpoint& viewpoint, const Look& look, const Mat4& model) {
  const bool foggy = look.fog && viewpoint.fog.enabled;
  unsigned features = (look.texture ? kTextured : 0u) | (look.lightmap ? kLightmapped : 0u);
  // What is added must not be multiplied by a picture; without one the vertex can add it.
  if (features != 0 && (foggy || look.glow != Vec3(0))) features |= kAddsColor;
  if (look.grey) features |= kGrey;
  const Variant& variant = variants_.try_emplace(features, features).first->second;

  const Mat4 toView = viewpoint.view * model;
  const Lighting& light = viewpoint.lighting;
  const bool additive = look.blend == Blend::Additive;
  // Unlit surfaces get ambient 1 and sun 0, which leave their colour as it is. Additive ones fade
  // to black in fog, since adding the fog's colour would brighten what lies behind them.
  const Vec4 vectors[] = {
      look.tint,
      Vec4(look.glow, 0),
      look.lit ? light.ambient : Color(1),
      look.lit ? light.sun : Color(0),
      Vec4(light.sunDirection, 0),
      additive ? Color(0) : viewpoint.fog.color,
      FogCurve(viewpoint.fog, foggy),
      Vec4(look.uvOffset, look.uvScale),
      look.lightmapScaleOffset,
  };
  glUseProgram(variant.program);
  glUniformMatrix4fv(variant.toClip, 1, GL_FALSE, glm::value_ptr(viewpoint.projection * toView));
  glUniformMatrix4fv(variant.toView, 1, GL_FALSE, glm::value_ptr(toView));
  // Transposing the inverse keeps normals at right angles to their surface under uneven scaling.
  glUniformMatrix3fv(variant.normalToWorld, 1, GL_TRUE,
                     glm::value_ptr(glm::inverse(glm::mat3(model))));
  glUniform4fv(variant.vectors, std::size(vectors), glm::value_ptr(vectors[0]));
  BindTexture(GL_TEXTURE0, look.texture);
  BindTexture(GL_TEXTURE1, look.lightmap);

  const bool opaque = look.blend == Blend::Opaque;
  Switch(GL_BLEND, !opaque);
  // Alpha is already multiplied into the colour, so the source factor is one for either blend.
  glBlendFunc(GL_ONE, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
  Switch(GL_DEPTH_TEST, look.depthTest);
  // Blended surfaces write no depth, so they do not hide what is drawn behind them later.
  glDepthMask(opaque);
  Switch(GL_CULL_FACE, !look.twoSided);
  // A mirror turns triangles inside out.
  glFrontFace(glm::determinant(glm::mat3(toView)) < 0 ? GL_CCW : GL_CW);
}

}  // namespace sweetspot
