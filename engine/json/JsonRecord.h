// JSON text of plain records, for everything the game stores. A record type is
// declared once, at namespace scope after its struct (in the struct's namespace):
//
//   struct CardData { std::string name; int order = 0; bool isFacedUp = false; };
//   JSON_RECORD(CardData, name, order, isFacedUp)
//
//   std::string text = engine::ToJson(card);   // {"name":"ACE SPADES","order":3,"isFacedUp":true}
//   engine::JsonResult<CardData> read = engine::FromJson<CardData>(text);
//   if (read.ok) use(read.value); else Log::Warning(read.error);
//
// Writing: one object per record, keys in the order of the JSON_RECORD list,
// compact (no blanks), integers in decimal, booleans true/false, enumerations as
// their integer values, nested records as objects, std::vector as arrays,
// std::optional as the value or null. Floats are written in their shortest
// exact form (a NaN or an infinity as null). Invalid UTF-8 in a string is
// written as U+FFFD.
// Reading: blanks allowed, unknown keys ignored, a missing key (or null) keeps
// the field's default. Text that does not parse, or a value of the wrong type
// (a string for an integer, 3.5 for an integer, an integer out of range, ...)
// gives ok = false, a default value and an error naming the field; nothing throws.
//
// A record template with one parameter is declared with
//   JSON_RECORD_TEMPLATE(class T, Wrapper<T>, array)
#pragma once

#include <string>
#include <string_view>

#include "engine/json/detail/JsonRecordDetail.h"

namespace engine {

template <class T>
struct JsonResult {
  bool ok = false;
  T value{};
  std::string error;  // empty when ok
};

template <class T>
std::string ToJson(const T& value) {
  return json_detail::Write(value).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

template <class T>
JsonResult<T> FromJson(std::string_view text) {
  JsonResult<T> result;
  try {
    json_detail::Json parsed = json_detail::Json::parse(text.begin(), text.end());
    T value{};
    std::string path = json_detail::TypeName<T>();
    if (parsed.is_null() && !json_detail::IsOptional<T>::value) {
      result.error = path + ": expected a value, found null";
      return result;
    }
    if (!json_detail::Read(parsed, value, path, result.error)) return result;
    result.value = std::move(value);
    result.ok = true;
  } catch (const std::exception& e) {
    result.error = std::string("unreadable JSON: ") + e.what();
  }
  return result;
}

}  // namespace engine

#define JSON_RECORD(Type, ...)                                                        \
  [[maybe_unused]] inline auto KlondikeJsonFields(const Type*) {                      \
    using KlondikeJsonSelf [[maybe_unused]] = Type;                                   \
    return std::make_tuple(KLONDIKE_JSON_FOR_EACH(KLONDIKE_JSON_FIELD, __VA_ARGS__)); \
  }                                                                                   \
  [[maybe_unused]] inline const char* KlondikeJsonName(const Type*) { return #Type; }

#define JSON_RECORD_TEMPLATE(Parameter, Type, ...)                                    \
  template <Parameter>                                                                \
  auto KlondikeJsonFields(const Type*) {                                              \
    using KlondikeJsonSelf [[maybe_unused]] = Type;                                   \
    return std::make_tuple(KLONDIKE_JSON_FOR_EACH(KLONDIKE_JSON_FIELD, __VA_ARGS__)); \
  }                                                                                   \
  template <Parameter>                                                                \
  const char* KlondikeJsonName(const Type*) {                                         \
    return #Type;                                                                     \
  }
