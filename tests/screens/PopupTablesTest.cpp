// Every popup kind over its layout, row by row: the texts it writes, the
// triggers it fires when shown and hidden, and what each way of answering it
// does (the positive, negative and close buttons, a tap on the shade, the
// back key's OnClosePopup), with the click sound where a button plays it.
#include <gtest/gtest.h>

#include <functional>

#include "ScreensTestSupport.h"
#include "engine/ui/Text.h"
#include "screens/popups/BasePopup.h"
#include "screens/popups/PopupEvents.h"
#include "screens/popups/PopupLayoutBuilder.h"

namespace screens_test {
namespace {

using klondike::PopupHandler;
using klondike::PopupLayoutBuilder;
using klondike::ScreenID;

// Counts how often a popup calls back. The functions it hands out hold its address, so it must
// stay in place and outlive the popup's use of them; the test keeps it as a local declared before
// the popup is shown.
struct Answers {
  int confirms = 0;
  int denies = 0;
  std::function<void()> Confirm() {
    return [this] { ++confirms; };
  }
  std::function<void()> Deny() {
    return [this] { ++denies; };
  }
};

// What one answer must cause. All counts start at 0, so a row names only what differs from
// "nothing happens", and a field left out is still checked as zero.
struct Outcome {
  std::vector<std::string> triggers;
  int confirms = 0;
  int denies = 0;
  int clicks = 0;
  int quits = 0;
};

// One popup kind and its whole expected behaviour. The row is copied into every case made from it,
// so show must not depend on state kept between calls.
struct PopupRow {
  const char* name;
  const char* layout;
  std::function<void(PopupHandler&, Answers&)> show;
  std::vector<std::string> texts;  // title, message, positive label, negative label ("" where the popup leaves it)
  std::vector<std::string> shown;
  Outcome positive;
  std::optional<Outcome> negative;  // none: the layout has no negative button
  Outcome close;
  Outcome background;
  Outcome closePopup;  // the back key on the main and game screens
};

// Prints just the row's name in failure messages, as the functions inside have no readable form.
void PrintTo(const PopupRow& row, std::ostream* out) { *out << row.name; }

// The values are used as indices into two name tables, in PrintTo and in RowName. A new or moved
// value has to be entered in both at the same place.
enum class Way { Positive, Negative, Close, Background, ClosePopup };

void PrintTo(Way way, std::ostream* out) {
  static const char* const kWays[] = {"positive button", "negative button", "close button", "shade", "back key"};
  *out << kWays[int(way)];
}

class PopupTables : public InterfaceFixture, public ::testing::WithParamInterface<std::tuple<PopupRow, Way>> {
 protected:
  void SetUp() override {
    InterfaceFixture::SetUp();
    BuildInterface();
    ReachMainScreen();
  }
  // Gives "" when the part or its label does not exist, so layouts without a negative button can
  // go through the same comparison. An expected "" therefore does not tell a missing text from an
  // empty one.
  std::string TextOf(engine::GameObject& layout, const char* part, const char* label = nullptr) {
    engine::GameObject* object = Find(part, &layout);
    if (object && label) object = Find(label, object);
    return object ? object->GetComponent<engine::Text>()->GetText() : "";
  }
};

// Runs in two halves with a mark before each. The first shows the popup and checks the opened
// triggers and the texts; the second answers it in one way and compares everything that changed
// with the matching Outcome. Whatever the answer was, the popup must be gone and its layout
// inactive at the end.
TEST_P(PopupTables, WritesItsTextsFiresItsTriggersAndAnswersAsItsRowSays) {
  const auto& [row, way] = GetParam();
  engine::GameObject& layout = Layout(row.layout);
  Answers answers;
  MarkHostLines();
  row.show(Popups(), answers);
  Frame();
  ASSERT_TRUE(Popups().IsPopupVisible());
  // Asserted, not expected: with the layout inactive the taps below would miss, and the failures
  // after that would mislead.
  ASSERT_TRUE(layout.ActiveSelf());
  EXPECT_EQ(HostLinesSinceMark(), row.shown);
  const std::vector<std::string> texts{TextOf(layout, "Title"), TextOf(layout, "Message"),
                                       TextOf(layout, PopupLayoutBuilder::POSITIVE_BUTTON, "Label"),
                                       TextOf(layout, PopupLayoutBuilder::NEGATIVE_BUTTON, "Label")};
  EXPECT_EQ(texts, row.texts);
  // Lets the popup settle, and is as long as the half second in which the interface gate refuses a
  // further press.
  RunFor(0.5f);

  const Outcome* expected = nullptr;
  MarkHostLines();
  // Clicks are compared as a difference, so sounds played before the answer do not count. The
  // callbacks and quits start at zero in each test and are compared directly.
  const int clicksBefore = sounds_.clicks;
  switch (way) {
    case Way::Positive:
      expected = &row.positive;
      Tap(PopupLayoutBuilder::POSITIVE_BUTTON, &layout);
      break;
    case Way::Negative:
      // Dereferenced without a check, because Cases() makes no Negative case for a row whose
      // layout lacks that button.
      expected = &*row.negative;
      Tap(PopupLayoutBuilder::NEGATIVE_BUTTON, &layout);
      break;
    case Way::Close:
      expected = &row.close;
      Tap(PopupLayoutBuilder::CLOSE_BUTTON, &layout);
      break;
    case Way::Background:
      expected = &row.background;
      // A point near the screen's corner, outside the popup's panel, so that the tap lands on the
      // shade.
      TapAt({30.0f, 30.0f});
      break;
    case Way::ClosePopup:
      expected = &row.closePopup;
      // Calls what the back key would lead to instead of pressing it. There is no tap here, so the
      // frame that lets the layout follow has to be run explicitly.
      Popups().HidePopup();
      Frame();
      break;
  }
  EXPECT_EQ(HostLinesSinceMark(), expected->triggers);
  EXPECT_EQ(answers.confirms, expected->confirms);
  EXPECT_EQ(answers.denies, expected->denies);
  EXPECT_EQ(sounds_.clicks - clicksBefore, expected->clicks);
  EXPECT_EQ(quit_.quits, expected->quits);
  EXPECT_FALSE(Popups().IsPopupVisible());
  EXPECT_FALSE(layout.ActiveSelf());
}

// Shortcuts for the rows.
Outcome Hidden(std::vector<std::string> triggers, int clicks = 0) { return {.triggers = std::move(triggers), .clicks = clicks}; }
// For answers that call back; quits keeps its default of 0 and is set by the one row that needs
// it.
Outcome With(std::vector<std::string> triggers, int confirms, int denies, int clicks) {
  return {.triggers = std::move(triggers), .confirms = confirms, .denies = denies, .clicks = clicks};
}

// A yes/no popup whose positive, negative and close buttons and shade behave
// as the base does.
PopupRow YesNo(const char* name, std::function<void(PopupHandler&, Answers&)> show, std::vector<std::string> texts,
               std::vector<std::string> shown, std::vector<std::string> hidden, int confirms) {
  // The hidden triggers go into all five outcomes, so they are copied, not moved. Only the three
  // buttons carry a click, the shade and the back key none. Denies is 0 even for the negative
  // button; popups that take a deny function change this in their row.
  return {.name = name,
          .layout = PopupLayoutBuilder::YES_NO_LAYOUT,
          .show = std::move(show),
          .texts = std::move(texts),
          .shown = std::move(shown),
          .positive = With(hidden, confirms, 0, 1),
          .negative = With(hidden, 0, 0, 1),
          .close = Hidden(hidden, 1),
          .background = Hidden(hidden),
          .closePopup = Hidden(hidden)};
}

// A popup with a single button that only informs. Its show functions get no callback, so even the
// positive button expects 0 confirms, and the missing negative outcome keeps Cases() from making
// that case.
PopupRow Notice(const char* name, std::function<void(PopupHandler&, Answers&)> show, const char* message,
                const char* opened, const char* closed) {
  const std::vector<std::string> hidden{closed};
  return {.name = name,
          .layout = PopupLayoutBuilder::OK_LAYOUT,
          .show = std::move(show),
          .texts = {"WarningPopupTitle", message, "Ok", ""},
          .shown = {opened},
          .positive = With(hidden, 0, 0, 1),
          .negative = std::nullopt,
          .close = Hidden(hidden, 1),
          .background = Hidden(hidden),
          .closePopup = Hidden(hidden)};
}

// Each row starts from the common behaviour of YesNo() or Notice() and then overrides only where
// its popup differs, so the lines after a row's creation are its peculiarities.
std::vector<PopupRow> Rows() {
  std::vector<PopupRow> rows;
  PopupRow quit = YesNo(
      "QuitApplication", [](PopupHandler& p, Answers&) { p.ShowQuitApplicationPopup(); },
      {"QuitApplicationPopupTitle", "QuitApplicationPopupMessage", "Yes", "No"}, {"quit_application_screen_opened"},
      {"quit_application_screen_closed"}, 0);
  // Only the yes button quits; every other way of closing must leave the count at 0.
  quit.positive.quits = 1;
  rows.push_back(quit);

  PopupRow abandon = YesNo(
      "AbandonFromTheGame", [](PopupHandler& p, Answers& a) { p.ShowAbandonGamePopup(a.Confirm(), ScreenID::GAME); },
      {"AbandonGamePopupTitle", "AbandonGamePopupMessage", "AbandonGamePopupConfirmButton", "AbandonGamePopupDenyButton"},
      {"leave_screen_opened", "leave_screen_opened_sm"}, {"leave_screen_closed", "leave_screen_closed_sm"}, 1);
  // Confirming leaves the game, so one more trigger follows the closed ones. The vector is this
  // outcome's own copy, and the other four ways stay without it.
  abandon.positive.triggers.push_back("game_screen_disappear");
  rows.push_back(abandon);
  PopupRow abandonConfig = YesNo(
      "AbandonFromTheConfiguration",
      [](PopupHandler& p, Answers& a) { p.ShowAbandonGamePopup(a.Confirm(), ScreenID::CONFIG); },
      {"AbandonGamePopupTitle", "AbandonGamePopupMessage", "AbandonGamePopupConfirmButton", "AbandonGamePopupDenyButton"},
      {"leave_screen_opened"}, {"leave_screen_closed"}, 1);
  // Opened from the configuration, the popup sends no "_sm" triggers, but confirming still reports
  // that the game screen disappears.
  abandonConfig.positive.triggers.push_back("game_screen_disappear");
  rows.push_back(abandonConfig);

  // This popup and the next one send no triggers at all. The empty lists are checked, so a trigger
  // added to either would fail here.
  rows.push_back(YesNo(
      "RestartGame", [](PopupHandler& p, Answers& a) { p.ShowRestartGamePopup(a.Confirm()); },
      {"RestartGamePopupTitle", "RestartGamePopupMessage", "Yes", "No"}, {}, {}, 1));
  rows.push_back(YesNo(
      "StartNewGame", [](PopupHandler& p, Answers& a) { p.ShowStartNewGamePopup(a.Confirm()); },
      {"StartNewGamePopupTitle", "StartNewGamePopupMessage", "Yes", "No"}, {}, {}, 1));
  rows.push_back(YesNo(
      "ResetStats", [](PopupHandler& p, Answers& a) { p.ShowResetStatsPopup(a.Confirm()); },
      {"ResetStatsPopupTitle", "ResetStatsPopupMessage", "Yes", "No"}, {"reset_stats_screen_opened"},
      {"reset_stats_screen_closed"}, 1));

  PopupRow saved = YesNo(
      "SavedGame", [](PopupHandler& p, Answers& a) { p.ShowStartSavedGamePopup(a.Confirm(), a.Deny()); },
      {"SavedGamePopupTitle", "SavedGamePopupMessage", "Yes", "No"}, {"game_saved_screen_opened"},
      {"game_saved_screen_closed"}, 1);
  // Here the no button is a real answer with its own function, while closing by any other means
  // calls neither function.
  saved.negative->denies = 1;
  const std::vector<std::string> savedClosed{"game_saved_screen_closed", "game_saved_screen_closed_sm"};
  // Replaces the three outcomes without a choice, which send the "_sm" trigger in addition. The
  // positive and negative buttons keep the single one given above.
  saved.close = Hidden(savedClosed, 1);
  saved.background = Hidden(savedClosed);
  saved.closePopup = Hidden(savedClosed);
  rows.push_back(saved);

  PopupRow autoComplete = YesNo(
      "AutoComplete", [](PopupHandler& p, Answers& a) { p.ShowAutoCompletePopup(a.Confirm(), a.Deny()); },
      {"AutoCompletePopupTitle", "AutoCompletePopupMessage", "Yes", "No"}, {"auto_complete_screen_opened"},
      {"auto_complete_screen_closed"}, 1);
  autoComplete.negative->denies = 1;
  // Closing counts as refusing: the close button calls the deny function, and so does the shade.
  // The back key's outcome is left as it was, so hiding the popup that way refuses nothing.
  autoComplete.close = With({"auto_complete_screen_closed"}, 0, 1, 1);
  autoComplete.background = With({"auto_complete_screen_closed"}, 0, 1, 1) /* the close button's click, then deny */;
  rows.push_back(autoComplete);

  rows.push_back(Notice(
      "NoMoreTips", [](PopupHandler& p, Answers&) { p.ShowNoMoreTipsPopup(); }, "NoMoreTipsPopupMessage",
      "no_tip_popup_opened", "no_tip_popup_closed"));
  rows.push_back(Notice(
      "NoMoreMovementsToUndo", [](PopupHandler& p, Answers&) { p.ShowNoMoreMovementsToUndoPopup(); },
      "NoMoreMovementsToUndoPopupMessage", "undo_no_movements_popup_opened", "undo_no_movements_popup_closed"));
  rows.push_back(Notice(
      "NoMovementsForTheMagicWand", [](PopupHandler& p, Answers&) { p.ShowNoMoreValidMovementsLeftMagicWandPopup(); },
      "NoMoreMovementsLeftMagicWandPopupMessage", "magic_wand_no_movements_popup_opened",
      "magic_wand_no_movements_popup_closed"));

  // Counts a confirm without looking at the seed or the switch. The empty second text stands for
  // the message, which this popup does not write.
  PopupRow debug = YesNo(
      "DebugMode", [](PopupHandler& p, Answers& a) { p.ShowDebugModePopup([&a](int, bool) { ++a.confirms; }); },
      {"DEBUG", "", "Ok", "Cancel"}, {}, {}, 1);
  // Has the same buttons and outcomes as a yes/no popup, so only the layout is exchanged.
  debug.layout = PopupLayoutBuilder::DEBUG_LAYOUT;
  rows.push_back(debug);
  return rows;
}

std::string RowName(const ::testing::TestParamInfo<std::tuple<PopupRow, Way>>& info) {
  // Kept apart from the table in PrintTo because GoogleTest allows only letters, digits and
  // underscores in a parameter's name, and those texts contain spaces. The result reads
  // "QuitApplication_BackKey", for example.
  static const char* const kWays[] = {"Positive", "Negative", "Close", "Background", "BackKey"};  // test names
  return std::string(std::get<0>(info.param).name) + "_" + kWays[int(std::get<1>(info.param))];
}

// Every row with every way of answering it that its layout has.
std::vector<std::tuple<PopupRow, Way>> Cases() {
  // The nine rows with a negative button give five cases each and the three notices four, 57 in
  // all. A new row joins by being added to Rows().
  std::vector<std::tuple<PopupRow, Way>> cases;
  for (const PopupRow& row : Rows()) {
    for (Way way : {Way::Positive, Way::Negative, Way::Close, Way::Background, Way::ClosePopup}) {
      if (way != Way::Negative || row.negative) cases.emplace_back(row, way);
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Rows, PopupTables, ::testing::ValuesIn(Cases()), RowName);

}  // namespace
}  // namespace screens_test
