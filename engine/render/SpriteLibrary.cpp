#include "engine/render/SpriteLibrary.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/render/AtlasIndex.h"
#include "engine/render/AtlasPacker.h"
#include "engine/render/Texture.h"
#include "engine/resources/PictureDecoder.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

// Pages for pictures made in code. They keep their pixels and upload as soon as they are
// written, shown or not, so they stay small: the game makes only a few small pictures in code
// (a page of 256 costs a quarter of a megabyte; one of 1024 cost four, and four more on the GPU).
constexpr int kCodePageSize = 256;
constexpr int kEdge = AtlasIndex::EDGE;
constexpr int kMipLevels = AtlasIndex::MIP_LEVELS;

struct CodePage {
  std::shared_ptr<Texture> texture;
  AtlasPacker packer{kCodePageSize, kCodePageSize, 0};
};

struct Library {
  bool indexRead = false;
  std::vector<AtlasPageInfo> atlasPages;
  std::vector<std::weak_ptr<Texture>> atlasTextures;  // per atlas page, while held
  std::map<std::string, AtlasSpriteInfo, std::less<>> atlasSprites;
  std::map<std::string, std::weak_ptr<const Sprite>, std::less<>> loaded;
  std::map<std::string, std::weak_ptr<Texture>, std::less<>> ownTextures;  // pictures not on a page
  std::map<std::string, SpritePtr, std::less<>> added;
  std::vector<CodePage> codePages;
  std::set<std::string, std::less<>> failed;
  SpritePtr white;
};

Library& Lib() {
  static Library library;
  return library;
}

void ReadIndex(Library& lib) {
  if (lib.indexRead) return;
  lib.indexRead = true;
  auto text = Resources::LoadText(AtlasIndex::PATH);
  if (!text) return;  // no generated atlas: every picture is a texture of its own
  auto index = FromJson<AtlasIndex>(*text);
  if (!index.ok) {
    Log::Warning("Atlas index ", AtlasIndex::PATH, " does not read (", index.error, "); loading pictures one by one");
    return;
  }
  lib.atlasPages = std::move(index.value.pages);
  lib.atlasTextures.assign(lib.atlasPages.size(), {});
  for (AtlasSpriteInfo& sprite : index.value.sprites) {
    if (sprite.page < 0 || std::size_t(sprite.page) >= lib.atlasPages.size()) continue;
    std::string key = sprite.path;
    lib.atlasSprites.emplace(std::move(key), std::move(sprite));
  }
}

// The resource path without a picture extension, as the index names pictures.
std::string_view WithoutExtension(std::string_view path) {
  if (path.size() > 4 && path.substr(path.size() - 4) == ".png") path.remove_suffix(4);
  return path;
}

