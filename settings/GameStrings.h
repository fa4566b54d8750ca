// Every text the game shows, in one language: a flat JSON object under
// "Strings/<language name>" whose keys are these field names. Loaded once by
// GameStringsLoader; read by every screen and popup. A key the resource leaves
// out reads as an empty text.
#pragma once

#include <string>

#include "engine/json/JsonRecord.h"

namespace klondike {

struct GameStrings {
  std::string MoreGames;
  std::string PlaySingleplayer;
  std::string QuitApplicationPopupTitle;
  std::string QuitApplicationPopupMessage;
  std::string AbandonGamePopupTitle;
  std::string AbandonGamePopupMessage;
  std::string AbandonGamePopupConfirmButton;
  std::string AbandonGamePopupDenyButton;
  std::string RestartGamePopupTitle;
  std::string RestartGamePopupMessage;
  std::string StartNewGamePopupTitle;
  std::string StartNewGamePopupMessage;
  std::string AutoCompletePopupTitle;
  std::string AutoCompletePopupMessage;
  std::string NoPointsToUseMagicWandPopupMessage;
  std::string NoPointsToUseTipMessage;
  std::string NoPointsToUseUndoPopupMessage;
  std::string NoPointsToReplenishPopupMessage;
  std::string NoMoreMovementsLeftMagicWandPopupMessage;
  std::string NoMoreTipsPopupMessage;
  std::string NoMoreMovementsToUndoPopupMessage;
  // The tip on a table that can no longer be won; with {0}, the undo offer.
  std::string LostTablePopupMessage;
  std::string LostTableUndoPopupMessage;
  std::string SavedGamePopupTitle;
  std::string SavedGamePopupMessage;
  std::string ResetStatsPopupTitle;
  std::string ResetStatsPopupMessage;
  std::string WarningPopupTitle;
  std::string GameRatingPopupTitle;
  std::string GameRatingPopupSubTitle;
  std::string GameRatingPopupYes;
  std::string GameRatingPopupNo;
  std::string SendSuggestionPopupTitle;
  std::string SendSuggestionPopupSubTitle;
  std::string SendSuggestionPopupMessage;
  std::string SendSuggestionPopupYes;
  std::string SendSuggestionPopupEmailPlaceHolder;
  std::string SendSuggestionPopupSuggestionPlaceHolder;
  std::string Loading;
  std::string TryAgain;
  std::string Ok;
  std::string Yes;
  std::string No;
  std::string Cancel;
  std::string VegasMode;
  std::string DrawOne;
  std::string DrawThree;
  std::string Movements;
  std::string Movement;
  std::string AbreviatedScore;
  std::string Score;
  std::string Time;
  std::string Stats;
  std::string Victories;
  std::string BestTime;
  std::string AverageTime;
  std::string TotalTime;
  std::string FewestMovements;
  std::string VictoriesWithoutUndo;
  std::string VictoriesWithoutMagicWand;
  std::string VictoriesWithoutTip;
  std::string ResetStats;
  std::string BestScore;
  std::string Menu;
  std::string DidYouLikeThisApp;
  std::string ILikeIt;
  std::string SendComments;
  std::string Help;
  std::string Rules;
  std::string PrivacyPolicy;
  std::string PrivacyCenter;
  std::string Settings;
  std::string Fast;
  std::string Normal;
  std::string Slow;
  std::string MoveByTouch;
  std::string RightHandedMode;
  std::string SoundEffects;
  std::string BackgroundMusic;
  std::string WinnableDealsOnly;
  std::string GameSeed;
  std::string Visual;
  std::string CardFront;
  std::string CardBack;
  std::string TableBackground;
  std::string Info;
  std::string RestorePurchases;
  std::string Version;
  std::string Tutorial;
  std::string Quit;
  std::string Restart;
  std::string NewGame;
  std::string YouWin;
  std::string BestGame;
  std::string CurrentGame;
  std::string NewRecord;
  std::string Bonus;
  std::string TimeBasedBonusMessage;
  std::string GameSeedPopupTitle;
  std::string GameSeedPopupMessage;
  std::string Back;
  std::string ShareMessage;
  std::string ShareMessageTitle;
  std::string SelectShareApp;

  bool operator==(const GameStrings&) const = default;
};
JSON_RECORD(GameStrings, MoreGames, PlaySingleplayer, QuitApplicationPopupTitle, QuitApplicationPopupMessage,
            AbandonGamePopupTitle, AbandonGamePopupMessage, AbandonGamePopupConfirmButton, AbandonGamePopupDenyButton,
            RestartGamePopupTitle, RestartGamePopupMessage, StartNewGamePopupTitle, StartNewGamePopupMessage,
            AutoCompletePopupTitle, AutoCompletePopupMessage, NoPointsToUseMagicWandPopupMessage,
            NoPointsToUseTipMessage, NoPointsToUseUndoPopupMessage, NoPointsToReplenishPopupMessage,
            NoMoreMovementsLeftMagicWandPopupMessage, NoMoreTipsPopupMessage, NoMoreMovementsToUndoPopupMessage,
            LostTablePopupMessage, LostTableUndoPopupMessage,
            SavedGamePopupTitle, SavedGamePopupMessage, ResetStatsPopupTitle, ResetStatsPopupMessage, WarningPopupTitle,
            GameRatingPopupTitle, GameRatingPopupSubTitle, GameRatingPopupYes, GameRatingPopupNo,
            SendSuggestionPopupTitle, SendSuggestionPopupSubTitle, SendSuggestionPopupMessage, SendSuggestionPopupYes,
            SendSuggestionPopupEmailPlaceHolder, SendSuggestionPopupSuggestionPlaceHolder, Loading, TryAgain, Ok, Yes,
            No, Cancel, VegasMode, DrawOne, DrawThree, Movements, Movement, AbreviatedScore, Score, Time, Stats,
            Victories, BestTime, AverageTime, TotalTime, FewestMovements, VictoriesWithoutUndo,
            VictoriesWithoutMagicWand, VictoriesWithoutTip, ResetStats, BestScore, Menu, DidYouLikeThisApp, ILikeIt,
            SendComments, Help, Rules, PrivacyPolicy, PrivacyCenter, Settings, Fast, Normal, Slow, MoveByTouch,
            RightHandedMode, SoundEffects, BackgroundMusic, WinnableDealsOnly, GameSeed, Visual, CardFront, CardBack,
            TableBackground, Info, RestorePurchases, Version, Tutorial, Quit, Restart, NewGame, YouWin, BestGame, CurrentGame, NewRecord,
            Bonus, TimeBasedBonusMessage, GameSeedPopupTitle, GameSeedPopupMessage, Back, ShareMessage,
            ShareMessageTitle, SelectShareApp)

}  // namespace klondike
