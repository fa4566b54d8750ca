/*
 * Builds the feedback form, posts it and checks for the answer once a frame in a routine.
 * SendReview drops what is still under way, then starts SendReviewRoutine, which keeps the live
 * request in request_ while sending_ holds the routine's handle. CancelSending and the arrival of
 * an answer both empty the two members. IsBlank serves the form, to leave out a blank e-mail, and
 * the popup, to hold back a blank suggestion.
 */
#include "feedback/ReviewAlertService.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/http/HttpClient.h"
#include "engine/platform/DeviceInfo.h"
#include "settings/ProjectConfiguration.h"
#include "settings/URL.h"

namespace klondike {

ReviewEndpoint ReviewEndpoint::Default() {
  return {.url = std::string(URL::REVIEW_HOST) + ReviewAlertService::REVIEW_PATH};
}

namespace {

// The white space of Unicode beyond ASCII, as phone keyboards type it (the
// no-break space, the ideographic space of CJK keyboards, ...), in UTF-8.
constexpr std::string_view kWideSpaces[] = {
    "\u0085", "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006",
    "\u2007", "\u2008", "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"};

// Gives the byte length of the white space that text starts with, or 0 for another character. The
// text must not be empty, since front() is read at once. In UTF-8 the no-break space takes two
// bytes and the ideographic space three, so the caller has to step by this length.
std::size_t SpaceLengthAt(std::string_view text) {
  if (std::string_view(" \t\n\r\f\v").find(text.front()) != std::string_view::npos) return 1;
  for (std::string_view space : kWideSpaces) {
    if (text.substr(0, space.size()) == space) return space.size();
  }
  return 0;
}

}  // namespace

// Strips one space at a time from the front: an ASCII space followed by U+3000 loses 1 byte, then
// 3, and counts as blank; a space followed by a letter loses 1 byte and stops there.
bool ReviewAlertService::IsBlank(std::string_view text) {
  while (!text.empty()) {
    const std::size_t length = SpaceLengthAt(text);
    if (length == 0) return false;
    text.remove_prefix(length);
  }
  return true;
}

engine::FormFields ReviewAlertService::ReviewForm(const std::string& email, const std::string& suggestion) {
  const engine::DeviceFacts device = engine::DeviceInfo::Facts();
  engine::FormFields fields;
  fields.emplace_back("rating", "-1");
  if (!IsBlank(email)) fields.emplace_back("email", email);
  fields.emplace_back("comment", suggestion);
  fields.emplace_back("version", device.appVersion);
  fields.emplace_back("deviceType", engine::DeviceInfo::PlatformName());
  fields.emplace_back("deviceModel", device.deviceModel);
  fields.emplace_back("osVersion", device.operatingSystem);
  fields.emplace_back("appName", std::string(ProjectConfiguration::AppName()));
  return fields;
}

void ReviewAlertService::SendReview(std::string email, std::string suggestion, Action succesAction,
                                    Action errorAction) {
  CancelSending();
  sending_ = StartRoutine(
      SendReviewRoutine(std::move(email), std::move(suggestion), std::move(succesAction), std::move(errorAction)));
}

void ReviewAlertService::CancelSending() {
  if (request_.IsPending()) engine::Log::Info("ReviewAlertService: the feedback's sending was abandoned");
  // The handle is emptied before the routine is stopped, and the request is released after it.
  StopRoutine(std::exchange(sending_, {}));
  request_ = {};
}

bool ReviewAlertService::IsSending() const { return request_.IsPending(); }

engine::Routine ReviewAlertService::SendReviewRoutine(std::string email, std::string suggestion, Action succesAction,
                                                      Action errorAction) {
  engine::HttpRequestSpec spec = engine::FormPost(endpoint_.url, ReviewForm(email, suggestion));
  spec.connectTimeoutSeconds = endpoint_.connectTimeoutSeconds;
  spec.totalTimeoutSeconds = endpoint_.totalTimeoutSeconds;
  // The player's words travel only in the body: the log gets their length.
  engine::Log::Info("ReviewAlertService: sending feedback of ", suggestion.size(), " bytes",
                    IsBlank(email) ? " without" : " with", " an e-mail address");
  request_ = http_.Send(std::move(spec));
  while (request_.IsPending()) co_await engine::NextFrame{};
  // The state, status and failure text are copied out first, because the request holding them is
  // released below.
  const engine::HttpRequestState state = request_.State();
  const long status = request_.Response().status;
  const std::string failure =
      std::string(engine::HttpFailureName(request_.Response().failure)) + ", " + request_.Response().reason;
  // Both members are emptied before an action runs: the feedback popup's success action hides the
  // popup, which calls CancelSending, and that must not stop the routine it is being called from.
  request_ = {};
  sending_ = {};
  switch (state) {
    case engine::HttpRequestState::Succeeded:
      engine::Log::Info("ReviewAlertService: feedback sent (", status, ")");
      if (succesAction) succesAction();
      break;
    case engine::HttpRequestState::Failed:
      engine::Log::Warning("ReviewAlertService: feedback not sent: ", failure);
      if (errorAction) errorAction();
      break;
    case engine::HttpRequestState::Pending:
    case engine::HttpRequestState::Cancelled:
      // The client went away first (the game is closing): nobody is waiting.
      break;
  }
}

}  // namespace klondike
