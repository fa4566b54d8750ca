#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cassert>
#include <cstring>
#include <limits>

#include "engine/core/Log.h"
#include "engine/resources/PictureDecoder.h"

namespace engine {

namespace {

int gContextGeneration = 1;
// The screen height the art is drawn for: at this height a picture may show its every pixel.
constexpr int kArtHeight = 2220;
int gScreenHeight = kArtHeight;
// Half a megabyte of pictures a frame: well under a millisecond of copying on a phone's driver
// (and on the software one here), so a whole 2048 px page with its copies takes about half a second.
std::size_t gUploadBytesPerFrame = 512 * 1024;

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

struct Texture::Filling {
  unsigned name = 0;
  int context = 0;
  int leftOut = 0;          // levels of the files the storage starts past
  bool readyMade = false;   // every level drawn from comes from its file
  std::vector<DecodedPicture> levels;  // the pixels of each level still to upload, whole first
  std::size_t level = 0;    // the level going up
  int row = 0;              // its next row
  bool Done() const { return level == levels.size(); }
};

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
        texture->decoding_.empty() && !texture->filling_) {
      texture->StartDecoding();
    }
  }
  // Decoded pictures share the frame's budget; the first frame uploads only the pictures it
  // draws (in their Bind).
  static bool firstFrame = true;
  std::size_t budget = firstFrame ? 0 : gUploadBytesPerFrame;
  firstFrame = false;
  bool bound = false;
  for (Texture* texture : pending) {
    const bool picture = texture->source_ == Source::Asset && (!texture->IsResident() || texture->upgrading_);
    if (!texture->ReadyToUpload() || (picture && budget == 0)) {
      Pending().push_back(texture);  // a later frame, or the Bind of a frame that draws it
      continue;
    }
    bound = true;
    if (!picture) {
      texture->Bind();
      continue;
    }
    if (!texture->filling_) texture->BeginFilling();
    budget -= std::min(budget, texture->FillRows(budget));
    if (texture->filling_->Done()) {
      texture->FinishFilling();
    } else {
      Pending().push_back(texture);
    }
  }
  if (bound) glBindTexture(GL_TEXTURE_2D, 0);
}

void Texture::SetUploadBytesPerFrame(std::size_t bytes) { gUploadBytesPerFrame = std::max<std::size_t>(bytes, 1); }

std::size_t Texture::UploadBytesPerFrame() { return gUploadBytesPerFrame; }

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
  DropFilling();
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
  // Not uploaded yet: what the upload or decode under way, or the one its upload would start,
  // leaves out.
  if (filling_) return filling_->leftOut;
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
  ReadWhole();
}

