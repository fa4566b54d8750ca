#include "engine/platform/web/BrowserHttpClient.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/InAppBrowser.h"

namespace engine {

namespace {

// The page's side (its strings in double quotes: the preprocessor reads it first):
// fetch() with an abort for cancelling and for the timeout,
// reading the body in chunks so that an answer over the cap is cut off early.
// Ends by calling klondike_web_http_done(id, status, failure, body, length, reason).
EM_JS(void, StartFetch, (int id, const char* method, const char* url, const char* headers, const char* body,
                         int bodyLength, int timeoutMs, double cap), {
  var requests = Module.klondikeHttp || (Module.klondikeHttp = {});
  var abort = new AbortController();
  var timedOut = false;
  var timer = timeoutMs > 0 ? setTimeout(function () { timedOut = true; abort.abort(); }, timeoutMs) : 0;
  requests[id] = abort;
  var init = { method: UTF8ToString(method), headers: JSON.parse(UTF8ToString(headers)), redirect: "manual",
               signal: abort.signal, credentials: "omit" };
  if (bodyLength > 0) init.body = HEAPU8.slice(body, body + bodyLength);
  var finish = function (status, failure, bytes, reason) {
    clearTimeout(timer);
    if (!requests[id]) return;  // cancelled
    delete requests[id];
    var pointer = _malloc(Math.max(1, bytes.length));
    HEAPU8.set(bytes, pointer);
    var text = lengthBytesUTF8(reason) + 1;
    var reasonPointer = _malloc(text);
    stringToUTF8(reason, reasonPointer, text);
    _klondike_web_http_done(id, status, failure, pointer, bytes.length, reasonPointer);
  };
  // Failure codes: 0 none, 1 connect, 2 timeout, 3 too large, 4 transfer (HttpFailure in the C++).
  fetch(UTF8ToString(url), init).then(function (response) {
    if (response.type === "opaqueredirect") return finish(0, 0, new Uint8Array(0), "a redirect, not followed");
    var reader = response.body ? response.body.getReader() : null;
    var chunks = [];
    var size = 0;
    var read = function () {
      if (!reader) return finish(response.status, 0, new Uint8Array(0), "");
      return reader.read().then(function (part) {
        if (part.done) {
          var whole = new Uint8Array(size);
          var at = 0;
          chunks.forEach(function (chunk) { whole.set(chunk, at); at += chunk.length; });
          return finish(response.status, 0, whole, "");
        }
        size += part.value.length;
        if (size > cap) {
          abort.abort();
          return finish(response.status, 3, new Uint8Array(0), "the answer is larger than " + cap + " bytes");
        }
        chunks.push(part.value);
        return read();
      });
    };
    return read();
  }).catch(function (error) {
    if (timedOut) finish(0, 2, new Uint8Array(0), "no answer within " + timeoutMs + " ms");
    else finish(0, 1, new Uint8Array(0), "the browser could not reach the server (network, certificate or " +
                                           "cross-origin refusal): " + error);
  });
});

EM_JS(void, AbortFetch, (int id), {
  var requests = Module.klondikeHttp || {};
  if (requests[id]) {
    requests[id].abort();
    delete requests[id];
  }
});

HttpFailure FailureOf(int code) {
  switch (code) {
    case 0: return HttpFailure::None;
    case 1: return HttpFailure::Connect;
    case 2: return HttpFailure::Timeout;
    case 3: return HttpFailure::TooLarge;
    default: return HttpFailure::Transfer;
  }
}

int Milliseconds(float seconds) { return seconds > 0.0f ? std::max(1, int(seconds * 1000.0f)) : 0; }

}  // namespace

struct BrowserTransfer final : detail::HttpTransfer {
  int id = 0;
  std::weak_ptr<BrowserHttpClient::Impl> client;
  std::function<void(const HttpResponse&)> onSuccess;
  std::function<void(const HttpResponse&)> onFailure;
  void Cancel() override;
};

struct BrowserHttpClient::Impl {
  std::unordered_map<int, std::shared_ptr<BrowserTransfer>> running;
  // Ended (by the page, or refused before sending), waiting for Poll.
  std::vector<std::shared_ptr<BrowserTransfer>> ended;
};

namespace {

// The page answers by request number; the numbers lead back to the client that
// sent each one. The only client is the game loop's, but the page's answer may
// arrive after it is gone.
struct Registry {
  int next = 1;
  std::unordered_map<int, std::weak_ptr<BrowserHttpClient::Impl>> clients;
};

Registry& Requests() {
  static Registry registry;
  return registry;
}

}  // namespace

void BrowserTransfer::Cancel() {
  if (response.state != HttpRequestState::Pending) return;
  response.state = HttpRequestState::Cancelled;
  onSuccess = nullptr;
  onFailure = nullptr;
  AbortFetch(id);
  Requests().clients.erase(id);
  if (auto owner = client.lock()) {
    owner->running.erase(id);
    std::erase_if(owner->ended, [this](const auto& t) { return t.get() == this; });
  }
}

BrowserHttpClient::BrowserHttpClient() : impl_(std::make_shared<Impl>()) {}

BrowserHttpClient::~BrowserHttpClient() {
  std::vector<std::shared_ptr<BrowserTransfer>> pending = impl_->ended;
  for (auto& [id, transfer] : impl_->running) pending.push_back(transfer);
  for (auto& transfer : pending) transfer->Cancel();
}

std::unique_ptr<HttpClient> HttpClient::Create(HttpClientSettings settings) {
  // The browser trusts its own certificate authorities; a file of others cannot be given to it.
  if (!settings.caFile.empty()) Log::Warning("HTTP in the browser uses the browser's certificates, not ", settings.caFile);
  return std::make_unique<BrowserHttpClient>();
}

HttpRequest BrowserHttpClient::Send(HttpRequestSpec spec) {
  auto transfer = std::make_shared<BrowserTransfer>();
  transfer->id = Requests().next++;
  transfer->client = impl_;
  transfer->onSuccess = std::move(spec.onSuccess);
  transfer->onFailure = std::move(spec.onFailure);
  if (!InAppBrowser::IsWebAddress(spec.url)) {
    transfer->response.failure = HttpFailure::InvalidRequest;
    transfer->response.reason = "not an http or https address";
    impl_->ended.push_back(transfer);
    return HttpRequest(transfer);
  }
  nlohmann::json headers = nlohmann::json::array();
  for (const HttpHeader& header : spec.headers) headers.push_back({header.name, header.value});
  // The page's fetch has one limit for the whole request: the total one, else the connect one.
  int timeout = Milliseconds(spec.totalTimeoutSeconds);
  if (timeout == 0) timeout = Milliseconds(spec.connectTimeoutSeconds);
  impl_->running.emplace(transfer->id, transfer);
  Requests().clients.emplace(transfer->id, impl_);
  StartFetch(transfer->id, spec.method == HttpMethod::Post ? "POST" : "GET", spec.url.c_str(), headers.dump().c_str(),
             spec.body.data(), int(spec.body.size()), timeout, double(spec.maxResponseBytes));
  return HttpRequest(transfer);
}

void BrowserHttpClient::Poll() {
  std::vector<std::shared_ptr<BrowserTransfer>> ended = std::move(impl_->ended);
  impl_->ended.clear();
  for (auto& transfer : ended) {
    // An earlier callback of this poll may have cancelled it.
    if (transfer->response.state != HttpRequestState::Pending) continue;
    HttpResponse& response = transfer->response;
    if (response.failure == HttpFailure::None && response.status >= 400) {
      response.failure = HttpFailure::HttpStatus;
      response.reason = "the server answered " + std::to_string(response.status);
    }
    response.state = response.failure == HttpFailure::None ? HttpRequestState::Succeeded : HttpRequestState::Failed;
    auto callback = response.state == HttpRequestState::Succeeded ? std::move(transfer->onSuccess)
                                                                   : std::move(transfer->onFailure);
    transfer->onSuccess = nullptr;
    transfer->onFailure = nullptr;
    if (!callback) continue;
    try {
      callback(response);
    } catch (const std::exception& e) {
      Log::Error("An HTTP request's callback failed: ", e.what());
    }
  }
}

std::size_t BrowserHttpClient::PendingCount() const { return impl_->running.size() + impl_->ended.size(); }

}  // namespace engine

extern "C" EMSCRIPTEN_KEEPALIVE void klondike_web_http_done(int id, int status, int failure, char* body, int length,
                                                            char* reason) {
  using namespace engine;
  auto found = Requests().clients.find(id);
  std::shared_ptr<BrowserHttpClient::Impl> client = found != Requests().clients.end() ? found->second.lock() : nullptr;
  if (found != Requests().clients.end()) Requests().clients.erase(found);
  if (client) {
    if (auto running = client->running.find(id); running != client->running.end()) {
      std::shared_ptr<BrowserTransfer> transfer = running->second;
      client->running.erase(running);
      transfer->response.status = status;
      transfer->response.failure = FailureOf(failure);
      transfer->response.reason = reason;
      if (transfer->response.failure == HttpFailure::None) transfer->response.body.assign(body, std::size_t(length));
      client->ended.push_back(std::move(transfer));
    }
  }
  std::free(body);
  std::free(reason);
}
