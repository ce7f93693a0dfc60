/*
 * Turns a glTF scene into flat vertex and index arrays in the game's space. loadGltf parses the
 * file and starts addNode at the scene's root nodes; addNode recurses through the children,
 * multiplying each nodeMatrix onto its parent's, and passes the result with each primitive to
 * addPrimitive, which bakes it into the vertices. readFloats and readIndex fetch single elements
 * from the model's buffers. Everything is appended to one MeshData, so each primitive must offset
 * its indices by the vertices already there and close its part before the next one begins.
 */
#include "platform/render/GltfLoader.h"

#include <tiny_gltf.h>

#include <cstring>

namespace furrow {

namespace {

Mat4 nodeMatrix(const tinygltf::Node& node) {
  if (node.matrix.size() == 16) {
    Mat4 m;
    // glTF lists the matrix column by column and glm indexes by column first, so element 13 goes
    // to m[3][1], the y of the translation.
    for (int i = 0; i < 16; ++i) m[i / 4][i % 4] = static_cast<float>(node.matrix[i]);
    return m;
  }
  // Each step multiplies on the right, giving translation * rotation * scale: a point is scaled
  // first and moved last. Parts the node does not give leave the matrix as it is.
  Mat4 m(1.0f);
  if (node.translation.size() == 3)
    m = glm::translate(m, Vec3(node.translation[0], node.translation[1], node.translation[2]));
  // glTF stores a quaternion as x, y, z, w, while the constructor takes w first.
  if (node.rotation.size() == 4)
    m *= glm::mat4_cast(
        Quat(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
             static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2])));
  if (node.scale.size() == 3) m = glm::scale(m, Vec3(node.scale[0], node.scale[1], node.scale[2]));
  return m;
}

// Element `i` of a float accessor with `n` components; zeros where the accessor is absent.
template <int N>
glm::vec<N, float> readFloats(const tinygltf::Model& model, int accessorIndex, size_t i) {
  glm::vec<N, float> out(0.0f);
  if (accessorIndex < 0) return out;
  const auto& acc = model.accessors[static_cast<size_t>(accessorIndex)];
  // Integer accessors, normalized ones included, and accessors without a buffer view read as
  // zeros, just like an absent attribute.
  if (acc.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT || acc.bufferView < 0) return out;
  const auto& view = model.bufferViews[static_cast<size_t>(acc.bufferView)];
  const auto& buffer = model.buffers[static_cast<size_t>(view.buffer)];
  // A stride of 0 means tightly packed: for N = 3 that is 12 bytes, so element 2 starts 24 bytes
  // after the two offsets.
  size_t stride = view.byteStride ? view.byteStride : sizeof(float) * N;
  size_t at = view.byteOffset + acc.byteOffset + stride * i;
  if (at + sizeof(float) * N > buffer.data.size()) return out;
  std::memcpy(&out, buffer.data.data() + at, sizeof(float) * N);
  return out;
}

// Widens an 8, 16 or 32 bit index to 32 bits. An element that would run past the end of the buffer
// reads as 0, which the caller turns into the primitive's own first vertex.
uint32_t readIndex(const tinygltf::Model& model, const tinygltf::Accessor& acc, size_t i) {
  const auto& view = model.bufferViews[static_cast<size_t>(acc.bufferView)];
  const auto& data = model.buffers[static_cast<size_t>(view.buffer)].data;
  size_t size = acc.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE    ? 1
                : acc.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT ? 2
                                                                              : 4;
  size_t at = view.byteOffset + acc.byteOffset + (view.byteStride ? view.byteStride : size) * i;
  if (at + size > data.size()) return 0;
  // Must start at zero, since a short index fills only the low bytes: 34 12 in hex becomes 0x1234.
  uint32_t v = 0;
  std::memcpy(&v, data.data() + at, size);  // little-endian, as glTF stores it
  return v;
}

