// The main screen's texts in one language, to look at: "--text-test LANGUAGE" (a
// language name such as Arabic or ChineseSimplified) loads that language's strings
// through the game's strings loader and lays out the main screen's labels (draw one
// and draw three, the Vegas switch, play, more games in capitals) on the main
// screen's pictures, mirrored for right-to-left languages. Each label shrinks to fit
// its place; the log lists the size every label was drawn at.
#include <unicode/ustring.h>

#include <optional>
#include <string>
#include <vector>

#include "app/SceneRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "settings/GameStringsLoader.h"

namespace app {
namespace {

using engine::GameObject;
using engine::SystemLanguage;

// The main screen's day look: the city backdrop tinted blue under a sky of the same blue.
const glm::vec4 kSkyColor{0.55f, 0.72f, 0.90f, 1.0f};
const glm::vec4 kWhite{1, 1, 1, 1};
const glm::vec4 kInk{0.10f, 0.13f, 0.22f, 1.0f};

bool IsRightToLeft(SystemLanguage language) {
  return language == SystemLanguage::Arabic || language == SystemLanguage::Hebrew;
}

// The whole text in capitals by the language's case rules (German ß is SS, Turkish i is
// İ, Greek loses its accents); the text unchanged when it does not convert.
std::string ToUpperCase(const std::string& text, SystemLanguage language) {
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = 0;
  u_strFromUTF8(nullptr, 0, &length, text.data(), int32_t(text.size()), &status);
  if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return text;
  std::u16string wide(std::size_t(length), u'\0');
  status = U_ZERO_ERROR;
  u_strFromUTF8(wide.data(), length, nullptr, text.data(), int32_t(text.size()), &status);
  if (U_FAILURE(status)) return text;

  std::string locale(engine::SystemLanguageTag(language));
  for (char& c : locale) c = c == '-' ? '_' : c;
  // Full case mapping can grow a text (ß becomes SS), at most threefold.
  std::u16string upper(wide.size() * 3 + 1, u'\0');
  length = u_strToUpper(upper.data(), int32_t(upper.size()), wide.data(), int32_t(wide.size()), locale.c_str(),
                        &status);
  if (U_FAILURE(status)) return text;
  upper.resize(std::size_t(length));

  std::string utf8(upper.size() * 3, '\0');
  status = U_ZERO_ERROR;
  u_strToUTF8(utf8.data(), int32_t(utf8.size()), &length, upper.data(), int32_t(upper.size()), &status);
  if (U_FAILURE(status)) return text;
  utf8.resize(std::size_t(length));
  return utf8;
}

// Writes, once the canvas has laid the labels out, the size each was drawn at against
// the size it asks for, so a text that had to shrink a lot shows up in the log.
class FitReport : public engine::Component {
 public:
  struct Entry {
    std::string field;
    engine::Text* text;
    int largest;
  };
  explicit FitReport(std::vector<Entry> entries) : entries_(std::move(entries)) {}

 protected:
  void Update() override {
    if (reported_) return;
    reported_ = true;
    for (const Entry& entry : entries_) {
      const int size = entry.text->ResolvedFontSize();
      engine::Log::Info("text test: ", entry.field, " \"", entry.text->GetText(), "\" drawn at ", size, " of ",
                        entry.largest, size * 10 < entry.largest * 7 ? " (shrunk by more than 30%)" : "");
    }
  }

 private:
  std::vector<Entry> entries_;
  bool reported_ = false;
};

// Builds the screen on one canvas; in right-to-left languages every horizontal place is
// mirrored, so the first draw option sits on the right and the switch left of its label.
class MainScreenTexts {
 public:
  MainScreenTexts(engine::Scene& scene, SystemLanguage language)
      : scene_(scene), language_(language), mirror_(IsRightToLeft(language) ? -1.0f : 1.0f) {}

