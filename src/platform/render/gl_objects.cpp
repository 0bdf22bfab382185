/*
 * Makes shader programs and off-screen framebuffers, and reads the latter back as bitmaps. A
 * program compiles both sources before it links them, and a failed step throws. An off-screen
 * target stays bound after its constructor, so drawing lands in it at once. Reading a multisampled
 * one goes through a second target with single samples.
 */
#include "platform/render/gl_objects.h"

#include <algorithm>
#include <stdexcept>

namespace sweetspot {

GlProgram::GlProgram(const std::string& vertexSource, const std::string& fragmentSource) {
  Attach(GL_VERTEX_SHADER, vertexSource);
  Attach(GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(name_);
  GLint linked = GL_FALSE;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  // The compiler keeps its built-in functions and types, several MiB, until told that it may let
  // them go. Programs are few and made when first needed, so the next one builds them again.
  glReleaseShaderCompiler();
  if (!linked) throw std::runtime_error("The shaders do not link");
}

void GlProgram::Attach(GLenum kind, const std::string& source) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  char reason[1024] = "";
  glGetShaderInfoLog(shader, sizeof reason, nullptr, reason);
  glAttachShader(name_, shader);
  // An attached shader is only marked for deletion here and goes when the program does, so its
  // name need not be kept.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(std::string("A shader does not compile: ") + reason);
}

OffscreenTarget::OffscreenTarget(int width, int height, int samples)
    : width_(width), height_(height), samples_(samples) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  attach(color_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("Cannot draw off-screen at this size");
  }
}

Bitmap OffscreenTarget::Read() const {
  // A scissor box left on by earlier drawing would clip the blit below.
  glDisable(GL_SCISSOR_TEST);
  if (samples_ > 0) {
    // Multisampled pixels cannot be read directly, so the blit first merges their samples. Making
    // `resolved` binds it for both reading and drawing, so only the read side has to be turned
    // back to this target. With 0 samples, the nested Read goes no deeper.
    const OffscreenTarget resolved(width_, height_, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    return resolved.Read();
  }
  Bitmap picture{width_, height_, Bytes(std::size_t{4} * width_ * height_)};
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  // OpenGL counts rows from the bottom.
  for (int row = 0; row < height_; ++row) {
    // With a height of 3, row 0 of the bitmap comes from OpenGL's row 2.
    glReadPixels(0, height_ - 1 - row, width_, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                 &picture.pixels[std::size_t{4} * width_ * row]);
  }
  return picture;
}

}  // namespace sweetspot
