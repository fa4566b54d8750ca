// The game's entry point: reads the options, opens the window, builds the chosen
// scene and runs the frame loop.
//
//   klondike [--headless [--fast]] [--screenshot FILE --at SECONDS] [--size WxH] [--fullscreen]
//            [--data-dir DIR] [--language NAME] [--input-script FILE] [--frame-times FILE]
//            [--draw 1|3] [--vegas on|off] [--autoplay-speed X] [--autoplay-random-tools SEED]
//            [--check-table] [--random-seed N] [scene option]
#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/SceneRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/GameLoop.h"
#include "engine/store/DataFolder.h"
#include "engine/store/PreferenceStore.h"

namespace {

void PrintUsage() {
  std::printf(
      "usage: klondike [options] [scene]\n"
      "  --headless            render offscreen without a display, no sound output\n"
      "  --fast                headless frames as fast as they are made, not paced to real time\n"
      "  --draw-every N        headless: draw one frame in N, the others only stepped (soaks)\n"
      "  --screenshot FILE     write the frame at --at SECONDS to FILE (PNG) and exit\n"
      "  --at SECONDS          time of the screenshot (default 1)\n"
      "  --size WxH            window size in pixels (default 540x1110)\n"
      "  --fullscreen          full screen\n"
      "  --data-dir DIR        where the game keeps its stored data and log\n"
      "  --input-script FILE   plays timed taps, drags, back presses, screenshots and quit from FILE\n"
      "  --frame-times FILE    writes each frame's time and how long it took to draw (ms) to FILE\n"
      "  --language NAME       play in this language, not the system's (English, German, ChineseSimplified, ...)\n"
      "  --draw 1|3            cards per draw in the next new match\n"
      "  --vegas on|off        Vegas scoring in the next new match\n"
      "  --autoplay-speed X    the scripted player plays X times as fast as a person (default 1)\n"
      "  --autoplay-random-tools SEED  the scripted player also uses tools at random (soaks)\n"
      "  --check-table         the scripted player checks the table and the store after every action;\n"
      "                        a broken table exits with status 4\n"
      "  --random-seed N       start the shared random generator from N, so new deals repeat from run to run\n"
      "scenes:\n");
  const app::SceneEntry* fallback = app::SceneRegistry::Default();
  for (const app::SceneEntry& entry : app::SceneRegistry::All()) {
    std::string option = entry.option + (entry.argumentName.empty() ? "" : " " + entry.argumentName);
    std::printf("  %-21s %s%s\n", option.c_str(), entry.help.c_str(), &entry == fallback ? " (default)" : "");
  }
}

bool ParseSize(const std::string& text, int& width, int& height) {
  auto x = text.find('x');
  if (x == std::string::npos) return false;
  char* end = nullptr;
  long w = std::strtol(text.c_str(), &end, 10);
  if (end != text.c_str() + x) return false;
  long h = std::strtol(text.c_str() + x + 1, &end, 10);
  if (*end != '\0' || w < 16 || h < 16 || w > 16384 || h > 16384) return false;
  width = int(w);
  height = int(h);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  engine::WindowSettings window;
  engine::RunSettings run;
  bool atGiven = false;
  const app::SceneEntry* scene = nullptr;
  std::string sceneArgument;
  std::optional<engine::SystemLanguage> languageOverride;
  app::GameOptions game;
  for (int i = 1; i < argc; ++i) {
    std::string option = argv[i];
    auto value = [&](const char* name) -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "klondike: %s needs a value\n", name);
        std::exit(2);
      }
      return argv[++i];
    };
    if (option == "--headless") {
      window.headless = true;
    } else if (option == "--fast") {
      run.unpaced = true;
    } else if (option == "--screenshot") {
      run.screenshotPath = value("--screenshot");
    } else if (option == "--at") {
      char* end = nullptr;
      const char* text = value("--at");
      run.screenshotAt = std::strtod(text, &end);
      if (*end != '\0' || run.screenshotAt < 0.0) {
        std::fprintf(stderr, "klondike: --at needs a time in seconds, not \"%s\"\n", text);
        return 2;
      }
      atGiven = true;
    } else if (option == "--size") {
      const char* text = value("--size");
      if (!ParseSize(text, window.width, window.height)) {
        std::fprintf(stderr, "klondike: --size needs WIDTHxHEIGHT, not \"%s\"\n", text);
        return 2;
      }
    } else if (option == "--fullscreen") {
      window.fullscreen = true;
    } else if (option == "--data-dir") {
      engine::DataFolder::SetPath(value("--data-dir"));
    } else if (option == "--draw-every") {
      char* end = nullptr;
      const char* text = value("--draw-every");
      const long every = std::strtol(text, &end, 10);
      if (*end != '\0' || end == text || every < 1 || every > 1000) {
        std::fprintf(stderr, "klondike: --draw-every needs a whole number from 1 to 1000, not \"%s\"\n", text);
        return 2;
      }
      run.drawEvery = int(every);
    } else if (option == "--frame-times") {
      run.frameTimesPath = value("--frame-times");
    } else if (option == "--input-script") {
      // Read and checked whole before the window opens: a bad line stops the game before its first frame.
      auto parsed = engine::InputScript::Load(value("--input-script"));
      if (!parsed.script) {
        std::fprintf(stderr, "klondike: input script %s\n", parsed.error.c_str());
        return 2;
      }
      run.inputScript = std::move(parsed.script);
    } else if (option == "--language") {
      const char* text = value("--language");
      std::optional<engine::SystemLanguage> language = engine::SystemLanguageFromName(text);
      if (!language) {
        std::fprintf(stderr, "klondike: --language needs a language name such as German, not \"%s\"\n", text);
        return 2;
      }
      languageOverride = language;
    } else if (option == "--draw") {
      const std::string text = value("--draw");
      if (text != "1" && text != "3") {
        std::fprintf(stderr, "klondike: --draw needs 1 or 3, not \"%s\"\n", text.c_str());
        return 2;
      }
      game.drawCount = text == "1" ? 1 : 3;
    } else if (option == "--vegas") {
      const std::string text = value("--vegas");
      if (text != "on" && text != "off") {
        std::fprintf(stderr, "klondike: --vegas needs on or off, not \"%s\"\n", text.c_str());
        return 2;
      }
      game.vegas = text == "on";
    } else if (option == "--autoplay-speed") {
      char* end = nullptr;
      const char* text = value("--autoplay-speed");
      game.autoplaySpeed = std::strtod(text, &end);
      if (*end != '\0' || !(game.autoplaySpeed >= 0.1 && game.autoplaySpeed <= 100.0)) {
        std::fprintf(stderr, "klondike: --autoplay-speed needs a number from 0.1 to 100, not \"%s\"\n", text);
        return 2;
      }
    } else if (option == "--autoplay-random-tools") {
      const char* text = value("--autoplay-random-tools");
      char* end = nullptr;
      const unsigned long long seed = std::strtoull(text, &end, 10);
      if (*end != '\0' || *text == '\0' || *text == '-' || seed > 0xFFFFFFFFull) {
        std::fprintf(stderr, "klondike: --autoplay-random-tools needs a seed from 0 to 4294967295, not \"%s\"\n", text);
        return 2;
      }
      game.randomToolsSeed = static_cast<std::uint32_t>(seed);
    } else if (option == "--check-table") {
      game.checkTable = true;
    } else if (option == "--random-seed") {
      char* end = nullptr;
      const char* text = value("--random-seed");
      const unsigned long long seed = std::strtoull(text, &end, 10);
      if (*text == '-' || *end != '\0' || end == text || seed > 0xFFFFFFFFull) {
        std::fprintf(stderr, "klondike: --random-seed needs a whole number from 0 to 4294967295, not \"%s\"\n", text);
        return 2;
      }
      engine::Random::Global().InitState(static_cast<std::uint32_t>(seed));
    } else if (option == "--help" || option == "-h") {
      PrintUsage();
      return 0;
    } else if (const app::SceneEntry* entry = app::SceneRegistry::Find(option)) {
      scene = entry;
      if (!entry->argumentName.empty()) sceneArgument = value(entry->option.c_str());
    } else {
      std::fprintf(stderr, "klondike: unknown option \"%s\"\n", option.c_str());
      PrintUsage();
      return 2;
    }
  }
  if (!run.screenshotPath.empty() && !atGiven) run.screenshotAt = 1.0;
  if (run.drawEvery > 1 && (!window.headless || run.inputScript || !run.frameTimesPath.empty())) {
    std::fprintf(stderr, "klondike: --draw-every is for headless runs without --input-script or --frame-times\n");
    return 2;
  }
  if (!scene) scene = app::SceneRegistry::Default();
  if (!scene) {
    std::fprintf(stderr, "klondike: no scene to build\n");
    return 1;
  }
  // Headless runs take fixed steps so that a screenshot at a time is the same on every run.
  run.fixedStep = window.headless;
  engine::DataFolder::OpenLogFile();
  if (languageOverride) engine::DeviceInfo::OverrideLanguage(languageOverride);
  // Everything the game remembers lives in this store for the whole run.
  engine::PreferenceStore store;
  engine::PlayerPrefs::Use(&store);

  engine::GameLoop loop;
  if (!loop.Open(window)) return 1;
  game.headless = window.headless;
  game.fast = window.headless && run.unpaced;
  app::SceneContext context{loop, loop.GetScene(), sceneArgument, game};
  scene->build(context);
  const int status = loop.Run(run);
  return status != 0 ? status : context.exitStatus;
}