  void Build(const klondike::GameStrings& strings, const std::string& heading) {
    GameObject& canvasObject = scene_.CreateObject("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    root_ = &canvasObject.GetTransform();

    auto& backdrop = Picture("Sprites/City/backdrop", {0, 0}, {1080, 1920}, {0.5f, 0.0f});
    backdrop.SetPreserveAspect(true);
    backdrop.SetColor(kSkyColor);
    auto& logo = Picture(LogoPath(), {0, -190}, {800, 433}, {0.5f, 1.0f});
    logo.SetPreserveAspect(true);

    Label("heading", heading, {0, -60}, {1000, 70}, 34, {0.5f, 1.0f}, false).SetColor(kInk);

    // Draw one or draw three, draw one chosen.
    Picture("Sprites/UI/Controls/draw_mode_track", {0, -800}, {660, 190}, {0.5f, 1.0f});
    Picture("Sprites/UI/Controls/draw_mode_marker", {-165.0f * mirror_, -812}, {316, 166}, {0.5f, 1.0f});
    Label("DrawOne", strings.DrawOne, {-165.0f * mirror_, -835}, {280, 120}, 52, {0.5f, 1.0f}, true).SetColor(kInk);
    Label("DrawThree", strings.DrawThree, {165.0f * mirror_, -835}, {280, 120}, 52, {0.5f, 1.0f}, true);

    // The Vegas switch, on, beside its label.
    auto& vegas = Label("VegasMode", strings.VegasMode, {-90.0f * mirror_, -1060}, {400, 100}, 50, {0.5f, 1.0f}, true);
    vegas.SetAlignment(mirror_ > 0 ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft);
    Picture("Sprites/UI/Controls/switch_track_on", {200.0f * mirror_, -1068}, {150, 84}, {0.5f, 1.0f});
    Picture("Sprites/UI/Controls/switch_knob", {(200.0f + 34.0f) * mirror_, -1070}, {76, 80}, {0.5f, 1.0f});

    Picture("Sprites/UI/Main/play_button", {0, -1220}, {640, 176}, {0.5f, 1.0f});
    Label("PlaySingleplayer", strings.PlaySingleplayer, {0, -1232}, {560, 140}, 80, {0.5f, 1.0f}, true);

    Picture("Sprites/UI/Main/wide_button", {0, -1450}, {640, 150}, {0.5f, 1.0f});
    Label("MoreGames", ToUpperCase(strings.MoreGames, language_), {0, -1462}, {560, 120}, 56, {0.5f, 1.0f}, true);

    const char* icons[] = {"settings", "stats", "share"};
    for (int i = 0; i < 3; ++i) {
      const float x = (float(i) - 1.0f) * 220.0f * mirror_;
      Picture("Sprites/UI/Main/round_button", {x, -1680}, {168, 176}, {0.5f, 1.0f});
      Picture(std::string("Sprites/UI/Main/") + icons[i], {x, -1704}, {112, 112}, {0.5f, 1.0f});
    }

    canvasObject.AddComponent<FitReport>(std::move(report_));
  }

 private:
  // The language's own logo when the art has one, else the English one.
  std::string LogoPath() const {
    std::string path = "Sprites/Logos/Game/" + std::string(engine::SystemLanguageName(language_));
    return engine::Resources::Exists(path) ? path : "Sprites/Logos/Game/English";
  }

  engine::Image& Picture(const std::string& path, glm::vec2 position, glm::vec2 size, glm::vec2 anchor) {
    GameObject& object = scene_.CreateObject(path, root_);
    auto& image = object.AddComponent<engine::Image>(engine::SpriteLibrary::Load(path));
    image.SetRaycastTarget(false);
    Place(image.Rect(), position, size, anchor);
    return image;
  }

  // A one-line label that shrinks to fit its place (never below half its size), centred.
  engine::Text& Label(const std::string& field, const std::string& text, glm::vec2 position, glm::vec2 size,
                      int largest, glm::vec2 anchor, bool bold) {
    GameObject& object = scene_.CreateObject(field, root_);
    auto& label = object.AddComponent<engine::Text>(text);
    label.SetBold(bold);
    label.SetColor(kWhite);
    label.SetWrap(false);
    label.SetAutoSize(true, largest / 2, largest);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    label.SetRaycastTarget(false);
    Place(label.Rect(), position, size, anchor);
    if (field != "heading") report_.push_back({field, &label, largest});
    return label;
  }

  static void Place(engine::RectTransform& rect, glm::vec2 position, glm::vec2 size, glm::vec2 anchor) {
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
  }

  engine::Scene& scene_;
  SystemLanguage language_;
  float mirror_;
  engine::Transform* root_ = nullptr;
  std::vector<FitReport::Entry> report_;
};

void BuildTextTest(SceneContext& context) {
  std::optional<SystemLanguage> language = engine::SystemLanguageFromName(context.argument);
  std::string heading;
  if (!language) {
    engine::Log::Warning("text test: \"", context.argument, "\" is no language name; showing English");
    heading = "\"" + context.argument + "\" is no language: English";
    language = SystemLanguage::English;
  } else {
    heading = std::string(engine::SystemLanguageName(*language)) + (IsRightToLeft(*language) ? ", right to left" : "");
  }
  // The whole run reads as a device set to this language.
  engine::DeviceInfo::OverrideLanguage(*language);
  klondike::GameStringsLoader::LoadLanguage(*language);

  GameObject& eye = context.scene.CreateObject("Main Camera");
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.SetClearMode(engine::CameraClear::SolidColor);
  camera.SetBackgroundColor(kSkyColor);

  MainScreenTexts(context.scene, *language).Build(klondike::GameStringsLoader::GetGameStrings(), heading);
}

const SceneRegistration kRegistration{SceneEntry{
    .option = "--text-test",
    .argumentName = "LANGUAGE",
    .help = "the main screen's texts in a language (Arabic, German, ChineseSimplified, ...)",
    .priority = 0,
    .build = BuildTextTest,
}};

}  // namespace
}  // namespace app
