#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <filesystem>
#include <map>
#include <memory>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

struct Shaping {
  FT_Face face = nullptr;
  hb_font_t* font = nullptr;
};

struct Face {
  std::string path;
  int index = 0;  // face within a collection file
  // The file mapped read-only once, shared by every size: each size opened from the path
  // would map it again, and a collection of CJK faces is tens of megabytes, the pages its
  // texts touch counted once per mapping. Only the pages read are ever loaded.
  hb_blob_t* file = nullptr;
  std::map<int, FontLibrary::LineMetrics> metrics;
  std::map<int, Shaping> shaping;
  TTF_Font* probe = nullptr;  // a small size for glyph coverage queries
  bool probeTried = false;
};

// The system fallback chain, regular and bold: for each script the first file found wins.
// Desktop Debian paths first, then Android's system fonts.
struct Candidate {
  const char* regular;
  const char* bold;
  int index;
};
const Candidate kSystemFonts[][3] = {
    {{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 0},
     {"/system/fonts/Roboto-Regular.ttf", "/system/fonts/Roboto-Bold.ttf", 0},
     {nullptr, nullptr, 0}},
    {{"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", 0},
     {"/system/fonts/NotoSans-Regular.ttf", "/system/fonts/NotoSans-Bold.ttf", 0},
     {nullptr, nullptr, 0}},
    {{"/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf",
      "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf", 0},
     {"/system/fonts/NotoNaskhArabic-Regular.ttf", "/system/fonts/NotoNaskhArabic-Bold.ttf", 0},
     {nullptr, nullptr, 0}},
    {{"/usr/share/fonts/truetype/noto/NotoSansHebrew-Regular.ttf",
      "/usr/share/fonts/truetype/noto/NotoSansHebrew-Bold.ttf", 0},
     {"/system/fonts/NotoSansHebrew-Regular.ttf", "/system/fonts/NotoSansHebrew-Bold.ttf", 0},
     {nullptr, nullptr, 0}},
    {{"/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf", "/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf",
      0},
     {"/system/fonts/NotoSansThai-Regular.ttf", "/system/fonts/NotoSansThai-Bold.ttf", 0},
     {nullptr, nullptr, 0}},
    {{"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
      0},
     {"/system/fonts/NotoSansCJK-Regular.ttc", "/system/fonts/NotoSansCJK-Regular.ttc", 0},
     {nullptr, nullptr, 0}},
};

FT_Library& FreeType() {
  static FT_Library library = nullptr;
  return library;
}

void CloseFonts(std::vector<Face>& faces) {
  for (Face& f : faces) {
    f.metrics.clear();
    if (f.probe) TTF_CloseFont(f.probe);
    for (auto& [size, shaping] : f.shaping) {
      if (shaping.font) hb_font_destroy(shaping.font);
      if (shaping.face) FT_Done_Face(shaping.face);
    }
    f.shaping.clear();
    f.probe = nullptr;
    f.probeTried = false;
    if (f.file) hb_blob_destroy(f.file);
    f.file = nullptr;
  }
  if (FreeType()) FT_Done_FreeType(FreeType());
  FreeType() = nullptr;
}

struct Library {
  std::vector<Face> faces;
  std::map<std::string, std::vector<int>, std::less<>> chains;
  std::vector<int> systemChain[2];
  bool systemReady = false;
  bool reportedNoFonts = false;

  // A process that never ran a GameLoop (tests, tools) still has its fonts open at exit:
  // close them and shut SDL_ttf down here, fonts first, as GameLoop does.
  ~Library() {
    CloseFonts(faces);
    if (TTF_WasInit()) TTF_Quit();
  }
};

Library& Lib() {
  static Library library;
  return library;
}

bool EnsureTtf() {
  if (TTF_WasInit()) return true;
  if (TTF_Init() != 0) {
    Log::Error("Text rendering could not start: ", TTF_GetError());
    return false;
  }
  return true;
}

int AddFace(const std::string& path, int index) {
  Library& lib = Lib();
  for (std::size_t i = 0; i < lib.faces.size(); ++i) {
    if (lib.faces[i].path == path && lib.faces[i].index == index) return int(i);
  }
  lib.faces.push_back(Face{path, index, nullptr, {}, {}, nullptr});
  return int(lib.faces.size() - 1);
}

void BuildSystemChains() {
  Library& lib = Lib();
  if (lib.systemReady) return;
  lib.systemReady = true;
  for (const auto& script : kSystemFonts) {
    for (int bold = 0; bold < 2; ++bold) {
      for (const Candidate& c : script) {
        const char* path = bold ? c.bold : c.regular;
        if (!path) break;
        std::error_code ignored;
        if (std::filesystem::exists(path, ignored)) {
          lib.systemChain[bold].push_back(AddFace(path, c.index));
          break;
        }
      }
    }
  }
  if (lib.systemChain[0].empty() && !lib.reportedNoFonts) {
    lib.reportedNoFonts = true;
    Log::Error("No system fonts found; texts will be empty");
  }
}

