// A picture the renderer draws from, uploaded to the GPU before the first frame that draws it.
// Its pixels come from one of three places, which decides what the CPU keeps:
//   kept       pixels made in code (SpriteLibrary::Add, White): kept, since nothing else
//              could give them back after a lost GL context
//   asset      a picture file (an atlas page): nothing is read until the picture is first
//              shown (Prefetch, or a draw); then decoded, on a worker thread where there is
//              one, uploaded, then dropped; decoded again from the file after a lost context
//   streamed   written piece by piece (text glyph pages): each piece is held only until it
//              is uploaded; after a lost context the texture is empty and its owner refills it
// Shared by sprites (std::shared_ptr); destroying the last holder frees the GPU copy.
// Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture {
 public:
  // Kept pixels: RGBA, 8 bits each, rows from the top, straight (not premultiplied) alpha.
  Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // A picture file of a known size, read once it is first shown (see Prefetch); with the
  // files of its ready-made halved copies, which are uploaded as they are.
  static std::shared_ptr<Texture> FromFile(std::string name, std::filesystem::path file, int width, int height,
                                           std::vector<std::filesystem::path> smallerCopies = {});
  // A texture written with WritePixels whose pixels live only on the GPU.
  static std::shared_ptr<Texture> Streamed(std::string name, int width, int height);
  // A 1 x 1 opaque white texture, the picture of plain-coloured quads.
  static std::shared_ptr<Texture> White();

  const std::string& Name() const { return name_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // The pixels the CPU holds: the whole picture for kept textures, nothing otherwise once uploaded.
  const std::vector<std::uint8_t>& Pixels() const { return rgba_; }
  bool KeepsPixels() const { return source_ == Source::Kept; }
  // True while the GPU has the texture's pixels in the current context.
  bool IsResident() const;
  // The picture is about to be shown: a picture file starts decoding (on a worker thread) so
  // that it uploads before the frame that draws it. A picture that is only held (a theme a
  // settings screen could offer) is never read. Cheap when already asked.
  void Prefetch();
  // Whether a picture file has been asked for (shown, prefetched or drawn) since its last upload
  // or lost context; always true for pixels made in code.
  bool IsWanted() const { return source_ != Source::Asset || wanted_; }
  // Writes a block of pixels (RGBA rows); the GPU copy follows at the next upload.
  void WritePixels(int x, int y, int width, int height, const std::uint8_t* rgba, int pitchBytes);
  void SetLinearFilter(bool linear) { linear_ = linear; dirty_ = true; }
  // Smaller copies for drawing the picture smaller than its pixels (atlas pages of cards);
  // up to the given number of halvings, so that neighbours on a page never bleed in.
  // Up to as many levels as the picture has halvings. Set before the first upload: the GPU
  // copy is made with exactly its levels.
  void SetMipmaps(int levels);

  // Renderer side: the GL name, uploading first if needed (waiting for a decode still
  // running). Needs a current context.
  unsigned Bind();
  // Forgets the GL name (the context is gone); the next Bind uploads again.
  void ReleaseGpu();
  // Bumped by the window whenever it makes a new GL context: names from an older one are
  // forgotten, asset pictures start decoding again and streamed ones are empty.
  static void NewContext();
  static int ContextGeneration();
  // Uploads every texture whose pixels changed or finished decoding, so that no upload falls
  // between the draws of a frame (which would make the driver wait for the draws before it).
  // A decode still running is left for a later frame, or for the Bind of a frame that draws it.
  // Decoded pictures go up in bands of rows, at most UploadBytesPerFrame a frame (none in the
  // first frame), into storage of their own: a page shown ahead of its first draw, or read
  // whole while its smaller levels are drawn, never costs one frame its whole upload. Until
  // the last band is up, the smaller levels keep being drawn; a draw that needs a page not
  // uploaded at all takes the rest of it at once.
  static void UploadPending();
  static void SetUploadBytesPerFrame(std::size_t bytes);
  static std::size_t UploadBytesPerFrame();
  // GPU bytes of every resident texture (mipmaps included), for tests and benchmarks.
  static std::size_t ResidentBytes();

  // Detail by screen size. A picture file with ready-made halved copies, read while the
  // screen is small, leaves out its largest levels: on a screen half the art's height nothing
  // is drawn at more than half its pixels, so the GPU never samples the full level anyway.
  // Set by the renderer from its drawable height; pictures read later follow it.
  static void SetScreenHeight(int pixels);
  // How many of its largest levels the GPU copy leaves out (0: the whole picture), or will
  // leave out once uploaded.
  int LevelsLeftOut() const;
  // A quad of this texture is drawn with this many texels per pixel at its finest (the GPU's
  // measure for choosing a level). Finer than the levels uploaded can show: the picture is
  // read again whole, and drawn from the smaller levels until that is uploaded.
  void NoteTexelsPerPixel(float texels);
  // The picture is about to be drawn finer than its smaller levels show (a close-up coming):
  // it is read whole now, on a worker, and goes up in bands while the smaller levels are
  // drawn, so the draw that needs it does not wait for it. A picture only held is read whole
  // once shown.
  void ReadWhole();

 private:
  enum class Source { Kept, Asset, Streamed };
  struct Filling;
  struct Piece {
    int x, y, width, height;
    std::vector<std::uint8_t> rgba;
  };
  Texture(std::string name, int width, int height, Source source);
  bool ReadyToUpload() const;
  // How many largest levels a picture read now may leave out.
  int LevelsToLeaveOut() const;
  void StartDecoding();
  void Upload();
  // An asset picture's upload: its decoded files (waited for) into new storage, band by band;
  // once filled, that storage takes the place of any drawn before.
  void BeginFilling();
  // Uploads rows of the filling picture, at least one, until about budget bytes; the bytes sent.
  std::size_t FillRows(std::size_t budget);
  void FinishFilling();
  // Forgets a picture half uploaded (deleting its storage when its context is still current).
  void DropFilling();
  void SetSampling(bool generateMipmaps);
  void MarkPending();

  std::string name_;
  int width_;
  int height_;
  Source source_;
  std::vector<std::uint8_t> rgba_;
  std::vector<std::filesystem::path> files_;     // an asset picture's file, then its smaller copies
  std::vector<std::shared_ptr<void>> decoding_;  // their PictureDecoder jobs while decoding
  std::vector<Piece> pieces_;        // streamed writes waiting for their upload
  std::unique_ptr<Filling> filling_;  // an asset picture going up band by band
  unsigned glName_ = 0;
  int context_ = 0;  // the context generation glName_ belongs to
  bool dirty_ = true;
  bool linear_ = true;
  int mipLevels_ = 0;
  bool wanted_ = false;  // an asset picture asked for: it decodes, and decodes again after a lost context
  int leftOut_ = 0;         // levels of files_ the GPU copy starts past
  int decodingFrom_ = 0;    // the level of files_ the decode under way starts at
  bool wholeNeeded_ = false;  // drawn finer than its smaller levels show: never left out again
  bool upgrading_ = false;    // the whole picture decodes while the smaller levels stay drawn
  // The rows of kept pixels changed since the last upload (an empty range when none).
  int dirtyTop_ = 0;
  int dirtyBottom_ = 0;
};

}  // namespace engine
