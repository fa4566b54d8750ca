// A flushed write must survive the process being killed outright: a child
// process writes and flushes, the parent kills it with SIGKILL and reads the file.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/store/PreferenceStore.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using engine::LogLevel;
using engine::PreferenceStore;
using engine::testing::LogCapture;
using engine::testing::TempFolder;

namespace {

// Runs body in a child process that reports progress as ints through a pipe;
// stops it with SIGKILL as soon as stopAfter values have arrived. Returns the
// last value received. The body must not return while its store is open (a
// closing store flushes).
template <class Body>
int RunChildAndKill(Body body, int stopAfter) {
  int channel[2];
  if (pipe(channel) != 0) ADD_FAILURE() << "pipe failed";
  pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    body([&](int value) {
      if (write(channel[1], &value, sizeof value) != sizeof value) _exit(2);
    });
    for (;;) pause();
  }
  close(channel[1]);
  int last = -1;
  int value = 0;
  for (int received = 0; received < stopAfter && read(channel[0], &value, sizeof value) == sizeof value; ++received) {
    last = value;
  }
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(channel[0]);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended by itself, status " << status;
  return last;
}

TEST(PreferenceStoreDurability, FlushedWritesSurviveSigkillAndUnflushedOnesDoNot) {
  TempFolder folder;
  const auto file = folder / "preferences.db";
  const std::string savedGame(6 * 1024, 'g');
  int reported = RunChildAndKill(
      [&](auto report) {
        PreferenceStore store(file);
        store.SetString("SAVED_GAME", savedGame);
        store.SetInt("DRAW_MODE", 3);
        if (!store.Flush()) _exit(3);
        store.SetInt("NOT_FLUSHED", 1);
        report(1);
        for (;;) pause();  // the store stays open, its last write unflushed
      },
      1);
  ASSERT_EQ(reported, 1);

  LogCapture log;
  PreferenceStore reopened(file);
  EXPECT_EQ(reopened.GetString("SAVED_GAME"), savedGame);
  EXPECT_EQ(reopened.GetInt("DRAW_MODE"), 3);
  EXPECT_FALSE(reopened.HasKey("NOT_FLUSHED"));
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

// Killed at an arbitrary moment of a stream of flushes, the file still opens
// cleanly and holds at least the last write the child saw flushed.
TEST(PreferenceStoreDurability, KillDuringAStreamOfFlushesLosesNothingFlushed) {
  TempFolder folder;
  const auto file = folder / "preferences.db";
  for (int round = 0; round < 3; ++round) {
    int acknowledged = RunChildAndKill(
        [&](auto report) {
          PreferenceStore store(file);
          const int start = store.GetInt("counter", 0);
          for (int i = start + 1;; ++i) {
            store.SetInt("counter", i);
            store.SetString("payload", std::string(static_cast<std::size_t>(1000 + i % 5000), 'p'));
            if (!store.Flush()) _exit(3);
            report(i);
          }
        },
        40 + 17 * round);
    ASSERT_GT(acknowledged, 0);
    LogCapture log;
    PreferenceStore reopened(file);
    EXPECT_GE(reopened.GetInt("counter"), acknowledged) << "round " << round;
    EXPECT_EQ(reopened.GetString("payload").size(), 1000u + reopened.GetInt("counter") % 5000);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << "round " << round;
  }
}

}  // namespace
