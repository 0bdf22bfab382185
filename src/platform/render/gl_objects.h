#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <string_view>
#include <utility>

#include "platform/core/bitmap.h"

// OpenGL's objects as values. They must end while their context is current.
namespace sweetspot {

template <void (*kMake)(GLsizei, GLuint*), void (*kDelete)(GLsizei, const GLuint*)>
class GlName {
 public:
  GlName() { kMake(1, &name_); }
  GlName(GlName&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  ~GlName() { kDelete(1, &name_); }

  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;

class GlProgram {
 public:
  // Throws with the compiler's words when a source is faulty. Lets the shader compiler go when it
  // is done, so that it holds no memory between programs.
  GlProgram(const std::string& vertexSource, const std::string& fragmentSource);
  ~GlProgram() { glDeleteProgram(name_); }
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  operator GLuint() const { return name_; }

 private:
  void Attach(GLenum kind, const std::string& source);

  GLuint name_ = glCreateProgram();
};

// Colour and depth to draw into in place of a window. Making one binds it.
class OffscreenTarget {
 public:
  // With `samples` above 0, edges are smoothed.
  OffscreenTarget(int width, int height, int samples);

  Bitmap Read() const;

 private:
  int width_;
  int height_;
  int samples_;
  GlFramebuffer framebuffer_;
  GlRenderbuffer color_;
  GlRenderbuffer depth_;
};

}  // namespace sweetspot
