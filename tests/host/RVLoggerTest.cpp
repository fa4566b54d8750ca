#include "host/RVLogger.h"

#include <gtest/gtest.h>

namespace {

using Pravik::Relvane::RVLogger;

class RecordingLogger final : public RVLogger {
 public:
  std::vector<std::string> lines;

 protected:
  void WriteVerbose(const std::string& message) override { lines.push_back(message); }
};

TEST(RVLoggerTest, FillsNumberedPlaceholdersAndKeepsTextWithoutArgumentsUnchanged) {
  RecordingLogger logger;
  logger.Verbose("{1} after {0}", "first", 2);
  logger.Verbose("{ \"json\": {0} }");  // no arguments: sent as written
  logger.Verbose("{{literal}} {0}", true);
  logger.Verbose("{0} and {3}", 1.5f);  // no fourth argument: kept as written
  EXPECT_EQ(logger.lines, (std::vector<std::string>{"2 after first", "{ \"json\": {0} }", "{literal} True", "1.5 and {3}"}));
}

}  // namespace
