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
  std::vector<std::weak_ptr<const TextImage>> images;
};

struct PageToken {
  Page* page;
  int generation;
  ~PageToken();
};

struct Cache {
  std::vector<std::unique_ptr<Page>> pages;
  std::vector<int> generations;  // per page: bumped when the page is taken back
  std::map<std::string, std::weak_ptr<const TextImage>, std::less<>> entries;
  long rasterCount = 0;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

int IndexOf(const Page* page) {
  Cache& cache = TheCache();
  for (std::size_t i = 0; i < cache.pages.size(); ++i) {
    if (cache.pages[i].get() == page) return int(i);
  }
  return -1;
}

PageToken::~PageToken() {
  // An image of a page taken back no longer counts on it.
  int index = IndexOf(page);
  if (index < 0 || TheCache().generations[std::size_t(index)] != generation) return;
  if (--page->live == 0) {
    page->packer.Reset();
    page->images.clear();
  }
}

// Takes back the page with the fewest live texts: they are marked evicted and drawn anew later.
Page* Reclaim() {
  Cache& cache = TheCache();
  Page* best = nullptr;
  std::size_t bestIndex = 0;
  for (std::size_t i = 0; i < cache.pages.size(); ++i) {
    if (!best || cache.pages[i]->live < best->live) {
      best = cache.pages[i].get();
      bestIndex = i;
    }
  }
  if (!best) return nullptr;
  for (auto& weak : best->images) {
    if (auto image = weak.lock()) image->evicted = true;
  }
  std::erase_if(cache.entries, [](const auto& e) {
    auto image = e.second.lock();
    return !image || image->evicted;
  });
  best->images.clear();
  best->live = 0;
  best->packer.Reset();
  ++cache.generations[bestIndex];
  return best;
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
    if (auto alive = found->second.lock(); alive && !alive->evicted) return alive;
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
        cache.generations.push_back(0);
        page = cache.pages.back().get();
        at = page->packer.Place(w, h);
      }
      if (!page && (page = Reclaim())) at = page->packer.Place(w, h);
    }
    if (page && at) {
      page->texture->WritePixels(at->x, at->y, w, h, padded.data(), w * 4);
      ++page->live;
      image->page = std::shared_ptr<PageToken>(new PageToken{page, cache.generations[std::size_t(IndexOf(page))]});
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
  if (image->page) {
    for (auto& p : cache.pages) {
      if (p->texture != image->sprite->GetTexture()) continue;
      if (p->images.size() > std::size_t(2 * p->live + 64)) std::erase_if(p->images, [](auto& w) { return w.expired(); });
      p->images.push_back(image);
    }
  }
  cache.entries[key] = image;
  return image;
}

long TextCache::RasterCount() { return TheCache().rasterCount; }
int TextCache::PageCount() { return int(TheCache().pages.size()); }

}  // namespace engine
