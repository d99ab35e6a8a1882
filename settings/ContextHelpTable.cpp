#include "settings/ContextHelpTable.h"

#include <algorithm>
#include <map>

namespace {

constexpr int menu(int command) { return kMenuHelpBase + command; }
constexpr int dialog(int dialogTemplate) { return kDialogHelpBase + dialogTemplate; }

// The topics: each is the help id of the entry or dialog that heads its group.
enum : int {
  kTopicGames = menu(32771),
  kTopicOnline = menu(32774),
  kTopicShowHands = menu(32775),
  kTopicOptionSets = menu(32785),
  kTopicGameplay = menu(32790),
  kTopicAppearance = menu(32795),
  kTopicReview = menu(32802),
  kTopicScores = menu(32803),
  kTopicMatch = menu(32813),
  kTopicLibrary = menu(32819),
  kTopicGenerator = menu(32827),
  kTopicPrinting = menu(32854),
  kTopicGettingStarted = menu(32841),
  kTopicConventions = menu(32843),
  kTopicHowToPlay = menu(32844),
  kTopicLearning = menu(32846),
  kTopicTournamentCds = menu(32852),
  kTopicUpdates = menu(32859),
  kTopicAnalysis = menu(32865),
  kTopicDealNumbers = menu(32868),
  kTopicStatistics = menu(32871),
  kTopicDealSetup = dialog(177),
  kTopicChallenges = dialog(196),
  kTopicLibraryLists = dialog(197),
  kTopicTournaments = dialog(203),
  kTopicPractice = dialog(211),
};

// Dialogs whose topic is their own help id.
constexpr int kOwnTopic = -1;

// Help id -> topic.
const std::pair<int, int> kTable[] = {
    // File menu
    {menu(32854), kTopicPrinting}, {menu(32856), kTopicPrinting}, {menu(57606), kTopicPrinting},
    {menu(57665), kTopicGettingStarted},
    // Game menu
    {menu(32771), kTopicGames}, {menu(32812), kTopicGames}, {menu(32774), kTopicOnline},
    {menu(32813), kTopicMatch}, {menu(32819), kTopicLibrary}, {menu(32823), kTopicChallenges},
    {menu(32827), kTopicGenerator}, {menu(32830), kTopicPractice}, {menu(32831), kTopicTournaments},
    // Play menu
    {menu(32799), kTopicHowToPlay}, {menu(32808), kTopicHowToPlay}, {menu(32800), kTopicHowToPlay},
    {menu(32806), kTopicHowToPlay}, {menu(32809), kTopicHowToPlay}, {menu(32810), kTopicHowToPlay},
    {menu(32782), kTopicHowToPlay}, {menu(32807), kTopicHowToPlay}, {menu(32811), kTopicHowToPlay},
    // View menu
    {menu(32775), kTopicShowHands}, {menu(32776), kTopicShowHands}, {menu(32777), kTopicShowHands},
    {menu(32778), kTopicShowHands}, {menu(32796), kTopicReview}, {menu(32802), kTopicReview},
    {menu(32804), kTopicReview}, {menu(32805), kTopicReview}, {menu(32798), kTopicLearning},
    {menu(32803), kTopicScores}, {menu(32855), kTopicReview}, {menu(32795), kTopicAppearance},
    {menu(33091), kTopicAppearance}, {menu(33092), kTopicAppearance}, {menu(33094), kTopicAppearance},
    {menu(33093), kTopicAppearance}, {menu(33096), kTopicAppearance}, {menu(32794), kTopicAppearance},
    {menu(32883), kTopicAppearance}, {menu(32884), kTopicAppearance}, {menu(32885), kTopicAppearance},
    {menu(32886), kTopicAppearance}, {menu(32814), kTopicAppearance}, {menu(32815), kTopicAppearance},
    {menu(32816), kTopicAppearance}, {menu(32817), kTopicAppearance},
    // Options menu
    {menu(32790), kTopicGameplay}, {menu(32791), kTopicConventions}, {menu(32792), kTopicConventions},
    {menu(32869), kTopicConventions}, {menu(32870), kTopicConventions}, {menu(32785), kTopicOptionSets},
    {menu(32786), kTopicOptionSets}, {menu(32789), kTopicOptionSets}, {menu(32788), kTopicOptionSets},
    // Tools menu
    {menu(32865), kTopicAnalysis}, {menu(32866), kTopicAnalysis}, {menu(32872), kTopicLearning},
    {menu(32818), kTopicLearning}, {menu(32871), kTopicStatistics}, {menu(32864), kTopicScores},
    {menu(32868), kTopicDealNumbers}, {menu(32879), kTopicDealNumbers},
    // Help menu
    {menu(32848), kTopicGettingStarted}, {menu(32842), kTopicGettingStarted}, {menu(32844), kTopicHowToPlay},
    {menu(32843), kTopicConventions}, {menu(32846), kTopicLearning}, {menu(32847), kTopicUpdates},
    {menu(32852), kTopicTournamentCds}, {menu(32838), kTopicUpdates}, {menu(32859), kTopicUpdates},
    {menu(57664), kTopicUpdates},
    // Dialogs of a deal
    {dialog(140), kTopicHowToPlay}, {dialog(148), kTopicHowToPlay}, {dialog(150), kTopicHowToPlay},
    {dialog(175), kTopicHowToPlay}, {dialog(192), kTopicHowToPlay}, {dialog(213), kTopicHowToPlay},
    {dialog(1231), kTopicHowToPlay}, {dialog(189), kTopicGettingStarted}, {dialog(100), kTopicUpdates},
    {dialog(181), kTopicReview}, {dialog(182), kTopicReview}, {dialog(218), kTopicReview},
    {dialog(199), kTopicReview}, {dialog(167), kTopicLearning}, {dialog(168), kTopicLearning},
    {dialog(169), kTopicLearning}, {dialog(1254), kTopicLearning}, {dialog(193), kTopicLearning},
    {dialog(194), kTopicLearning}, {dialog(1200), kTopicAnalysis}, {dialog(1197), kTopicAnalysis},
    {dialog(217), kTopicPrinting},
    // Scores and statistics
    {dialog(183), kTopicScores}, {dialog(149), kTopicScores}, {dialog(187), kTopicScores},
    {dialog(1210), kTopicStatistics}, {dialog(1217), kTopicStatistics}, {dialog(1220), kTopicStatistics},
    {dialog(1221), kTopicStatistics},
    // Deal numbers and set-up
    {dialog(147), kTopicDealNumbers}, {dialog(1195), kTopicDealNumbers}, {dialog(177), kOwnTopic},
    {dialog(178), kTopicDealSetup}, {dialog(179), kTopicDealSetup}, {dialog(180), kTopicDealSetup},
    {dialog(184), kTopicDealSetup},
    // Settings
    {dialog(151), kTopicGameplay}, {dialog(152), kTopicGameplay}, {dialog(153), kTopicGameplay},
    {dialog(154), kTopicGameplay}, {dialog(155), kTopicGameplay}, {dialog(1208), kTopicGameplay},
    {dialog(1190), kTopicGameplay}, {dialog(1255), kTopicGameplay}, {dialog(164), kTopicConventions},
    {dialog(1202), kTopicConventions}, {dialog(174), kTopicConventions}, {dialog(165), kTopicConventions},
    {dialog(166), kTopicConventions}, {dialog(1232), kTopicConventions}, {dialog(1237), kTopicGettingStarted},
    {dialog(1245), kTopicGettingStarted},
    // Library, matches, tournaments, challenges, tools
    {dialog(195), kTopicLibrary}, {dialog(1192), kTopicLibrary}, {dialog(200), kTopicLibrary},
    {dialog(1207), kTopicLibrary}, {dialog(197), kOwnTopic}, {dialog(198), kTopicLibraryLists},
    {dialog(185), kTopicMatch}, {dialog(186), kTopicMatch}, {dialog(188), kTopicMatch},
    {dialog(190), kTopicMatch}, {dialog(191), kTopicMatch}, {dialog(204), kTopicTournaments},
    {dialog(210), kTopicTournaments}, {dialog(209), kTopicTournaments}, {dialog(202), kTopicGenerator},
    {dialog(1193), kTopicGenerator}, {dialog(211), kOwnTopic},
    // Online
    {dialog(102), kTopicOnline}, {dialog(201), kTopicOnline}, {dialog(205), kTopicOnline},
};

// The lists the challenges are chosen from: the event list and the deals list.
constexpr int kEventListDialog = dialog(203);
constexpr int kDealsListDialog = dialog(196);

const std::map<int, int>& table() {
  static const std::map<int, int> t(std::begin(kTable), std::end(kTable));
  return t;
}

}  // namespace

