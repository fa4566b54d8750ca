#include "engine/render/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <string>
#include <unordered_map>

#include "engine/render/AtlasPacker.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

struct KeyHash {
  std::size_t operator()(const GlyphKey& k) const {
    return std::hash<unsigned long long>()((static_cast<unsigned long long>(k.face) << 48) ^
                                           (static_cast<unsigned long long>(k.pixelSize) << 32) ^ k.glyph);
  }
};

struct Page {
  std::shared_ptr<Texture> texture;
  AtlasPacker packer{GlyphAtlas::PAGE_PIXELS, GlyphAtlas::PAGE_PIXELS, 0};
  long lastUse = 0;  // the frame a glyph on it was last asked for
};

struct Entry {
  GlyphSlot slot;
  Page* page = nullptr;
};

struct Atlas {
  std::vector<std::unique_ptr<Page>> pages;  // the last one is being filled
  std::unique_ptr<Page> spare;               // the page made ahead
  std::unordered_map<GlyphKey, Entry, KeyHash> glyphs;
  std::unordered_map<GlyphKey, GlyphInk, KeyHash> inks;
  int epoch = 1;
  long frame = 1;
  long rasterCount = 0;
  int context = 0;
  int made = 0;
};

Atlas& TheAtlas() {
  static Atlas atlas;
  return atlas;
}

std::unique_ptr<Page> MakePage(Atlas& atlas) {
  auto page = std::make_unique<Page>();
  page->texture = Texture::Streamed("Glyphs " + std::to_string(atlas.made++), GlyphAtlas::PAGE_PIXELS,
                                    GlyphAtlas::PAGE_PIXELS);
  return page;
}

void Empty(Atlas& atlas) {
  atlas.inks.clear();
  atlas.pages.clear();
  atlas.spare.reset();
  atlas.glyphs.clear();
  ++atlas.epoch;
}

// The page to fill next: the one made ahead, or past the budget the one used longest ago.
Page* NextPage(Atlas& atlas) {
  if (int(atlas.pages.size()) + 1 >= GlyphAtlas::MAX_PAGES) {
    auto oldest = std::min_element(atlas.pages.begin(), atlas.pages.end(),
                                   [](const auto& a, const auto& b) { return a->lastUse < b->lastUse; });
    if (oldest != atlas.pages.end() && (*oldest)->lastUse < atlas.frame) {
      Page* page = oldest->get();
      std::erase_if(atlas.glyphs, [&](const auto& entry) { return entry.second.page == page; });
      page->packer.Reset();
      // Last in the list: it is the one being filled now.
      std::rotate(oldest, oldest + 1, atlas.pages.end());
      ++atlas.epoch;
      return page;
    }
  }
  atlas.pages.push_back(atlas.spare ? std::move(atlas.spare) : MakePage(atlas));
  atlas.spare = MakePage(atlas);
  return atlas.pages.back().get();
}

}  // namespace

GlyphSlot GlyphAtlas::Find(const GlyphKey& key) {
  Atlas& atlas = TheAtlas();
  if (atlas.context != Texture::ContextGeneration()) {
    // A new context: the pages' pixels were only on the old one.
    if (atlas.context != 0) Empty(atlas);
    atlas.context = Texture::ContextGeneration();
  }
  if (auto found = atlas.glyphs.find(key); found != atlas.glyphs.end()) {
    if (found->second.page) found->second.page->lastUse = atlas.frame;
    return found->second.slot;
  }
  GlyphBitmap bitmap = Rasterize(key);
  ++atlas.rasterCount;
  Entry entry;
  entry.slot.offset = bitmap.offset;
  if (bitmap.width > 0 && bitmap.height > 0) {
    // With a clear pixel all round, so filtering never picks up a neighbour.
    const int w = bitmap.width + 2;
    const int h = bitmap.height + 2;
    Page* page = atlas.pages.empty() ? nullptr : atlas.pages.back().get();
    std::optional<glm::ivec2> at = page ? page->packer.Place(w, h) : std::nullopt;
    if (!at) {
      page = NextPage(atlas);
      at = page->packer.Place(w, h);
    }
    if (at) {
      std::vector<std::uint8_t> padded(std::size_t(w) * h * 4, 0);
      for (int y = 0; y < bitmap.height; ++y) {
        std::copy_n(&bitmap.rgba[std::size_t(y) * bitmap.width * 4], std::size_t(bitmap.width) * 4,
                    &padded[(std::size_t(y + 1) * w + 1) * 4]);
      }
      page->texture->WritePixels(at->x, at->y, w, h, padded.data(), w * 4);
      page->lastUse = atlas.frame;
      entry.page = page;
      entry.slot.page = page->texture.get();
      entry.slot.rect = {at->x + 1, at->y + 1, bitmap.width, bitmap.height};
    }
  }
  atlas.glyphs.emplace(key, entry);
  return entry.slot;
}

