// The HTTP client in a browser: each request is the page's fetch(), which
// verifies certificates itself; redirects are not followed (an opaque
// redirect answer succeeds with status 0), the total timeout aborts it and the
// body is read up to the size cap. Answers wait in the client until Poll
// delivers them, so callbacks run in the frame step as on other platforms.
// Made through HttpClient::Create in the browser build.
#pragma once

#include <memory>

#include "engine/http/HttpClient.h"

namespace engine {

class BrowserHttpClient final : public HttpClient {
 public:
  BrowserHttpClient();
  // Pending requests are cancelled: no callback runs after this.
  ~BrowserHttpClient() override;

  HttpRequest Send(HttpRequestSpec spec) override;
  void Poll() override;
  std::size_t PendingCount() const override;

  struct Impl;

 private:
  std::shared_ptr<Impl> impl_;
};

}  // namespace engine
