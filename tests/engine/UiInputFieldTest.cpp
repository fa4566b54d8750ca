// A text input takes focus on a click, shows typed text instead of its
// placeholder, keeps to its content type and limit, and loses focus on a press
// elsewhere or on Return.
#include "UiTestSupport.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace engine::testing {
namespace {

class UiInputFieldTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    Image& box = AddBox("Seed", {100, 500, 300, 80});
    GameObject& placeholderObject = scene_->CreateObject("Placeholder", &box.GetTransform());
    placeholder_ = &placeholderObject.AddComponent<Text>("Enter a seed");
    GameObject& textObject = scene_->CreateObject("Text", &box.GetTransform());
    text_ = &textObject.AddComponent<Text>();
    field_ = &box.Owner().AddComponent<InputField>();
    field_->SetTextComponent(text_);
    field_->SetPlaceholder(placeholder_);
    field_->SetEndEditListener([this](const std::string& text) { ended_.push_back(text); });
    Frame();
  }
  void Type(const std::string& text) {
    Input::QueueText(text);
    Frame();
  }
  void Press(Key key) {
    Input::QueueKey(key, true);
    Input::QueueKey(key, false);
    Frame();
  }
  // The entered text as shown, without the blinking caret.
  std::string Shown() const {
    std::string s = text_->GetText();
    if (!s.empty() && s.back() == '|') s.pop_back();
    return s;
  }

  InputField* field_ = nullptr;
  Text* placeholder_ = nullptr;
  Text* text_ = nullptr;
  std::vector<std::string> ended_;
};

TEST_F(UiInputFieldTest, AClickFocusesAndTypedTextReplacesThePlaceholder) {
  EXPECT_TRUE(placeholder_->Owner().ActiveSelf());
  Type("ignored");
  EXPECT_EQ(field_->GetText(), "") << "no focus, no typing";
  Tap({150, 540});
  EXPECT_TRUE(field_->IsFocused());
  EXPECT_TRUE(Input::IsTextInputActive()) << "the keyboard comes up";
  Type("Zoë ");
  Type("日本");
  EXPECT_EQ(field_->GetText(), "Zoë 日本");
  EXPECT_EQ(Shown(), "Zoë 日本");
  EXPECT_FALSE(placeholder_->Owner().ActiveSelf());
  Press(Key::Backspace);
  EXPECT_EQ(field_->GetText(), "Zoë 日") << "one whole character goes";
  Press(Key::Return);
  EXPECT_FALSE(field_->IsFocused());
  EXPECT_FALSE(Input::IsTextInputActive());
  EXPECT_EQ(ended_, std::vector<std::string>{"Zoë 日"});
  EXPECT_EQ(text_->GetText(), "Zoë 日") << "no caret without focus";
}

TEST_F(UiInputFieldTest, APressElsewhereEndsTheEdit) {
  Tap({150, 540});
  Type("42");
  Tap({500, 100});
  EXPECT_FALSE(field_->IsFocused());
  EXPECT_EQ(ended_, std::vector<std::string>{"42"});
  field_->SetTextWithoutNotify("");
  Frame();
  EXPECT_TRUE(placeholder_->Owner().ActiveSelf()) << "empty again, the placeholder is back";
}

TEST_F(UiInputFieldTest, ContentTypeAndLimitFilterWhatIsTyped) {
  field_->SetContentType(InputContentType::IntegerNumber);
  field_->SetCharacterLimit(6);
  Tap({150, 540});
  Type("-12a3.4");
  EXPECT_EQ(field_->GetText(), "-1234");
  Type("-5678");
  EXPECT_EQ(field_->GetText(), "-12345") << "a sign only first, six characters at most";
}

}  // namespace
}  // namespace engine::testing
