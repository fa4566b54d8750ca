// Builds the rating prompt's and the feedback form's layouts under the
// interface's popups, gives them to the popup handler and sets its two
// factories, so that PopupHandler::ShowRatingPopup and ShowSendSuggestionPopup
// (the entry points of every screen that opens them) show them. Called once
// by the composition root after the interface is built; the services it is
// given must outlive the scene.
#pragma once

#include "feedback/ReviewAlertService.h"

namespace engine {
class GameObject;
class HttpClient;
class InAppBrowser;
}  // namespace engine

namespace klondike {

class ScreenRoot;

struct FeedbackServices {
  engine::HttpClient& http;
  engine::InAppBrowser& browser;
  ReviewEndpoint endpoint = ReviewEndpoint::Default();
};

class FeedbackPopupsBuilder {
 public:
  // Names of the layout objects and of their parts that tests and tools find them by.
  static constexpr const char* RATING_LAYOUT = "GameRatingPopup";
  static constexpr const char* FEEDBACK_LAYOUT = "SendSuggestionPopup";
  static constexpr const char* EMAIL_INPUT = "EmailInput";
  static constexpr const char* SUGGESTION_INPUT = "SuggestionInput";

  static void Build(ScreenRoot& root, const FeedbackServices& services);
};

}  // namespace klondike
