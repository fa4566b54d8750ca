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
// The screen height the art is drawn for: at this height a picture may show its every pixel.
constexpr int kArtHeight = 2220;
int gScreenHeight = kArtHeight;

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
    if (texture->source_ == Source::Asset && texture->wanted_ && !texture->IsResident() &&
        texture->decoding_.empty()) {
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
    const bool picture = texture->source_ == Source::Asset && (!texture->IsResident() || texture->upgrading_);
    if (!texture->ReadyToUpload() || (picture && pictureUploaded)) {
      Pending().push_back(texture);  // a later frame, or the Bind of a frame that draws it
      continue;
    }
    pictureUploaded = pictureUploaded || picture;
    if (texture->upgrading_) {
      // The whole picture is decoded: it takes the place of the smaller levels.
      GLuint name = texture->glName_;
      glDeleteTextures(1, &name);
      texture->glName_ = 0;
      texture->upgrading_ = false;
    }
    texture->Bind();
    bound = true;
  }
  if (bound) glBindTexture(GL_TEXTURE_2D, 0);
}

std::size_t Texture::ResidentBytes() {
  std::size_t bytes = 0;
  for (const Texture* texture : Live()) {
    if (texture->IsResident()) {
      bytes += BytesOf(texture->width_ >> texture->leftOut_, texture->height_ >> texture->leftOut_,
                       texture->mipLevels_ - texture->leftOut_);
    }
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
  texture->SetMipmaps(int(texture->files_.size()) - 1);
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

int Texture::LevelsLeftOut() const {
  if (IsResident() && !upgrading_) return leftOut_;
  // Not uploaded yet: what the decode under way, or the one its upload would start, leaves out.
  return decoding_.empty() ? LevelsToLeaveOut() : decodingFrom_;
}

void Texture::SetScreenHeight(int pixels) { gScreenHeight = std::max(1, pixels); }

int Texture::LevelsToLeaveOut() const {
  if (source_ != Source::Asset || wholeNeeded_) return 0;
  int levels = 0;
  // Each level left out needs the screen half as high again, a ready-made copy, and a page
  // that halves exactly (so that a sprite's rectangle maps onto the copy's pixels exactly).
  while (levels < mipLevels_ && levels + 1 < int(files_.size()) && (gScreenHeight << (levels + 1)) <= kArtHeight &&
         width_ % (2 << levels) == 0 && height_ % (2 << levels) == 0) {
    ++levels;
  }
  return levels;
}

void Texture::NoteTexelsPerPixel(float texels) {
  const int leftOut = LevelsLeftOut();
  if (leftOut == 0 || wholeNeeded_ || texels >= float(1 << leftOut)) return;
  wholeNeeded_ = true;
  if (IsResident()) upgrading_ = true;  // drawn from the smaller levels until the whole is ready
  decoding_.clear();
  StartDecoding();
}

void Texture::Prefetch() {
  if (wanted_ || source_ != Source::Asset) return;
  wanted_ = true;
  if (!IsResident() && decoding_.empty()) StartDecoding();
}

void Texture::SetMipmaps(int levels) {
  // No level smaller than a pixel: the GPU copy is allocated with exactly these levels.
  int most = 0;
  while ((std::max(width_, height_) >> (most + 1)) > 0) ++most;
  levels = std::clamp(levels, 0, most);
  if (levels == mipLevels_) return;
  mipLevels_ = levels;
  dirty_ = true;
  if (glName_ == 0) return;
  // Its storage was made for the other levels: made again at the next upload.
  if (context_ == gContextGeneration) {
    GLuint name = glName_;
    glDeleteTextures(1, &name);
  }
  ReleaseGpu();
}

void Texture::MarkPending() {
  if (std::find(Pending().begin(), Pending().end(), this) == Pending().end()) Pending().push_back(this);
}

void Texture::StartDecoding() {
  decoding_.clear();
  decodingFrom_ = LevelsToLeaveOut();
  for (std::size_t level = std::size_t(decodingFrom_); level < files_.size(); ++level) {
    decoding_.push_back(PictureDecoder::Request(files_[level]));
  }
  MarkPending();
}

bool Texture::ReadyToUpload() const {
  if (source_ != Source::Asset || (IsResident() && !upgrading_)) return true;
  // Without workers nothing decodes until taken: the whole picture is read when it replaces
  // the smaller levels (a picture not uploaded yet is read by the draw that needs it).
  if (upgrading_ && PictureDecoder::WorkerCount() == 0) return true;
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
  wanted_ = true;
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
    // Storage of exactly the levels drawn from: a driver left to guess would make a whole
    // chain of halvings for every picture, and make it again once it learns the levels.
    if (source_ == Source::Asset) {
      if (decoding_.empty()) StartDecoding();
      leftOut_ = decodingFrom_;
    }
    glTexStorage2D(GL_TEXTURE_2D, mipLevels_ - leftOut_ + 1, GL_RGBA8, width_ >> leftOut_, height_ >> leftOut_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (source_ == Source::Asset) {
      readyMade = UploadPicture();
      dirtyTop_ = dirtyBottom_ = 0;
    } else if (source_ == Source::Kept) {
      dirtyTop_ = 0;
      dirtyBottom_ = height_;
    }
    dirty_ = true;  // the filter is left to set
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
  if (mipLevels_ > leftOut_) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mipLevels_ - leftOut_);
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
  // Levels counted from the first one uploaded (leftOut_ levels of the files past the whole).
  const std::size_t levels = std::size_t(mipLevels_ - leftOut_) + 1;
  bool readyMade = mipLevels_ > leftOut_ && decoding_.size() >= levels;
  int width = width_ >> leftOut_, height = height_ >> leftOut_;
  for (std::size_t level = 0; level < decoding_.size(); ++level) {
    DecodedPicture picture = PictureDecoder::Take(std::static_pointer_cast<PictureDecoder::Job>(decoding_[level]));
    const std::uint8_t* pixels = nullptr;
    if (picture.ok && picture.width == width && picture.height == height) {
      pixels = picture.rgba.data();
    } else {
      // A file that changed or broke since its size was read draws as clear pixels.
      Log::Warning("Picture ", files_[level + std::size_t(leftOut_)].string(), " could not be decoded again: ",
                   picture.ok ? "its size changed" : picture.error);
      readyMade = false;
    }
    if (level >= levels) continue;  // a copy smaller than the levels drawn from
    if (pixels && (level == 0 || readyMade)) {
      glTexSubImage2D(GL_TEXTURE_2D, GLint(level), 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    } else if (level == 0) {
      const std::vector<std::uint8_t> clear(std::size_t(width) * height * 4, 0);
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
    }
    width = std::max(1, width / 2);
    height = std::max(1, height / 2);
  }
  decoding_.clear();
  return readyMade;
}

void Texture::ReleaseGpu() {
  glName_ = 0;
  upgrading_ = false;  // a whole decode under way is simply uploaded when ready
  dirty_ = true;
  dirtyTop_ = 0;
  dirtyBottom_ = height_;
  // What was only on the GPU is gone with it; a picture file is read again at the next upload.
  pieces_.clear();
  if (IsWanted()) MarkPending();
}

}  // namespace engine
