// Bodies of HTML form posts (application/x-www-form-urlencoded): each name
// and value percent-encoded as UTF-8 bytes (everything but letters, digits
// and - . _ ~ becomes %XX, a blank %20), pairs joined by '&' in their order.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/http/HttpRequest.h"

namespace engine {

using FormFields = std::vector<std::pair<std::string, std::string>>;

std::string PercentEncode(std::string_view text);
std::string FormEncode(const FormFields& fields);

// A POST of the fields as a form, with its Content-Type header; the rest of
// the request (callbacks, timeouts) is the caller's to fill.
HttpRequestSpec FormPost(std::string url, const FormFields& fields);

}  // namespace engine
