// Sends the feedback form to the maker's web site: an HTML form posted over
// HTTPS, sent by the engine's HTTP client and waited for by a routine of this
// component, so no frame waits on the network. A component on the feedback
// layout's object, made by its builder; SendSuggestionPopup calls it. The
// sending belongs to the layout: switched off (or CancelSending) before the
// answer, the request is released and neither action runs.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/http/FormEncoding.h"
#include "engine/http/HttpRequest.h"

namespace engine {
class HttpClient;
}

namespace klondike {

struct ReviewEndpoint {
  // Where the form goes: the review host and REVIEW_PATH.
  std::string url;
  float connectTimeoutSeconds = 15.0f;
  // An answer that never comes ends the wait as a failure after this long.
  float totalTimeoutSeconds = 60.0f;

  static ReviewEndpoint Default();
};

class ReviewAlertService : public engine::Component {
 public:
  static constexpr const char* REVIEW_PATH = "/site/review/mobile/native/comments/send";

  using Action = std::function<void()>;

  ReviewAlertService(engine::HttpClient& http, ReviewEndpoint endpoint) : http_(http), endpoint_(std::move(endpoint)) {}

  // Starts the sending and returns at once; exactly one of the actions runs
  // when the answer arrives (the error one for no connection, a failed
  // transfer or a status of 400 or above). A sending still under way is
  // dropped first.
  void SendReview(std::string email, std::string suggestion, Action succesAction, Action errorAction);
  // Drops a sending under way: no action runs, the request is released.
  void CancelSending();
  bool IsSending() const;

  // The form's fields in the order they are sent; "email" only when it is
  // not blank. Values as entered.
  static engine::FormFields ReviewForm(const std::string& email, const std::string& suggestion);
  // Empty, or white space only.
  static bool IsBlank(std::string_view text);

 protected:
  void OnDisable() override { CancelSending(); }

 private:
  engine::Routine SendReviewRoutine(std::string email, std::string suggestion, Action succesAction, Action errorAction);

  engine::HttpClient& http_;
  ReviewEndpoint endpoint_;
  engine::RoutineHandle sending_{};
  engine::HttpRequest request_;
};

}  // namespace klondike
