// The player's settings on a built table: what loading applies, what every
// change stores (and that an equal value stores nothing), and the handedness
// moving the top row with the waste's fan re-laid at once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/Foundation.h"
#include "game/Pile.h"
#include "game/Stock.h"
#include "game/TableSpots.h"
#include "game/Waste.h"
#include "tests/settings/SettingsTableFixture.h"

namespace settings_test {
namespace {

using namespace klondike;

class ConfigurationHandlerTest : public ::testing::Test, public SettingsTableFixture {
 protected:
  // Every card shows the face of that theme for its name, and the back of that theme.
  void ExpectCardsDressedIn(CardFaceType face, CardBackType back) const {
    const CardFaceStyle& faces = handler->GetCardFaceStyle(static_cast<int>(face));
    const CardBackStyle& backs = handler->GetCardBackStyle(static_cast<int>(back));
    for (Card* card : table.deck->GetAllCards()) {
      const auto index =
          static_cast<std::size_t>((static_cast<int>(card->Suit()) - 1) * 13 + static_cast<int>(card->Value()) - 1);
      EXPECT_EQ(card->Face()->GetSprite(), faces.CardFaceSpriteSheet[index]) << card->ToString();
      EXPECT_EQ(card->Back()->GetSprite(), backs.CardBack) << card->ToString();
    }
  }
  TableSpots& Spots() const { return *table.tableSpots; }
};

TEST_F(ConfigurationHandlerTest, FirstStartOnAnEmptyStoreAppliesTheDefaultsAndStoresNothing) {
  EXPECT_FALSE(handler->MoveByTouching()) << "false until loaded";
  EXPECT_FALSE(handler->RightHandedMode()) << "false until loaded";
  SFXRepository::EnableAudio(false);
  SongRepository::SetEnable(false);
  handler->LoadConfiguration();

  EXPECT_TRUE(handler->MoveByTouching());
  EXPECT_TRUE(handler->RightHandedMode());
  EXPECT_FLOAT_EQ(SFXRepository::Volume(), SFXRepository::ENABLED_VOLUME);
  EXPECT_FLOAT_EQ(SongRepository::CurrentVolume(), SongRepository::MAX_VOLUME);
  ExpectCardsDressedIn(CardFaceType::CLASSIC, CardBackType::CLASSIC);
  EXPECT_EQ(handler->BackgroundPattern()->GetSprite(), handler->GetBackgroundeStyle(0).BackgroundPattern);
  EXPECT_EQ(Spots().StockSpot->GetTransform().Position(), Spots().StockSpot->RightHandedSpotPosition());
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("CONFIGURATION"));
}

TEST_F(ConfigurationHandlerTest, TheStoredConfigurationIsAppliedWhenTheTableStarts) {
  const std::string stored =
      R"({"MoveByTouching":false,"RightHandedMode":false,"SoundEffects":false,"BackgroundMusic":false,)"
      R"("CardFaceType":2,"CardBackType":5,"BackgroundType":6})";
  engine::PlayerPrefs::SetString("CONFIGURATION", stored);
  handler->LoadConfiguration();

  EXPECT_FALSE(handler->MoveByTouching());
  EXPECT_FALSE(handler->RightHandedMode());
  EXPECT_FLOAT_EQ(SFXRepository::Volume(), 0.0f);
  EXPECT_FLOAT_EQ(SongRepository::CurrentVolume(), 0.0f);
  ExpectCardsDressedIn(CardFaceType::BOLD, CardBackType::BLUE);
  const BackgroundStyle& red = handler->GetBackgroundeStyle(static_cast<int>(BackgroundType::RED));
  EXPECT_EQ(handler->BackgroundPattern()->GetSprite(), red.BackgroundPattern);
  EXPECT_EQ(camera->BackgroundColor(), red.SkyboxColor);
  EXPECT_EQ(Spots().StockSpot->GetTransform().Position(), Spots().StockSpot->LeftHandedSpotPosition());
  EXPECT_EQ(StoredText(), stored);
}

struct ChangeCase {
  const char* name;
  std::function<void(ConfigurationHandler&)> change;
  const char* stored;
};

TEST_F(ConfigurationHandlerTest, EveryChangeStoresItsFieldAndAnEqualValueStoresNothing) {
  handler->LoadConfiguration();
  const std::vector<ChangeCase> cases{
      {"move by touching", [](ConfigurationHandler& h) { h.OnMoveByTouchingChange(false); },
       R"({"MoveByTouching":false,"RightHandedMode":true,"SoundEffects":true,"BackgroundMusic":true,"CardFaceType":0,"CardBackType":0,"BackgroundType":0})"},
      {"right-handed", [](ConfigurationHandler& h) { h.OnRightHandedModeChange(false); },
       R"({"MoveByTouching":true,"RightHandedMode":false,"SoundEffects":true,"BackgroundMusic":true,"CardFaceType":0,"CardBackType":0,"BackgroundType":0})"},
      {"sound", [](ConfigurationHandler& h) { h.OnSoundEffectsChange(false); },
       R"({"MoveByTouching":true,"RightHandedMode":true,"SoundEffects":false,"BackgroundMusic":true,"CardFaceType":0,"CardBackType":0,"BackgroundType":0})"},
      {"music", [](ConfigurationHandler& h) { h.OnBackgroundMusicChange(false); },
       R"({"MoveByTouching":true,"RightHandedMode":true,"SoundEffects":true,"BackgroundMusic":false,"CardFaceType":0,"CardBackType":0,"BackgroundType":0})"},
      {"face", [](ConfigurationHandler& h) { h.ApplyCardFace(CardFaceType::TOLVANA); },
       R"({"MoveByTouching":true,"RightHandedMode":true,"SoundEffects":true,"BackgroundMusic":true,"CardFaceType":3,"CardBackType":0,"BackgroundType":0})"},
      {"back", [](ConfigurationHandler& h) { h.ApplyCardBack(CardBackType::DARK); },
       R"({"MoveByTouching":true,"RightHandedMode":true,"SoundEffects":true,"BackgroundMusic":true,"CardFaceType":0,"CardBackType":2,"BackgroundType":0})"},
      {"background", [](ConfigurationHandler& h) { h.ApplyBackground(BackgroundType::ANIMATED_DEEP_SPACE); },
       R"({"MoveByTouching":true,"RightHandedMode":true,"SoundEffects":true,"BackgroundMusic":true,"CardFaceType":0,"CardBackType":0,"BackgroundType":8})"},
  };
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::PlayerPrefs::DeleteKey("CONFIGURATION");
    c.change(*handler);
    EXPECT_EQ(StoredText(), c.stored);
    EXPECT_FALSE(store->HasUnflushedWrites());
    // Picked again: equal to what is stored, so nothing is written (the
    // record, written otherwise, would be rewritten by a save).
    const std::string stored = StoredText();
    engine::PlayerPrefs::SetString("CONFIGURATION", stored + " ");
    c.change(*handler);
    EXPECT_EQ(StoredText(), stored + " ");
  }
  // Back to every default: equal to the defaults an empty store reads as.
  engine::PlayerPrefs::DeleteKey("CONFIGURATION");
  handler->OnMoveByTouchingChange(true);
  handler->ApplyCardBack(CardBackType::CLASSIC);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("CONFIGURATION"));
}

