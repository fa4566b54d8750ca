// The configuration screen as a player uses it, through taps on its laid-out
// controls and the back key, over the main screen and over a match: the two
// presets, the stored settings shown without being stored again, each switch
// storing and applying its setting, the theme choice with its live preview,
// the help links, the review entries, the privacy centre, the match actions
// and closing. Then its layout on every shipped shape and its texts in every
// shipped language.
#include <gtest/gtest.h>

#include <algorithm>

#include "LayoutChecks.h"
#include "ScreensTestSupport.h"
#include "audio/SFXRepository.h"
#include "audio/SongRepository.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Card.h"
#include "game/Deck.h"
#include "game/Stock.h"
#include "game/TableBuilder.h"
#include "game/TableSpots.h"
#include "screens/IReviewActions.h"
#include "screens/StorePageReviewActions.h"
#include "screens/configuration/ConfigurationScreenBuilder.h"
#include "screens/configuration/VisualConfigurationView.h"
#include "screens/configuration/VisualPreviewer.h"
#include "screens/controls/CustomToggle.h"
#include "settings/ConfigurationHandler.h"
#include "settings/ThemeStyles.h"
#include "settings/URL.h"

namespace screens_test {
namespace {

using klondike::BackgroundType;
using klondike::CardBackType;
using klondike::CardFaceType;
using klondike::Configuration;
using klondike::ScreenID;

struct SwitchableReachability final : engine::NetworkReachability {
  bool reachable = true;
  bool IsReachable() override { return reachable; }
};

struct RecordingReview final : klondike::IReviewActions {
  std::vector<std::string> calls;
  void OnLike() override { calls.push_back("like"); }
  void OnSendComments() override { calls.push_back("send comments"); }
};

class ConfigurationScreenTest : public InterfaceFixture {
 protected:
  void SetUp() override {
    InterfaceFixture::SetUp();
    beforeInterface_ = [this] {
      settings_ = &klondike::ConfigurationHandler::AddToScene(*scene_, klondike::ThemeStyles::Load());
      table_ = klondike::TableBuilder::Build(*scene_, {.tableSettings = settings_});
      settings_->SetTable(table_);
    };
    otherScreens_.push_back([this](klondike::ScreenRoot& root) {
      klondike::ConfigurationScreenBuilder::Build(
          root, {.services = {*settings_, *relvane_, browser_, reachability_, review_},
                 .matchActions = *game_,
                 .developmentBuild = developmentBuild_});
    });
  }
  void TearDown() override {
    InterfaceFixture::TearDown();
    klondike::SFXRepository::EnableAudio(true);
    klondike::SongRepository::SetEnable(true);
  }

  void Start() {
    BuildInterface();
    ReachMainScreen();
  }
  void OpenOverTheMainScreen() {
    Tap("ConfigButton");
    RunFor(0.5f);
    ASSERT_TRUE(Screen(ScreenID::CONFIG).ActiveSelf());
  }
  // The main screen's play button, then the game screen's menu.
  void OpenOverAMatch() {
    Tap("PlayButton");
    RunFor(0.6f);
    ASSERT_EQ(Navigator().CurrentScreen(), ScreenID::GAME);
    Navigator().StartLayeredScreenTransition(ScreenID::NONE, ScreenID::CONFIG);
    RunFor(0.5f);
    ASSERT_TRUE(Screen(ScreenID::CONFIG).ActiveSelf());
  }
  void Close() {
    WaitOutTheGate();
    Back();
    RunFor(0.5f);
  }

  engine::GameObject& Config() { return Screen(ScreenID::CONFIG); }
  engine::GameObject& InConfig(const std::string& name) { return Get(name, &Config()); }
  bool Shown(const std::string& name) { return InConfig(name).ActiveInHierarchy(); }
  klondike::CustomToggle& Toggle(const std::string& name) {
    return *InConfig(name + "Toggle").GetComponent<klondike::CustomToggle>();
  }
  std::string StoredText() { return engine::PlayerPrefs::GetString("CONFIGURATION"); }
  Configuration Stored() { return settings_->GetConfiguration(); }

