// The game's texts as shipped: one resource under Strings for every system language the
// game knows, each valid UTF-8 and JSON, flat, with exactly the fields of the strings record
// (English's, in its order), none empty, each carrying the placeholders English carries, and
// read by the game's loader as written; and the local rules page of every language code,
// small well-formed HTML whose score table agrees with the score asset the game plays by.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/JsonRecord.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/resources/Resources.h"
#include "settings/GameStrings.h"
#include "settings/GameStringsLoader.h"
#include "settings/LanguageUtils.h"
#include "settings/URL.h"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = KLONDIKE_SOURCE_ASSET_FOLDER;

using engine::SystemLanguage;

// The platform's languages with a value below Unknown: 0 (Afrikaans) to 41 (ChineseTraditional).
std::vector<SystemLanguage> ShippedLanguages() {
  std::vector<SystemLanguage> languages;
  for (int value = 0; value < int(SystemLanguage::Unknown); ++value) languages.push_back(SystemLanguage(value));
  return languages;
}

// The fields of the strings record, in declaration order, as the record writes them.
std::vector<std::string> RecordFields() {
  const auto record = nlohmann::ordered_json::parse(engine::ToJson(klondike::GameStrings{}));
  std::vector<std::string> fields;
  for (const auto& [key, value] : record.items()) fields.push_back(key);
  return fields;
}

// The file of the source tree that the loader reads for a language ("Strings/Portuguese").
fs::path ResourceFile(SystemLanguage language) {
  return kAssets / (klondike::GameStringsLoader::ResourcePathFor(language).ResourcePath + ".json");
}

std::optional<std::string> ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Strict UTF-8: no stray continuation bytes, no overlong forms, no surrogates, nothing past
// U+10FFFF. Answers the byte offset of the first fault, or nothing when the text is clean.
std::optional<size_t> FirstUtf8Fault(const std::string& text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) return i;
    uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return i;
      code = (code << 6) | (next & 0x3F);
    }
    const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return i;
    i += length;
  }
  return std::nullopt;
}

// A resource read as the game reads it, plus the keys in file order (duplicates kept).
struct Resource {
  std::string text;
  nlohmann::ordered_json json;
  std::vector<std::string> keys;
};

std::optional<Resource> ReadResource(SystemLanguage language) {
  auto text = ReadFile(ResourceFile(language));
  if (!text) return std::nullopt;
  Resource resource{*text, {}, {}};
  resource.json = nlohmann::ordered_json::parse(
      *text,
      [&](int depth, nlohmann::ordered_json::parse_event_t event, nlohmann::ordered_json& value) {
        if (depth == 1 && event == nlohmann::ordered_json::parse_event_t::key) resource.keys.push_back(value);
        return true;
      },
      false);
  return resource;
}

// The {N} placeholders of a text, sorted; a brace that is not part of one shows up as "{" or "}".
std::multiset<std::string> Placeholders(const std::string& text) {
  static const std::regex token(R"(\{[0-9]+\}|[{}])");
  std::multiset<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), token); it != std::sregex_iterator(); ++it) {
    found.insert(it->str());
  }
  return found;
}

bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

// ---- strings resources -----------------------------------------------------------------

TEST(ShippedStrings, EnglishHoldsEveryFieldOfTheRecordInDeclarationOrder) {
  auto english = ReadResource(SystemLanguage::English);
  ASSERT_TRUE(english) << "Strings/English.json is missing";
  ASSERT_TRUE(english->json.is_object()) << "Strings/English.json is not a JSON object";
  EXPECT_EQ(english->keys, RecordFields());
}

class ShippedStringsOf : public testing::TestWithParam<SystemLanguage> {};

TEST_P(ShippedStringsOf, IsValidUtf8JsonWithEnglishFieldsAllFilledAndTheSamePlaceholders) {
  const std::string name(engine::SystemLanguageName(GetParam()));
  auto resource = ReadResource(GetParam());
  ASSERT_TRUE(resource) << "no resource " << ResourceFile(GetParam());
  auto fault = FirstUtf8Fault(resource->text);
  ASSERT_FALSE(fault) << name << ".json is not valid UTF-8 at byte " << *fault;
  ASSERT_TRUE(resource->json.is_object()) << name << ".json is not a JSON object";
  auto english = ReadResource(SystemLanguage::English);
  ASSERT_TRUE(english && english->json.is_object());

  EXPECT_EQ(resource->keys, english->keys) << name << ".json must have exactly English's keys, in its order";
  for (const auto& [key, value] : resource->json.items()) {
    SCOPED_TRACE(name + "." + key);
    ASSERT_TRUE(value.is_string()) << "every value is a text";
    const auto text = value.get<std::string>();
    EXPECT_FALSE(IsBlank(text)) << "empty text";
    if (english->json.contains(key)) {
      EXPECT_EQ(Placeholders(text), Placeholders(english->json[key].get<std::string>()));
    }
  }
}