// The face's file in memory (mapped when first needed); nullptr when it cannot be read.
const hb_blob_t* MappedFile(Face& f) {
  if (!f.file) {
    f.file = hb_blob_create_from_file_or_fail(f.path.c_str());
    if (!f.file) Log::Warning("Font ", f.path, " could not be read");
  }
  return f.file;
}

}  // namespace

const std::vector<int>& FontLibrary::Chain(std::string_view fontName, bool bold) {
  Library& lib = Lib();
  BuildSystemChains();
  std::string key = std::string(fontName) + (bold ? "|bold" : "|regular");
  if (auto found = lib.chains.find(key); found != lib.chains.end()) return found->second;
  std::vector<int> chain;
  if (!fontName.empty() && fontName != "Default") {
    auto file = Resources::FullPath(fontName);
    if (file) {
      chain.push_back(AddFace(file->string(), 0));
    } else {
      Log::Warning("Font \"", fontName, "\" not found; the system font is used");
    }
  }
  for (int face : lib.systemChain[bold ? 1 : 0]) chain.push_back(face);
  // A bold face missing for some script falls back to the regular one.
  if (bold) {
    for (int face : lib.systemChain[0]) chain.push_back(face);
  }
  return lib.chains.emplace(std::move(key), std::move(chain)).first->second;
}

namespace {

// The face opened by the text library at a pixel size (nullptr if it cannot be), for the
// caller to close.
TTF_Font* OpenTtf(Face& f, int pixelSize) {
  if (!EnsureTtf()) return nullptr;
  TTF_Font* font = nullptr;
  if (const hb_blob_t* file = MappedFile(f)) {
    unsigned length = 0;
    const char* data = hb_blob_get_data(const_cast<hb_blob_t*>(file), &length);
    font = TTF_OpenFontIndexRW(SDL_RWFromConstMem(data, int(length)), 1, pixelSize, f.index);
  }
  if (!font) {
    Log::Warning("Font ", f.path, " could not be opened: ", TTF_GetError());
  } else {
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    TTF_SetFontKerning(font, 1);
  }
  return font;
}

}  // namespace

FontLibrary::LineMetrics FontLibrary::Metrics(int face, int pixelSize) {
  Face& f = Lib().faces.at(std::size_t(face));
  if (pixelSize < 1) pixelSize = 1;
  if (auto found = f.metrics.find(pixelSize); found != f.metrics.end()) return found->second;
  // An open font holds tables of its own (a CJK collection's are large); best fit tries many
  // sizes, so each is closed once measured.
  LineMetrics metrics;
  if (TTF_Font* font = OpenTtf(f, pixelSize)) {
    metrics = {TTF_FontAscent(font), -TTF_FontDescent(font)};
    TTF_CloseFont(font);
  }
  return f.metrics.emplace(pixelSize, metrics).first->second;
}

FT_Face FontLibrary::FreeTypeFace(int face, int pixelSize) {
  Library& lib = Lib();
  Face& f = lib.faces.at(std::size_t(face));
  if (pixelSize < 1) pixelSize = 1;
  if (auto found = f.shaping.find(pixelSize); found != f.shaping.end()) return found->second.face;
  Shaping shaping;
  if (!FreeType() && FT_Init_FreeType(&FreeType()) != 0) FreeType() = nullptr;
  const hb_blob_t* file = MappedFile(f);
  unsigned length = 0;
  const char* data = file ? hb_blob_get_data(const_cast<hb_blob_t*>(file), &length) : nullptr;
  if (FreeType() && data &&
      FT_New_Memory_Face(FreeType(), reinterpret_cast<const FT_Byte*>(data), FT_Long(length), f.index, &shaping.face) == 0) {
    // The size the text library gives a font of this point size: points at 72 dpi.
    FT_Set_Char_Size(shaping.face, 0, FT_F26Dot6(pixelSize) * 64, 0, 0);
    shaping.font = hb_ft_font_create_referenced(shaping.face);
    hb_ft_font_set_load_flags(shaping.font, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT);
  } else {
    shaping.face = nullptr;
    Log::Warning("Font ", f.path, " could not be opened for shaping");
  }
  f.shaping.emplace(pixelSize, shaping);
  return shaping.face;
}

hb_font_t* FontLibrary::ShapingFont(int face, int pixelSize) {
  if (!FreeTypeFace(face, pixelSize)) return nullptr;
  return Lib().faces.at(std::size_t(face)).shaping.at(std::max(1, pixelSize)).font;
}

const std::string& FontLibrary::FacePath(int face) { return Lib().faces.at(std::size_t(face)).path; }

bool FontLibrary::Provides(int face, char32_t codePoint) {
  Face& f = Lib().faces.at(std::size_t(face));
  if (!f.probeTried) {
    f.probeTried = true;
    f.probe = OpenTtf(f, 16);
  }
  return f.probe && TTF_GlyphIsProvided32(f.probe, Uint32(codePoint)) != 0;
}

void FontLibrary::CloseAll() { CloseFonts(Lib().faces); }

}  // namespace engine