void Texture::ReadWhole() {
  if (wholeNeeded_ || LevelsLeftOut() == 0) return;
  wholeNeeded_ = true;
  if (!wanted_ && !IsResident()) return;  // nothing read yet: it is read whole when shown
  if (IsResident()) upgrading_ = true;  // drawn from the smaller levels until the whole is ready
  DropFilling();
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
  DropFilling();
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
  if (fresh && source_ == Source::Asset) {
    // Drawn now: whatever is not up yet goes up at once.
    if (!filling_) BeginFilling();
    FillRows(std::numeric_limits<std::size_t>::max());
    FinishFilling();
    return;
  }
  if (fresh) {
    context_ = gContextGeneration;
    GLuint name = 0;
    glGenTextures(1, &name);
    glName_ = name;
  }
  glBindTexture(GL_TEXTURE_2D, glName_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  if (fresh) {
    // Storage of exactly the levels drawn from: a driver left to guess would make a whole
    // chain of halvings for every picture, and make it again once it learns the levels.
    glTexStorage2D(GL_TEXTURE_2D, mipLevels_ + 1, GL_RGBA8, width_, height_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (source_ == Source::Kept) {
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
  // An asset picture's levels are all uploaded; only its filter changed.
  SetSampling(source_ != Source::Asset);
  dirty_ = false;
  dirtyTop_ = dirtyBottom_ = 0;
}

void Texture::SetSampling(bool generateMipmaps) {
  const GLint filter = linear_ ? GL_LINEAR : GL_NEAREST;
  if (mipLevels_ > leftOut_) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mipLevels_ - leftOut_);
    if (generateMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, linear_ ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
  } else {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

void Texture::BeginFilling() {
  if (decoding_.empty()) StartDecoding();
  auto fill = std::make_unique<Filling>();
  fill->context = gContextGeneration;
  fill->leftOut = decodingFrom_;
  // Levels counted from the first one uploaded (leftOut levels of the files past the whole).
  const std::size_t levels = std::size_t(mipLevels_ - fill->leftOut) + 1;
  fill->readyMade = levels > 1 && decoding_.size() >= levels;
  int width = width_ >> fill->leftOut, height = height_ >> fill->leftOut;
  for (std::size_t level = 0; level < decoding_.size(); ++level) {
    DecodedPicture picture = PictureDecoder::Take(std::static_pointer_cast<PictureDecoder::Job>(decoding_[level]));
    if (!picture.ok || picture.width != width || picture.height != height) {
      // A file that changed or broke since its size was read draws as clear pixels.
      Log::Warning("Picture ", files_[level + std::size_t(fill->leftOut)].string(), " could not be decoded again: ",
                   picture.ok ? "its size changed" : picture.error);
      fill->readyMade = false;
      picture.width = width;
      picture.height = height;
      picture.rgba.assign(std::size_t(width) * height * 4, 0);
    }
    if (level < levels) fill->levels.push_back(std::move(picture));  // past that, a copy smaller than drawn
    width = std::max(1, width / 2);
    height = std::max(1, height / 2);
  }
  decoding_.clear();
  if (!fill->readyMade) fill->levels.resize(1);  // the smaller levels are made from the whole
  GLuint name = 0;
  glGenTextures(1, &name);
  fill->name = name;
  glBindTexture(GL_TEXTURE_2D, name);
  // Storage of exactly the levels drawn from: a driver left to guess would make a whole
  // chain of halvings for every picture, and make it again once it learns the levels.
  glTexStorage2D(GL_TEXTURE_2D, GLsizei(levels), GL_RGBA8, width_ >> fill->leftOut, height_ >> fill->leftOut);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  filling_ = std::move(fill);
}

std::size_t Texture::FillRows(std::size_t budget) {
  Filling& fill = *filling_;
  glBindTexture(GL_TEXTURE_2D, fill.name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  std::size_t sent = 0;
  while (!fill.Done() && (sent == 0 || sent < budget)) {
    DecodedPicture& level = fill.levels[fill.level];
    const std::size_t rowBytes = std::size_t(level.width) * 4;
    const std::size_t affordable = std::max<std::size_t>(1, (budget - std::min(budget, sent)) / rowBytes);
    const int rows = int(std::min<std::size_t>(std::size_t(level.height - fill.row), affordable));
    glTexSubImage2D(GL_TEXTURE_2D, GLint(fill.level), 0, fill.row, level.width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    &level.rgba[std::size_t(fill.row) * rowBytes]);
    sent += std::size_t(rows) * rowBytes;
    fill.row += rows;
    if (fill.row == level.height) {
      std::vector<std::uint8_t>().swap(level.rgba);  // this level's pixels now live only on the GPU
      ++fill.level;
      fill.row = 0;
    }
  }
  return sent;
}

void Texture::FinishFilling() {
  std::unique_ptr<Filling> fill = std::move(filling_);
  // The picture is whole on the GPU: it takes the place of any smaller levels drawn so far.
  if (glName_ != 0 && context_ == gContextGeneration) {
    GLuint old = glName_;
    glDeleteTextures(1, &old);
  }
  glName_ = fill->name;
  context_ = fill->context;
  leftOut_ = fill->leftOut;
  upgrading_ = false;
  glBindTexture(GL_TEXTURE_2D, glName_);
  SetSampling(!fill->readyMade);
  dirty_ = false;
  dirtyTop_ = dirtyBottom_ = 0;
}

void Texture::DropFilling() {
  if (!filling_) return;
  if (filling_->context == gContextGeneration) {
    GLuint name = filling_->name;
    glDeleteTextures(1, &name);
  }
  filling_.reset();
}

void Texture::ReleaseGpu() {
  glName_ = 0;
  filling_.reset();  // its storage went with the context; the picture is read again
  upgrading_ = false;  // a whole decode under way is simply uploaded when ready
  dirty_ = true;
  dirtyTop_ = 0;
  dirtyBottom_ = height_;
  // What was only on the GPU is gone with it; a picture file is read again at the next upload.
  pieces_.clear();
  if (IsWanted()) MarkPending();
}

}  // namespace engine
