#include "host/DictionaryExtension.h"

#include <gtest/gtest.h>

namespace {

using Pravik::Relvane::DictionaryExtension;
using Pravik::Relvane::TriggerDictionary;

struct TextCase {
  const char* name;
  TriggerDictionary dictionary;
  std::string expected;
};

class TriggerTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(TriggerTextTest, IsWrittenInTheHostsForm) {
  EXPECT_EQ(DictionaryExtension::ToRelvaneJsonArrayString(GetParam().dictionary), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Dictionaries, TriggerTextTest,
    ::testing::Values(
        TextCase{"OneParameter", {{"analyticsbroker", {{"screen", "MAIN"}}}}, R"([{ analyticsbroker : [{ "screen":"MAIN" }] } ])"},
        TextCase{"TwoParameters", {{"p", {{"a", "1"}, {"b", "2"}}}}, R"([{ p : [{ "a":"1" },{ "b":"2" }] } ])"},
        TextCase{"ParametersKeepTheirWrittenOrder", {{"p", {{"b", "2"}, {"a", "1"}}}}, R"([{ p : [{ "b":"2" },{ "a":"1" }] } ])"},
        TextCase{"NoParameters", {{"analyticsbroker", {}}}, "[{ analyticsbroker : [] } ]"},
        TextCase{"TwoPlugins", {{"p", {{"a", "1"}}}, {"q", {{"b", "2"}}}}, R"([{ p : [{ "a":"1" }] } ,{ q : [{ "b":"2" }] } ])"},
        TextCase{"NoPlugins", {}, "[]"},
        // Nothing is escaped: what goes in comes out as it is.
        TextCase{"UnescapedValue", {{"p", {{"k", "a\"b"}}}}, R"([{ p : [{ "k":"a"b" }] } ])"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
