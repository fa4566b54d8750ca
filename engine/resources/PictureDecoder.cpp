// PictureDecoder: libpng's simplified reader straight into RGBA rows where the build has
// libpng (it is safe on several threads at once), else SDL_image's reader (the browser build,
// which has no threads), and a small pool of worker threads taking jobs first come, first served.
// A job no worker has started is taken back by the thread that waits for it and decoded
// there, so a wait never queues behind other pictures.
#include "engine/resources/PictureDecoder.h"

#if KLONDIKE_HAS_LIBPNG
#include <png.h>
#else
#include <SDL.h>
#include <SDL_image.h>
#endif

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {

// SDL_image's reader shares SDL's pixel formats between threads unguarded: without libpng,
// pictures decode on the thread that needs them.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kHasThreads = false;
#elif KLONDIKE_HAS_LIBPNG
constexpr bool kHasThreads = true;
#else
constexpr bool kHasThreads = false;
#endif

class PictureDecoder::Job {
 public:
  explicit Job(std::filesystem::path file) : file_(std::move(file)) {}

  enum class State { Queued, Running, Done };

  std::filesystem::path file_;
  State state_ = State::Queued;  // guarded by the pool's mutex
  DecodedPicture picture_;       // written once, before state_ becomes Done
};

namespace {

struct Pool {
  std::mutex mutex;
  std::condition_variable work;
  std::condition_variable done;
  std::deque<PictureDecoder::JobPtr> queue;
  std::vector<std::thread> workers;
  int wanted = -1;  // -1: the default, decided at the first request
  bool stopping = false;

  ~Pool() { Stop(); }

  void Stop() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    work.notify_all();
    for (std::thread& worker : workers) worker.join();
    workers.clear();
    stopping = false;
  }

  void Start() {
    if (wanted < 0) {
      const int cores = int(std::thread::hardware_concurrency());
      wanted = kHasThreads ? std::clamp(cores - 1, 0, 4) : 0;
    }
    if (!kHasThreads || int(workers.size()) >= wanted) return;
    while (int(workers.size()) < wanted) workers.emplace_back([this] { Work(); });
  }

  void Work() {
    std::unique_lock lock(mutex);
    for (;;) {
      work.wait(lock, [this] { return stopping || !queue.empty(); });
      if (stopping) return;
      PictureDecoder::JobPtr job = std::move(queue.front());
      queue.pop_front();
      job->state_ = PictureDecoder::Job::State::Running;
      lock.unlock();
      DecodedPicture picture = PictureDecoder::Decode(job->file_);
      lock.lock();
      job->picture_ = std::move(picture);
      job->state_ = PictureDecoder::Job::State::Done;
      done.notify_all();
    }
  }
};

Pool& ThePool() {
  static Pool pool;
  return pool;
}

}  // namespace

PictureDecoder::JobPtr PictureDecoder::Request(std::filesystem::path file) {
  auto job = std::make_shared<Job>(std::move(file));
  Pool& pool = ThePool();
  {
    std::lock_guard lock(pool.mutex);
    pool.Start();
    if (pool.workers.empty()) return job;  // decoded when taken
    pool.queue.push_back(job);
  }
  pool.work.notify_one();
  return job;
}

bool PictureDecoder::IsDone(const JobPtr& job) {
  Pool& pool = ThePool();
  std::lock_guard lock(pool.mutex);
  return job->state_ == Job::State::Done;
}

DecodedPicture PictureDecoder::Take(const JobPtr& job) {
  Pool& pool = ThePool();
  std::unique_lock lock(pool.mutex);
  if (job->state_ == Job::State::Queued) {
    std::erase(pool.queue, job);
    job->state_ = Job::State::Running;
    lock.unlock();
    DecodedPicture picture = Decode(job->file_);
    lock.lock();
    job->state_ = Job::State::Done;
    return picture;
  }
  pool.done.wait(lock, [&] { return job->state_ == Job::State::Done; });
  return std::move(job->picture_);
}

DecodedPicture PictureDecoder::Decode(const std::filesystem::path& file) {
#if KLONDIKE_HAS_LIBPNG
  DecodedPicture picture;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) {
    picture.error = image.message;
    return picture;
  }
  image.format = PNG_FORMAT_RGBA;
  picture.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) {
    picture.error = image.message;
    picture.rgba.clear();
    png_image_free(&image);
    return picture;
  }
  picture.width = int(image.width);
  picture.height = int(image.height);
  picture.ok = picture.width > 0 && picture.height > 0;
  return picture;
#else
  DecodedPicture picture;
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) {
    picture.error = IMG_GetError();
    return picture;
  }
  SDL_Surface* rgba = loaded;
  if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
    rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
      picture.error = SDL_GetError();
      return picture;
    }
  }
  SDL_LockSurface(rgba);
  picture.width = rgba->w;
  picture.height = rgba->h;
  const std::size_t row = std::size_t(rgba->w) * 4;
  picture.rgba.resize(row * std::size_t(rgba->h));
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(&picture.rgba[row * std::size_t(y)], static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(y) * rgba->pitch, row);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  picture.ok = picture.width > 0 && picture.height > 0;
  return picture;
#endif
}

std::optional<glm::ivec2> PictureDecoder::ReadSize(const std::filesystem::path& file) {
  // Signature (8 bytes), then the IHDR chunk: length, type, width and height (big-endian).
  std::FILE* in = std::fopen(file.c_str(), "rb");
  if (!in) return std::nullopt;
  unsigned char header[24];
  const bool read = std::fread(header, 1, sizeof header, in) == sizeof header;
  std::fclose(in);
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (!read || !std::equal(kSignature, kSignature + 8, header) || !std::equal(header + 12, header + 16, "IHDR")) {
    return std::nullopt;
  }
  auto big = [&](int at) {
    return int((unsigned(header[at]) << 24) | (unsigned(header[at + 1]) << 16) | (unsigned(header[at + 2]) << 8) |
               unsigned(header[at + 3]));
  };
  const glm::ivec2 size{big(16), big(20)};
  if (size.x <= 0 || size.y <= 0) return std::nullopt;
  return size;
}

void PictureDecoder::SetWorkerCount(int count) {
  Pool& pool = ThePool();
  pool.Stop();
  std::lock_guard lock(pool.mutex);
  pool.wanted = kHasThreads ? std::max(0, count) : 0;
}

int PictureDecoder::WorkerCount() {
  Pool& pool = ThePool();
  std::lock_guard lock(pool.mutex);
  pool.Start();
  return int(pool.workers.size());
}

}  // namespace engine
