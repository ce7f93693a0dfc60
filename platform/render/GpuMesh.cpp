/*
 * Uploads a MeshData into GL buffers and draws it by part or whole. The constructor records the
 * vertex layout and the index buffer in the vertex array, but leaves the instance attributes
 * without a source. To draw, call bind(), then bindInstances, then drawPart or drawAll; the last
 * three act on whichever vertex array is bound and do not bind their own.
 */
#include "platform/render/GpuMesh.h"

#include <cstddef>

#include "platform/render/DrawPlan.h"

namespace furrow {

GpuMesh::GpuMesh(const MeshData& data)
    : indexCount_(static_cast<GLsizei>(data.indices.size())), parts_(data.parts) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
               data.vertices.data(), GL_STATIC_DRAW);
  // The element buffer binding is stored in the vertex array, so this must happen while vao_ is
  // bound, and the buffer must stay bound until vao_ is released.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)), data.indices.data(),
               GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
  glEnableVertexAttribArray(0);
  // Each pointer call also captures the buffer bound to GL_ARRAY_BUFFER, here vbo_. That is why
  // bindInstances can bind another buffer later without disturbing attributes 0 to 2.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
  // A divisor of 1 advances these four attributes once per instance instead of once per vertex.
  for (GLuint a = kFirstInstanceAttribute; a < kFirstInstanceAttribute + 4; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribDivisor(a, 1);
  }
  glBindVertexArray(0);
}

void GpuMesh::bindInstances(GLuint buffer, uint32_t first) const {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  const auto stride = static_cast<GLsizei>(sizeof(DrawInstance));
  // The draw calls take no first instance, so the start is built into the pointers: first = 10
  // skips ten whole records. Another range of the same buffer needs another call.
  const size_t base = static_cast<size_t>(first) * sizeof(DrawInstance);
  for (GLuint row = 0; row < 3; ++row)
    glVertexAttribPointer(
        kFirstInstanceAttribute + row, 4, GL_FLOAT, GL_FALSE, stride,
        reinterpret_cast<void*>(base + offsetof(DrawInstance, rows) + row * sizeof(Vec4)));
  glVertexAttribPointer(kFirstInstanceAttribute + 3, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(base + offsetof(DrawInstance, color)));
}

// Needs the GL context that made these names to be current.
GpuMesh::~GpuMesh() {
  glDeleteBuffers(1, &ibo_);
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void GpuMesh::drawPart(const MeshPart& part, uint32_t instances) const {
  // With an index buffer bound, the pointer argument is a byte offset: a part starting at index 36
  // begins at byte 144.
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(part.indexCount), GL_UNSIGNED_INT,
                          reinterpret_cast<void*>(static_cast<uintptr_t>(part.firstIndex) * 4),
                          static_cast<GLsizei>(instances));
}

// Ignores the parts and draws all indices in one call, for when the slots make no difference.
void GpuMesh::drawAll(uint32_t instances) const {
  glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(instances));
}

}  // namespace furrow
