// Lets a bare list pass through the record serialiser by wrapping it in a
// record whose one field is "array": [a, b] is stored as {"array":[a,b]}.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"

namespace klondike {

class JsonHelper {
 public:
  template <class T>
  struct Wrapper {
    std::vector<T> array;
  };

  template <class T>
  static std::string arrayToJson(const std::vector<T>& array) {
    Wrapper<T> wrapper{array};
    return engine::ToJson(wrapper);
  }

  // The wrapped list; empty text reads as an empty list. Text that does not
  // read as a wrapped list gives nothing (the caller decides the fallback).
  template <class T>
  static std::optional<std::vector<T>> getJsonArray(std::string_view json) {
    if (json.empty()) json = EMPTY_ARRAY;
    auto result = engine::FromJson<Wrapper<T>>(json);
    if (!result.ok) return std::nullopt;
    return std::move(result.value.array);
  }

  static constexpr std::string_view EMPTY_ARRAY = "{ \"array\": []}";
};
JSON_RECORD_TEMPLATE(class T, JsonHelper::Wrapper<T>, array)

}  // namespace klondike
