// The interface's layout on the shapes it ships for (portrait phones from
// 9:16 to 9:21 at a dense 480 dpi, a 3:4 tablet at 320 dpi), left to right
// and right to left: every control a finger can reach is at least 9 mm each
// way, inside the screen and clear of the others, every panel and text on
// the screen. Then every shipped language's texts, which must fit their
// boxes, on the splash, the main screen and in every popup.
#include <gtest/gtest.h>

#include <functional>

#include "GameScreenTestSupport.h"
#include "LayoutChecks.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "persistence/Preferences.h"
#include "screens/endgame/EndGameScreenEvents.h"
#include "screens/popups/PopupLayoutBuilder.h"

namespace screens_test {
namespace {

using klondike::PopupHandler;
using klondike::PopupLayoutBuilder;
using klondike::ScreenID;

struct Shape {
  int width, height;
  float dpi;
};

class LayoutFixture : public GameScreenFixture {
 protected:
  void Use(const Shape& shape, engine::SystemLanguage language) {
    engine::Screen::SetSize(shape.width, shape.height);
    engine::Screen::SetDpi(shape.dpi);
    language_ = language;
    engine::DeviceInfo::OverrideLanguage(language);
  }

  void ExpectControlsWell(engine::GameObject& layer, const std::string& what) {
    screens_test::ExpectControlsWell(Root().Canvas(), layer, what);
  }
  void ExpectTextsOnTheScreen(engine::GameObject& layer, const std::string& what) {
    screens_test::ExpectTextsOnTheScreen(Root().Canvas(), layer, what);
  }
  void ExpectTextsFit(engine::GameObject& layer, const std::string& what) {
    screens_test::ExpectTextsFit(Root().Canvas(), layer, what);
  }

  void ShowEachPopup(const std::function<void(const std::string&, engine::GameObject&)>& check) {
    struct Kind {
      const char* name;
      const char* layout;
      std::function<void(PopupHandler&)> show;
    };
    const std::vector<Kind> kinds{
        {"quit", PopupLayoutBuilder::YES_NO_LAYOUT, [](PopupHandler& p) { p.ShowQuitApplicationPopup(); }},
        {"abandon", PopupLayoutBuilder::YES_NO_LAYOUT, [](PopupHandler& p) { p.ShowAbandonGamePopup({}, ScreenID::GAME); }},
        {"restart", PopupLayoutBuilder::YES_NO_LAYOUT, [](PopupHandler& p) { p.ShowRestartGamePopup({}); }},
        {"new game", PopupLayoutBuilder::YES_NO_LAYOUT, [](PopupHandler& p) { p.ShowStartNewGamePopup({}); }},
        {"reset statistics", PopupLayoutBuilder::YES_NO_LAYOUT, [](PopupHandler& p) { p.ShowResetStatsPopup({}); }},
        {"saved game", PopupLayoutBuilder::YES_NO_LAYOUT, [](PopupHandler& p) { p.ShowStartSavedGamePopup({}, {}); }},
        {"auto-complete", PopupLayoutBuilder::YES_NO_LAYOUT, [](PopupHandler& p) { p.ShowAutoCompletePopup({}, {}); }},
        {"no tips", PopupLayoutBuilder::OK_LAYOUT, [](PopupHandler& p) { p.ShowNoMoreTipsPopup(); }},
        {"no undo", PopupLayoutBuilder::OK_LAYOUT, [](PopupHandler& p) { p.ShowNoMoreMovementsToUndoPopup(); }},
        {"no wand move", PopupLayoutBuilder::OK_LAYOUT,
         [](PopupHandler& p) { p.ShowNoMoreValidMovementsLeftMagicWandPopup(); }},
        {"debug", PopupLayoutBuilder::DEBUG_LAYOUT, [](PopupHandler& p) { p.ShowDebugModePopup({}); }},
        {"loading", PopupLayoutBuilder::LOADING_LAYOUT, [](PopupHandler& p) { p.SetLoadingVisibility(true); }},
    };
    for (const Kind& kind : kinds) {
      kind.show(Popups());
      RunFor(0.5f);  // shown and settled
      check(kind.name, Layout(kind.layout));
      Popups().HidePopup();
      Frame();
    }
  }

