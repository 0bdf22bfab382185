/*
 * Draws two lit layers that each cover the viewport. The constructor needs a current GL context
 * and leaves the viewport, depth test and program set, which Draw relies on and does not set
 * again.
 */
#include "canvas.h"

#include <vector>

namespace sweetspot {

LitLayers::LitLayers()
    : program_(R"glsl(#version 300 es
    layout(location = 0) in vec3 position;
    out vec3 normal;
    void main() {
      normal = vec3(position.xy, -1.0);
      gl_Position = vec4(position, 1.0);
    })glsl",
               R"glsl(#version 300 es
    precision highp float;
    in vec3 normal;
    out vec4 result;
    void main() {
      float facing = max(dot(normalize(normal), vec3(0.36, 0.48, -0.8)), 0.0);
      result = vec4(vec3(0.4, 0.8, 0.3) * (0.4 + 0.6 * facing), 1.0);
    })glsl") {
  std::vector<GpuVertex> corners;
  for (const float z : {0.5f, 0.0f}) {
    // One triangle with corners at -1 and 3 covers the whole clip square from -1 to 1.
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(3, -1), Vec2(-1, 3)})
      corners.push_back({{corner, z}});
  }
  layers_.Fill(corners, std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5});
  glViewport(0, 0, kBenchScreen.width, kBenchScreen.height);
  glEnable(GL_DEPTH_TEST);
  glUseProgram(program_);
}

void LitLayers::Draw() const {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  layers_.Draw();
}

}  // namespace sweetspot
