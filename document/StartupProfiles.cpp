/*
 * Answers single questions about the document (the printed cards of one suit, a portrait's path,
 * the score of a claim) and refreshes its settings and deal kind. The functions keep no changing
 * state of their own and work on what is passed in. Only the profile reload and the deal kind
 * change the records; the others take them const.
 */
#include "document/StartupProfiles.h"

#include "document/Document.h"
#include "core/StringTable.h"
#include "table/Scoring.h"

void CardsText(const CTavik15Doc& doc, int seat, int suit, std::string& out) {
  static const char* const kSpots[] = {"10", "9", "8", "7", "6", "5", "4", "3", "2"};
  std::string ranks[13];
  for (int i = 0; i < 4; ++i) ranks[i] = LoadResourceString(8152 + i);
  for (int i = 0; i < 9; ++i) ranks[4 + i] = kSpots[i];
  // Both checks stand before out is written, so the caller's text survives a throw.
  if (suit < 0 || suit > 3) throw std::out_of_range("CFixedLenVecSuit4::operator[]");
  if (seat < 0 || seat > 3) throw std::out_of_range("CFixedLenVecPlayer4::operator[]");
  out = LoadResourceString(8058 + suit) + ": ";
  if (!doc.m_pTS) return;
  // The hands as dealt: a deal printed during or after its play keeps every card (the hands as
  // they stand lose a card with each play, and are empty once the play is over). A hand not
  // known at this table (an online seat's) stands as it is.
  const sHand& dealt = doc.m_pTS->m_Deal.mGetHand(seat);
  const bool known = dealt.mNumCards() > 0;
  const int holding = (known ? dealt : doc.m_pTS->m_CurrentDeal.mGetHand(seat)).m_holdings[suit];
  // The bits run from the highest card down, in step with ranks: 4096 is ranks[0], 256 is ranks[4]
  // or "10", and 1 is "2".
  for (int bit = 4096, r = 0; bit >= 1; bit >>= 1, ++r)
    if (holding & bit) out += ranks[r] + " ";
}

std::string PlayerPicturePath(const sGuiData& gui, int pictureIndex, bool generic) {
  static const char* const kNames[] = {"tavik", "nerup", "ezzo", "hubo",  "yelta", "zorvo", "femma", "tobrin",
                                       "rusko", "wenna", "piri", "dovra", "lumo",  "ilsen", "velan"};
  std::string size;
  switch (gui.m_CardScale) {
    case 4:
      size = "1600";
      break;
    case 3:
      size = "1280";
      break;
    case 2:
      size = "1024";
      break;
    default:
      size = "0800";
      break;
  }
  std::string folder;
  // Later tests win over earlier ones: m_CardFaces 6 takes a 0800 folder whatever the scale, and
  // generic overrides them all.
  if (gui.m_CardFaces == 7)
    folder = "images/" + size + "/profilesy/";
  else if (size != "0800")
    folder = "images/" + size + "/profiles/";
  else
    folder = gui.m_CardFaces == 1 ? "images/0800/profiless/" : "images/0800/profilesn/";
  if (gui.m_CardFaces == 6) folder = "images/0800/profiless/";
  if (generic) folder = "images/profiles/";
  const int index = pictureIndex >= 1 && pictureIndex <= 14 ? pictureIndex : 0;
  return gui.m_ProgramFolder + folder + kNames[index] + ".bmp";
}

void LoadStartupPairProfiles(CTavik15Doc& doc) {
  sGameData& g = *doc.m_pGameData;
  g.mLoadFromRegistry();
  doc.m_pGuiData->mLoadFromRegistry();
  // The profile is copied out of m_WorkProfile at once, before the second load can put the other
  // pair's there.
  if (g.mLoadPairProfile(g.m_NSPairProfileName, 0, false)) g.m_PairProfiles[0] = doc.m_WorkProfile;
  if (g.mLoadPairProfile(g.m_EWPairProfileName, 1, false)) g.m_PairProfiles[1] = doc.m_WorkProfile;
}

void SetScoringFromGameType(sGameData& gameData, int dealSource) {
  // Stored first, because mSetDealKindFromSource takes no argument and has to find the source in
  // the record.
  gameData.m_dealSourceType = dealSource;
  gameData.mSetDealKindFromSource();
}

int ComputeClaimScore(const CTavik15Doc& doc, int seat, short tricks) {
  const CTableSupervisor* t = doc.m_pTS.get();
  if (!t || t->m_Declarer > 3 || t->m_ContractCall < 16) return -1;
  const int side = seat % 2;
  const int won = t->m_TricksWon[side];
  const int declarerSide = t->m_Declarer % 2;
  const int level = BID_LEVEL(t->m_ContractCall), strain = BID_STRAIN(t->m_ContractCall);
  auto score = [&](int declarerTricks) {
    // The score from the declaring side's view (the scoring gives North-South's view).
    const int ns = ComputeContractScore(t->m_Declarer, level, strain, declarerTricks, t->m_Doubling, t->m_Vulnerable[0],
                                        t->m_Vulnerable[1]);
    return declarerSide == 0 ? ns : -ns;
  };
  if (side == declarerSide) return score(won + tricks);
  // For defenders, the declarer gets what is left of the 13 tricks: with 3 won and 2 claimed, 13 -
  // 2 - 3 = 8. The minus turns the declaring side's score into the defenders'.
  return -score(13 - tricks - won);
}
