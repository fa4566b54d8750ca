// The HTTP client on libcurl's multi interface: every transfer is moved on by
// a non-blocking curl_multi_perform in Poll (name lookups run on curl's own
// resolver threads), and ended transfers are delivered from there; the library
// starts with the first request. Made through HttpClient::Create on platforms
// that have libcurl.
#pragma once

#include <memory>

#include "engine/http/HttpClient.h"

namespace engine {

class CurlHttpClient final : public HttpClient {
 public:
  explicit CurlHttpClient(HttpClientSettings settings = {});
  // Pending requests are cancelled: no callback runs after this.
  ~CurlHttpClient() override;

  HttpRequest Send(HttpRequestSpec spec) override;
  void Poll() override;
  std::size_t PendingCount() const override;

  struct Impl;

 private:
  std::shared_ptr<Impl> impl_;
};

}  // namespace engine
