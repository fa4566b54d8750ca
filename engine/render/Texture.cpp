#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cassert>
#include <cstring>

namespace engine {

namespace {
int gContextGeneration = 1;
}  // namespace

void Texture::NewContext() { ++gContextGeneration; }

namespace {
// Textures waiting for an upload. Never destroyed: textures held by other statics (the
// sprite library's pages, White()) are destroyed at exit after any registry would be, and
// each one takes itself off this list then.
std::vector<Texture*>& Pending() {
  static auto* pending = new std::vector<Texture*>;
  return *pending;
}
}  // namespace

void Texture::UploadPending() {
  auto pending = std::move(Pending());
  Pending().clear();
  for (Texture* texture : pending) texture->Bind();
  glBindTexture(GL_TEXTURE_2D, 0);
}

Texture::Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba)
    : name_(std::move(name)), width_(width), height_(height), rgba_(std::move(rgba)) {
  assert(width > 0 && height > 0 && "a texture needs a size");
  if (rgba_.size() != std::size_t(width) * std::size_t(height) * 4u) rgba_.assign(std::size_t(width) * height * 4u, 0);
  dirtyTop_ = 0;
  dirtyBottom_ = height_;
}

Texture::~Texture() {
  std::erase(Pending(), this);
  // The GL name is left to the context's end when no context is current any more;
  // deleting an unknown name is harmless, so try only when one is known.
  if (glName_ != 0 && context_ == gContextGeneration) {
    GLuint name = glName_;
    glDeleteTextures(1, &name);
  }
}

std::shared_ptr<Texture> Texture::White() {
  static std::shared_ptr<Texture> white =
      std::make_shared<Texture>("White", 1, 1, std::vector<std::uint8_t>{255, 255, 255, 255});
  return white;
}

void Texture::WritePixels(int x, int y, int width, int height, const std::uint8_t* rgba, int pitchBytes) {
  assert(x >= 0 && y >= 0 && x + width <= width_ && y + height <= height_ && "pixels outside the texture");
  for (int row = 0; row < height; ++row) {
    std::memcpy(&rgba_[(std::size_t(y + row) * width_ + x) * 4], rgba + std::size_t(row) * pitchBytes,
                std::size_t(width) * 4);
  }
  if (!dirty_) {
    dirtyTop_ = y;
    dirtyBottom_ = y + height;
  } else {
    dirtyTop_ = std::min(dirtyTop_, y);
    dirtyBottom_ = std::max(dirtyBottom_, y + height);
  }
  if (std::find(Pending().begin(), Pending().end(), this) == Pending().end()) Pending().push_back(this);
  dirty_ = true;
}

unsigned Texture::Bind() {
  if (glName_ != 0 && context_ != gContextGeneration) ReleaseGpu();
  if (glName_ == 0) {
    context_ = gContextGeneration;
    GLuint name = 0;
    glGenTextures(1, &name);
    glName_ = name;
    glBindTexture(GL_TEXTURE_2D, glName_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba_.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    dirty_ = true;
    dirtyTop_ = dirtyBottom_ = 0;  // everything is fresh; only the filter is left to set
  } else {
    glBindTexture(GL_TEXTURE_2D, glName_);
  }
  if (dirty_) {
    if (dirtyBottom_ > dirtyTop_) {
      glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, dirtyTop_, width_, dirtyBottom_ - dirtyTop_, GL_RGBA, GL_UNSIGNED_BYTE,
                      &rgba_[std::size_t(dirtyTop_) * width_ * 4]);
    }
    GLint filter = linear_ ? GL_LINEAR : GL_NEAREST;
    if (mipLevels_ > 0) {
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mipLevels_);
      glGenerateMipmap(GL_TEXTURE_2D);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, linear_ ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    } else {
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    dirty_ = false;
    dirtyTop_ = dirtyBottom_ = 0;
  }
  return glName_;
}

void Texture::ReleaseGpu() {
  glName_ = 0;
  dirty_ = true;
  dirtyTop_ = 0;
  dirtyBottom_ = height_;
}

}  // namespace engine