  // Opens the statistics and then the end-game screen over the main one,
  // filled with the widest values they show (the end-game one with its
  // new-record mark), and checks each once it has settled.
  void ShowEachLayeredScreen(const std::function<void(const std::string&, engine::GameObject&)>& check) {
    klondike::Stats stats;
    stats.Victories = 123456;
    stats.BestTime = "23:59:59";
    stats.TotalTime = "41:06:07:08";
    stats.AverageTime = "01:02:03";
    stats.BestGameScore = -123456;
    stats.FewestMovements = 9999;
    stats.VictoriesWithoutUndo = stats.VictoriesWithoutMagicWand = stats.VictoriesWithoutTip = 123456;
    klondike::Preferences::SaveStats(stats);
    const klondike::MatchResults results{.BestGameMovements = 9999,
                                         .CurrentMovements = 8888,
                                         .BestGameTime = "23:59:59",
                                         .CurrentTime = "22:58:57",
                                         .BestGameScore = -12345,
                                         .CurrentScore = 12345,
                                         .TimeBasedBonus = 9999};
    for (ScreenID id : {ScreenID::STATS, ScreenID::END_GAME}) {
      Navigator().StartLayeredScreenTransition(ScreenID::NONE, id);
      RunFor(0.7f);
      if (id == ScreenID::END_GAME) {
        endGame_->LoadResults(results);
        endGame_->ShowNewRecordMark();
        RunFor(0.5f);
      }
      check(id == ScreenID::STATS ? "the statistics screen" : "the end-game screen", Screen(id));
      Navigator().StartLayeredScreenTransition(id, ScreenID::NONE);
      RunFor(0.5f);
    }
  }
};

struct LayoutCase {
  Shape shape;
  engine::SystemLanguage language;
};

void PrintTo(const LayoutCase& c, std::ostream* out) {
  *out << c.shape.width << "x" << c.shape.height << " " << engine::SystemLanguageName(c.language);
}

class InterfaceLayout : public LayoutFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(InterfaceLayout, ControlsAreFingerSizedApartAndOnTheScreen) {
  Use(GetParam().shape, GetParam().language);
  BuildInterface();
  RunFor(0.8f);
  ExpectTextsOnTheScreen(Screen(ScreenID::SPLASH), "the splash");
  ReachMainScreen();
  ExpectControlsWell(Screen(ScreenID::MAIN), "the main screen");
  ExpectTextsOnTheScreen(Screen(ScreenID::MAIN), "the main screen");
  ShowEachPopup([this](const std::string& name, engine::GameObject& layout) {
    const std::string what = "the " + name + " popup";
    if (name != "loading") ExpectControlsWell(layout, what);
    ExpectTextsOnTheScreen(layout, what);
    EXPECT_TRUE(ScreenBox(Get(name == "loading" ? "Box" : "Panel", &layout))
                    .Inside({{0, 0}, {float(engine::Screen::Width()), float(engine::Screen::Height())}}))
        << what << " reaches past the screen";
  });
  ShowEachLayeredScreen([this](const std::string& what, engine::GameObject& screen) {
    ExpectControlsWell(screen, what);
    ExpectTextsFit(screen, what);
    EXPECT_TRUE(ScreenBox(Get("Panel", &screen))
                    .Inside({{0, 0}, {float(engine::Screen::Width()), float(engine::Screen::Height())}}))
        << what << " reaches past the screen";
  });
}

std::vector<LayoutCase> LayoutCases() {
  const Shape shapes[] = {{1080, 1920, 480.0f}, {1080, 2220, 480.0f}, {1080, 2400, 480.0f},
                          {1080, 2520, 480.0f}, {1536, 2048, 320.0f}};
  std::vector<LayoutCase> cases;
  for (const Shape& shape : shapes) {
    for (auto language : {engine::SystemLanguage::English, engine::SystemLanguage::Arabic}) {
      cases.push_back({shape, language});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Shapes, InterfaceLayout, ::testing::ValuesIn(LayoutCases()), [](const auto& info) {
  return std::to_string(info.param.shape.width) + "x" + std::to_string(info.param.shape.height) +
         std::string(engine::SystemLanguageName(info.param.language));
});

class GameScreenLayout : public LayoutFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(GameScreenLayout, TheHudsControlsAreFingerSizedApartOnTheScreenAndClearOfTheTable) {
  Use(GetParam().shape, GetParam().language);
  BuildGame();
  PlayANewMatch();
  RunFor(0.5f);
  engine::GameObject& game = Screen(ScreenID::GAME);
  ExpectControlsWell(game, "the game screen with its tools");
  ExpectTextsOnTheScreen(game, "the game screen");
  View().SetAutoCompleteButtonEnabled(true);
  ExpectControlsWell(game, "the game screen with the auto-complete button");
  // The top bar ends above the cards of the top row.
  const float rowTop = engine::Camera::Main()
                           ->WorldToScreenPoint({0.0f, klondike::TableLayout::TOP_ROW_Y + klondike::TableLayout::CARD_HEIGHT * 0.5f, 0.0f})
                           .y;
  for (engine::Text* text : Get("TopBar").GetComponentsInChildren<engine::Text>()) {
    EXPECT_GE(ScreenBox(text->Owner()).low.y, rowTop) << PathOf(text->Owner()) << " lies over the table's top row";
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, GameScreenLayout, ::testing::ValuesIn(LayoutCases()), [](const auto& info) {
  return std::to_string(info.param.shape.width) + "x" + std::to_string(info.param.shape.height) +
         std::string(engine::SystemLanguageName(info.param.language));
});

// The texts the game ships, language by language, in the narrowest screen.
class ShippedTexts : public LayoutFixture {};

TEST_F(ShippedTexts, EveryShippedLanguageFitsTheSplashMainStatisticsAndEndGameScreensAndEveryPopup) {
  // The game's own texts, not the test's key names.
  if (previousAssets_) {
    setenv("KLONDIKE_ASSETS", previousAssets_->c_str(), 1);
  } else {
    unsetenv("KLONDIKE_ASSETS");
  }
  std::vector<engine::SystemLanguage> shipped;
  for (int i = 0; i < static_cast<int>(engine::SystemLanguage::Unknown); ++i) {
    const auto language = static_cast<engine::SystemLanguage>(i);
    if (engine::Resources::Exists("Strings/" + std::string(engine::SystemLanguageName(language)))) {
      shipped.push_back(language);
    }
  }
  if (shipped.empty()) GTEST_SKIP() << "this build ships no texts yet";
  for (engine::SystemLanguage language : shipped) {
    SCOPED_TRACE(std::string(engine::SystemLanguageName(language)));
    EndScene();
    NewScene();
    Use({1080, 2520, 480.0f}, language);
    BuildInterface();
    RunFor(0.8f);
    ExpectTextsFit(Screen(ScreenID::SPLASH), "the splash");
    ReachMainScreen();
    ExpectTextsFit(Screen(ScreenID::MAIN), "the main screen");
    ShowEachPopup([this](const std::string& name, engine::GameObject& layout) { ExpectTextsFit(layout, "the " + name + " popup"); });
    ShowEachLayeredScreen([this](const std::string& what, engine::GameObject& screen) { ExpectTextsFit(screen, what); });
  }
}

TEST_F(ShippedTexts, EveryShippedLanguageFitsTheHud) {
  if (previousAssets_) {
    setenv("KLONDIKE_ASSETS", previousAssets_->c_str(), 1);
  } else {
    unsetenv("KLONDIKE_ASSETS");
  }
  int languages = 0;
  for (int i = 0; i < static_cast<int>(engine::SystemLanguage::Unknown); ++i) {
    const auto language = static_cast<engine::SystemLanguage>(i);
    if (!engine::Resources::Exists("Strings/" + std::string(engine::SystemLanguageName(language)))) continue;
    ++languages;
    SCOPED_TRACE(std::string(engine::SystemLanguageName(language)));
    EndScene();
    // No match stored by the language before.
    store_ = engine::PreferenceStore::InMemory();
    engine::PlayerPrefs::Use(store_.get());
    NewScene();
    Use({1080, 2520, 480.0f}, language);
    BuildGame();
    PlayANewMatch();
    // The longest numbers the HUD shows in a long match.
    for (int movements : {1, 888}) {
      View().UpdateMovementsText(movements);
      View().UpdateScoreText(-8888);
      View().UpdateTimerText(3599.0f);
      ExpectTextsFit(Screen(ScreenID::GAME), "the game screen");
    }
  }
  if (languages == 0) GTEST_SKIP() << "this build ships no texts yet";
}

}  // namespace
}  // namespace screens_test
