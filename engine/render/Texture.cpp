#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cassert>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/resources/PictureDecoder.h"

namespace engine {

namespace {

int gContextGeneration = 1;

// Every live texture, and those waiting for an upload. Never destroyed: textures held by
// other statics (the sprite library's pages, White()) are destroyed at exit after any
// registry would be, and each one takes itself off these lists then.
std::vector<Texture*>& Live() {
  static auto* live = new std::vector<Texture*>;
  return *live;
}
std::vector<Texture*>& Pending() {
  static auto* pending = new std::vector<Texture*>;
  return *pending;
}

std::size_t BytesOf(int width, int height, int mipLevels) {
  std::size_t bytes = 0;
  for (int level = 0; level <= mipLevels && width > 0 && height > 0; ++level) {
    bytes += std::size_t(width) * std::size_t(height) * 4;
    width = std::max(1, width / 2);
    height = std::max(1, height / 2);
  }
  return bytes;
}

}  // namespace

void Texture::NewContext() {
  ++gContextGeneration;
  for (Texture* texture : Live()) texture->ReleaseGpu();
}

int Texture::ContextGeneration() { return gContextGeneration; }

void Texture::UploadPending() {
  auto pending = std::move(Pending());
  Pending().clear();
  // Pictures to read again (after a lost context) all start decoding before any is waited for.
  for (Texture* texture : pending) {
    if (texture->source_ == Source::Asset && !texture->IsResident() && texture->decoding_.empty()) {
      texture->StartDecoding();
    }
  }
  // A decoded picture costs a whole upload: one a frame, and none in the first frame, which
  // uploads only the pictures it draws (in their Bind).
  static bool firstFrame = true;
  bool pictureUploaded = firstFrame;
  firstFrame = false;
  bool bound = false;
  for (Texture* texture : pending) {
    const bool picture = texture->source_ == Source::Asset && !texture->IsResident();
    if (!texture->ReadyToUpload() || (picture && pictureUploaded)) {
      Pending().push_back(texture);  // a later frame, or the Bind of a frame that draws it
      continue;
    }
    pictureUploaded = pictureUploaded || picture;
    texture->Bind();
    bound = true;
  }
  if (bound) glBindTexture(GL_TEXTURE_2D, 0);
}

std::size_t Texture::ResidentBytes() {
  std::size_t bytes = 0;
  for (const Texture* texture : Live()) {
    if (texture->IsResident()) bytes += BytesOf(texture->width_, texture->height_, texture->mipLevels_);
  }
  return bytes;
}

Texture::Texture(std::string name, int width, int height, Source source)
    : name_(std::move(name)), width_(width), height_(height), source_(source) {
  assert(width > 0 && height > 0 && "a texture needs a size");
  Live().push_back(this);
}

Texture::Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba)
    : Texture(std::move(name), width, height, Source::Kept) {
  rgba_ = std::move(rgba);
  if (rgba_.size() != std::size_t(width) * std::size_t(height) * 4u) rgba_.assign(std::size_t(width) * height * 4u, 0);
  dirtyTop_ = 0;
  dirtyBottom_ = height_;
}

std::shared_ptr<Texture> Texture::FromFile(std::string name, std::filesystem::path file, int width, int height,
                                           std::vector<std::filesystem::path> smallerCopies) {
  std::shared_ptr<Texture> texture(new Texture(std::move(name), width, height, Source::Asset));
  texture->files_.push_back(std::move(file));
  for (auto& copy : smallerCopies) texture->files_.push_back(std::move(copy));
  texture->mipLevels_ = int(texture->files_.size()) - 1;
  texture->StartDecoding();
  return texture;
}

std::shared_ptr<Texture> Texture::Streamed(std::string name, int width, int height) {
  std::shared_ptr<Texture> texture(new Texture(std::move(name), width, height, Source::Streamed));
  texture->MarkPending();
  return texture;
}

