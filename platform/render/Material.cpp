#include "platform/render/Material.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "platform/render/Texture.h"
#include "platform/scene/Assets.h"
#include "platform/scene/LoaderJson.h"

namespace furrow {

namespace {

using Json = JsonValue;

// Reads the whole materials file; false with `error` set if it is missing or not JSON.
bool readMaterialsFile(const std::string& path, std::optional<JsonDocument>& out,
                       std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "no file " + path;
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string problem;
  // The loader's parser (with the JSON library's words for a fault): building the library's tree
  // was three quarters of the cost of a scene's materials.
  out = loader::parseDocument(text.str(), problem);
  if (!out) {
    error = path + ": " + problem;
    return false;
  }
  if (!out->root().is_object()) {
    error = path + ": not a JSON object of materials";
    return false;
  }
  return true;
}

// The materials file, parsed once per Assets: a scene names dozens of materials, and reading the
// file again for each was a tenth of a headless start.
struct MaterialsFile {
  static std::unique_ptr<MaterialsFile> loadAsset(Assets& assets, const std::string&,
                                                  std::string& error) {
    auto file = std::make_unique<MaterialsFile>();
    if (!readMaterialsFile(assets.pathOf(Material::kFile), file->all, error)) return nullptr;
    return file;
  }
  std::optional<JsonDocument> all;  // the file's object of materials by name
};

// [r, g, b] or [r, g, b, a] with every number in 0..1.
bool readColor(const Json& j, Vec4& color) {
  if (!j.is_array() || j.size() < 3 || j.size() > 4) return false;
  Vec4 c{1, 1, 1, 1};
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) return false;
    float v = j[i].get<float>();
    if (v < 0 || v > 1) return false;
    c[static_cast<int>(i)] = v;
  }
  color = c;
  return true;
}

}  // namespace

Material::Material(std::string name, Vec4 c, Texture* t)
    : color(c), texture(t), name_(std::move(name)) {}

std::unique_ptr<Material> Material::copy() const {
  return std::make_unique<Material>(name_ + " (copy)", color, texture);
}

std::unique_ptr<Material> Material::loadAsset(Assets& assets, const std::string& name,
                                              std::string& error) {
  const std::string path = assets.pathOf(kFile);
  const std::string what = "material '" + name + "': ";
  std::string fileError;
  const MaterialsFile* file = assets.get<MaterialsFile>(kFile, fileError);
  if (!file) {
    error = what + fileError;
    return nullptr;
  }
  const Json& all = file->all->root();
  auto it = all.find(name);
  if (it == all.end() || !it->is_object()) {
    error = what + path + " has no material of that name";
    return nullptr;
  }
  auto material = std::make_unique<Material>(name);
  if (auto c = it->find("color"); c != it->end() && !readColor(*c, material->color)) {
    error = what + path + ": \"color\" must be 3 or 4 numbers in 0..1";
    return nullptr;
  }
  if (auto t = it->find("texture"); t != it->end() && !t->is_null()) {
    if (!t->is_string()) {
      error = what + path + ": \"texture\" must be a texture name";
      return nullptr;
    }
    std::string textureError;
    material->texture = assets.get<Texture>(t->get<std::string>(), textureError);
    if (!material->texture) {
      error = what + textureError;
      return nullptr;
    }
  }
  return material;
}

}  // namespace furrow
