#pragma once
// GpuMesh: a mesh uploaded once into a vertex array (positions, normals, uvs and indices), with
// the parts that MeshData gave it.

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
  void drawPart(const MeshPart& part) const;
  void drawAll() const;

 private:
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
  GLsizei indexCount_ = 0;
  std::vector<MeshPart> parts_;
};

}  // namespace furrow
