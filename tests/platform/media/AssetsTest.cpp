/*
 * Checks how the asset cache turns files in a folder into sounds, textures, sprites and materials,
 * and what it says when it cannot. A fixture test first writes tiny files into its own fresh
 * folder, then asks for the asset by its bare name: asset() throws when loading fails, while
 * loadError() expects the failure and returns its text. Where one name must be read from several
 * versions of a file, the loop builds a new Assets per version instead of using the engine's. The
 * final test leaves the fixture and reads the repository's own materials.
 */
#include <gtest/gtest.h>
#include <stb_image.h>

#include <fstream>
#include <iterator>

#include "MediaFixture.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

using namespace furrow;
using furrow::test::MediaFixture;

using AssetsTest = MediaFixture;

// The two files named "both" differ in length, 0.5 s against 2 s, so the length alone tells which
// one was read. The tolerance of 1e-3 s is eight samples at the fixture's 8 kHz.
TEST_F(AssetsTest, SoundLengthComesFromTheFileWavBeforeOgg) {
  writeSound("click.wav", 0.25);
  writeSound("loop.ogg", 1.5, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
  writeSound("both.wav", 0.5);
  writeSound("both.ogg", 2.0, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
  EXPECT_NEAR(asset<AudioClip>("click").length(), 0.25f, 1e-3f);
  EXPECT_EQ(asset<AudioClip>("click").name(), "click");
  EXPECT_NEAR(asset<AudioClip>("loop").length(), 1.5f, 1e-3f);
  EXPECT_NEAR(asset<AudioClip>("both").length(), 0.5f, 1e-3f);
  EXPECT_NE(asset<AudioClip>("both").path().find("both.wav"), std::string::npos);
}

TEST_F(AssetsTest, SoundErrorsNameTheSoundAndTheFile) {
  std::string missing = loadError<AudioClip>("horn");
  EXPECT_NE(missing.find("sound 'horn'"), std::string::npos) << missing;
  EXPECT_NE(missing.find("sounds/horn.wav"), std::string::npos) << missing;

  // A file that exists but cannot be decoded has its own message, apart from the one for a missing
  // file.
  writeFile("sounds/broken.wav", "not a sound file");
  std::string broken = loadError<AudioClip>("broken");
  EXPECT_NE(broken.find("sound 'broken': cannot read"), std::string::npos) << broken;
}

TEST_F(AssetsTest, TextureSizeComesFromThePng) {
  writePng("icon", 64, 32);
  Texture& t = asset<Texture>("icon");
  EXPECT_EQ(t.width(), 64);
  EXPECT_EQ(t.height(), 32);
  EXPECT_EQ(t.name(), "icon");
}

// The game reads a plain PNG's size itself; whatever the header, the texture's size (or its
// failure) is what stb_image makes of the file.
TEST_F(AssetsTest, TextureSizeFromAnyHeaderIsStbImages) {
  // The sides are unequal, so a swap of width and height would show in the "as written" case.
  writePng("real", 5, 3);
  std::ifstream in(dir / "textures/real.png", std::ios::binary);
  const std::string real((std::istreambuf_iterator<char>(in)), {});
  // The 13 bytes of IHDR (width, height, depth, colour type, compression, filter, interlace)
  // start at 16; each case changes some of them.
  struct Case {
    const char* what;
    // Offset of the first byte to replace. 0 is special: bytes is then the whole file and not a
    // patch. Within IHDR, width is at 16, height at 20, depth at 24, colour type at 25,
    // compression at 26, filter at 27 and interlace at 28.
    size_t at;
    std::string bytes;
  };
  using namespace std::string_literals;
  // The s literals carry their length, so patches with zero bytes stay whole; as a plain literal,
  // the "zero wide" patch would end at its first byte and change nothing. The chunk's checksum is
  // left as it was, since stb_image does not check it. In "over 2^30 bytes" each side is 0x8000 =
  // 32768, which makes 2^30 pixels before channels are counted. The cut at 27 bytes ends the file
  // just after the compression byte.
  const Case cases[] = {
      {"as written", 16, ""},
      {"grey, 16 bits, interlaced", 24, "\x10\x00\x00\x00\x01"s},
      {"grey and alpha, 1 bit", 24, "\x01\x04"s},
      {"RGB, 2 bits", 24, "\x02\x02"s},
      {"paletted", 24, "\x08\x03"s},
      {"paletted, 16 bits", 24, "\x10\x03"s},
      {"colour type 5", 25, "\x05"s},
      {"colour type 7", 25, "\x07"s},
      {"depth 3", 24, "\x03"s},
      {"compression 1", 26, "\x01"s},
      {"filter 1", 27, "\x01"s},
      {"interlace 2", 28, "\x02"s},
      {"zero wide", 16, "\x00\x00\x00\x00"s},
      {"zero high", 20, "\x00\x00\x00\x00"s},
      {"2^24 wide", 16, "\x01\x00\x00\x00\x00\x00\x00\x01"s},
      {"2^24 + 1 wide", 16, "\x01\x00\x00\x01"s},
      {"over 2^30 bytes", 16, "\x00\x00\x80\x00\x00\x00\x80\x00"s},
      {"IHDR 12 long", 8, "\x00\x00\x00\x0c"s},
      {"another chunk first", 12, "CgBI"s},
      {"bad signature", 1, "Q"s},
      {"cut in the header", 0, real.substr(0, 27)},
  };
  for (const Case& c : cases) {
    std::string bytes = real;
    if (c.at == 0)
      bytes = c.bytes;
    else
      bytes.replace(c.at, c.bytes.size(), c.bytes);
    writeFile("textures/case.png", bytes);
    const std::string path = (dir / "textures/case.png").string();
    int w = 0, h = 0, channels = 0;
    const bool stbReads = stbi_info(path.c_str(), &w, &h, &channels) != 0;
    std::string error;
    // The name "case" never changes, so a cache kept across the loop could answer with an earlier
    // file's texture.
    Assets fresh(dir.string());
    const Texture* t = fresh.get<Texture>("case", error);
    ASSERT_EQ(t != nullptr, stbReads) << c.what << ": " << error;
    if (t) {
      EXPECT_EQ(t->width(), w) << c.what;
      EXPECT_EQ(t->height(), h) << c.what;
    } else {
      // stb_image keeps only its latest failure, so the reason has to be read before the next case
      // replaces it.
      EXPECT_NE(error.find(stbi_failure_reason()), std::string::npos) << c.what << ": " << error;
    }
  }
}

TEST_F(AssetsTest, TextureErrorsAreClear) {
  std::string missing = loadError<Texture>("nope");
  EXPECT_NE(missing.find("texture 'nope': no file"), std::string::npos) << missing;
  writeFile("textures/bad.png", "<html>404</html>");
  std::string bad = loadError<Texture>("bad");
  EXPECT_NE(bad.find("texture 'bad': cannot read"), std::string::npos) << bad;

  std::string error;
  // 2 by 2 pixels at four bytes each need 16 bytes and only six are given, so the call returns
  // null and explains itself in error.
  EXPECT_EQ(Texture::fromPixels("download", 2, 2, {'<', 'h', 't', 'm', 'l', '>'}, error), nullptr);
  EXPECT_NE(error.find("texture 'download'"), std::string::npos) << error;
  // No pixels is a failure too, although an empty buffer does match 0 * 0 * 4 bytes.
  EXPECT_EQ(Texture::fromPixels("empty", 0, 0, {}, error), nullptr);
}

TEST_F(AssetsTest, DownloadedImageBecomesTextureAndWholeSprite) {
  std::string error;
  std::unique_ptr<Texture> t =
      Texture::fromPixels("promo", 20, 10, std::vector<unsigned char>(20 * 10 * 4, 7), error);
  ASSERT_NE(t, nullptr) << error;
  EXPECT_EQ(t->width(), 20);
  EXPECT_EQ(t->height(), 10);
  EXPECT_EQ(t->rgba().size(), 800u);
  // The sprite points at the texture and makes no copy, as the address check below shows, so t has
  // to outlive s. Without further settings it covers the whole texture, with its pivot in the
  // middle.
  Sprite s(*t);
  EXPECT_EQ(s.name(), "promo");
  EXPECT_EQ(&s.texture(), t.get());
  EXPECT_EQ(s.rect().size, Vec2(20, 10));
  EXPECT_EQ(s.pivot(), Vec2(0.5f, 0.5f));
  EXPECT_EQ(s.pixelsPerUnit(), 100);
}

TEST_F(AssetsTest, SpriteAssetIsTheWholeTextureOfTheSameName) {
  writePng("needle", 8, 48);
  Sprite& s = asset<Sprite>("needle");
  // Equal addresses show that the sprite uses the cached texture and does not load a second one.
  EXPECT_EQ(&s.texture(), &asset<Texture>("needle"));
  EXPECT_EQ(s.rect().min, Vec2(0, 0));
  EXPECT_EQ(s.rect().size, Vec2(8, 48));
  // The sprite's error wraps the texture's, so the message names both.
  std::string error = loadError<Sprite>("ghost");
  EXPECT_NE(error.find("sprite 'ghost': texture 'ghost'"), std::string::npos) << error;
}

TEST_F(AssetsTest, MaterialsComeFromMaterialsJson) {
  writePng("grass", 4, 4);
  // Three numbers give an alpha of 1, as "red" shows. A material without "color" is white, and one
  // without "texture" has a null texture.
  writeFile("materials.json", R"({
    // comments are allowed, as in scene files
    "red": { "color": [0.8, 0.1, 0.1] },
    "grass": { "color": [1, 1, 1, 0.5], "texture": "grass" },
    "plain": {}
  })");
  Material& red = asset<Material>("red");
  EXPECT_EQ(red.name(), "red");
  EXPECT_EQ(red.color, Vec4(0.8f, 0.1f, 0.1f, 1));
  EXPECT_EQ(red.texture, nullptr);
  Material& grass = asset<Material>("grass");
  EXPECT_EQ(grass.color.a, 0.5f);
  EXPECT_EQ(grass.texture, &asset<Texture>("grass"));
  EXPECT_EQ(asset<Material>("plain").color, Vec4(1, 1, 1, 1));

  // The cached material is shared by all who ask for it, so changes for one user go into a copy.
  // Writing to the copy must leave red as it was.
  std::unique_ptr<Material> copy = red.copy();
  copy->color = Vec4(0, 0, 0, 1);
  EXPECT_EQ(red.color, Vec4(0.8f, 0.1f, 0.1f, 1));
  EXPECT_EQ(copy->name(), "red (copy)");
}

TEST_F(AssetsTest, MaterialErrorsNameTheMaterialAndTheReason) {
  struct Case {
    const char* file;  // materials.json, or null for none
    const char* name;
    const char* expected;
  };
  // In the syntax case the n of "not" is column 3, and the error is expected one further on, at
  // column 4. 1e400 is well-formed JSON but too large for a double, and [1] is valid JSON of the
  // wrong kind. The "paint" case has a good materials.json, and its error comes from the texture.
  const Case cases[] = {
      {nullptr, "red", "material 'red': no file"},
      {"{ not json", "red", "JSON syntax error at line 1, column 4"},
      {"{ \"red\": { \"color\": [1e400, 0, 0] } }", "red",
       "1e400 is beyond the range of numbers at line 1"},
      {"[1]", "red", "not a JSON object"},
      {R"({"red": {}})", "blue", "has no material of that name"},
      {R"({"red": {"color": [1, 0]}})", "red", "\"color\" must be 3 or 4 numbers"},
      {R"({"red": {"color": [255, 0, 0]}})", "red", "in 0..1"},
      {R"({"red": {"texture": 5}})", "red", "\"texture\" must be a texture name"},
      {R"({"red": {"texture": "paint"}})", "red", "material 'red': texture 'paint': no file"},
  };
  for (const Case& c : cases) {
    // Removing the file first makes the null case mean "no file" wherever it stands in the list.
    std::filesystem::remove(dir / "materials.json");
    if (c.file) writeFile("materials.json", c.file);
    std::string error;
    Assets fresh(dir.string());  // a new cache for each case
    EXPECT_EQ(fresh.get<Material>(c.name, error), nullptr) << c.expected;
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(error.rfind("material '" + std::string(c.name) + "': ", 0), 0u) << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << "got: " << error;
  }
}

// The game's own base materials, in the repository's assets folder.
TEST(BaseMaterials, AllLoad) {
  Assets assets(std::string(FURROW_SOURCE_DIR) + "/assets");
  // EXPECT lets the loop go on, so one run reports each material that fails.
  for (const char* name : {"grass", "soil", "tractor_red", "tyre_black", "steel", "glass", "sky"}) {
    std::string error;
    EXPECT_NE(assets.get<Material>(name, error), nullptr) << error;
  }
}