void addPrimitive(const tinygltf::Model& model, const tinygltf::Primitive& prim, const Mat4& m,
                  MeshData& out) {
  // Strips, fans, lines and points are left out and get no part; a mode still at -1 counts as
  // triangles.
  if (prim.mode != TINYGLTF_MODE_TRIANGLES && prim.mode != -1) return;
  auto pos = prim.attributes.find("POSITION");
  if (pos == prim.attributes.end()) return;
  const auto& posAcc = model.accessors[static_cast<size_t>(pos->second)];
  auto attribute = [&](const char* name) {
    auto it = prim.attributes.find(name);
    return it == prim.attributes.end() ? -1 : it->second;
  };
  const int normals = attribute("NORMAL"), uvs = attribute("TEXCOORD_0");
  // The mirror stands on the left, so z is flipped after the node transforms have been applied.
  // The inverse transpose keeps normals perpendicular to their surface under uneven scale.
  const Mat4 mirror = glm::scale(Mat4(1.0f), Vec3(1, 1, -1)) * m;
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(mirror)));
  const auto base = static_cast<uint32_t>(out.vertices.size());
  for (size_t i = 0; i < posAcc.count; ++i) {
    Vec3 p = Vec3(mirror * Vec4(readFloats<3>(model, pos->second, i), 1));
    // A missing normal arrives as zero and cannot be normalized, so it becomes straight up. The
    // texture's v is turned over to 1 - v: 0.25 becomes 0.75, and a missing uv ends as (0, 1).
    Vec3 n = normalMatrix * readFloats<3>(model, normals, i);
    out.vertices.push_back({p, glm::length(n) > 0 ? glm::normalize(n) : Vec3(0, 1, 0),
                            readFloats<2>(model, uvs, i) * Vec2(1, -1) + Vec2(0, 1)});
  }
  if (prim.indices >= 0) {
    const auto& acc = model.accessors[static_cast<size_t>(prim.indices)];
    // Writing the bound as i + 2 drops an incomplete last triangle and cannot wrap for small
    // counts: with 7 indices the loop runs at 0 and 3 only.
    for (size_t i = 0; i + 2 < acc.count; i += 3)  // mirroring turns the winding over
      out.triangle(base + readIndex(model, acc, i), base + readIndex(model, acc, i + 2),
                   base + readIndex(model, acc, i + 1));
  } else {
    for (uint32_t i = 0; i + 2 < posAcc.count; i += 3)
      out.triangle(base + i, base + i + 2, base + i + 1);
  }
  // A primitive without a material shares slot 0 with those that use material 0.
  out.endPart(prim.material < 0 ? 0 : prim.material);
}

void addNode(const tinygltf::Model& model, int index, const Mat4& parent, MeshData& out) {
  const auto& node = model.nodes[static_cast<size_t>(index)];
  Mat4 m = parent * nodeMatrix(node);
  if (node.mesh >= 0)
    for (const auto& prim : model.meshes[static_cast<size_t>(node.mesh)].primitives)
      addPrimitive(model, prim, m, out);
  for (int child : node.children) addNode(model, child, m, out);
}

}  // namespace

std::optional<MeshData> loadGltf(const std::string& path, std::string& error) {
  tinygltf::TinyGLTF loader;
  tinygltf::Model model;
  std::string warning;
  // The length test comes first so that size() - 4 cannot wrap on a short path.
  const bool binary = path.size() > 4 && path.compare(path.size() - 4, 4, ".glb") == 0;
  bool ok = binary ? loader.LoadBinaryFromFile(&model, &error, &warning, path)
                   : loader.LoadASCIIFromFile(&model, &error, &warning, path);
  if (!ok) {
    error = "model " + path + ": " + (error.empty() ? "cannot be read" : error);
    return std::nullopt;
  }
  MeshData out;
  if (!model.scenes.empty()) {
    // A file that names no default scene uses its first one.
    size_t scene = model.defaultScene >= 0 ? static_cast<size_t>(model.defaultScene) : 0;
    for (int n : model.scenes[scene].nodes) addNode(model, n, Mat4(1.0f), out);
  } else {
    for (size_t n = 0; n < model.nodes.size(); ++n)
      addNode(model, static_cast<int>(n), Mat4(1.0f), out);
  }
  // Parts come only from primitives that addPrimitive accepted, so a file with nothing but lines
  // or points ends here.
  if (out.parts.empty()) {
    error = "model " + path + ": no triangles";
    return std::nullopt;
  }
  return out;
}

}  // namespace furrow