const std::vector<sHelpTopic>& HelpTopics() {
  static const std::vector<sHelpTopic> topics = {
      {kTopicGames, "Playing a game", "Play Vivaze deals a new hand after each one; Return To Main Menu ends the game."},
      {kTopicOnline, "Playing online", "Online play joins a table of the Vivaze communications server."},
      {kTopicShowHands, "Showing the hands", "The Show commands turn the hidden hands face up or down."},
      {kTopicOptionSets, "Option sets", "Save and load every setting of the program as one file, or go back to the factory settings."},
      {kTopicGameplay, "Gameplay settings", "The deal source, the game type, who sits in each seat, the delay and the pictures."},
      {kTopicAppearance, "Cards and colours", "Card faces, card size and the colours of the table."},
      {kTopicReview, "Reviewing a deal", "Review the bidding and the play, read the commentary and see the last trick."},
      {kTopicScores, "Scores", "The rubber and duplicate scores of the deals played, and the IMPs table."},
      {kTopicMatch, "Vivaze Match", "A match of boards against the computer, scored in IMPs."},
      {kTopicLibrary, "The deal library", "Save deals you have played, enter your own and replay them."},
      {kTopicGenerator, "The deal generator", "Deals dealt to ranges of points and suit lengths, or to a specified auction."},
      {kTopicPrinting, "Printing", "Print the deal shown, or a set of deals."},
      {kTopicGettingStarted, "Getting started", "Choose a game on the main screen; the menus hold the rest."},
      {kTopicConventions, "Bidding conventions", "The convention cards of the two partnerships and their signals and leads."},
      {kTopicHowToPlay, "How to play", "Bid with the bidding box, then play a card by clicking it."},
      {kTopicLearning, "Learning with Vivaze Tavik", "Hand evaluation, the meaning of every call and the bidding flowcharts."},
      {kTopicUpdates, "About and updates", "The program's version, its web page and Check for Update."},
      {kTopicAnalysis, "Double-dummy analysis", "What perfect players would do next, and the par contract of the deal."},
      {kTopicDealNumbers, "Deal numbers", "Every deal has a number: enter one to play that deal again."},
      {kTopicStatistics, "Player statistics", "What each player has bid, made and scored, by scoring method."},
      {kTopicDealSetup, "Setting up a deal", "Enter the hands, the dealer, the vulnerability and the contract."},
      {kTopicChallenges, "Vivaze Challenges",
       "Choose a collection and one of its deals: the par auction is bid at the table, your calls made for you, "
       "and the contract is played."},
      {kTopicLibraryLists, "Library deals and their notes", "The deals of a library file, their footnotes and the critical trick."},
      {kTopicTournamentCds, "Tournament CDs",
       "Each recorded tournament holds the boards and the results of the field, to play and compare with."},
      {kTopicTournaments, "Vivaze Tournaments", "Play the boards of a tournament session and compare your score with the field."},
      {kTopicPractice, "Convention practice", "Deals made for the conventions you choose, bid and explained."},
  };
  return topics;
}

