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

bool ReviewAlertService::IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t\n\r\f\v") == std::string_view::npos;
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
  const engine::HttpRequestState state = request_.State();
  const long status = request_.Response().status;
  const std::string failure =
      std::string(engine::HttpFailureName(request_.Response().failure)) + ", " + request_.Response().reason;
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
