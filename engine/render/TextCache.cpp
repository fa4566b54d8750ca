#include "engine/render/TextCache.h"

#include <cstring>
#include <map>
#include <optional>
#include <string>

#include "engine/render/AtlasPacker.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

constexpr int kPageSize = 1024;
constexpr int kMaxPages = 6;

struct Page {
  std::shared_ptr<Texture> texture;
  AtlasPacker packer{kPageSize, kPageSize, 1};
  int live = 0;
};

struct PageToken {
  Page* page;
  ~PageToken() {
    if (--page->live == 0) page->packer.Reset();
  }
};

struct Cache {
  std::vector<std::unique_ptr<Page>> pages;
  std::map<std::string, std::weak_ptr<const TextImage>, std::less<>> entries;
  long rasterCount = 0;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

std::string KeyOf(std::string_view utf8, const TextStyle& s) {
  std::string key = s.font;
  key += '|' + std::to_string(s.pixelSize) + '|' + (s.bold ? "b" : "r") + '|' + std::to_string(s.lineSpacing) + '|' +
         std::to_string(s.wrapWidth) + '|' + std::to_string(int(s.align)) + '|';
  key += utf8;
  return key;
}

}  // namespace

std::shared_ptr<const TextImage> TextCache::Get(std::string_view utf8, const TextStyle& style) {
  Cache& cache = TheCache();
  std::string key = KeyOf(utf8, style);
  if (auto found = cache.entries.find(key); found != cache.entries.end()) {
    if (auto alive = found->second.lock()) return alive;
  }
  TextBitmap bitmap = TextLayout::Rasterize(utf8, style);
  ++cache.rasterCount;
  auto image = std::make_shared<TextImage>();
  image->lineCount = bitmap.lineCount;
  if (bitmap.width > 0 && bitmap.height > 0) {
    image->size = {bitmap.width, bitmap.height};
    SpriteSettings settings{.pixelsPerUnit = 1.0f, .pivot = {0.0f, 0.0f}};
    const int w = bitmap.width + 2;
    const int h = bitmap.height + 2;
    // With a clear pixel around it, so filtering never picks up a neighbour.
    std::vector<std::uint8_t> padded(std::size_t(w) * h * 4, 0);
    for (int y = 0; y < bitmap.height; ++y) {
      std::memcpy(&padded[(std::size_t(y + 1) * w + 1) * 4], &bitmap.rgba[std::size_t(y) * bitmap.width * 4],
                  std::size_t(bitmap.width) * 4);
    }
    Page* page = nullptr;
    std::optional<glm::ivec2> at;
    if (w <= kPageSize && h <= kPageSize) {
      for (auto& candidate : cache.pages) {
        if ((at = candidate->packer.Place(w, h))) {
          page = candidate.get();
          break;
        }
      }
      if (!page && int(cache.pages.size()) < kMaxPages) {
        auto fresh = std::make_unique<Page>();
        fresh->texture = std::make_shared<Texture>("Text " + std::to_string(cache.pages.size()), kPageSize, kPageSize,
                                                   std::vector<std::uint8_t>{});
        cache.pages.push_back(std::move(fresh));
        page = cache.pages.back().get();
        at = page->packer.Place(w, h);
      }
    }
    if (page && at) {
      page->texture->WritePixels(at->x, at->y, w, h, padded.data(), w * 4);
      ++page->live;
      image->page = std::shared_ptr<PageToken>(new PageToken{page});
      image->sprite = std::make_shared<const Sprite>(std::string(utf8.substr(0, 32)), page->texture,
                                                     glm::ivec4{at->x + 1, at->y + 1, bitmap.width, bitmap.height},
                                                     settings);
    } else {
      // Too large for a page, or every page is full: a texture of its own.
      auto texture = std::make_shared<Texture>("Text", bitmap.width, bitmap.height, std::move(bitmap.rgba));
      image->sprite = Sprite::FromTexture(std::string(utf8.substr(0, 32)), texture, settings);
    }
  }
  // Drop dead entries now and then so the map does not grow without end.
  if (cache.entries.size() > 512) std::erase_if(cache.entries, [](const auto& e) { return e.second.expired(); });
  cache.entries[key] = image;
  return image;
}

long TextCache::RasterCount() { return TheCache().rasterCount; }
int TextCache::PageCount() { return int(TheCache().pages.size()); }

}  // namespace engine