sHelpRequest ContextHelpRequest(int helpId, bool challengesMode) {
  if (helpId == kEventListDialog || helpId == kDealsListDialog) {
    if (challengesMode) return {HELP_TOPIC, kTopicChallenges};
    return {HELP_TOPIC, helpId == kEventListDialog ? kTopicTournaments : kTopicLibraryLists};
  }
  const auto it = table().find(helpId);
  if (it == table().end()) return {HELP_CONTENTS, 0};
  return {HELP_TOPIC, it->second == kOwnTopic ? helpId : it->second};
}

const std::vector<sDialogTemplate>& DialogTemplates() {
  static const std::vector<sDialogTemplate> templates = {
      {"CMessageWindow", 192},          {"CBiddingBoxDlg", 140},        {"CContractDlg", 148},
      {"CDealCompleteDlg", 150},        {"CTimedMessageDlg", 175},      {"CClaimDlg", 213},
      {"CPlayNowDlg", 1231},            {"CPlayerNameDlg", 189},        {"CReviewBiddingDlg", 181},
      {"CReviewPlayDlg", 182},          {"CLastTrickDlg", 218},         {"CCommentaryDlg", 199},
      {"CHandEvaluationDlg", 167},      {"CDetailedInterpDlg", 168},    {"CInterpMeaningDlg", 169},
      {"CAuctionInterpWnd", 1254},      {"CFlowchartViewDlg", 193},     {"CFlowchartSelectDlg", 194},
      {"CDoubleDummySearchDlg", 1200},  {"CParContractDlg", 1197},      {"CPrintSetOfHandsDlg", 217},
      {"CRubberScoreDlg", 183},         {"CDuplicateScoreDlg", 149},    {"CImpsTableDlg", 187},
      {"CStatisticsDlg", 1210},         {"CStats0Sheet", 1221},         {"CStats1Text", 1217},
      {"CStatsScorePage", 1220},        {"COldStyleNumberDlg", 147},    {"CNewStyleDealNumberDlg", 1195},
      {"CDealerVulnerabilityDlg", 177}, {"CStartBiddingDlg", 178},      {"CRotateHandsDlg", 179},
      {"CSpecifyContractDlg", 180},     {"CEnterHandDlg", 184},         {"CGameplaySheet", 154},
      {"CGameplayPage", 154},           {"CGameplayPicturePage", 1208}, {"CLevelSettingsDlg", 1190},
      {"CSkillSpeedDlg", 1255},         {"CConventionCardDlg", 164},    {"CSimpleConventionCardDlg", 1202},
      {"CPairProfileNameDlg", 174},     {"CSignalsSheet", 165},         {"CSignalsPage", 165},
      {"CLeadsPage", 166},              {"CSignalsChartWindow", 166},   {"CGeneralSignalsPage", 166},
      {"CProfileWizard", 1232},         {"CProfilePage", 1232},         {"CFirstRunPageDlg", 1245},
      {"CFirstRunDialogPages", 1237},   {"CPersonalPlayLibraryDlg", 195}, {"CPplMainDlg", 1192},
      {"CPplEnterDlg", 200},            {"CLibraryDealScreen", 1207},   {"CDealsListDlg", 196},
      {"CBiddingFootnoteDlg", 197},     {"CLastCriticalTrickDlg", 198}, {"CMatchMenuDlg", 185},
      {"CMatchOptionsDlg", 186},        {"CVivazeMatchDlg", 188},       {"CMatchReviewDlg", 190},
      {"CMatchScoreDlg", 191},          {"CTournamentsDlg", 203},       {"CTournamentBoardScoreDlg", 204},
      {"CTournamentScoresDlg", 210},    {"CTournamentStandingsDlg", 209}, {"CDealGeneratorDlg", 202},
      {"CSpecifiedAuctionDlg", 1193},   {"CConventionPracticeDlg", 211}, {"CAboutDlg", 100},
      // Online play: the connection dialog, the status window, and the Play Online dialog that
      // leads to a table (the connection dialog's topic).
      {"COnlineConnectDlg", 102},       {"COnlineStatusDlg", 201},      {"CPlayOnlineDlg", 102},
  };
  return templates;
}

int DialogTemplateOf(const std::string& className) {
  const auto& t = DialogTemplates();
  const auto it = std::find_if(t.begin(), t.end(), [&](const sDialogTemplate& d) { return className == d.className; });
  return it == t.end() ? 0 : it->dialogTemplate;
}
