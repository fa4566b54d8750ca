// The feedback form as a player fills and sends it, by taps on its laid-out
// inputs and buttons and text typed as the keyboard types it, posting to
// servers of the test's own on 127.0.0.1: the form's fields in their order
// and encoding, the e-mail left out when blank, a blank suggestion doing
// nothing, success storing "never again", each kind of failure showing the
// try-again text with the form kept, and a form closed while its sending is
// under way, after which nothing runs.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "FeedbackTestSupport.h"
#include "feedback/ReviewAlertService.h"
#include "settings/URL.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/TestCertificates.h"
#include "support/TestHttpServer.h"

namespace feedback_test {
namespace {

using engine::testing::TestHttpServer;
using Lines = std::vector<std::string>;

// A port on 127.0.0.1 where nothing listens.
int ClosedPort() {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  close(probe);
  return ntohs(address.sin_port);
}

class SendSuggestionPopupTest : public FeedbackFixture {
 protected:
  // The form over the main screen, as the rating prompt's no answer opens it.
  void OpenForm() {
    Popups().ShowSendSuggestionPopup(ScreenID::MAIN);
    RunFor(0.5f);
    MarkHostLines();
  }
  void Fill(const std::string& email, const std::string& suggestion) {
    if (!email.empty()) TypeInto(FeedbackPopupsBuilder::EMAIL_INPUT, email);
    TypeInto(FeedbackPopupsBuilder::SUGGESTION_INPUT, suggestion);
  }
  bool Sending() { return SendLabel() == "Loading"; }
  std::string TriggerFileText() const {
    std::ifstream in(Pravik::Relvane::Desktop::DesktopHostSettings::TriggerFile());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  TestHttpServer server_;
};

TEST_F(SendSuggestionPopupTest, OpensEmptyWithItsPlaceholdersAndAReadySendButton) {
  BuildGame(server_.Url("/echo"));
  OpenForm();
  EXPECT_TRUE(Form().ActiveSelf());
  EXPECT_EQ(TextOf("Title", Form()), "SendSuggestionPopupTitle");
  EXPECT_EQ(TextOf("Message", Form()), "SendSuggestionPopupSubTitle\nSendSuggestionPopupMessage");
  EXPECT_EQ(TextOf("Placeholder", Get(FeedbackPopupsBuilder::EMAIL_INPUT, &Form())),
            "SendSuggestionPopupEmailPlaceHolder");
  EXPECT_EQ(TextOf("Placeholder", Get(FeedbackPopupsBuilder::SUGGESTION_INPUT, &Form())),
            "SendSuggestionPopupSuggestionPlaceHolder");
  EXPECT_EQ(SendLabel(), "SendSuggestionPopupYes");
  EXPECT_TRUE(SendReacts());
  EXPECT_EQ(Find(PopupLayoutBuilder::NEGATIVE_BUTTON, &Form()), nullptr);

  // Shown again after a try, it starts empty and ready once more.
  Fill("ana@example.org", "more themes");
  TapSend();
  Popups().HidePopup();
  Popups().ShowSendSuggestionPopup(ScreenID::MAIN);
  Frame();
  EXPECT_EQ(InputNamed(FeedbackPopupsBuilder::EMAIL_INPUT).GetText(), "");
  EXPECT_EQ(InputNamed(FeedbackPopupsBuilder::SUGGESTION_INPUT).GetText(), "");
  EXPECT_EQ(SendLabel(), "SendSuggestionPopupYes");
  EXPECT_TRUE(SendReacts());
}

TEST_F(SendSuggestionPopupTest, ASentFormCarriesItsFieldsInOrderAndThePromptNeverComesBack) {
  struct Case {
    const char* what;
    bool secure;
  };
  for (const Case c : {Case{"over HTTP", false}, Case{"over HTTPS", true}}) {
    SCOPED_TRACE(c.what);
    engine::testing::TempFolder certificatesFolder;
    std::optional<engine::testing::TestCertificates> certificates;
    std::optional<TestHttpServer> secure;
    TestHttpServer* server = &server_;
    if (c.secure) {
      certificates = engine::testing::TestCertificates::Make(certificatesFolder.Path());
      secure.emplace(certificates->serverCertificate, certificates->serverKey);
      server = &*secure;
    }
    BuildGame(server->Url("/echo"), 10.0f, certificates ? certificates->authority : "");
    engine::Log::SetMinimumLevel(engine::LogLevel::Info);
    engine::testing::LogCapture log;
    OpenForm();
    Store(GameRating::MATCH_END_OR_LEAVE_GAME_QUANTITY, 5);
    // Sent as entered: the blanks around the words stay.
    Fill("  ana.o'neil+games@example.org ", " Undo & redo = 100% better! ñ 日本\nThanks ");
    TapSend();
    EXPECT_EQ(SendLabel(), "Loading");
    EXPECT_FALSE(SendReacts());
    ASSERT_TRUE(RunUntil([&] { return !Form().ActiveSelf(); })) << "the form closes once sent";
    EXPECT_EQ(Stored(GameRating::CAN_SHOW_RATING_POPUP), 1);

    const auto requests = server->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].headers.at("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[0].body,
              "rating=-1"
              "&email=%20%20ana.o%27neil%2Bgames%40example.org%20"
              "&comment=%20Undo%20%26%20redo%20%3D%20100%25%20better%21%20%C3%B1%20%E6%97%A5%E6%9C%AC%0AThanks%20"
              "&version=2.7.1"
              "&deviceType=" +
                  std::string(engine::DeviceInfo::PlatformName()) +
                  "&deviceModel=Pixel%207%20%28test%29"
                  "&osVersion=Android%20OS%2014%20%2F%20API-34"
                  "&appName=SOLITAIRE_QUARRO_ANDROID");
    EXPECT_EQ(HostLinesSinceMark(), (Lines{"click_review", "review_alerts_closed", "review_alerts_closed_sm"}));
    EXPECT_EQ(ParametersOf("review_alerts_closed"),
              R"([{ analyticsbroker : [{ "review_alerts_action":"sent_review" }] } ])");
    // The player's words went only into the body.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("redo"), std::string::npos) << line.text;
    EXPECT_EQ(TriggerFileText().find("redo"), std::string::npos);
    EXPECT_EQ(TriggerFileText().find("neil"), std::string::npos);
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
  }
}

TEST_F(SendSuggestionPopupTest, ABlankEmailIsLeftOutAndABlankSuggestionSendsNothing) {
  BuildGame(server_.Url("/echo"));
  OpenForm();
  TypeInto(FeedbackPopupsBuilder::EMAIL_INPUT, "ana@example.org");
  // Blanks as keyboards type them: ASCII, a no-break space, an ideographic space.
  for (const char* blanks : {" \n  ", "\u00A0 \u3000"}) {
    SCOPED_TRACE(blanks);
    InputNamed(FeedbackPopupsBuilder::SUGGESTION_INPUT).SetText("");
    TypeInto(FeedbackPopupsBuilder::SUGGESTION_INPUT, blanks);
    ASSERT_EQ(InputNamed(FeedbackPopupsBuilder::SUGGESTION_INPUT).GetText(), blanks);
    const int clicks = sounds_.clicks;
    TapSend();
    RunRealTime(std::chrono::milliseconds(100));
    EXPECT_EQ(sounds_.clicks, clicks + 1) << "only the button's click";
    EXPECT_EQ(SendLabel(), "SendSuggestionPopupYes");
    EXPECT_TRUE(SendReacts());
    EXPECT_TRUE(Form().ActiveSelf());
    EXPECT_TRUE(server_.Requests().empty());
    EXPECT_TRUE(HostLinesSinceMark().empty());
  }
  InputNamed(FeedbackPopupsBuilder::SUGGESTION_INPUT).SetText(" \n  ");

  InputNamed(FeedbackPopupsBuilder::EMAIL_INPUT).SetText("   ");
  TypeInto(FeedbackPopupsBuilder::SUGGESTION_INPUT, "ok");
  TapSend();
  ASSERT_TRUE(RunUntil([&] { return !Form().ActiveSelf(); }));
  ASSERT_EQ(server_.Requests().size(), 1u);
  const std::string body = server_.Requests()[0].body;
  EXPECT_EQ(body.rfind("rating=-1&comment=%20%0A%20%20ok&version=", 0), 0u) << body;
  EXPECT_EQ(body.find("email"), std::string::npos);
}

TEST_F(SendSuggestionPopupTest, EveryFailureShowsTryAgainAndKeepsTheForm) {
  engine::testing::TempFolder folder;
  const auto certificates = engine::testing::TestCertificates::Make(folder.Path());
  TestHttpServer selfSigned(certificates.selfSignedCertificate, certificates.selfSignedKey);
  struct Case {
    const char* what;
    std::string url;
    float timeout;
  };
  const Case cases[] = {
      {"a 500 answer", server_.Url("/status/500"), 10.0f},
      {"a refused connection", "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/send", 10.0f},
      {"a server that never answers", server_.Url("/silent"), 0.4f},
      {"a self-signed certificate", selfSigned.Url("/echo"), 10.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuildGame(c.url, c.timeout, certificates.authority);
    Store(GameRating::MATCH_END_OR_LEAVE_GAME_QUANTITY, 5);
    OpenForm();
    Fill("ana@example.org", "More themes, please");
    TapSend();
    EXPECT_TRUE(Sending());
    ASSERT_TRUE(RunUntil([&] { return !Sending(); }));
    EXPECT_EQ(SendLabel(), "TryAgain");
    EXPECT_TRUE(SendReacts());
    EXPECT_TRUE(Form().ActiveSelf());
    EXPECT_EQ(InputNamed(FeedbackPopupsBuilder::EMAIL_INPUT).GetText(), "ana@example.org");
    EXPECT_EQ(InputNamed(FeedbackPopupsBuilder::SUGGESTION_INPUT).GetText(), "More themes, please");
    EXPECT_EQ(Stored(GameRating::CAN_SHOW_RATING_POPUP), 0);
    EXPECT_EQ(Stored(GameRating::MATCH_END_OR_LEAVE_GAME_QUANTITY), 5);
    EXPECT_EQ(HostLinesSinceMark(), Lines{"click_review"});
  }
  EXPECT_TRUE(selfSigned.Requests().empty()) << "nothing was sent to the unverified server";

  // The try-again button sends the same form again.
  TestHttpServer refusing;
  BuildGame(refusing.Url("/status/503"));
  OpenForm();
  Fill("", "again");
  for (int attempt = 1; attempt <= 2; ++attempt) {
    TapSend();
    ASSERT_TRUE(Sending());
    ASSERT_TRUE(RunUntil([&] { return SendLabel() == "TryAgain"; }));
  }
  const auto requests = refusing.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].body, requests[1].body);
}

TEST_F(SendSuggestionPopupTest, AFormClosedWhileSendingRunsNeitherActionAndReleasesTheRequest) {
  struct Case {
    const char* what;
    std::function<void()> close;
  };
  const Case cases[] = {
      {"close button", [this] { Tap(PopupLayoutBuilder::CLOSE_BUTTON, &Form()); }},
      {"back key", [this] { Back(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuildGame(server_.Url("/slow/400"));
    Store(GameRating::MATCH_END_OR_LEAVE_GAME_QUANTITY, 5);
    OpenForm();
    Fill("", "Slow but sure");
    TapSend();
    ASSERT_TRUE(Sending());
    ASSERT_EQ(http_->PendingCount(), 1u);
    MarkHostLines();
    WaitOutTheGate();
    c.close();
    EXPECT_EQ(http_->PendingCount(), 0u) << "released when the form closed";
    RunRealTime(std::chrono::milliseconds(700));
    EXPECT_FALSE(Form().ActiveSelf());
    EXPECT_EQ(SendLabel(), "Loading") << "the error action did not run";
    EXPECT_EQ(Stored(GameRating::CAN_SHOW_RATING_POPUP), 0) << "the success action did not run";
    EXPECT_EQ(Stored(GameRating::MATCH_END_OR_LEAVE_GAME_QUANTITY), 0) << "closed without a choice";
    EXPECT_EQ(HostLinesSinceMark(), (Lines{"review_alerts_closed", "review_alerts_closed_sm"}));
    EXPECT_EQ(ParametersOf("review_alerts_closed"), R"([{ analyticsbroker : [{ "review_alerts_action":"close" }] } ])");
  }
}

TEST(ReviewEndpointTest, TheFormGoesToTheReviewHostsPathOverHttps) {
  const klondike::ReviewEndpoint endpoint = klondike::ReviewEndpoint::Default();
  EXPECT_EQ(endpoint.url, std::string(klondike::URL::REVIEW_HOST) + "/site/review/mobile/native/comments/send");
  EXPECT_EQ(endpoint.url.rfind("https://", 0), 0u);
}

}  // namespace
}  // namespace feedback_test
