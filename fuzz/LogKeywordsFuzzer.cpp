// The log keyword asset ("LogKeywords"): the colour table read from its text,
// then lines formatted in colour with its keywords and with names it lacks.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "log/FormattedLog.h"
#include "log/LogKeywords.h"

using namespace LoggerPlugin;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  klondike::fuzz::Prepare();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LogKeywords table = LogKeywords::Parse(std::string(klondike::fuzz::Text(data, size)));
  std::string firstKeyword = table.Keywords.empty() ? "GAMEPLAY" : table.Keywords.front().Keyword;
  FormattedLog log(LogColorSupport(std::move(table.Keywords), /*colorEnabled=*/true));
  log.Log({.Context = firstKeyword, .Feature = "ANALYTICS", .Tool = "NOT A KEYWORD", .Message = "a  line"});
  log.LogWarning({.Context = firstKeyword, .Message = firstKeyword});
  return 0;
}
