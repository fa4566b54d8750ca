#include "engine/render/SpriteLibrary.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/render/AtlasPacker.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

constexpr int kPageSize = 2048;
// Each picture is ringed by this many pixels of its own repeated edge, enough for the
// two halvings of the pages' smaller copies not to reach a neighbour.
constexpr int kEdge = 4;
constexpr int kMipLevels = 2;

struct Page {
  std::shared_ptr<Texture> texture;
  AtlasPacker packer{kPageSize, kPageSize, 0};
};

struct Library {
  std::vector<Page> pages;
  std::map<std::string, SpritePtr, std::less<>> sprites;
  std::set<std::string, std::less<>> failed;
  SpritePtr white;
};

Library& Lib() {
  static Library library;
  return library;
}

// Copies pixels into a page with room, or into a texture of their own when they are
// larger than a page. Edge pixels are repeated into the padding so filtering is clean.
SpritePtr Pack(std::string_view name, int width, int height, const std::uint8_t* rgba, int pitch,
               SpriteSettings settings) {
  Library& lib = Lib();
  if (width > kPageSize - 2 * kEdge || height > kPageSize - 2 * kEdge) {
    std::vector<std::uint8_t> own(std::size_t(width) * height * 4);
    for (int y = 0; y < height; ++y) std::memcpy(&own[std::size_t(y) * width * 4], rgba + std::size_t(y) * pitch, std::size_t(width) * 4);
    auto texture = std::make_shared<Texture>(std::string(name), width, height, std::move(own));
    return std::make_shared<const Sprite>(std::string(name), texture, glm::ivec4{0, 0, width, height}, settings);
  }
  std::optional<glm::ivec2> at;
  Page* page = nullptr;
  for (Page& candidate : lib.pages) {
    at = candidate.packer.Place(width + 2 * kEdge, height + 2 * kEdge);
    if (at) {
      page = &candidate;
      break;
    }
  }
  if (!page) {
    Page fresh;
    fresh.texture = std::make_shared<Texture>("Atlas " + std::to_string(lib.pages.size()), kPageSize, kPageSize,
                                              std::vector<std::uint8_t>{});
    fresh.texture->SetMipmaps(kMipLevels);
    lib.pages.push_back(std::move(fresh));
    page = &lib.pages.back();
    at = page->packer.Place(width + 2 * kEdge, height + 2 * kEdge);
  }
  const int pw = width + 2 * kEdge;
  const int ph = height + 2 * kEdge;
  std::vector<std::uint8_t> padded(std::size_t(pw) * ph * 4);
  for (int y = -kEdge; y < height + kEdge; ++y) {
    int sy = std::clamp(y, 0, height - 1);
    for (int x = -kEdge; x < width + kEdge; ++x) {
      int sx = std::clamp(x, 0, width - 1);
      std::memcpy(&padded[(std::size_t(y + kEdge) * pw + (x + kEdge)) * 4], rgba + std::size_t(sy) * pitch + sx * 4, 4);
    }
  }
  page->texture->WritePixels(at->x, at->y, pw, ph, padded.data(), pw * 4);
  return std::make_shared<const Sprite>(std::string(name), page->texture,
                                        glm::ivec4{at->x + kEdge, at->y + kEdge, width, height}, settings);
}

}  // namespace

SpritePtr SpriteLibrary::Load(std::string_view path, SpriteSettings settings) {
  Library& lib = Lib();
  if (auto found = lib.sprites.find(path); found != lib.sprites.end()) return found->second;
  if (lib.failed.count(path)) return nullptr;
  auto file = Resources::FullPath(path);
  if (!file) {
    Log::Warning("Picture \"", path, "\" not found");
    lib.failed.emplace(path);
    return nullptr;
  }
  SDL_Surface* loaded = IMG_Load(file->string().c_str());
  if (!loaded) {
    Log::Warning("Picture \"", path, "\" unreadable: ", IMG_GetError());
    lib.failed.emplace(path);
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    Log::Warning("Picture \"", path, "\" could not be converted: ", SDL_GetError());
    lib.failed.emplace(path);
    return nullptr;
  }
  SDL_LockSurface(rgba);
  // The sprite is named after the file, without folders or extension ("ACE SPADES").
  std::string name(path);
  if (auto slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
  if (auto dot = name.find_last_of('.'); dot != std::string::npos && dot > 0) name = name.substr(0, dot);
  SpritePtr sprite = Pack(name, rgba->w, rgba->h, static_cast<const std::uint8_t*>(rgba->pixels), rgba->pitch, settings);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  lib.sprites.emplace(std::string(path), sprite);
  return sprite;
}

SpritePtr SpriteLibrary::Add(std::string_view name, int width, int height, const std::vector<std::uint8_t>& rgba,
                             SpriteSettings settings) {
  SpritePtr sprite = Pack(name, width, height, rgba.data(), width * 4, settings);
  Lib().sprites[std::string(name)] = sprite;
  return sprite;
}

SpritePtr SpriteLibrary::White() {
  Library& lib = Lib();
  if (!lib.white) {
    std::vector<std::uint8_t> white(4 * 4 * 4, 255);
    lib.white = Pack("White", 4, 4, white.data(), 16, SpriteSettings{});
  }
  return lib.white;
}

std::vector<std::shared_ptr<Texture>> SpriteLibrary::Pages() {
  std::vector<std::shared_ptr<Texture>> pages;
  for (auto& page : Lib().pages) pages.push_back(page.texture);
  return pages;
}

void SpriteLibrary::Clear() {
  Library& lib = Lib();
  lib.pages.clear();
  lib.sprites.clear();
  lib.failed.clear();
  lib.white.reset();
}

}  // namespace engine
