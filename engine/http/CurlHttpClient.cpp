#include "engine/http/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

void InitialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

long Milliseconds(float seconds) { return seconds > 0.0f ? std::max(1L, long(seconds * 1000.0f)) : 0L; }

HttpFailure FailureOf(CURLcode code, bool overCap) {
  switch (code) {
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL: return HttpFailure::InvalidRequest;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return HttpFailure::Resolve;
    case CURLE_COULDNT_CONNECT: return HttpFailure::Connect;
    case CURLE_OPERATION_TIMEDOUT: return HttpFailure::Timeout;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR: return HttpFailure::Tls;
    case CURLE_FILESIZE_EXCEEDED: return HttpFailure::TooLarge;
    case CURLE_WRITE_ERROR: return overCap ? HttpFailure::TooLarge : HttpFailure::Transfer;
    default: return HttpFailure::Transfer;
  }
}

}  // namespace

struct CurlTransfer final : detail::HttpTransfer {
  std::weak_ptr<CurlHttpClient::Impl> client;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string requestBody;  // curl reads the POST body from here while the transfer runs
  std::size_t cap = 0;
  bool overCap = false;
  char error[CURL_ERROR_SIZE] = {};
  std::function<void(const HttpResponse&)> onSuccess;
  std::function<void(const HttpResponse&)> onFailure;

  void Cancel() override;

  static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* self) {
    auto* transfer = static_cast<CurlTransfer*>(self);
    const std::size_t bytes = size * count;
    if (transfer->response.body.size() + bytes > transfer->cap) {
      transfer->overCap = true;
      return 0;  // ends the transfer with a write error
    }
    transfer->response.body.append(data, bytes);
    return bytes;
  }
};

struct CurlHttpClient::Impl {
  HttpClientSettings settings;
  CURLM* multi = nullptr;
  std::unordered_map<CURL*, std::shared_ptr<CurlTransfer>> running;
  // Requests that failed before curl took them; delivered at the next Poll.
  std::vector<std::shared_ptr<CurlTransfer>> failedEarly;
  // Handles let go of while Poll delivers; freed when it is done, so that a
  // new request cannot get the address of one whose message is still queued.
  std::vector<CURL*> released;
  bool polling = false;

  void Release(CURL* easy, curl_slist* headers) {
    curl_multi_remove_handle(multi, easy);
    if (polling) {
      released.push_back(easy);
    } else {
      curl_easy_cleanup(easy);
    }
    curl_slist_free_all(headers);
  }

  void Remove(CurlTransfer& transfer) {
    if (!transfer.easy) return;
    CURL* easy = std::exchange(transfer.easy, nullptr);
    Release(easy, std::exchange(transfer.headers, nullptr));
    running.erase(easy);
  }
};

void CurlTransfer::Cancel() {
  if (response.state != HttpRequestState::Pending) return;
  response.state = HttpRequestState::Cancelled;
  onSuccess = nullptr;
  onFailure = nullptr;
  // The caller (a handle, or the client's own walk) holds this record, so it
  // outlives the client letting go of its reference.
  auto owner = client.lock();
  if (owner) {
    std::erase_if(owner->failedEarly, [this](const auto& t) { return t.get() == this; });
    owner->Remove(*this);
  }
}

// The library and its TLS stack start with the first request: most runs send none, and
// starting them costs a couple of megabytes of memory.
CurlHttpClient::CurlHttpClient(HttpClientSettings settings) : impl_(std::make_shared<Impl>()) {
  impl_->settings = std::move(settings);
}

CurlHttpClient::~CurlHttpClient() {
  // Cancelling removes each transfer from the map; walk a copy.
  std::vector<std::shared_ptr<CurlTransfer>> pending;
  for (auto& [easy, transfer] : impl_->running) pending.push_back(transfer);
  for (auto& transfer : impl_->failedEarly) pending.push_back(transfer);
  for (auto& transfer : pending) transfer->Cancel();
  for (CURL* easy : impl_->released) curl_easy_cleanup(easy);
  if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

std::unique_ptr<HttpClient> HttpClient::Create(HttpClientSettings settings) {
  return std::make_unique<CurlHttpClient>(std::move(settings));
}

HttpRequest CurlHttpClient::Send(HttpRequestSpec spec) {
  auto transfer = std::make_shared<CurlTransfer>();
  transfer->client = impl_;
  transfer->cap = spec.maxResponseBytes;
  transfer->onSuccess = std::move(spec.onSuccess);
  transfer->onFailure = std::move(spec.onFailure);
  transfer->requestBody = std::move(spec.body);
  if (!impl_->multi) {
    InitialiseCurlOnce();
    impl_->multi = curl_multi_init();
  }
  CURL* easy = impl_->multi ? curl_easy_init() : nullptr;
  if (!easy) {
    transfer->response.failure = HttpFailure::Transfer;
    transfer->response.reason = "the HTTP library could not start a request";
    impl_->failedEarly.push_back(transfer);
    return HttpRequest(transfer);
  }
  transfer->easy = easy;
  curl_easy_setopt(easy, CURLOPT_URL, spec.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!impl_->settings.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, impl_->settings.caFile.c_str());
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(spec.connectTimeoutSeconds));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(spec.totalTimeoutSeconds));
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(spec.maxResponseBytes));
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "klondike");
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlTransfer::Receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
  if (spec.method == HttpMethod::Post) {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(transfer->requestBody.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->requestBody.c_str());
    // No "Expect: 100-continue" round trip before the body.
    transfer->headers = curl_slist_append(transfer->headers, "Expect:");
  }
  for (const HttpHeader& header : spec.headers) {
    transfer->headers = curl_slist_append(transfer->headers, (header.name + ": " + header.value).c_str());
  }
  if (transfer->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
  impl_->running.emplace(easy, transfer);
  curl_multi_add_handle(impl_->multi, easy);
  return HttpRequest(transfer);
}

void CurlHttpClient::Poll() {
  Impl& impl = *impl_;
  std::vector<std::pair<std::shared_ptr<CurlTransfer>, CURLcode>> ended;
  for (auto& transfer : impl.failedEarly) ended.emplace_back(transfer, CURLE_FAILED_INIT);
  impl.failedEarly.clear();
  if (!impl.running.empty()) {
    int stillRunning = 0;
    curl_multi_perform(impl.multi, &stillRunning);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(impl.multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      if (auto found = impl.running.find(message->easy_handle); found != impl.running.end()) {
        ended.emplace_back(found->second, message->data.result);
      }
    }
  }
  impl.polling = true;
  for (auto& [transfer, code] : ended) {
    // An earlier callback of this poll may have cancelled it.
    if (transfer->response.state != HttpRequestState::Pending) continue;
    HttpResponse& response = transfer->response;
    if (transfer->easy) {
      curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &response.status);
      if (code != CURLE_OK) {
        response.failure = FailureOf(code, transfer->overCap);
        response.reason = transfer->error[0] ? transfer->error : curl_easy_strerror(code);
        if (transfer->overCap) response.reason = "the answer is larger than " + std::to_string(transfer->cap) + " bytes";
      } else if (response.status >= 400) {
        response.failure = HttpFailure::HttpStatus;
        response.reason = "the server answered " + std::to_string(response.status);
      }
      impl.Remove(*transfer);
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
  impl.polling = false;
  for (CURL* easy : impl.released) curl_easy_cleanup(easy);
  impl.released.clear();
}

std::size_t CurlHttpClient::PendingCount() const { return impl_->running.size() + impl_->failedEarly.size(); }

}  // namespace engine
