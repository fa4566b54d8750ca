#include "engine/platform/InputScript.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

namespace engine {

namespace {

// A plain decimal number: digits with an optional fraction, no sign, exponent or hex.
std::optional<double> Number(const std::string& token) {
  bool digits = false, point = false;
  for (char c : token) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  if (!digits) return std::nullopt;
  // Hundreds of digits read as infinity.
  const double value = std::strtod(token.c_str(), nullptr);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

// A window coordinate: pointer events carry whole pixels as int.
bool IsPixel(double value) { return value <= double(std::numeric_limits<int>::max()); }

std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  std::istringstream in{std::string(line)};
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// One line's step, or the reason it is not one.
std::optional<InputStep> ParseLine(const std::vector<std::string>& words, std::string& error) {
  if (words.size() < 3 || words[0] != "at") {
    error = "a step reads \"at SECONDS what ...\"";
    return std::nullopt;
  }
  InputStep step;
  const auto at = Number(words[1]);
  if (!at) {
    error = "\"" + words[1] + "\" is not a time in seconds";
    return std::nullopt;
  }
  step.at = *at;
  const std::string& verb = words[2];
  const std::size_t arguments = words.size() - 3;
  auto numbers = [&](std::size_t count, std::vector<double>& out) {
    if (arguments != count) {
      error = verb + " takes " + std::to_string(count) + " numbers, not " + std::to_string(arguments);
      return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
      const auto value = Number(words[3 + i]);
      if (!value) {
        error = "\"" + words[3 + i] + "\" is not a number of pixels or seconds";
        return false;
      }
      out.push_back(*value);
    }
    return true;
  };
  auto pixels = [&](std::size_t count, std::vector<double>& out) {
    if (!numbers(count, out)) return false;
    for (std::size_t i = 0; i < 4 && i < count; ++i) {
      if (!IsPixel(out[i])) {
        error = "\"" + words[3 + i] + "\" is not a number of pixels";
        return false;
      }
    }
    return true;
  };
  std::vector<double> values;
  if (verb == "tap") {
    if (!pixels(2, values)) return std::nullopt;
    step.kind = InputStepKind::Tap;
    step.from = {float(values[0]), float(values[1])};
  } else if (verb == "drag") {
    if (!pixels(5, values)) return std::nullopt;
    step.kind = InputStepKind::Drag;
    step.from = {float(values[0]), float(values[1])};
    step.to = {float(values[2]), float(values[3])};
    step.duration = values[4];
  } else if (verb == "back" || verb == "quit") {
    if (arguments != 0) {
      error = verb + " takes nothing after it";
      return std::nullopt;
    }
    step.kind = verb == "back" ? InputStepKind::Back : InputStepKind::Quit;
  } else if (verb == "type") {
    if (arguments == 0) {
      error = "type takes the text to type";
      return std::nullopt;
    }
    step.kind = InputStepKind::Type;
    for (std::size_t i = 3; i < words.size(); ++i) step.text += (i > 3 ? " " : "") + words[i];
  } else if (verb == "screenshot") {
    if (arguments != 1) {
      error = "screenshot takes one file name";
      return std::nullopt;
    }
    step.kind = InputStepKind::Screenshot;
    step.file = words[3];
  } else {
    error = "unknown step \"" + verb + "\"";
    return std::nullopt;
  }
  return step;
}

}  // namespace

InputScript::Parsed InputScript::Parse(std::string_view text, std::string_view name) {
  InputScript script;
  int number = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string_view content = line.substr(0, line.find('#'));
    const auto words = Words(content);
    if (words.empty()) continue;
    std::string error;
    auto step = ParseLine(words, error);
    if (step && !script.steps.empty() && step->at < script.steps.back().at) {
      error = "the time goes back (the line before is at " + std::to_string(script.steps.back().at) + " s)";
      step.reset();
    }
    if (!step) {
      return {std::nullopt, std::string(name) + ":" + std::to_string(number) + ": " + error + ": " + std::string(line)};
    }
    step->line = number;
    script.steps.push_back(std::move(*step));
  }
  return {std::move(script), {}};
}

InputScript::Parsed InputScript::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {std::nullopt, path + ": cannot be read"};
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path);
}

}  // namespace engine
