#include "host/RemoteAttributes.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Pravik::Relvane::RemoteAttributes;

class FixedAttributes final : public RemoteAttributes {
 public:
  std::map<std::string, std::string> values;

 protected:
  std::optional<std::string> ReadHostString(const std::string& key) override {
    ++reads;
    auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
  }

 public:
  int reads = 0;
};

struct IntCase {
  const char* text;
  std::optional<std::int32_t> expected;
};

class RemoteIntTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(RemoteIntTest, ParsesDecimalIntegersOnly) {
  FixedAttributes attributes;
  attributes.values["LIMIT"] = GetParam().text;
  EXPECT_EQ(attributes.getIntValue("LIMIT"), GetParam().expected) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(Texts, RemoteIntTest,
                         ::testing::Values(IntCase{" 42 ", 42}, IntCase{"4.2", std::nullopt}, IntCase{"-7", -7},
                                           IntCase{"+7", 7}, IntCase{"\t12\n", 12}, IntCase{"2147483647", 2147483647},
                                           IntCase{"-2147483648", -2147483647 - 1},
                                           IntCase{"2147483648", std::nullopt}, IntCase{"99999999999", std::nullopt},
                                           IntCase{"", std::nullopt}, IntCase{"  ", std::nullopt},
                                           IntCase{"4 2", std::nullopt}, IntCase{"0x10", std::nullopt},
                                           IntCase{"-", std::nullopt}, IntCase{"seven", std::nullopt}));

struct BoolCase {
  const char* text;
  std::optional<bool> expected;
};

class RemoteBooleanTest : public ::testing::TestWithParam<BoolCase> {};

TEST_P(RemoteBooleanTest, ReadsTrueAndFalseInAnyLetterCase) {
  FixedAttributes attributes;
  attributes.values["FLAG"] = GetParam().text;
  EXPECT_EQ(attributes.getBooleanValue("FLAG"), GetParam().expected) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(Texts, RemoteBooleanTest,
                         ::testing::Values(BoolCase{"True", true}, BoolCase{"false", false}, BoolCase{" TRUE ", true},
                                           BoolCase{"fAlSe", false}, BoolCase{"1", std::nullopt},
                                           BoolCase{"yes", std::nullopt}, BoolCase{"truee", std::nullopt},
                                           BoolCase{"", std::nullopt}));

TEST(RemoteAttributesTest, MissingOrNullKeysGiveNoneWithoutAskingTheHostForANullKey) {
  FixedAttributes attributes;
  EXPECT_EQ(attributes.getStringValue("ABSENT"), std::nullopt);
  EXPECT_EQ(attributes.getIntValue("ABSENT"), std::nullopt);
  EXPECT_EQ(attributes.getBooleanValue("ABSENT"), std::nullopt);
  EXPECT_EQ(attributes.reads, 3);
  EXPECT_EQ(attributes.getStringValue(std::nullopt), std::nullopt);
  EXPECT_EQ(attributes.getIntValue(std::nullopt), std::nullopt);
  EXPECT_EQ(attributes.reads, 3);
}

}  // namespace
