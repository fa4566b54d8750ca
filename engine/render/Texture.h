// A picture in memory that the renderer uploads to the GPU the first time it is
// drawn. Sprites and text share textures; the pixels stay on the CPU so that a
// scene can be built (and tested) before any GL context exists.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture {
 public:
  // Pixels are RGBA, 8 bits each, rows from the top, straight (not premultiplied) alpha.
  Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // A 1 x 1 opaque white texture, the picture of plain-coloured quads.
  static std::shared_ptr<Texture> White();

  const std::string& Name() const { return name_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<std::uint8_t>& Pixels() const { return rgba_; }
  // Writes a block of pixels (RGBA rows); the GPU copy follows at the next draw.
  void WritePixels(int x, int y, int width, int height, const std::uint8_t* rgba, int pitchBytes);
  void SetLinearFilter(bool linear) { linear_ = linear; dirty_ = true; }
  // Smaller copies for drawing the picture smaller than its pixels (atlas pages of cards);
  // up to the given number of halvings, so that neighbours on a page never bleed in.
  void SetMipmaps(int levels) { mipLevels_ = levels; dirty_ = true; }

  // Renderer side: the GL name, uploading first if the pixels changed. Needs a current context.
  unsigned Bind();
  // Forgets the GL name (the context is gone); the next Bind uploads again.
  void ReleaseGpu();
  // Bumped by the window whenever it makes a new GL context: names from an older one are
  // forgotten at their next Bind.
  static void NewContext();
  // Uploads every texture whose pixels changed, so that no upload falls between the draws of
  // a frame (which would make the driver wait for the draws before it). Needs a current context.
  static void UploadPending();

 private:
  std::string name_;
  int width_;
  int height_;
  std::vector<std::uint8_t> rgba_;
  unsigned glName_ = 0;
  int context_ = 0;  // the context generation glName_ belongs to
  bool dirty_ = true;
  bool linear_ = true;
  int mipLevels_ = 0;
  // The rows changed since the last upload (an empty range when none).
  int dirtyTop_ = 0;
  int dirtyBottom_ = 0;
};

}  // namespace engine
