/*
 * Turns a Model into one self-contained .glb in memory, then optionally saves it. json() walks the
 * nodes and, as it builds the text, has primitive() append vertex and index data to the Writer's
 * binary buffer and note where each array landed. glbBytes() then wraps text and buffer in a
 * header and two chunks. The text must be built before the buffer's size is read, because building
 * it is what fills the buffer.
 */
#include "tools/make-models/GlbWriter.h"

#include <cstdio>
#include <cstring>
#include <fstream>

namespace furrow::models {

namespace {

constexpr int kFloat = 5126, kUnsignedInt = 5125;
constexpr int kArrayBuffer = 34962, kElementBuffer = 34963;

std::string num(float x) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6g", static_cast<double>(x));
  return buf;
}

std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// The binary chunk and the JSON arrays that describe it, filled one part at a time.
struct Writer {
  std::vector<unsigned char> bin;
  std::string views, accessors;

  // Pads to a multiple of four before appending, since glTF wants 4-byte components aligned: a
  // 6-byte buffer would grow to 8 and the new view start there. Returns the view's index.
  template <class T>
  int add(const std::vector<T>& data, int target) {
    while (bin.size() % 4) bin.push_back(0);
    const size_t offset = bin.size(), bytes = data.size() * sizeof(T);
    bin.resize(offset + bytes);
    // An empty vector's data() may be null, which memcpy must not be given even for zero bytes.
    if (bytes) std::memcpy(bin.data() + offset, data.data(), bytes);
    if (!views.empty()) views += ",";
    views += "{\"buffer\":0,\"byteOffset\":" + std::to_string(offset) +
             ",\"byteLength\":" + std::to_string(bytes) + ",\"target\":" + std::to_string(target) +
             "}";
    return viewCount++;
  }
  // `count` is in elements, not floats or bytes. `extra` is spliced in raw before the closing
  // brace, so it must begin with its own comma.
  int accessor(int view, int componentType, size_t count, const char* type,
               const std::string& extra = "") {
    if (!accessors.empty()) accessors += ",";
    accessors += "{\"bufferView\":" + std::to_string(view) +
                 ",\"componentType\":" + std::to_string(componentType) +
                 ",\"count\":" + std::to_string(count) + ",\"type\":\"" + type + "\"" + extra + "}";
    return accessorCount++;
  }