  // Moves the list so that the object's middle is in the middle of its visible part.
  void ScrollTo(engine::GameObject& object) {
    engine::GameObject& list = InConfig("List");
    auto* content = InConfig("Content").GetComponent<engine::RectTransform>();
    const float scale = Root().Canvas().ScaleFactor();
    const float by = (CentreOf(list).y - CentreOf(object).y) / scale;
    content->SetAnchoredPosition(content->AnchoredPosition() + glm::vec2(0.0f, by));
    list.GetComponent<engine::ScrollRect>()->StopMovement();
    Frame();
  }
  void TapInList(const std::string& name) {
    ScrollTo(InConfig(name));
    Tap(InConfig(name));
  }
  float MarkerAlpha(const std::string& option) {
    return Get("Selected", &InConfig(option)).GetComponent<engine::Image>()->Alpha();
  }
  klondike::VisualPreviewer& Previewer() { return *InConfig("Visual").GetComponent<klondike::VisualPreviewer>(); }

  klondike::ConfigurationHandler* settings_ = nullptr;
  klondike::Table table_;
  SwitchableReachability reachability_;
  RecordingReview review_;
  bool developmentBuild_ = true;
};

TEST_F(ConfigurationScreenTest, OverTheMainScreenItShowsSettingsReviewHelpAndVersionWithoutTheMatchsParts) {
  klondike::Deck::SetGameSeed(4242);
  Start();
  OpenOverTheMainScreen();
  EXPECT_EQ(InConfig("Title").GetComponent<engine::Text>()->GetText(), "Menu");
  for (const char* shown : {"SettingsSection", "ReviewSection", "LikeButton", "HelpSection", "VersionSection"}) {
    EXPECT_TRUE(Shown(shown)) << shown;
  }
  for (const char* hidden : {"Visual", "MatchActions", "GameSeedRow", "InfoSection"}) {
    EXPECT_FALSE(Shown(hidden)) << hidden;
  }
  EXPECT_EQ(Get("Label", &InConfig("VersionRow")).GetComponent<engine::Text>()->GetText(),
            engine::DeviceInfo::Facts().appVersion);
  EXPECT_FALSE(engine::DeviceInfo::Facts().appVersion.empty());
  EXPECT_EQ(Get("Label", &InConfig("WinnableDealsOnlyRow")).GetComponent<engine::Text>()->GetText(),
            "WinnableDealsOnly");
}

TEST_F(ConfigurationScreenTest, OverAMatchItShowsTheThemesTheSeedAndTheMatchActionsAndHidesTheRest) {
  klondike::Deck::SetGameSeed(4242);
  Start();
  OpenOverAMatch();
  for (const char* shown : {"SettingsSection", "Visual", "HelpSection", "MatchActions", "GameSeedRow"}) {
    EXPECT_TRUE(Shown(shown)) << shown;
  }
  for (const char* hidden : {"ReviewSection", "InfoSection", "VersionSection"}) {
    EXPECT_FALSE(Shown(hidden)) << hidden;
  }
  EXPECT_EQ(InConfig("GameSeedValue").GetComponent<engine::Text>()->GetText(), std::to_string(klondike::Deck::GameSeed()));

  // The match actions reach the game screen.
  for (const char* button : {"ExitButton", "RestartButton", "NewGameButton"}) Tap(InConfig(button));
  EXPECT_EQ(game_->matchActions, (std::vector<std::string>{"exit", "restart", "new game"}));
}

TEST_F(ConfigurationScreenTest, OutsideDevelopmentBuildsTheSeedRowIsNeverShown) {
  developmentBuild_ = false;
  Start();
  OpenOverAMatch();
  EXPECT_TRUE(Shown("MatchActions"));
  EXPECT_FALSE(Shown("GameSeedRow"));
}

TEST_F(ConfigurationScreenTest, ThePresetFollowsWhatLiesBeneathAtEveryOpening) {
  engine::PlayerPrefs::SetString("CONFIGURATION", R"({"CardBackType":3,"BackgroundType":8})");
  Start();
  OpenOverTheMainScreen();
  Close();
  EXPECT_FALSE(Config().ActiveSelf());
  OpenOverAMatch();
  EXPECT_TRUE(Shown("Visual"));
  EXPECT_FALSE(Shown("VersionSection"));
  // First opened over the main screen, where it had no theme choice: it still
  // shows the stored themes when it first shows one.
  EXPECT_EQ(MarkerAlpha("CardBackOption3"), 1.0f);
  EXPECT_EQ(MarkerAlpha("BackgroundOption8"), 1.0f);
  EXPECT_EQ(Previewer().Parts().leftCardBackPreview->GetSprite(), settings_->GetCardBackStyle(3).CardBack);
  EXPECT_EQ(Previewer().Parts().tableBackground->GetSprite(), engine::SpriteLibrary::Load(settings_->GetBackgroundeStyle(8).PreviewPath));
}

TEST_F(ConfigurationScreenTest, StoredSettingsAreShownWithoutBeingStoredOrAppliedAgain) {
  const std::string stored =
      R"({"MoveByTouching":false,"RightHandedMode":true,"SoundEffects":false,"BackgroundMusic":true,)"
      R"("CardFaceType":2,"CardBackType":1,"BackgroundType":4,"WinnableDealsOnly":true})";
  engine::PlayerPrefs::SetString("CONFIGURATION", stored);
  Start();
  // The match has not loaded them: the sound is still on.
  klondike::SFXRepository::EnableAudio(true);
  OpenOverAMatch();
  EXPECT_FALSE(Toggle("MoveByTouch").IsEnabled());
  EXPECT_TRUE(Toggle("RightHandedMode").IsEnabled());
  EXPECT_FALSE(Toggle("SoundEffects").IsEnabled());
  EXPECT_TRUE(Toggle("BackgroundMusic").IsEnabled());
  EXPECT_TRUE(Toggle("WinnableDealsOnly").IsEnabled());
  EXPECT_EQ(MarkerAlpha("CardFaceOption2"), 1.0f);
  EXPECT_EQ(MarkerAlpha("CardFaceOption0"), 0.0f);
  EXPECT_EQ(MarkerAlpha("BackgroundOption4"), 1.0f);
  EXPECT_EQ(StoredText(), stored) << "showing stores nothing";
  EXPECT_FLOAT_EQ(klondike::SFXRepository::Volume(), klondike::SFXRepository::ENABLED_VOLUME)
      << "showing applies nothing";
  EXPECT_FALSE(settings_->MoveByTouching()) << "showing applies nothing";
}

struct SwitchCase {
  const char* name;
  bool Configuration::*field;
  std::function<bool(ConfigurationScreenTest&)> applied;  // the setting in effect, read back
};

class SwitchStoresAndApplies : public ConfigurationScreenTest, public ::testing::WithParamInterface<SwitchCase> {
 public:
  klondike::ConfigurationHandler& Handler() { return *settings_; }
  klondike::Table& TableBuilt() { return table_; }
};

void PrintTo(const SwitchCase& c, std::ostream* out) { *out << c.name; }

TEST_P(SwitchStoresAndApplies, EachTapFlipsTheSwitchStoresItsFieldAndAppliesIt) {
  const SwitchCase& c = GetParam();
  Start();
  settings_->LoadConfiguration();  // what the match does at its first frame
  OpenOverAMatch();
  ASSERT_EQ(Toggle(c.name).IsEnabled(), Configuration{}.*c.field);
  const bool flipped = !(Configuration{}.*c.field);
  TapInList(std::string(c.name) + "Toggle");
  EXPECT_EQ(Toggle(c.name).IsEnabled(), flipped);
  EXPECT_EQ(Stored().*c.field, flipped);
  Configuration expected;
  expected.*c.field = flipped;
  EXPECT_EQ(Stored(), expected) << "only its own field changes";
  if (c.applied) {
    EXPECT_EQ(c.applied(*this), flipped);
  }
  WaitOutTheGate();
  TapInList(std::string(c.name) + "Toggle");
  EXPECT_EQ(Stored(), Configuration{});
  if (c.applied) {
    EXPECT_EQ(c.applied(*this), !flipped);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Switches, SwitchStoresAndApplies,
    ::testing::Values(
        SwitchCase{"MoveByTouch", &Configuration::MoveByTouching,
                   [](ConfigurationScreenTest& t) { return static_cast<SwitchStoresAndApplies&>(t).Handler().MoveByTouching(); }},
        SwitchCase{"RightHandedMode", &Configuration::RightHandedMode,
                   [](ConfigurationScreenTest& t) {
                     klondike::Stock& stock = *static_cast<SwitchStoresAndApplies&>(t).TableBuilt().tableSpots->StockSpot;
                     return stock.GetTransform().Position() == stock.RightHandedSpotPosition();
                   }},
        SwitchCase{"SoundEffects", &Configuration::SoundEffects,
                   [](ConfigurationScreenTest&) { return klondike::SFXRepository::Volume() > 0.0f; }},
        SwitchCase{"BackgroundMusic", &Configuration::BackgroundMusic,
                   [](ConfigurationScreenTest&) { return klondike::SongRepository::CurrentVolume() > 0.0f; }},
        // Read by the next new match only.
        SwitchCase{"WinnableDealsOnly", &Configuration::WinnableDealsOnly, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigurationScreenTest, ChoosingAThemeAppliesStoresMarksAndPreviewsIt) {
  Start();
  settings_->LoadConfiguration();
  OpenOverAMatch();
  // Each tab shows its own list only.
  EXPECT_TRUE(Shown("BackgroundOption0"));
  EXPECT_FALSE(Shown("CardBackOption0"));
  TapInList("CardBackTab");
  EXPECT_TRUE(Shown("CardBackOption0"));
  EXPECT_FALSE(Shown("BackgroundOption0"));
  EXPECT_FALSE(Shown("CardFaceOption0"));

  TapInList("CardBackOption3");
  EXPECT_EQ(Stored().CardBackType, CardBackType::FLOWERS);
  for (int i = 0; i < klondike::ThemeStyles::TOTAL_CARD_BACK_TYPES; ++i) {
    EXPECT_EQ(MarkerAlpha("CardBackOption" + std::to_string(i)), i == 3 ? 1.0f : 0.0f) << i;
  }
  const engine::SpritePtr back = settings_->GetCardBackStyle(3).CardBack;
  ASSERT_TRUE(back);
  EXPECT_EQ(Previewer().Parts().leftCardBackPreview->GetSprite(), back);
  EXPECT_EQ(Previewer().Parts().rightCardBackPreview->GetSprite(), back);
  EXPECT_EQ(table_.deck->GetAllCards().front()->Back()->GetSprite(), back) << "the table shows it";
  EXPECT_EQ(InConfig("VisualLabel").GetComponent<engine::Text>()->GetText(), "Visual");

  // The face options' pictures are held only while their tab is up.
  engine::Image& facePicture = *Get("Picture", &InConfig("CardFaceOption1")).GetComponent<engine::Image>();
  EXPECT_FALSE(facePicture.GetSprite());
  WaitOutTheGate();
  TapInList("CardFaceTab");
  EXPECT_TRUE(facePicture.GetSprite());
  TapInList("CardFaceOption1");
  EXPECT_EQ(Stored().CardFaceType, CardFaceType::VINTAGE);
  EXPECT_EQ(Previewer().Parts().cardFacePreview->GetSprite(), settings_->GetCardFaceStyle(1).CardFaceSpriteSheet.front());
  WaitOutTheGate();
  TapInList("TableBackgroundTab");
  EXPECT_FALSE(facePicture.GetSprite());

  TapInList("BackgroundOption5");
  EXPECT_EQ(Stored().BackgroundType, BackgroundType::PURPLE);
  const klondike::BackgroundStyle& purple = settings_->GetBackgroundeStyle(5);
  EXPECT_EQ(Previewer().Parts().tableBackground->GetSprite(), engine::SpriteLibrary::Load(purple.PreviewPath));
  EXPECT_EQ(Previewer().Parts().tableBackground->Color(), purple.SkyboxColor);
  EXPECT_EQ(Previewer().Parts().tableBackgroundPattern->GetSprite(), purple.BackgroundPattern);
  EXPECT_EQ(Previewer().Parts().tableBackgroundPattern->Color(), glm::vec4(1.0f));
  EXPECT_EQ(settings_->BackgroundPattern()->GetSprite(), purple.BackgroundPattern) << "the table shows it";
}

TEST_F(ConfigurationScreenTest, ClosedItHoldsNoPictureOfAThemeNotInUse) {
  Start();
  settings_->LoadConfiguration();
  OpenOverAMatch();
  const auto picture = [this](const std::string& option) -> engine::Image& {
    return *Get("Picture", &InConfig(option)).GetComponent<engine::Image>();
  };
  EXPECT_FALSE(picture("CardBackOption0").GetSprite()) << "only the tab shown holds its options";
  TapInList("CardBackTab");
  std::vector<std::weak_ptr<engine::Texture>> backs;
  for (int i = 0; i < klondike::ThemeStyles::TOTAL_CARD_BACK_TYPES; ++i) {
    const engine::SpritePtr& shown = picture("CardBackOption" + std::to_string(i)).GetSprite();
    ASSERT_TRUE(shown) << i;
    backs.push_back(shown->GetTexture());
  }
  EXPECT_FALSE(picture("BackgroundOption0").GetSprite());
  TapInList("CardBackOption3");
  const std::weak_ptr<engine::Texture> previews = Previewer().Parts().tableBackground->GetSprite()->GetTexture();

  Close();
  for (int i = 0; i < klondike::ThemeStyles::TOTAL_CARD_BACK_TYPES; ++i) {
    // The back the cards show lives on, and the classic one the deck's card template is made with.
    const bool held = i == 3 || i == static_cast<int>(CardBackType::CLASSIC);
    EXPECT_EQ(backs[std::size_t(i)].expired(), !held) << i;
  }
  EXPECT_TRUE(previews.expired()) << "the backgrounds' previews are not shown on the table";

  Navigator().StartLayeredScreenTransition(ScreenID::NONE, ScreenID::CONFIG);
  RunFor(0.5f);
  const engine::SpritePtr back = settings_->GetCardBackStyle(3).CardBack;
  EXPECT_EQ(Previewer().Parts().leftCardBackPreview->GetSprite(), back) << "the preview is shown again";
  EXPECT_EQ(Previewer().Parts().tableBackground->GetSprite(), engine::SpriteLibrary::Load(settings_->GetBackgroundeStyle(0).PreviewPath));
  EXPECT_TRUE(picture("CardBackOption0").GetSprite()) << "the tab still up holds its options again";
}

TEST_F(ConfigurationScreenTest, TheBackKeyAndTheCloseButtonCloseWithTheAnalyticsOfWhatLiesBeneath) {
  Start();
  OpenOverTheMainScreen();
  MarkHostLines();
  Close();
  EXPECT_FALSE(Config().ActiveSelf());
  EXPECT_EQ(HostLinesSinceMark(), (std::vector<std::string>{"configuration_screen_closed", "home_screen_opened"}));

  OpenOverAMatch();
  MarkHostLines();
  WaitOutTheGate();
  Tap(InConfig("CloseButton"));
  RunFor(0.5f);
  EXPECT_FALSE(Config().ActiveSelf());
  EXPECT_EQ(HostLinesSinceMark(), (std::vector<std::string>{"configuration_screen_closed", "game_screen_appear"}));
  EXPECT_EQ(Navigator().CurrentScreen(), ScreenID::GAME);
}

TEST_F(ConfigurationScreenTest, ThePrivacyCentreShowsWhenAvailableAndItsLoadingIndicatorEndsWithTheHostsAnswer) {
  hostSettings_.privacyCenterPresents = false;
  Pravik::Relvane::Desktop::RelvaneDesktopAPI::UseSettings(hostSettings_);
  Start();
  OpenOverTheMainScreen();
  RunFor(0.3f);  // the host's answer to the availability question
  ASSERT_TRUE(Shown("PrivacyCenterButton"));
  MarkHostLines();
  TapInList("PrivacyCenterButton");
  EXPECT_EQ(HostLinesSinceMark(), std::vector<std::string>{"event PrivacyEvent_ShowPrivacyCenter"});
  RunFor(0.1f);
  EXPECT_FALSE(Popups().IsPopupVisible()) << "the host's failure hides the indicator at once, not after 3 s";
  Popups().SetLoadingVisibility(true);
  WaitOutTheGate();
  Back();
  EXPECT_TRUE(Config().ActiveSelf()) << "the back key waits while a popup is up";
  Popups().SetLoadingVisibility(false);
  Close();
  EXPECT_FALSE(Config().ActiveSelf());
}

TEST_F(ConfigurationScreenTest, ThePrivacyCentreStaysHiddenWhenTheHostHasNone) {
  hostSettings_.privacyCenterAvailable = false;
  hostSettings_.remoteAttributes["PRIVACY_POLICY_ENABLED"] = "false";
  Pravik::Relvane::Desktop::RelvaneDesktopAPI::UseSettings(hostSettings_);
  Start();
  OpenOverTheMainScreen();
  RunFor(1.0f);
  EXPECT_FALSE(Shown("PrivacyCenterButton"));
  EXPECT_FALSE(Shown("PrivacyPolicyButton"));
  EXPECT_TRUE(Shown("RulesButton"));
}

TEST_F(ConfigurationScreenTest, HelpLinksOpenTheRulesOnlineOrLocallyAndThePrivacyPolicy) {
  Start();
  OpenOverTheMainScreen();
  TapInList("RulesButton");
  reachability_.reachable = false;
  WaitOutTheGate();
  TapInList("RulesButton");
  WaitOutTheGate();
  TapInList("PrivacyPolicyButton");
  EXPECT_EQ(browser_.addresses, (std::vector<std::string>{klondike::URL::GetSolitaireRulesURL(),
                                                          "file:" + klondike::URL::GetLocalSolitaireRules(),
                                                          klondike::URL::GetPrivacyPolicyURL()}));
  ASSERT_EQ(browser_.displays.size(), 3u);
  EXPECT_EQ(browser_.displays[0].title, "Rules");
  EXPECT_EQ(browser_.displays[1].title, "Rules");
  EXPECT_EQ(browser_.displays[2].title, "PrivacyPolicy");
  for (const auto& display : browser_.displays) EXPECT_EQ(display.backLabel, "Back");
}

TEST_F(ConfigurationScreenTest, TheReviewEntriesGoToTheReviewActions) {
  Start();
  OpenOverTheMainScreen();
  TapInList("LikeButton");
  WaitOutTheGate();
  TapInList("SendCommentsButton");
  EXPECT_EQ(review_.calls, (std::vector<std::string>{"like", "send comments"}));
  EXPECT_TRUE(browser_.addresses.empty());
}

TEST_F(ConfigurationScreenTest, WithoutTheFeedbackFormTheReviewEntriesOpenTheStoreAndTheContactPage) {
  BuildInterface();  // the texts
  klondike::StorePageReviewActions actions(browser_);
  actions.OnLike();
  actions.OnSendComments();
  EXPECT_EQ(browser_.addresses, (std::vector<std::string>{std::string(klondike::URL::SOLITAIRE_STORE_LINK),
                                                          klondike::URL::GetFeedbackURL()}));
  EXPECT_EQ(browser_.displays[1].title, "SendComments");
  EXPECT_EQ(browser_.displays[1].backLabel, "Back");
}

// --- layout ---

struct ConfigurationShape {
  int width, height;
  float dpi;
  engine::SystemLanguage language;
};

void PrintTo(const ConfigurationShape& c, std::ostream* out) {
  *out << c.width << "x" << c.height << " " << engine::SystemLanguageName(c.language);
}

class ConfigurationLayout : public ConfigurationScreenTest {
 protected:
  void Use(int width, int height, float dpi, engine::SystemLanguage language) {
    engine::Screen::SetSize(width, height);
    engine::Screen::SetDpi(dpi);
    language_ = language;
    engine::DeviceInfo::OverrideLanguage(language);
  }
  // The list scrolls: its controls reach past the screen's top and bottom,
  // never its sides; the header's and the bar's stay on the screen.
  void ExpectLaidOutWell(const std::string& what) {
    RunFor(0.3f);
    engine::Canvas& canvas = Root().Canvas();
    ExpectControlsWell(canvas, InConfig("Content"), what + ", the list", false);
    ExpectTextsFit(canvas, InConfig("Content"), what + ", the list", false);
    ExpectControlsWell(canvas, InConfig("CloseButton"), what + ", the close button");
    ExpectTextsFit(canvas, InConfig("Title"), what + ", the title");
    EXPECT_TRUE(ScreenBox(InConfig("Panel")).Inside(WholeScreen())) << what;
    if (Shown("MatchActions")) {
      ExpectControlsWell(canvas, InConfig("MatchActions"), what + ", the match actions");
      ExpectTextsFit(canvas, InConfig("MatchActions"), what + ", the match actions");
      EXPECT_FALSE(ScreenBox(InConfig("List")).Overlaps(ScreenBox(InConfig("MatchActions"))))
          << what << ": the list runs under the match actions";
    }
  }
};

// The knob of a switch rests at the start of the line when off and at the end
// it reads towards when on: the right in English, the left in Arabic.
class SwitchReading : public ConfigurationLayout, public ::testing::WithParamInterface<engine::SystemLanguage> {};

TEST_P(SwitchReading, OnRestsAtTheEndTheLanguageReadsTowards) {
  Use(1080, 2220, 420.0f, GetParam());
  Start();
  OpenOverTheMainScreen();
  RunFor(0.3f);
  engine::GameObject& track = InConfig("WinnableDealsOnlyToggle");
  const auto knobSide = [&] {
    const screens_test::Box knob = ScreenBox(Get("Knob", &track));
    const screens_test::Box whole = ScreenBox(track);
    return (knob.low.x + knob.high.x) < (whole.low.x + whole.high.x) ? "left" : "right";
  };
  const bool rightToLeft = GetParam() == engine::SystemLanguage::Arabic;
  Toggle("WinnableDealsOnly").UpdateToggle(false);
  RunFor(0.1f);
  EXPECT_STREQ(knobSide(), rightToLeft ? "right" : "left") << "off";
  Toggle("WinnableDealsOnly").UpdateToggle(true);
  RunFor(0.1f);
  EXPECT_STREQ(knobSide(), rightToLeft ? "left" : "right") << "on";
}

INSTANTIATE_TEST_SUITE_P(Languages, SwitchReading,
                         ::testing::Values(engine::SystemLanguage::English, engine::SystemLanguage::Arabic),
                         [](const ::testing::TestParamInfo<engine::SystemLanguage>& info) {
                           return std::string(engine::SystemLanguageName(info.param));
                         });

class ConfigurationOnEveryShape : public ConfigurationLayout,
                                  public ::testing::WithParamInterface<ConfigurationShape> {};

TEST_P(ConfigurationOnEveryShape, BothPresetsAreFingerSizedApartAndFitTheScreen) {
  const ConfigurationShape& c = GetParam();
  Use(c.width, c.height, c.dpi, c.language);
  Start();
  OpenOverTheMainScreen();
  ExpectLaidOutWell("over the main screen");
  Close();
  OpenOverAMatch();
  for (const char* tab : {"TableBackgroundTab", "CardFaceTab", "CardBackTab"}) {
    TapInList(tab);
    ExpectLaidOutWell(std::string("over a match, ") + tab);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ConfigurationOnEveryShape, ::testing::ValuesIn([] {
                           std::vector<ConfigurationShape> cases;
                           for (auto language : {engine::SystemLanguage::English, engine::SystemLanguage::Arabic}) {
                             cases.push_back({1080, 1920, 480.0f, language});
                             cases.push_back({1080, 2220, 420.0f, language});
                             cases.push_back({1080, 2400, 480.0f, language});
                             cases.push_back({1080, 2520, 480.0f, language});
                             cases.push_back({1536, 2048, 320.0f, language});
                           }
                           return cases;
                         }()),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
                                  std::string(engine::SystemLanguageName(info.param.language));
                         });

TEST_F(ConfigurationLayout, EveryShippedLanguageFitsBothPresets) {
  // The game's own texts, not the test's key names.
  if (previousAssets_) {
    setenv("KLONDIKE_ASSETS", previousAssets_->c_str(), 1);
  } else {
    unsetenv("KLONDIKE_ASSETS");
  }
  int checked = 0;
  for (int i = 0; i < static_cast<int>(engine::SystemLanguage::Unknown); ++i) {
    const auto language = static_cast<engine::SystemLanguage>(i);
    if (!engine::Resources::Exists("Strings/" + std::string(engine::SystemLanguageName(language)))) continue;
    SCOPED_TRACE(std::string(engine::SystemLanguageName(language)));
    EndScene();
    NewScene();
    Use(1080, 2520, 480.0f, language);
    Start();
    OpenOverTheMainScreen();
    ExpectLaidOutWell("over the main screen");
    Close();
    OpenOverAMatch();
    ExpectLaidOutWell("over a match");
    ++checked;
  }
  EXPECT_EQ(checked, 42) << "every shipped language";
}

}  // namespace
}  // namespace screens_test
