#include "game/TableBuilder.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Card.h"
#include "game/CardTemplate.h"
#include "game/Deck.h"
#include "game/Foundation.h"
#include "game/GameHandler.h"
#include "game/GameScoreHandler.h"
#include "game/GameTimeController.h"
#include "game/ITableSettings.h"
#include "game/LayerName.h"
#include "game/Pile.h"
#include "game/PlayerMovementHandler.h"
#include "game/Solutioner.h"
#include "game/Stock.h"
#include "game/TablePicture.h"
#include "game/TableSpots.h"
#include "game/Waste.h"

namespace klondike {

namespace {

constexpr const char* kFacePath = "Sprites/CardFaces/CLASSIC/";
constexpr const char* kBackPath = "Sprites/CardBacks/CLASSIC";
constexpr const char* kPilePlacePath = "Sprites/Table/pile_place";
constexpr const char* kWastePlacePath = "Sprites/Table/waste_place";
constexpr const char* kFoundationPlacePath = "Sprites/Table/foundation_place";
constexpr const char* kStockPlacePath = "Sprites/Table/stock_place";

// Everything a spot calls: the deck, the motion, the match's services and the layers above.
struct SpotLinks {
  Deck& deck;
  ITableMotion& motion;
  GameScoreHandler& score;
  PlayerMovementHandler& movements;
  const TableServices& services;
};

template <class Spot>
Spot& AddSpot(engine::Scene& scene, engine::Transform& parent, const std::string& name, const char* outlinePath,
              const SpotLinks& links) {
  engine::GameObject& object = scene.CreateObject(name, &parent);
  object.SetLayer(TableLayer::TABLE_SPOT);
  // The empty-place outline lies on a child, so that its scale never reaches the cards.
  TablePicture::Add(scene, &object.GetTransform(), "Outline", outlinePath, LayerName::TABLE_SPOT, 1.0f);
  Spot& spot = object.template AddComponent<Spot>();
  spot.SetDeck(&links.deck);
  spot.SetTableMotion(&links.motion);
  spot.SetGameScoreHandler(&links.score);
  spot.SetPlayerMovementHandler(&links.movements);
  spot.SetSoundEffects(links.services.soundEffects);
  spot.SetTableSettings(links.services.tableSettings);
  return spot;
}

}  // namespace

std::string TableBuilder::FoundationName(int index) { return "Foundation" + std::to_string(index + 1); }

std::string TableBuilder::PileName(int index) { return "Pile" + std::to_string(index + 1); }

Table TableBuilder::Build(engine::Scene& scene, const TableServices& given, const MatchServices& givenMatch) {
  using L = TableLayout;
  LayerName::DeclareSortingLayers();
  Table table;
  table.services = given.WithDefaults();
  table.matchServices = givenMatch.WithDefaults();
  const TableServices& services = table.services;
  scene.BeginLoading();

  // The match handler and the match's services the table reports to; the
  // timer reads the edition's limit through the handler.
  engine::GameObject& handler = scene.CreateObject("GameHandler");
  GameScoreHandler& score = handler.AddComponent<GameScoreHandler>();
  PlayerMovementHandler& movements = handler.AddComponent<PlayerMovementHandler>();
  Solutioner& solver = handler.AddComponent<Solutioner>();
  GameHandler& gameHandler = handler.AddComponent<GameHandler>();
  GameTimeController& timer = handler.AddComponent<GameTimeController>(&gameHandler);
  gameHandler.SetServices(table.matchServices);
  movements.SetSoundEffects(services.soundEffects);
  table.gameHandlerObject = &handler;
  table.gameHandler = &gameHandler;
  table.gameScoreHandler = &score;
  table.playerMovementHandler = &movements;
  table.solutioner = &solver;
  table.gameTimeController = &timer;

  engine::GameObject& root = scene.CreateObject("Table");
  engine::Transform& rootTransform = root.GetTransform();
  table.root = &root;

  // The deck and its 52 cards (built at the deck's creation step).
  engine::GameObject& deckObject = scene.CreateObject("Deck", &rootTransform);
  Deck& deck = deckObject.AddComponent<Deck>();
  CardTemplate cardTemplate;
  cardTemplate.CardSize = {L::CARD_WIDTH, L::CARD_HEIGHT};
  cardTemplate.BackSprite = engine::SpriteLibrary::Load(kBackPath);
  cardTemplate.FaceSprite = engine::SpriteLibrary::Load(std::string(kFacePath) + "ACE SPADES");
  deck.SetCardPrefab(std::move(cardTemplate));
  deck.CardColliderSize = {L::CARD_WIDTH, L::CARD_HEIGHT};
  deck.CardColliderCenter = {0.0f, 0.0f};
  table.deck = &deck;

  // The motion (for the real game the animation facade, with its drop-target
  // marker and dimming layer).
  ITableMotion& motion = services.makeTableMotion(rootTransform, services);
  deck.SetTableMotion(&motion);
  movements.SetTableMotion(&motion);
  table.tableMotion = &motion;

  // The thirteen spots.
  engine::GameObject& registryObject = scene.CreateObject("TableSpots", &rootTransform);
  TableSpots& spots = registryObject.AddComponent<TableSpots>();
  spots.SetTableSettings(services.tableSettings);
  table.tableSpots = &spots;

  const SpotLinks links{deck, motion, score, movements, services};
  const float topY = L::TOP_ROW_Y;
  Stock& stock = AddSpot<Stock>(scene, rootTransform, STOCK_NAME, kStockPlacePath, links);
  stock.SetSpotPositions({L::LaneX(0), topY, 0.0f}, {L::LaneX(6), topY, 0.0f});
  Waste& waste = AddSpot<Waste>(scene, rootTransform, WASTE_NAME, kWastePlacePath, links);
  waste.SetSpotPositions({L::LaneX(1), topY, 0.0f}, {L::LaneX(5), topY, 0.0f});
  stock.SetWaste(&waste);
  spots.StockSpot = &stock;
  spots.WasteSpot = &waste;

  // Foundations left to right in both handednesses: over lanes 4-7 when
  // left-handed, over lanes 1-4 when right-handed.
  for (int i = 0; i < TableSpots::TOTAL_FOUNDATIONS; ++i) {
    Foundation& foundation =
        AddSpot<Foundation>(scene, rootTransform, FoundationName(i), kFoundationPlacePath, links);
    foundation.SetSpotPositions({L::LaneX(3 + i), topY, 0.0f}, {L::LaneX(i), topY, 0.0f});
    spots.Foundations[static_cast<std::size_t>(i)] = &foundation;
  }

  // Piles: the hit box is the whole lane, from the top of the first card down
  // to the bottom of the view.
  const float laneHeight = L::PILE_ROW_Y + L::CARD_HEIGHT * 0.5f - L::VISIBLE_BOTTOM_Y;
  for (int i = 0; i < TableSpots::TOTAL_PILES; ++i) {
    Pile& pile = AddSpot<Pile>(scene, rootTransform, PileName(i), kPilePlacePath, links);
    pile.GetTransform().SetLocalPosition({L::LaneX(i), L::PILE_ROW_Y, 0.0f});
    pile.SetCollider({L::LANE_WIDTH, laneHeight}, {0.0f, -(laneHeight - L::CARD_HEIGHT) * 0.5f});
    spots.Piles[static_cast<std::size_t>(i)] = &pile;
  }

  // The solver looks at the whole table after every attach.
  solver.SetDeck(&deck);
  solver.SetTableSpots(&spots);
  spots.SetMovementDoneListener([weakSolver = solver.WeakSelf<Solutioner>()] {
    if (auto solutioner = weakSolver.lock()) solutioner->CheckAutoCompleteAvailability();
  });

  // The match's shows, made once the table and its motion exist.
  table.matchAnimation = &table.matchServices.makeMatchAnimation(table);
  gameHandler.SetLinks({.deck = &deck,
                        .tableSpots = &spots,
                        .solutioner = &solver,
                        .gameScoreHandler = &score,
                        .matchAnimation = table.matchAnimation});

  scene.FinishLoading();

  // The default pictures until the themes apply theirs.
  std::vector<std::shared_ptr<const engine::Sprite>> faces;
  for (Card* card : deck.GetAllCards()) {
    // A missing picture is logged by the library; the card keeps the template's.
    if (auto face = engine::SpriteLibrary::Load(kFacePath + card->ToString())) faces.push_back(std::move(face));
  }
  deck.UpdateCardsFace(faces);

  const bool rightHanded = services.tableSettings->RightHandedMode();
  stock.UpdateSpotOrientation(rightHanded);
  waste.UpdateSpotOrientation(rightHanded);
  for (Foundation* foundation : spots.Foundations) foundation->UpdateSpotOrientation(rightHanded);
  return table;
}

}  // namespace klondike
