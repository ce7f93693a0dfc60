#pragma once
// GlProgram: one linked shader program. The sources are written once for both GL 3.3 core and
// GLES 3.0; the program is given the #version line (and precision) of the context it runs on.
// Uniform locations are looked up once, when the renderer starts, not per frame.

#include <epoxy/gl.h>

#include <string>

namespace furrow {

enum class GlFlavour { kCore33, kEs30 };

class GlProgram {
 public:
  GlProgram() = default;
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram();

  // Compiles and links; false with `error` naming `name` and the compiler's message.
  bool build(const char* name, GlFlavour flavour, const char* vertexBody, const char* fragmentBody,
             std::string& error);
  void use() const { glUseProgram(id_); }
  GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }
  GLuint id() const { return id_; }

 private:
  GLuint id_ = 0;
};

}  // namespace furrow
