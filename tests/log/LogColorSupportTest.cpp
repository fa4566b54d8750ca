#include "log/LogColorSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "log/FormattedLog.h"
#include "log/LogKeywordType.h"
#include "log/LogKeywords.h"

namespace {

using LoggerPlugin::FormattedLog;
using LoggerPlugin::KeywordData;
using LoggerPlugin::LogColorSupport;
using LoggerPlugin::LogKeywords;

const std::vector<KeywordData> kTable{{"GAMEPLAY", {0.3f, 0.9f, 0.3f, 1.0f}, "\x1b[32m"}, {"SILENT", {1, 1, 1, 1}, ""}};

TEST(LogColorSupportTest, ColoursKnownKeywordsOnlyWhenColourIsOn) {
  LogColorSupport colors(kTable, true);
  EXPECT_EQ(colors.ApplyColor("GAMEPLAY", "[GAMEPLAY]"), "\x1b[32m[GAMEPLAY]\x1b[0m");
  EXPECT_EQ(colors.ApplyColor("UNKNOWN", "[UNKNOWN]"), "[UNKNOWN]");
  EXPECT_EQ(colors.ApplyColor("SILENT", "[SILENT]"), "[SILENT]");
  colors.SetColorEnabled(false);
  EXPECT_EQ(colors.ApplyColor("GAMEPLAY", "[GAMEPLAY]"), "[GAMEPLAY]");
}

TEST(LogColorSupportTest, ColouredTagsKeepTheLineShape) {
  FormattedLog log{LogColorSupport(kTable, true)};
  const auto line = log.FormatLog({.Context = "GAMEPLAY", .Tool = "UNKNOWN", .Message = "m"}, std::source_location::current());
  EXPECT_EQ(line, "\x1b[32m[GAMEPLAY]\x1b[0m [UNKNOWN] LogColorSupportTest_ColouredTagsKeepTheLineShape_Test.TestBody: m");
}

TEST(LogColorSupportTest, NoColourWhereTheConsoleCannotShowIt) {
  const char* term = std::getenv("TERM");
  const std::optional<std::string> savedTerm = term ? std::optional<std::string>(term) : std::nullopt;
  setenv("NO_COLOR", "1", 1);
  EXPECT_FALSE(LogColorSupport::ConsoleShowsColor());
  unsetenv("NO_COLOR");
  setenv("TERM", "dumb", 1);
  EXPECT_FALSE(LogColorSupport::ConsoleShowsColor());
  if (savedTerm) setenv("TERM", savedTerm->c_str(), 1);
  else unsetenv("TERM");
}

TEST(LogKeywordsTest, TheAssetColoursEveryKeywordOfTheVocabulary) {
  auto table = LogKeywords::Load();
  ASSERT_EQ(table.Keywords.size(), 11u);
  for (int type = 0; type <= 10; ++type) {
    const auto name = LoggerPlugin::LogKeywordTypeName(static_cast<LoggerPlugin::LogKeywordType>(type));
    auto found = std::find_if(table.Keywords.begin(), table.Keywords.end(), [&](const KeywordData& k) { return k.Keyword == name; });
    ASSERT_NE(found, table.Keywords.end()) << name;
    EXPECT_EQ(found->AnsiColor.rfind("\x1b[", 0), 0u) << name;
    EXPECT_FLOAT_EQ(found->Color.a, 1.0f) << name;
  }
}

TEST(LogKeywordsTest, AnUnreadableTableIsEmptyAndEntriesWithoutAKeywordAreSkipped) {
  EXPECT_TRUE(LogKeywords::Parse("not json").Keywords.empty());
  EXPECT_TRUE(LogKeywords::Parse(R"({"Keywords": 3})").Keywords.empty());
  auto table = LogKeywords::Parse(R"({"Keywords": [ {"Color": {"r": 1}}, {"Keyword": "A", "Color": {"r": 0.5}} ]})");
  ASSERT_EQ(table.Keywords.size(), 1u);
  EXPECT_EQ(table.Keywords[0].Keyword, "A");
  EXPECT_FLOAT_EQ(table.Keywords[0].Color.r, 0.5f);
  EXPECT_FLOAT_EQ(table.Keywords[0].Color.g, 1.0f);
  EXPECT_EQ(table.Keywords[0].AnsiColor, "");
}

}  // namespace
