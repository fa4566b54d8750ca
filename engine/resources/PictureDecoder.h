// Decodes PNG pictures to RGBA pixels, on worker threads when the platform has them, so that
// several atlas pages decode at once and the main thread waits only for the one it needs.
// With no workers (SetWorkerCount(0), or a build without threads) a request is decoded when
// it is first waited for, on the caller's thread. Process-wide; requests and waits come from
// the main thread, the decoding itself from the workers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct DecodedPicture {
  bool ok = false;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // rows from the top, straight alpha
  std::string error;
};

class PictureDecoder {
 public:
  class Job;
  using JobPtr = std::shared_ptr<Job>;

  // Queues the file for decoding.
  static JobPtr Request(std::filesystem::path file);
  // Whether the job's picture is ready (never blocks).
  static bool IsDone(const JobPtr& job);
  // The decoded picture, decoding it here when no worker has started on it yet, else waiting
  // for that worker. The pixels move out of the job: a second take is empty.
  static DecodedPicture Take(const JobPtr& job);
  // Decodes at once on this thread.
  static DecodedPicture Decode(const std::filesystem::path& file);
  // Width and height from the file's header, without decoding it.
  static std::optional<glm::ivec2> ReadSize(const std::filesystem::path& file);

  // How many workers decode (default: up to four, fewer on small machines; 0 on a build
  // without threads). Changing it waits for the running jobs.
  static void SetWorkerCount(int count);
  static int WorkerCount();
};

}  // namespace engine
