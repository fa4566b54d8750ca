/*
 * Checks that plain structs, registered with a field list, turn into JSON text and back through
 * engine::ToJson and engine::FromJson. The structs come first and cover nesting, lists, enums, an
 * optional and number widths. A filled sample game and its exact text then serve as the shared
 * reference for writing, reading and truncation. Reading returns a result with an ok flag, an
 * error text and a value, so the tests look at ok before they trust the value. The later tests
 * feed in wrong types, numbers out of range and broken text, and expect an error instead of an
 * exception.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"

namespace records {

// There is no enumerator for 0, so a DrawMode field needs an explicit default; a zeroed one would
// match no name.
enum class DrawMode { ONE = 1, THREE = 3 };
// An unscoped enum next to the scoped one above, so both kinds go through the same integer
// conversion.
enum MovementType { NORMAL = 0, MAGIC_WAND = 4 };

struct CardData {
  std::string name;
  int order = 0;
  bool isFacedUp = false;
  // The defaulted comparison covers every member, so a field added later is compared without
  // further work. It must also be added to the macro's list below, or it will be lost in a round
  // trip.
  bool operator==(const CardData&) const = default;
};
// Names the type and then its fields; the order given here is the order in which they are written.
JSON_RECORD(CardData, name, order, isFacedUp)

struct TableSpotData {
  std::string name;
  std::vector<CardData> cards;
  bool operator==(const TableSpotData&) const = default;
};
JSON_RECORD(TableSpotData, name, cards)

// Declared in an order that is neither alphabetical nor the reverse.
struct SavedGame {
  int Score = 0;
  int Movements = 0;
  int MagicWandClicks = 0;
  int GameSeed = 0;
  std::string TimeElapsed;
  std::vector<TableSpotData> TableSpotsData;
  // The type is written with its namespace because the member has the same name and hides it
  // inside the struct.
  records::DrawMode DrawMode = records::DrawMode::ONE;
  bool VegasMode = false;
  bool operator==(const SavedGame&) const = default;
};
JSON_RECORD(SavedGame, Score, Movements, MagicWandClicks, GameSeed, TimeElapsed, TableSpotsData, DrawMode, VegasMode)

struct Movement {
  std::vector<std::string> carsdName;
  std::string oldTableSpotName;
  MovementType playerMovementType = NORMAL;
  bool needsFlip = false;
  int oldCardOrder = -1;
  bool operator==(const Movement&) const = default;
};
JSON_RECORD(Movement, carsdName, oldTableSpotName, playerMovementType, needsFlip, oldCardOrder)

template <class T>
struct Wrapper {
  std::vector<T> array;
};
// The template form takes the template parameter first, then the type, so one registration serves
// a Wrapper of any registered record.
JSON_RECORD_TEMPLATE(class T, Wrapper<T>, array)

// Fields whose defaults are not zero, to see that missing keys keep them.
struct Stats {
  int Victories = 0;
  std::string BestTime = "--:--";
  int FewestMovements = -1;
  float Volume = 0.75f;
  std::vector<int> Recent{1, 2};
  // Empty by default, which lets a missing or null key be told apart from a stored 0.
  std::optional<int> Streak;
};
JSON_RECORD(Stats, Victories, BestTime, FewestMovements, Volume, Recent, Streak)

struct Numbers {
  // The fields differ in width and sign, so each has its own limits to be checked when reading.
  int i = 0;
  unsigned u = 0;
  long long big = 0;
  float f = 0.0f;
  double d = 0.0;
  short s = 0;
};
JSON_RECORD(Numbers, i, u, big, f, d, s)

}  // namespace records

using namespace records;

namespace {

// Sets every field to something other than its default, so a field dropped in writing or reading
// shows up as a difference.
SavedGame SampleGame() {
  SavedGame game;
  game.Score = -52;
  game.Movements = 7;
  game.MagicWandClicks = 2;
  game.GameSeed = 1412771200;
  game.TimeElapsed = "03:07";
  game.TableSpotsData = {
      {"STOCK", {{"ACE SPADES", 0, false}, {"TEN HEARTS", 1, true}}},
      {"WASTE", {}},
  };
  game.DrawMode = DrawMode::THREE;
  game.VegasMode = true;
  return game;
}

// The exact text for SampleGame, joined from adjacent literals. A change to one of the two needs
// the same change to the other.
const char* const kSampleText =
    R"({"Score":-52,"Movements":7,"MagicWandClicks":2,"GameSeed":1412771200,"TimeElapsed":"03:07",)"
    R"("TableSpotsData":[{"name":"STOCK","cards":[{"name":"ACE SPADES","order":0,"isFacedUp":false},)"
    R"({"name":"TEN HEARTS","order":1,"isFacedUp":true}]},{"name":"WASTE","cards":[]}],"DrawMode":3,"VegasMode":true})";

TEST(JsonRecord, WritesCompactTextInDeclarationOrder) {
  EXPECT_EQ(engine::ToJson(SampleGame()), kSampleText);
  // A default record is still written in full: empty lists and strings appear, and DrawMode comes
  // out as 1 from its default.
  EXPECT_EQ(engine::ToJson(SavedGame{}),
            R"({"Score":0,"Movements":0,"MagicWandClicks":0,"GameSeed":0,"TimeElapsed":"","TableSpotsData":[],)"
            R"("DrawMode":1,"VegasMode":false})");
}

TEST(JsonRecord, ReadsBackEveryFieldOfWhatItWrote) {
  auto read = engine::FromJson<SavedGame>(engine::ToJson(SampleGame()));
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_TRUE(read.error.empty());
  EXPECT_EQ(read.value, SampleGame());
}

TEST(JsonRecord, ReadingAllowsBlanksOtherKeyOrdersAndUnknownKeys) {
  // Keys are shuffled at both levels, and unknown ones appear at the top with nested content and
  // inside a card. Skipping them must leave the reader at the right place for the next key.
  const char* text = R"(
    { "VegasMode" : true , "DrawMode":3,
      "Extra": {"deep": [1, {"x": null}], "more": "text"},
      "TableSpotsData" : [ { "cards" : [ { "isFacedUp": false, "order": 0, "name": "ACE SPADES", "rank": 1 },
                                         { "name": "TEN HEARTS", "order": 1, "isFacedUp": true } ],
                             "name" : "STOCK" },
                           { "name":"WASTE" ,	"cards":[ ] } ],
      "TimeElapsed":"03:07", "GameSeed":1412771200, "MagicWandClicks":2, "Movements":7, "Score":-52 }
  )";
  auto read = engine::FromJson<SavedGame>(text);
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.value, SampleGame());
}

TEST(JsonRecord, MissingKeysAndNullsKeepTheDefaults) {
  // The first text leaves out every key, the second gives null for three of them, and both must
  // end in the same defaults.
  for (const char* text : {"{}", R"({"BestTime":null,"Recent":null,"Streak":null,"Unknown":5})"}) {
    SCOPED_TRACE(text);
    auto read = engine::FromJson<Stats>(text);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.value.Victories, 0);
    EXPECT_EQ(read.value.BestTime, "--:--");
    EXPECT_EQ(read.value.FewestMovements, -1);
    EXPECT_EQ(read.value.Volume, 0.75f);
    EXPECT_EQ(read.value.Recent, (std::vector<int>{1, 2}));
    EXPECT_FALSE(read.value.Streak.has_value());
  }
  auto partial = engine::FromJson<Stats>(R"({"Victories":4,"Recent":[],"Streak":3})");
  ASSERT_TRUE(partial.ok) << partial.error;
  EXPECT_EQ(partial.value.Victories, 4);
  EXPECT_EQ(partial.value.BestTime, "--:--");
  // An empty list is a value of its own and replaces the default {1, 2}, unlike null, which keeps
  // it.
  EXPECT_TRUE(partial.value.Recent.empty());
  EXPECT_EQ(partial.value.Streak, 3);
  EXPECT_EQ(engine::ToJson(partial.value),
            R"({"Victories":4,"BestTime":"--:--","FewestMovements":-1,"Volume":0.75,"Recent":[],"Streak":3})");
}

TEST(JsonRecord, EnumerationsAreWrittenAndReadAsIntegers) {
  Movement movement{{"KING CLUBS"}, "PILE 3", MAGIC_WAND, true, 5};
  EXPECT_EQ(engine::ToJson(movement),
            R"({"carsdName":["KING CLUBS"],"oldTableSpotName":"PILE 3","playerMovementType":4,"needsFlip":true,)"
            R"("oldCardOrder":5})");
  auto read = engine::FromJson<Movement>(R"({"playerMovementType":4})");
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.value.playerMovementType, MAGIC_WAND);
  EXPECT_TRUE(read.value.carsdName.empty());

  // Enumerator names are not understood in the text, so even a correct name is an error, and the
  // message has to say which field it was.
  auto named = engine::FromJson<Movement>(R"({"playerMovementType":"MAGIC_WAND"})");
  EXPECT_FALSE(named.ok);
  EXPECT_NE(named.error.find("playerMovementType"), std::string::npos) << named.error;
}

TEST(JsonRecord, WrapsABareListInAOneFieldRecord) {
  Wrapper<Movement> empty;
  EXPECT_EQ(engine::ToJson(empty), R"({"array":[]})");
  auto fromLiteral = engine::FromJson<Wrapper<Movement>>("{ \"array\": []}");
  ASSERT_TRUE(fromLiteral.ok) << fromLiteral.error;
  EXPECT_TRUE(fromLiteral.value.array.empty());

  // The second element is a default Movement, so the text also shows its -1 order and empty
  // strings in a list.
  Wrapper<Movement> two{{Movement{{"ACE SPADES", "TWO SPADES"}, "PILE 1", NORMAL, false, 2}, Movement{}}};
  std::string text = engine::ToJson(two);
  EXPECT_EQ(text,
            R"({"array":[{"carsdName":["ACE SPADES","TWO SPADES"],"oldTableSpotName":"PILE 1","playerMovementType":0,)"
            R"("needsFlip":false,"oldCardOrder":2},{"carsdName":[],"oldTableSpotName":"","playerMovementType":0,)"
            R"("needsFlip":false,"oldCardOrder":-1}]})");
  auto read = engine::FromJson<Wrapper<Movement>>(text);
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.value.array, two.array);
}

TEST(JsonRecord, NumbersAndTextRoundTripExactly) {
  // The lowest int is written as a subtraction because 2147483648 does not fit an int. The long
  // long is one past 2^53 in size, which a double cannot hold, so it would change if integers
  // passed through one.
  Numbers numbers{-2147483647 - 1, 4294967295u, -9007199254740993LL, 0.1f, 1.0 / 3.0, -32768};
  std::string text = engine::ToJson(numbers);
  // The float is written with its own shortest digits; widened to double first, it would read
  // 0.10000000149011612.
  EXPECT_NE(text.find(R"("f":0.1,)"), std::string::npos) << text;
  auto read = engine::FromJson<Numbers>(text);
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.value.i, numbers.i);
  EXPECT_EQ(read.value.u, numbers.u);
  EXPECT_EQ(read.value.big, numbers.big);
  EXPECT_EQ(read.value.f, numbers.f);
  EXPECT_EQ(read.value.d, numbers.d);
  EXPECT_EQ(read.value.s, numbers.s);

  // Mixes characters that JSON must escape with two- and three-byte UTF-8 characters.
  CardData card{"quote \" backslash \\ newline \n tab \t unicode \xc3\xa9 \xe2\x99\xa0", 1, true};
  auto back = engine::FromJson<CardData>(engine::ToJson(card));
  ASSERT_TRUE(back.ok) << back.error;
  EXPECT_EQ(back.value, card);
  // The line break in the name is written as an escape, so a record stays on one line of text.
  EXPECT_EQ(engine::ToJson(card).find('\n'), std::string::npos);

  // Integral values written as fractions are still integers.
  auto integral = engine::FromJson<CardData>(R"({"order":3.0})");
  ASSERT_TRUE(integral.ok) << integral.error;
  EXPECT_EQ(integral.value.order, 3);
}

TEST(JsonRecord, InvalidUtf8IsReplacedNotThrown) {
  // The bytes 0xFF and 0xFE cannot occur in valid UTF-8, so the writer has to put something else
  // in their place.
  CardData card{std::string("bad \xff\xfe bytes"), 0, false};
  std::string text;
  EXPECT_NO_THROW(text = engine::ToJson(card));
  auto back = engine::FromJson<CardData>(text);
  ASSERT_TRUE(back.ok) << back.error;
  // Just the part before the bad bytes is compared, which leaves the form of the replacement open.
  EXPECT_EQ(back.value.name.substr(0, 4), "bad ");
}

struct WrongType {
  const char* text;
  const char* field;  // the path the error must name
};

class JsonRecordWrongType : public ::testing::TestWithParam<WrongType> {};

TEST_P(JsonRecordWrongType, IsAnErrorNamingTheField) {
  auto read = engine::FromJson<SavedGame>(GetParam().text);
  EXPECT_FALSE(read.ok);
  EXPECT_NE(read.error.find(GetParam().field), std::string::npos) << read.error;
  // A failed read gives back a default record, not a half-filled one. In the last case Score and
  // the first spot are fine before the bad order is met, yet neither may show in the value.
  EXPECT_EQ(read.value, SavedGame{});
}

// No conversion is made between strings, numbers and booleans, and the two large scores lie one
// step outside the int range. Paths count list items from 0, so a fault in the second spot reads
// TableSpotsData[1].
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonRecordWrongType,
    ::testing::Values(WrongType{R"({"Score":"12"})", "SavedGame.Score"},
                      WrongType{R"({"Score":12.5})", "SavedGame.Score"},
                      WrongType{R"({"Score":true})", "SavedGame.Score"},
                      WrongType{R"({"Score":2147483648})", "SavedGame.Score"},
                      WrongType{R"({"Score":-2147483649})", "SavedGame.Score"},
                      WrongType{R"({"VegasMode":1})", "SavedGame.VegasMode"},
                      WrongType{R"({"VegasMode":"true"})", "SavedGame.VegasMode"},
                      WrongType{R"({"TimeElapsed":187})", "SavedGame.TimeElapsed"},
                      WrongType{R"({"TableSpotsData":{}})", "SavedGame.TableSpotsData"},
                      WrongType{R"({"TableSpotsData":[[]]})", "SavedGame.TableSpotsData[0]"},
                      WrongType{R"({"DrawMode":"THREE"})", "SavedGame.DrawMode"},
                      WrongType{R"({"Score":1,"TableSpotsData":[{"name":"STOCK"},{"cards":[{"order":"x"}]}]})",
                                "SavedGame.TableSpotsData[1].cards[0].order"}));

TEST(JsonRecord, IntegersOutsideTheFieldsRangeAreErrors) {
  // Most rows lie one past a limit. 9223372036854775808 is 2^63, and the largest long long rounds
  // up to that same double, so a plain comparison in doubles would let the fractional form
  // through.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"u":-1})", "Numbers.u"},
      {R"({"u":4294967296})", "Numbers.u"},
      {R"({"s":32768})", "Numbers.s"},
      {R"({"i":2147483648.0})", "Numbers.i"},
      {R"({"big":9223372036854775808})", "Numbers.big"},
      {R"({"big":9223372036854775808.0})", "Numbers.big"},
      {R"({"big":1e300})", "Numbers.big"},
  };
  for (const auto& [text, field] : cases) {
    auto read = engine::FromJson<Numbers>(text);
    EXPECT_FALSE(read.ok) << text;
    EXPECT_NE(read.error.find(field), std::string::npos) << read.error;
  }
  // The lowest values are still in range, also when written as a fraction, so the check must not
  // be too strict on the negative side.
  auto lowest = engine::FromJson<Numbers>(R"({"i":-2147483648.0,"big":-9223372036854775808})");
  ASSERT_TRUE(lowest.ok) << lowest.error;
  EXPECT_EQ(lowest.value.i, -2147483647 - 1);
  EXPECT_EQ(lowest.value.big, std::numeric_limits<long long>::min());
}

TEST(JsonRecord, NonFiniteFloatsAreWrittenAsNullAndReadAsTheDefault) {
  Numbers numbers;
  // JSON has no way to write NaN or infinity, so both become null, and null on reading keeps the
  // default 0.
  numbers.f = std::numeric_limits<float>::quiet_NaN();
  numbers.d = std::numeric_limits<double>::infinity();
  const std::string text = engine::ToJson(numbers);
  EXPECT_NE(text.find(R"("f":null,"d":null)"), std::string::npos) << text;
  auto read = engine::FromJson<Numbers>(text);
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.value.f, 0.0f);
  EXPECT_EQ(read.value.d, 0.0);
}

TEST(JsonRecord, TextThatDoesNotParseIsAnError) {
  // Besides broken text the list holds valid JSON that is not an object, such as [] and 42. A bare
  // null is refused here too, although null as a field's value is allowed.
  for (const char* text : {"", "   ", "not json", "{", R"({"Score":})", R"({"Score":1,})", R"({"Score":1} trailing)",
                           "[]", "42", "\"text\"", "null", R"({'Score':1})", "{\"Score\":1 /* note */}"}) {
    SCOPED_TRACE(text);
    engine::JsonResult<SavedGame> read;
    EXPECT_NO_THROW(read = engine::FromJson<SavedGame>(text));
    EXPECT_FALSE(read.ok);
    EXPECT_FALSE(read.error.empty());
  }
}

// Every cut of a stored text, as a write torn short would leave it, is refused.
TEST(JsonRecord, EveryTruncationOfAValidTextIsAnError) {
  const std::string text = kSampleText;
  // Stops one short of the full length, since the whole text is valid. The outer brace closes at
  // the last character, so every shorter piece is incomplete.
  for (std::size_t length = 0; length < text.size(); ++length) {
    // The view has no terminating zero at the cut, so the reader must go by the length or it would
    // run on into the rest of the text.
    auto read = engine::FromJson<SavedGame>(std::string_view(text).substr(0, length));
    ASSERT_FALSE(read.ok) << "accepted the first " << length << " characters";
    EXPECT_FALSE(read.error.empty());
  }
}

}  // namespace
