#pragma once
// Assets: the files a scene names (sounds, textures, materials, ...), loaded once per engine and
// shared by every scene. An asset type T declares
//   static constexpr const char* kAssetKind = "sound";
//   static std::unique_ptr<T> loadAsset(Assets& assets, const std::string& name, std::string&
//   error);
// and is then found by name with get<T>(name). Loading failures name the asset and the reason.

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

namespace furrow {

class Assets {
 public:
  explicit Assets(std::string root = "assets") : root_(std::move(root)) {}
  const std::string& root() const { return root_; }
  void setRoot(std::string root) { root_ = std::move(root); }
  std::string pathOf(const std::string& relative) const { return root_ + "/" + relative; }
  // A name that stays inside the assets folder: relative, no "." or ".." part, no empty part,
  // no backslash. Files name assets, and a file must not reach anything else on the machine.
  static bool isSafeName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
        name.find('\0') != std::string::npos)
      return false;
    for (size_t start = 0; start <= name.size();) {
      const size_t slash = std::min(name.find('/', start), name.size());
      const std::string part = name.substr(start, slash - start);
      if (part.empty() || part == "." || part == "..") return false;
      start = slash + 1;
    }
    return true;
  }

  // The asset, loaded on first use; null with `error` set when it cannot be had.
  template <class T>
  T* get(const std::string& name, std::string& error);
  // Adds an asset made in code (tests, generated textures); replaces one of the same name.
  template <class T>
  T& put(const std::string& name, std::unique_ptr<T> asset);

 private:
  struct Holder {
    virtual ~Holder() = default;
  };
  template <class T>
  struct TypedHolder : Holder {
    std::unique_ptr<T> asset;
  };
  using Key = std::pair<std::type_index, std::string>;
  std::string root_;
  std::map<Key, std::unique_ptr<Holder>> items_;
};

template <class T>
T* Assets::get(const std::string& name, std::string& error) {
  Key key{std::type_index(typeid(T)), name};
  if (auto it = items_.find(key); it != items_.end())
    return static_cast<TypedHolder<T>&>(*it->second).asset.get();
  if (!isSafeName(name)) {
    error = "a name under the assets folder, without '..'";
    return nullptr;
  }
  std::unique_ptr<T> loaded = T::loadAsset(*this, name, error);
  if (!loaded) return nullptr;
  return &put<T>(name, std::move(loaded));
}

template <class T>
T& Assets::put(const std::string& name, std::unique_ptr<T> asset) {
  auto holder = std::make_unique<TypedHolder<T>>();
  holder->asset = std::move(asset);
  T& ref = *holder->asset;
  items_[Key{std::type_index(typeid(T)), name}] = std::move(holder);
  return ref;
}

}  // namespace furrow