GlyphInk GlyphAtlas::Ink(const GlyphKey& key) {
  Atlas& atlas = TheAtlas();
  if (auto found = atlas.inks.find(key); found != atlas.inks.end()) return found->second;
  GlyphInk ink;
  FT_Face face = FontLibrary::FreeTypeFace(key.face, key.pixelSize);
  if (face && FT_Load_Glyph(face, key.glyph, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) == 0) {
    FT_GlyphSlot slot = face->glyph;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
      // The rasteriser's own rule: the outline's box widened to whole pixels.
      FT_BBox box;
      FT_Outline_Get_CBox(&slot->outline, &box);
      const FT_Pos left = box.xMin & ~63, right = (box.xMax + 63) & ~63;
      if (right > left) ink = {int(left >> 6), int((right - left) >> 6)};
    } else if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0 && slot->bitmap.width > 0) {
      ink = {slot->bitmap_left, int(slot->bitmap.width)};
    }
  }
  if (atlas.inks.size() > 65536) atlas.inks.clear();
  atlas.inks.emplace(key, ink);
  return ink;
}

GlyphBitmap GlyphAtlas::Rasterize(const GlyphKey& key) {
  GlyphBitmap out;
  FT_Face face = FontLibrary::FreeTypeFace(key.face, key.pixelSize);
  if (!face || FT_Load_Glyph(face, key.glyph, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) != 0) return out;
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return out;
  const FT_Bitmap& b = face->glyph->bitmap;
  out.width = int(b.width);
  out.height = int(b.rows);
  out.offset = {face->glyph->bitmap_left, -face->glyph->bitmap_top};
  out.rgba.assign(std::size_t(out.width) * out.height * 4, 255);
  for (int y = 0; y < out.height; ++y) {
    const unsigned char* row = b.buffer + std::ptrdiff_t(y) * b.pitch;
    for (int x = 0; x < out.width; ++x) {
      std::uint8_t alpha = 0;
      switch (b.pixel_mode) {
        case FT_PIXEL_MODE_GRAY: alpha = row[x]; break;
        case FT_PIXEL_MODE_MONO: alpha = (row[x / 8] & (0x80 >> (x % 8))) ? 255 : 0; break;
        case FT_PIXEL_MODE_BGRA: alpha = row[x * 4 + 3]; break;
        default: break;
      }
      out.rgba[(std::size_t(y) * out.width + x) * 4 + 3] = alpha;
    }
  }
  return out;
}

int GlyphAtlas::Epoch() {
  Atlas& atlas = TheAtlas();
  // A lost context counts as soon as anyone asks.
  if (atlas.context != 0 && atlas.context != Texture::ContextGeneration()) {
    Empty(atlas);
    atlas.context = Texture::ContextGeneration();
  }
  return atlas.epoch;
}

void GlyphAtlas::BeginFrame() { ++TheAtlas().frame; }

long GlyphAtlas::RasterCount() { return TheAtlas().rasterCount; }

int GlyphAtlas::PageCount() {
  Atlas& atlas = TheAtlas();
  return int(atlas.pages.size()) + (atlas.spare ? 1 : 0);
}

void GlyphAtlas::Clear() { Empty(TheAtlas()); }

}  // namespace engine