  // Each equals the number of entries in its JSON array, so the value before the increment is the
  // new entry's index.
  int viewCount = 0, accessorCount = 0;
};

std::string primitive(Writer& w, const Part& part) {
  std::vector<float> pos, nrm, uv;
  // Starts inside out so that the first vertex replaces both corners.
  Vec3 lo(1e30f), hi(-1e30f);
  for (const Vertex& v : part.vertices) {
    // The bounds are taken after mirroring: z from 1 to 3 becomes -3 to -1, and negating finished
    // bounds would swap min and max.
    const Vec3 p(v.position.x, v.position.y, -v.position.z);
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
    pos.insert(pos.end(), {p.x, p.y, p.z});
    nrm.insert(nrm.end(), {v.normal.x, v.normal.y, -v.normal.z});
    // glTF measures v from the image's top, so 0.25 becomes 0.75.
    uv.insert(uv.end(), {v.uv.x, 1 - v.uv.y});
  }
  std::vector<uint32_t> idx;
  // Corners 0, 1, 2 go out as 0, 2, 1. Adding to i rather than subtracting from the unsigned size
  // keeps an empty list from wrapping round; one or two leftover indices are dropped.
  for (size_t i = 0; i + 2 < part.indices.size(); i += 3)
    idx.insert(idx.end(), {part.indices[i], part.indices[i + 2], part.indices[i + 1]});
  // glTF requires min and max on the POSITION accessor.
  const std::string bounds = ",\"min\":[" + num(lo.x) + "," + num(lo.y) + "," + num(lo.z) +
                             "],\"max\":[" + num(hi.x) + "," + num(hi.y) + "," + num(hi.z) + "]";
  const size_t n = part.vertices.size();
  int p = w.accessor(w.add(pos, kArrayBuffer), kFloat, n, "VEC3", bounds);
  int nn = w.accessor(w.add(nrm, kArrayBuffer), kFloat, n, "VEC3");
  int t = w.accessor(w.add(uv, kArrayBuffer), kFloat, n, "VEC2");
  int i = w.accessor(w.add(idx, kElementBuffer), kUnsignedInt, idx.size(), "SCALAR");
  // The slot is used directly as an index into the materials array, which json() writes in model
  // order.
  return "{\"attributes\":{\"POSITION\":" + std::to_string(p) +
         ",\"NORMAL\":" + std::to_string(nn) + ",\"TEXCOORD_0\":" + std::to_string(t) +
         "},\"indices\":" + std::to_string(i) + ",\"material\":" + std::to_string(part.slot) + "}";
}

std::string json(const Model& model, Writer& w) {
  std::string nodes, meshes, materials;
  int meshCount = 0;
  for (size_t k = 0; k < model.nodes.size(); ++k) {
    const ModelNode& node = model.nodes[k];
    std::string entry = "{\"name\":" + quoted(node.name);
    // Node 0 is the root and its own translation is not written; the others become its direct
    // children.
    if (k > 0) {
      const Vec3 t = node.translation;
      entry += ",\"translation\":[" + num(t.x) + "," + num(t.y) + "," + num(-t.z) + "]";
    }
    if (!node.mesh.parts().empty()) {
      std::string prims;
      for (const Part& part : node.mesh.parts()) {
        if (part.indices.empty()) continue;
        if (!prims.empty()) prims += ",";
        prims += primitive(w, part);
      }
      if (!meshes.empty()) meshes += ",";
      meshes += "{\"name\":" + quoted(node.name) + ",\"primitives\":[" + prims + "]}";
      // Counted apart from k, because nodes without parts get no mesh entry.
      entry += ",\"mesh\":" + std::to_string(meshCount++);
    }
    if (k == 0 && model.nodes.size() > 1) {
      entry += ",\"children\":[";
      for (size_t c = 1; c < model.nodes.size(); ++c)
        entry += (c > 1 ? "," : "") + std::to_string(c);
      entry += "]";
    }
    nodes += (k ? "," : "") + entry + "}";
  }
  for (size_t k = 0; k < model.materials.size(); ++k) {
    const ModelMaterial& m = model.materials[k];
    // glTF ignores alpha unless a blend mode is named.
    materials += (k ? "," : "") + std::string("{\"name\":") + quoted(m.name) +
                 ",\"pbrMetallicRoughness\":{\"baseColorFactor\":[" + num(m.color.r) + "," +
                 num(m.color.g) + "," + num(m.color.b) + "," + num(m.color.a) +
                 "],\"metallicFactor\":0,\"roughnessFactor\":0.8}" +
                 (m.color.a < 1 ? ",\"alphaMode\":\"BLEND\"" : "") + "}";
  }
  while (w.bin.size() % 4) w.bin.push_back(0);
  return "{\"asset\":{\"version\":\"2.0\",\"generator\":\"Furrow make-models\"},\"scene\":0,"
         "\"scenes\":[{\"nodes\":[0]}],\"nodes\":[" +
         nodes + "],\"meshes\":[" + meshes + "],\"materials\":[" + materials + "],\"accessors\":[" +
         w.accessors + "],\"bufferViews\":[" + w.views +
         "],\"buffers\":[{\"byteLength\":" + std::to_string(w.bin.size()) + "}]}";
}

// Low byte first whatever the host's order, so 0x46546C67 comes out as the letters glTF.
void put32(std::vector<unsigned char>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

}  // namespace

std::vector<unsigned char> glbBytes(const Model& model) {
  Writer w;
  std::string text = json(model, w);
  while (text.size() % 4) text += ' ';
  std::vector<unsigned char> out;
  put32(out, 0x46546C67);  // "glTF"
  put32(out, 2);
  // A 12-byte header plus 8 bytes before each chunk: 400 of text and 100 of binary give 528.
  put32(out, static_cast<uint32_t>(12 + 8 + text.size() + 8 + w.bin.size()));
  put32(out, static_cast<uint32_t>(text.size()));
  put32(out, 0x4E4F534A);  // "JSON"
  out.insert(out.end(), text.begin(), text.end());
  put32(out, static_cast<uint32_t>(w.bin.size()));
  put32(out, 0x004E4942);  // "BIN"
  out.insert(out.end(), w.bin.begin(), w.bin.end());
  return out;
}

bool writeGlb(const std::string& path, const Model& model, std::string& error) {
  const std::vector<unsigned char> bytes = glbBytes(model);
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed open leaves the stream failed and the write does nothing, so this one test covers
  // both.
  if (!f) {
    error = path + ": cannot be written";
    return false;
  }
  return true;
}

}  // namespace furrow::models