// The game's own reader takes every text of the resource as it stands, in its own
// language: nothing read as another type, nothing replaced by the English fallback.
TEST_P(ShippedStringsOf, ReadsThroughTheGameLoaderTextForText) {
  auto resource = ReadResource(GetParam());
  ASSERT_TRUE(resource && resource->json.is_object());
  engine::Resources::SetRoot(kAssets);
  const klondike::GameStrings loaded = klondike::GameStringsLoader::ReadStrings(GetParam());
  engine::Resources::SetRoot({});
  EXPECT_EQ(nlohmann::ordered_json::parse(engine::ToJson(loaded)), resource->json);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, ShippedStringsOf, testing::ValuesIn(ShippedLanguages()),
                         [](const auto& info) { return std::string(engine::SystemLanguageName(info.param)); });

// ---- rules pages -----------------------------------------------------------------------

// The language tag a page declares for its code: the codes of the table are the platform's,
// four of them older than today's tags.
std::string LanguageTag(const std::string& code) {
  static const std::map<std::string, std::string> odd = {
      {"by", "be"}, {"iw", "he"}, {"in", "id"}, {"no", "nb"}, {"zh", "zh-Hans"}};
  auto it = odd.find(code);
  return it == odd.end() ? code : it->second;
}

// The rules pages the languages open when offline ("en", "pt", ...), each once.
std::vector<std::string> RulesPageCodes() {
  std::set<std::string> codes;
  for (SystemLanguage language : ShippedLanguages()) {
    std::string code(klondike::LanguageUtils::GetTwoLetterISOCode(language));
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    codes.insert(code);
  }
  return {codes.begin(), codes.end()};
}

TEST(ShippedRulesPages, EveryLanguageHasTheLocalPageItsLinkNames) {
  for (SystemLanguage language : ShippedLanguages()) {
    const std::string path = klondike::URL::LocalRulesPath(klondike::LanguageUtils::GetTwoLetterISOCode(language));
    EXPECT_TRUE(fs::is_regular_file(kAssets / path)) << engine::SystemLanguageName(language) << ": no " << path;
  }
}

// A page names the controls it explains by the labels the game shows in its language. The
// two Chinese variants open the English page, so their own texts are not on it.
TEST(ShippedRulesPages, NameTheControlsByTheLabelsTheGameShows) {
  for (SystemLanguage language : ShippedLanguages()) {
    if (language == SystemLanguage::ChineseSimplified || language == SystemLanguage::ChineseTraditional) continue;
    const std::string path = klondike::URL::LocalRulesPath(klondike::LanguageUtils::GetTwoLetterISOCode(language));
    auto html = ReadFile(kAssets / path);
    auto strings = ReadResource(language);
    if (!html || !strings || !strings->json.is_object()) continue;  // reported by the tests above
    for (const char* field : {"DrawOne", "DrawThree", "VegasMode", "MoveByTouch", "PlaySingleplayer"}) {
      const std::string label = strings->json.value(field, std::string());
      EXPECT_NE(html->find(label), std::string::npos)
          << path << " does not name " << field << " as " << engine::SystemLanguageName(language) << " shows it: \""
          << label << "\"";
    }
  }
}

// Every element that needs a closing tag has one, properly nested. Answers the first fault.
std::optional<std::string> FirstNestingFault(const std::string& html) {
  static const std::regex tag(R"(<(/?)([a-zA-Z][a-zA-Z0-9]*)[^>]*>)");
  static const std::set<std::string> voids = {"meta", "br", "img", "link", "hr", "input", "wbr"};
  std::vector<std::string> open;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), tag); it != std::sregex_iterator(); ++it) {
    std::string name = (*it)[2];
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (voids.count(name)) continue;
    if ((*it)[1].length() == 0) {
      open.push_back(name);
    } else if (open.empty() || open.back() != name) {
      return "</" + name + "> closes " + (open.empty() ? "nothing" : "<" + open.back() + ">");
    } else {
      open.pop_back();
    }
  }
  if (!open.empty()) return "<" + open.back() + "> is never closed";
  return std::nullopt;
}

