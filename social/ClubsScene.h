#pragma once
// The clubs scene: the club screen with its plates and panels and the members board, built in
// code under a UI root of the persistent layout's size, and registered as "ClubsScene".

#include "engine/core/GameObject.h"

namespace zentorra {

class UIClub;
class UIClubCompetitiveRanking;
class UIClubEventHandler;
class UIClubsBoard;
class UIClubsDailyReport;

// Each builds its view under `parent`, inactive, and returns it.
UIClub& BuildClubScreen(engine::GameObject& parent);
UIClubsBoard& BuildMembersBoard(engine::GameObject& parent);
UIClubCompetitiveRanking& BuildClubLeaderboard(engine::GameObject& parent);
UIClubsDailyReport& BuildDailyReport(engine::GameObject& parent);
UIClubEventHandler& BuildClubEventMenu(engine::GameObject& parent);
// The plate templates the lists make their rows from.
void RegisterClubPlateTemplates();
void BuildClubsScene();
void RegisterClubsScene();

}  // namespace zentorra
