// tinygltf, opened with the first model (LazyLibrary): the game's executable defines the functions
// of the library it calls, so a run that draws nothing (headless) never loads it, nor the stb it
// brings. Only the window's renderer reads models.
//
// Two of them are members of TinyGLTF, called through a plain function that takes the object
// first (how the C++ ABI passes `this`); the rest are the default file and image callbacks a
// TinyGLTF holds, which the library calls back while it reads. A function missing here still
// works: the linker takes it from libtinygltf, which is then loaded at start again
// (app/CMakeLists.txt links with --as-needed); add it here.
#include <tiny_gltf.h>

#include "platform/app/LazyLibrary.h"

namespace {

furrow::LazyLibrary& tinygltfLibrary() {
  static furrow::LazyLibrary library("libtinygltf.so.2d");  // one per process, like the library
  return library;
}

template <auto Stub>
decltype(Stub) real(const char* name) {
  return furrow::realFunction<Stub>(tinygltfLibrary(), name);
}

using LoadFromFile = bool (*)(tinygltf::TinyGLTF*, tinygltf::Model*, std::string*, std::string*,
                              const std::string&, unsigned int);

// A file load by the member `name`; a library that cannot be opened fails the load with its reason.
bool loadFromFile(const char* name, tinygltf::TinyGLTF* self, tinygltf::Model* model,
                  std::string* err, std::string* warn, const std::string& filename,
                  unsigned int checkSections) {
  if (!tinygltfLibrary().available()) {
    if (err) *err = tinygltfLibrary().error();
    return false;
  }
  return tinygltfLibrary().function<LoadFromFile>(name)(self, model, err, warn, filename,
                                                        checkSections);
}

}  // namespace

namespace tinygltf {

bool TinyGLTF::LoadBinaryFromFile(Model* model, std::string* err, std::string* warn,
                                  const std::string& filename, unsigned int check_sections) {
  return loadFromFile(
      "_ZN8tinygltf8TinyGLTF18LoadBinaryFromFileEPNS_5ModelEPNSt7__cxx1112basic_stringIcSt11char_"
      "traitsIcESaIcEEES9_RKS8_j",
      this, model, err, warn, filename, check_sections);
}

bool TinyGLTF::LoadASCIIFromFile(Model* model, std::string* err, std::string* warn,
                                 const std::string& filename, unsigned int check_sections) {
  return loadFromFile(
      "_ZN8tinygltf8TinyGLTF17LoadASCIIFromFileEPNS_5ModelEPNSt7__cxx1112basic_stringIcSt11char_"
      "traitsIcESaIcEEES9_RKS8_j",
      this, model, err, warn, filename, check_sections);
}

bool FileExists(const std::string& abs_filename, void* user) {
  return real<&FileExists>(
      "_ZN8tinygltf10FileExistsERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEPv")(
      abs_filename, user);
}

std::string ExpandFilePath(const std::string& filepath, void* userdata) {
  return real<&ExpandFilePath>(
      "_ZN8tinygltf14ExpandFilePathERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEPv")(
      filepath, userdata);
}

bool ReadWholeFile(std::vector<unsigned char>* out, std::string* err, const std::string& filepath,
                   void* user) {
  return real<&ReadWholeFile>(
      "_ZN8tinygltf13ReadWholeFileEPSt6vectorIhSaIhEEPNSt7__cxx1112basic_stringIcSt11char_"
      "traitsIcESaIcEEERKS9_Pv")(out, err, filepath, user);
}

bool WriteWholeFile(std::string* err, const std::string& filepath,
                    const std::vector<unsigned char>& contents, void* user) {
  return real<&WriteWholeFile>(
      "_ZN8tinygltf14WriteWholeFileEPNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERKS5_"
      "RKSt6vectorIhSaIhEEPv")(err, filepath, contents, user);
}

bool LoadImageData(Image* image, const int image_idx, std::string* err, std::string* warn,
                   int req_width, int req_height, const unsigned char* bytes, int size,
                   void* user) {
  return real<&LoadImageData>(
      "_ZN8tinygltf13LoadImageDataEPNS_5ImageEiPNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE"
      "ES8_iiPKhiPv")(image, image_idx, err, warn, req_width, req_height, bytes, size, user);
}

bool WriteImageData(const std::string* basepath, const std::string* filename, const Image* image,
                    bool embedImages, std::string* out_uri, void* user) {
  return real<&WriteImageData>(
      "_ZN8tinygltf14WriteImageDataEPKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEES7_PKNS_"
      "5ImageEbPS5_Pv")(basepath, filename, image, embedImages, out_uri, user);
}

}  // namespace tinygltf