Texture::~Texture() {
  std::erase(Pending(), this);
  std::erase(Live(), this);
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

bool Texture::IsResident() const { return glName_ != 0 && context_ == gContextGeneration; }

void Texture::MarkPending() {
  if (std::find(Pending().begin(), Pending().end(), this) == Pending().end()) Pending().push_back(this);
}

void Texture::StartDecoding() {
  decoding_.clear();
  for (const auto& file : files_) decoding_.push_back(PictureDecoder::Request(file));
  MarkPending();
}

bool Texture::ReadyToUpload() const {
  if (source_ != Source::Asset || IsResident()) return true;
  return std::all_of(decoding_.begin(), decoding_.end(), [](const std::shared_ptr<void>& job) {
    return PictureDecoder::IsDone(std::static_pointer_cast<PictureDecoder::Job>(job));
  });
}

void Texture::WritePixels(int x, int y, int width, int height, const std::uint8_t* rgba, int pitchBytes) {
  assert(x >= 0 && y >= 0 && x + width <= width_ && y + height <= height_ && "pixels outside the texture");
  assert(source_ != Source::Asset && "a picture from a file is not written to");
  if (source_ == Source::Streamed) {
    Piece piece{x, y, width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
    for (int row = 0; row < height; ++row) {
      std::memcpy(&piece.rgba[std::size_t(row) * width * 4], rgba + std::size_t(row) * pitchBytes,
                  std::size_t(width) * 4);
    }
    pieces_.push_back(std::move(piece));
  } else {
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
  }
  MarkPending();
  dirty_ = true;
}

unsigned Texture::Bind() {
  if (glName_ != 0 && context_ != gContextGeneration) ReleaseGpu();
  if (glName_ == 0 || dirty_) {
    Upload();
  } else {
    glBindTexture(GL_TEXTURE_2D, glName_);
  }
  return glName_;
}


void Texture::Upload() {
  const bool fresh = glName_ == 0;
  if (fresh) {
    context_ = gContextGeneration;
    GLuint name = 0;
    glGenTextures(1, &name);
    glName_ = name;
  }
  glBindTexture(GL_TEXTURE_2D, glName_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  bool readyMade = false;  // smaller copies uploaded from their files
  if (fresh) {
    if (source_ == Source::Asset) {
      readyMade = UploadPicture();
    } else {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   source_ == Source::Kept ? rgba_.data() : nullptr);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    dirty_ = true;
    dirtyTop_ = dirtyBottom_ = 0;  // everything is fresh; only the filter is left to set
  }
  if (!dirty_) return;
  if (source_ == Source::Kept && dirtyBottom_ > dirtyTop_) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, dirtyTop_, width_, dirtyBottom_ - dirtyTop_, GL_RGBA, GL_UNSIGNED_BYTE,
                    &rgba_[std::size_t(dirtyTop_) * width_ * 4]);
  }
  for (const Piece& piece : pieces_) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, piece.x, piece.y, piece.width, piece.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    piece.rgba.data());
  }
  pieces_.clear();
  const GLint filter = linear_ ? GL_LINEAR : GL_NEAREST;
  if (mipLevels_ > 0) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mipLevels_);
    if (!readyMade) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, linear_ ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
  } else {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  dirty_ = false;
  dirtyTop_ = dirtyBottom_ = 0;
}

bool Texture::UploadPicture() {
  if (decoding_.size() != files_.size()) StartDecoding();
  bool readyMade = files_.size() > 1;
  int width = width_, height = height_;
  for (std::size_t level = 0; level < files_.size(); ++level) {
    DecodedPicture picture = PictureDecoder::Take(std::static_pointer_cast<PictureDecoder::Job>(decoding_[level]));
    const std::uint8_t* pixels = nullptr;
    if (picture.ok && picture.width == width && picture.height == height) {
      pixels = picture.rgba.data();
    } else {
      // A file that changed or broke since its size was read draws as clear pixels.
      Log::Warning("Picture ", files_[level].string(), " could not be decoded again: ",
                   picture.ok ? "its size changed" : picture.error);
      readyMade = false;
    }
    if (level == 0 || readyMade) {
      glTexImage2D(GL_TEXTURE_2D, GLint(level), GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    }
    width = std::max(1, width / 2);
    height = std::max(1, height / 2);
  }
  decoding_.clear();
  return readyMade;
}

void Texture::ReleaseGpu() {
  glName_ = 0;
  dirty_ = true;
  dirtyTop_ = 0;
  dirtyBottom_ = height_;
  // What was only on the GPU is gone with it; a picture file is read again at the next upload.
  pieces_.clear();
  MarkPending();
}

}  // namespace engine
