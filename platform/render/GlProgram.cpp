/*
 * Compiles a vertex and a fragment shader body behind a header for the GL flavour and links them
 * into one program, which the object owns until its destructor. compile() reports the driver's log
 * through the error string and build() puts the shader's name in front. A current GL context is
 * needed throughout.
 */
#include "platform/render/GlProgram.h"

#include <vector>

namespace furrow {

namespace {

// GLSL wants #version first, so the bodies must not carry their own. ES has no default fragment
// precision for float or sampler2DShadow.
const char* header(GlFlavour flavour) {
  return flavour == GlFlavour::kCore33
             ? "#version 330 core\n"
             : "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";
}

std::string infoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // At least one zeroed byte, so an empty log reads as an empty string.
  std::vector<char> text(static_cast<size_t>(length > 1 ? length : 1));
  isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
            : glGetShaderInfoLog(object, length, nullptr, text.data());
  return std::string(text.data());
}

GLuint compile(GLenum kind, GlFlavour flavour, const char* body, std::string& error) {
  GLuint shader = glCreateShader(kind);
  const char* parts[] = {header(flavour), body};
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    error = (kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") +
            infoLog(shader, false);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

bool GlProgram::build(const char* name, GlFlavour flavour, const char* vertexBody,
                      const char* fragmentBody, std::string& error) {
  GLuint vs = compile(GL_VERTEX_SHADER, flavour, vertexBody, error);
  // Skipped if the vertex shader failed, which keeps that error from being overwritten.
  GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, flavour, fragmentBody, error) : 0;
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    error = std::string("shader '") + name + "': " + error;
    return false;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // GL keeps an attached shader alive until its program is deleted, so these only give up our
  // handles.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    error = std::string("shader '") + name + "': link: " + infoLog(id_, true);
    return false;
  }
  return true;
}

}  // namespace furrow
