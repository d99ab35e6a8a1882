#pragma once
// Small services of the shell: the text of one suit of a hand, the path of a player's portrait,
// the reload of both partnerships' pair profiles, the deal kind of a deal source and the score
// a claim would give.

#include <string>

class CTavik15Doc;
struct sGameData;
struct sGuiData;

// "S: A 10 2 " for the seat's suit in the supervisor's current deal; the letter and ": " alone
// for a void. Seat and suit outside 0..3 throw the vector family's error.
void CardsText(const CTavik15Doc& doc, int seat, int suit, std::string& out);
// The portrait file of a picture index (0, negative and above 14: "tavik").
std::string PlayerPicturePath(const sGuiData& gui, int pictureIndex, bool generic);
// Reloads both settings records and both partnerships' profiles by the saved names; a profile
// that fails to load keeps that partnership's profile.
void LoadStartupPairProfiles(CTavik15Doc& doc);
// Sets the deal kind from the deal source (and the new-style numbers flag).
void SetScoringFromGameType(sGameData& gameData, int dealSource);
// The score for the claiming side if `tricks` more tricks by the seat's side were accepted;
// -1 without a supervisor or before a contract is set.
int ComputeClaimScore(const CTavik15Doc& doc, int seat, short tricks);
