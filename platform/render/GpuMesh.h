#pragma once
// GpuMesh: a mesh uploaded once into a vertex array (positions, normals, uvs and indices), with
// the parts that MeshData gave it. It is always drawn instanced: attributes 3 to 5 are the
// rows of each instance's model matrix and 6 its colour, read from a DrawInstance buffer.

#include <epoxy/gl.h>

#include <vector>

#include "platform/render/MeshData.h"

namespace furrow {

class GpuMesh {
 public:
  explicit GpuMesh(const MeshData& data);
  ~GpuMesh();
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;

  const std::vector<MeshPart>& parts() const { return parts_; }
  void bind() const { glBindVertexArray(vao_); }
  // Points the instance attributes at `buffer` (DrawInstance records), from record `first` on.
  void bindInstances(GLuint buffer, uint32_t first) const;
  void drawPart(const MeshPart& part, uint32_t instances) const;
  void drawAll(uint32_t instances) const;

 private:
  static constexpr GLuint kFirstInstanceAttribute = 3;

  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
  GLsizei indexCount_ = 0;
  std::vector<MeshPart> parts_;
};

}  // namespace furrow