std::string Capture(const std::string& html, const char* pattern) {
  std::smatch match;
  return std::regex_search(html, match, std::regex(pattern)) ? match[1].str() : std::string();
}

class RulesPageFor : public testing::TestWithParam<std::string> {};

TEST_P(RulesPageFor, IsASelfContainedWellFormedPageInItsLanguageAndDirection) {
  const std::string code = GetParam();
  auto html = ReadFile(kAssets / klondike::URL::LocalRulesPath(code));
  ASSERT_TRUE(html) << "no rules page " << klondike::URL::LocalRulesPath(code);
  auto fault = FirstUtf8Fault(*html);
  ASSERT_FALSE(fault) << code << ".html is not valid UTF-8 at byte " << *fault;

  EXPECT_EQ(html->rfind("<!DOCTYPE html>", 0), 0u) << "opens with the HTML doctype";
  EXPECT_EQ(Capture(*html, R"(<html[^>]*\blang="([^"]*)\")"), LanguageTag(code));
  const bool rightToLeft = code == "ar" || code == "iw";
  EXPECT_EQ(Capture(*html, R"(<html[^>]*\bdir="([^"]*)\")"), rightToLeft ? "rtl" : "");
  EXPECT_NE(html->find(R"(<meta charset="utf-8">)"), std::string::npos);
  EXPECT_NE(html->find(R"(<meta name="viewport" content="width=device-width, initial-scale=1">)"), std::string::npos);
  EXPECT_FALSE(IsBlank(Capture(*html, R"(<title>([^<]*)</title>)"))) << "has a title";
  if (auto nesting = FirstNestingFault(*html)) ADD_FAILURE() << code << ".html: " << *nesting;
  // Shown offline by the in-app browser: nothing it would have to fetch or run.
  for (const char* banned : {"<script", "<link", "<img", "<iframe", "http:", "https:", "src=", "@import", "url("}) {
    EXPECT_EQ(html->find(banned), std::string::npos) << code << ".html holds " << banned;
  }
}

TEST_P(RulesPageFor, ScoresWhatTheScoreAssetScores) {
  const std::string code = GetParam();
  auto html = ReadFile(kAssets / klondike::URL::LocalRulesPath(code));
  ASSERT_TRUE(html);
  auto asset = ReadFile(kAssets / "Databases" / "GameScoreDatabase.json");
  ASSERT_TRUE(asset);
  const auto score = nlohmann::json::parse(*asset).at("GameScore");
  auto points = [&](const char* field, bool cost) {
    return (cost ? "\u2212" : "+") + std::to_string(score.at(field).get<int>());
  };
  // The page's score table, row by row.
  const std::vector<std::string> expected = {
      points("MoveCardToFoundationPoints", false), points("PutWasteCardOnTablePoints", false),
      points("PileCardRevealPoints", false),       points("RemoveCardFromFoundationCostPoints", true),
      points("TipCostPoints", true),               points("UndoCostPoints", true),
      points("MagicWandCostPoints", true),         points("ReplenishStockCostDrawOneMode", true),
      points("ReplenishStockCostDrawThreeMode", true),
  };
  static const std::regex cell(R"(<td class="pts">([^<]*)</td>)");
  std::vector<std::string> shown;
  for (auto it = std::sregex_iterator(html->begin(), html->end(), cell); it != std::sregex_iterator(); ++it) {
    shown.push_back((*it)[1]);
  }
  EXPECT_EQ(shown, expected);
  const auto bonus = std::to_string(score.at("TotalBonusTimeScore").get<int>());
  EXPECT_NE(html->find(bonus), std::string::npos) << "the time bonus starts from " << bonus;
  EXPECT_NE(html->find("\u221252"), std::string::npos) << "a Vegas game opens at -52";
}

INSTANTIATE_TEST_SUITE_P(EveryLanguageCode, RulesPageFor, testing::ValuesIn(RulesPageCodes()),
                         [](const auto& info) { return info.param; });

}  // namespace