// The sprite is named after the file, without folders or extension ("ACE SPADES").
std::string SpriteName(std::string_view path) {
  std::string name(WithoutExtension(path));
  if (auto slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
  return name;
}

std::shared_ptr<Texture> AtlasPage(Library& lib, int page) {
  if (auto alive = lib.atlasTextures[std::size_t(page)].lock()) return alive;
  const AtlasPageInfo& info = lib.atlasPages[std::size_t(page)];
  auto file = Resources::FullPath(info.file);
  if (!file || info.width <= 0 || info.height <= 0) return nullptr;
  // The generator's halved copies lie beside the page: "<stem>.mip1.png", ...
  std::vector<std::filesystem::path> copies;
  const std::string stem(WithoutExtension(info.file));
  for (int level = 1; level <= info.levels; ++level) {
    auto copy = Resources::FullPath(stem + ".mip" + std::to_string(level) + ".png");
    if (!copy) {
      copies.clear();
      break;
    }
    copies.push_back(*copy);
  }
  auto texture = Texture::FromFile(info.file, *file, info.width, info.height, std::move(copies));
  if (info.levels == 0) texture->SetMipmaps(kMipLevels);
  lib.atlasTextures[std::size_t(page)] = texture;
  return texture;
}

// A picture file outside the atlas: a texture of exactly its size.
std::shared_ptr<Texture> OwnTexture(Library& lib, std::string_view path) {
  if (auto found = lib.ownTextures.find(path); found != lib.ownTextures.end()) {
    if (auto alive = found->second.lock()) return alive;
  }
  auto file = Resources::FullPath(path);
  if (!file) {
    Log::Warning("Picture \"", path, "\" not found");
    return nullptr;
  }
  auto size = PictureDecoder::ReadSize(*file);
  if (!size) {
    Log::Warning("Picture \"", path, "\" unreadable: not a PNG file");
    return nullptr;
  }
  auto texture = Texture::FromFile(std::string(path), *file, size->x, size->y);
  texture->SetMipmaps(kMipLevels);
  lib.ownTextures[std::string(path)] = texture;
  return texture;
}

// Copies pixels into a code page with room, or into a texture of their own when they are
// larger than a page. Edge pixels are repeated into the padding so filtering is clean.
SpritePtr Pack(std::string_view name, int width, int height, const std::uint8_t* rgba, int pitch,
               SpriteSettings settings) {
  Library& lib = Lib();
  if (width > kCodePageSize - 2 * kEdge || height > kCodePageSize - 2 * kEdge) {
    std::vector<std::uint8_t> own(std::size_t(width) * height * 4);
    for (int y = 0; y < height; ++y) std::memcpy(&own[std::size_t(y) * width * 4], rgba + std::size_t(y) * pitch, std::size_t(width) * 4);
    auto texture = std::make_shared<Texture>(std::string(name), width, height, std::move(own));
    return std::make_shared<const Sprite>(std::string(name), texture, glm::ivec4{0, 0, width, height}, settings);
  }
  std::optional<glm::ivec2> at;
  CodePage* page = nullptr;
  for (CodePage& candidate : lib.codePages) {
    at = candidate.packer.Place(width + 2 * kEdge, height + 2 * kEdge);
    if (at) {
      page = &candidate;
      break;
    }
  }
  if (!page) {
    CodePage fresh;
    fresh.texture = std::make_shared<Texture>("Pictures " + std::to_string(lib.codePages.size()), kCodePageSize,
                                              kCodePageSize, std::vector<std::uint8_t>{});
    fresh.texture->SetMipmaps(kMipLevels);
    lib.codePages.push_back(std::move(fresh));
    page = &lib.codePages.back();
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
  if (auto found = lib.loaded.find(path); found != lib.loaded.end()) {
    if (auto alive = found->second.lock()) return alive;
  }
  if (auto found = lib.added.find(path); found != lib.added.end()) return found->second;
  if (lib.failed.count(path)) return nullptr;
  ReadIndex(lib);
  SpritePtr sprite;
  if (auto entry = lib.atlasSprites.find(WithoutExtension(path)); entry != lib.atlasSprites.end()) {
    const AtlasSpriteInfo& info = entry->second;
    if (auto page = AtlasPage(lib, info.page)) {
      sprite = std::make_shared<const Sprite>(SpriteName(path), page, glm::ivec4{info.x, info.y, info.width, info.height},
                                              settings);
    }
  }
  if (!sprite) {
    auto texture = OwnTexture(lib, path);
    if (!texture) {
      lib.failed.emplace(path);
      return nullptr;
    }
    sprite = Sprite::FromTexture(SpriteName(path), texture, settings);
  }
  lib.loaded[std::string(path)] = sprite;
  return sprite;
}

SpritePtr SpriteLibrary::Add(std::string_view name, int width, int height, const std::vector<std::uint8_t>& rgba,
                             SpriteSettings settings) {
  SpritePtr sprite = Pack(name, width, height, rgba.data(), width * 4, settings);
  Lib().added[std::string(name)] = sprite;
  return sprite;
}

SpritePtr SpriteLibrary::White() {
  Library& lib = Lib();
  if (!lib.white) {
    // A texture of its own: a page would keep a whole page of pixels for it.
    auto texture = std::make_shared<Texture>("White", 4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 255));
    lib.white = Sprite::FromTexture("White", texture);
  }
  return lib.white;
}

std::vector<std::shared_ptr<Texture>> SpriteLibrary::Pages() {
  Library& lib = Lib();
  std::vector<std::shared_ptr<Texture>> pages;
  for (auto& page : lib.codePages) pages.push_back(page.texture);
  for (auto& weak : lib.atlasTextures) {
    if (auto page = weak.lock()) pages.push_back(page);
  }
  for (auto& [path, weak] : lib.ownTextures) {
    if (auto texture = weak.lock()) pages.push_back(texture);
  }
  return pages;
}

void SpriteLibrary::Clear() {
  Library& lib = Lib();
  lib = Library{};
}

}  // namespace engine