TEST_F(ConfigurationHandlerTest, TurningRightHandedOffMovesTheTopRowAndReLaysAFourCardWasteAtOnce) {
  handler->LoadConfiguration();
  Waste& waste = *Spots().WasteSpot;
  for (const char* name : {"ACE HEARTS", "TWO CLUBS", "THREE HEARTS", "FOUR CLUBS"}) {
    Card& card = CardNamed(name);
    card.FlipUp();
    card.GetTransform().SetPosition(waste.GetAttachingCardPosition());
    waste.AttachCard(card, true);
  }
  waste.ReorganizeCards();
  std::vector<glm::vec3> piles;
  for (Pile* pile : Spots().Piles) piles.push_back(pile->GetTransform().Position());

  // The fan opens away from the stock: leftwards right-handed, rightwards left-handed.
  for (const bool rightHanded : {false, true}) {
    SCOPED_TRACE(rightHanded ? "right-handed" : "left-handed");
    handler->OnRightHandedModeChange(rightHanded);
    EXPECT_EQ(handler->RightHandedMode(), rightHanded);
    const int stockLane = rightHanded ? 6 : 0;
    const int wasteLane = rightHanded ? 5 : 1;
    const int firstFoundationLane = rightHanded ? 0 : 3;
    EXPECT_FLOAT_EQ(Spots().StockSpot->GetTransform().Position().x, TableLayout::LaneX(stockLane));
    EXPECT_FLOAT_EQ(waste.GetTransform().Position().x, TableLayout::LaneX(wasteLane));
    for (int i = 0; i < TableSpots::TOTAL_FOUNDATIONS; ++i) {
      EXPECT_FLOAT_EQ(Spots().Foundations[static_cast<std::size_t>(i)]->GetTransform().Position().x,
                      TableLayout::LaneX(firstFoundationLane + i));
    }
    for (std::size_t i = 0; i < piles.size(); ++i) EXPECT_EQ(Spots().Piles[i]->GetTransform().Position(), piles[i]);

    const glm::vec3 place = waste.GetTransform().Position();
    const float step = rightHanded ? -Waste::WASTE_CARD_SPACEMENT : Waste::WASTE_CARD_SPACEMENT;
    const std::vector<float> slots{0.0f, 0.0f, 1.0f, 2.0f};
    const std::vector<Card*> cards = waste.GetAllAttachedCards();
    ASSERT_EQ(cards.size(), slots.size());
    for (std::size_t i = 0; i < cards.size(); ++i) {
      const glm::vec3 p = cards[i]->GetTransform().Position();
      EXPECT_NEAR(p.x, place.x + step * slots[i], 1e-4f) << cards[i]->ToString();
      EXPECT_NEAR(p.y, place.y, 1e-4f) << cards[i]->ToString();
    }
    EXPECT_NE(StoredText().find(rightHanded ? R"("RightHandedMode":true)" : R"("RightHandedMode":false)"),
              std::string::npos);
  }
}

}  // namespace
}  // namespace settings_test
