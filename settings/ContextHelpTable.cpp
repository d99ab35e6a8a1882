/*
 * Maps help ids, numbers that name a menu entry or a dialog, to the topic page F1 should show. A
 * lookup starts from a menu command or from a class name, which DialogTemplateOf turns into a
 * template number; the caller adds the matching base and passes the sum to ContextHelpRequest.
 * That function settles two shared list dialogs by mode, looks the rest up in a map built once
 * from kTable, and answers with the table of contents when nothing matches. HelpTopics holds the
 * title and text of the topics under the same numbers, so a new topic needs an entry there too.
 */
#include "settings/ContextHelpTable.h"

#include <algorithm>
#include <map>

#include "document/FrameCommands.h"

namespace {

// The two bases keep the ranges apart as long as a command or template number stays below 0x10000:
// command 100 becomes 0x10064 and template 100 becomes 0x20064. Being constexpr, the sums can
// serve as enumerator values below.
constexpr int menu(int command) { return kMenuHelpBase + command; }
// Template 177 gives 0x20000 + 177 = 131249, the value of kTopicDealSetup.
constexpr int dialog(int dialogTemplate) { return kDialogHelpBase + dialogTemplate; }

// The topics: each is the help id of the entry or dialog that heads its group.
enum : int {
  // A topic's value is itself a help id, so it can go straight into sHelpRequest as the page to
  // open. Changing the command or template that heads a group therefore changes the page number a
  // request asks for, and the help file has to be built from the same values.
  kTopicGames = menu(ID_PLAY_VIVAZE),
  kTopicOnline = menu(ID_PLAY_ONLINE),
  kTopicShowHands = menu(ID_SHOW_ALL),
  kTopicOptionSets = menu(ID_SAVE_OPTION_SET),
  kTopicGameplay = menu(ID_GAMEPLAY_SETTINGS),
  kTopicAppearance = menu(ID_CARD_FACES_NEWSPAPER),
  kTopicReview = menu(ID_REVIEW_BIDDING),
  kTopicScores = menu(ID_DISPLAY_SCORE),
  kTopicMatch = menu(ID_VIVAZE_MATCH),
  kTopicLibrary = menu(ID_DEAL_LIBRARY),
  kTopicGenerator = menu(ID_DEAL_GENERATOR),
  kTopicPrinting = menu(ID_PRINT_DEAL_INFORMATION),
  // The one menu topic given by a bare command number: 65536 + 32841 = 98377. Rows for the program
  // exit, the help contents and some dialogs lead to it.
  kTopicGettingStarted = menu(32841),
  kTopicConventions = menu(ID_HELP_BIDDING_CONVENTIONS),
  kTopicHowToPlay = menu(ID_HELP_HOW_TO_PLAY),
  kTopicLearning = menu(ID_HELP_LEARNING),
  kTopicTournamentCds = menu(ID_HELP_TOURNAMENT_CDS),
  kTopicUpdates = menu(ID_CHECK_FOR_UPDATE),
  kTopicAnalysis = menu(ID_DOUBLE_DUMMY_SEARCH),
  kTopicDealNumbers = menu(ID_COPY_NEW_DEAL_NUMBER),
  kTopicStatistics = menu(ID_PLAYER_STATISTICS),
  // From here on the topics are headed by dialogs, so their values lie above 0x20000. Templates
  // 177, 197 and 211 are marked kOwnTopic in kTable; 196 and 203 have no row there and are handled
  // in ContextHelpRequest.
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
    {menu(ID_PRINT_DEAL_INFORMATION), kTopicPrinting}, {menu(ID_PRINT_SET_OF_DEALS), kTopicPrinting},
    {menu(ID_FILE_PRINT_SETUP), kTopicPrinting},
    {menu(ID_APP_EXIT), kTopicGettingStarted},
    // Game menu
    {menu(ID_PLAY_VIVAZE), kTopicGames}, {menu(ID_RETURN_TO_MAIN_MENU), kTopicGames},
    {menu(ID_PLAY_ONLINE), kTopicOnline},
    {menu(ID_VIVAZE_MATCH), kTopicMatch}, {menu(ID_DEAL_LIBRARY), kTopicLibrary},
    {menu(ID_VIVAZE_CHALLENGES), kTopicChallenges},
    {menu(ID_DEAL_GENERATOR), kTopicGenerator}, {menu(ID_CONVENTION_PRACTICE), kTopicPractice},
    {menu(ID_VIVAZE_TOURNAMENTS), kTopicTournaments},
    // Play menu
    {menu(ID_TAKE_BACK), kTopicHowToPlay}, {menu(ID_FORWARD), kTopicHowToPlay}, {menu(ID_HINT), kTopicHowToPlay},
    {menu(ID_AUTOBID_CONTRACT), kTopicHowToPlay}, {menu(ID_FORCE_BID), kTopicHowToPlay},
    {menu(ID_FORCE_PLAY), kTopicHowToPlay},
    {menu(ID_AUTOPLAY_REST_OF_DEAL), kTopicHowToPlay}, {menu(ID_CLAIM), kTopicHowToPlay},
    {menu(ID_GO_TO_NEXT_DEAL), kTopicHowToPlay},
    // View menu
    {menu(ID_SHOW_ALL), kTopicShowHands}, {menu(ID_SHOW_EAST_WEST), kTopicShowHands},
    {menu(ID_SHOW_NORTH_SOUTH), kTopicShowHands},
    {menu(ID_SHOW_CURRENT_PLAYER), kTopicShowHands}, {menu(ID_AUCTION_INTERPRETATION), kTopicReview},
    {menu(ID_REVIEW_BIDDING), kTopicReview},
    {menu(ID_REVIEW_PLAY), kTopicReview}, {menu(ID_READ_COMMENTARY), kTopicReview},
    {menu(ID_EVALUATE_HAND), kTopicLearning},
    {menu(ID_DISPLAY_SCORE), kTopicScores}, {menu(ID_DISPLAY_LAST_TRICK), kTopicReview},
    {menu(ID_CARD_FACES_NEWSPAPER), kTopicAppearance},
    {menu(ID_CARD_FACES_ENGLISH), kTopicAppearance}, {menu(ID_CARD_FACES_FRENCH), kTopicAppearance},
    {menu(ID_CARD_FACES_GERMAN), kTopicAppearance},
    {menu(ID_CARD_FACES_SPANISH), kTopicAppearance}, {menu(ID_CARD_FACES_EASY_TO_READ), kTopicAppearance},
    {menu(ID_CARD_SIZE_AUTO), kTopicAppearance},
    {menu(ID_CARD_SIZE_SMALLER), kTopicAppearance}, {menu(ID_CARD_SIZE_SMALL), kTopicAppearance},
    {menu(ID_CARD_SIZE_LARGE), kTopicAppearance},
    {menu(ID_CARD_SIZE_LARGER), kTopicAppearance}, {menu(ID_COLOR_CARD_BACKS), kTopicAppearance},
    {menu(ID_COLOR_TABLE_TOP), kTopicAppearance},
    {menu(ID_COLOR_TABLE_TEXT), kTopicAppearance}, {menu(ID_COLOR_HIGHLIGHTS), kTopicAppearance},
    // Options menu
    {menu(ID_GAMEPLAY_SETTINGS), kTopicGameplay}, {menu(ID_NS_PAIR_OPTIONS), kTopicConventions},
    {menu(ID_EW_PAIR_OPTIONS), kTopicConventions},
    {menu(ID_SIMPLIFIED_NS_PAIR_OPTIONS), kTopicConventions}, {menu(ID_SIMPLIFIED_EW_PAIR_OPTIONS), kTopicConventions},
    {menu(ID_SAVE_OPTION_SET), kTopicOptionSets},
    {menu(ID_LOAD_OPTION_SET), kTopicOptionSets}, {menu(ID_SAVE_OPTIONS_ON_EXIT), kTopicOptionSets},
    {menu(ID_RESET_FACTORY_SETTINGS), kTopicOptionSets},
    // Tools menu
    {menu(ID_DOUBLE_DUMMY_SEARCH), kTopicAnalysis}, {menu(ID_ANALYZE_PAR_CONTRACT), kTopicAnalysis},
    {menu(ID_CHANGE_INTERPRETATION), kTopicLearning},
    {menu(ID_BIDDING_FLOWCHARTS), kTopicLearning}, {menu(ID_PLAYER_STATISTICS), kTopicStatistics},
    {menu(ID_LOAD_SCORE), kTopicScores},
    {menu(ID_COPY_NEW_DEAL_NUMBER), kTopicDealNumbers}, {menu(ID_COPY_OLD_DEAL_NUMBER), kTopicDealNumbers},
    // Help menu
    {menu(ID_HELP_CONTENTS), kTopicGettingStarted}, {menu(ID_HELP_GETTING_STARTED), kTopicGettingStarted},
    {menu(ID_HELP_HOW_TO_PLAY), kTopicHowToPlay},
    {menu(ID_HELP_BIDDING_CONVENTIONS), kTopicConventions}, {menu(ID_HELP_LEARNING), kTopicLearning},
    {menu(ID_HELP_RELEASE_NOTES), kTopicUpdates},
    {menu(ID_HELP_TOURNAMENT_CDS), kTopicTournamentCds}, {menu(ID_WEB_PAGE), kTopicUpdates},
    {menu(ID_CHECK_FOR_UPDATE), kTopicUpdates},
    {menu(ID_APP_ABOUT), kTopicUpdates},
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
// Neither this id nor kEventListDialog has a row in kTable, because their topic depends on the
// mode and a row can hold only one. The value equals kTopicChallenges, just as kEventListDialog
// equals kTopicTournaments, yet outside the challenges this dialog leads to kTopicLibraryLists.
constexpr int kDealsListDialog = dialog(196);

// Builds the map on the first call and returns the same object from then on, so a lookup costs a
// tree search and not a scan of the rows.
const std::map<int, int>& table() {
  // std::map keeps the first of two rows with an equal key and silently drops the later one. A
  // second row for an id therefore changes nothing; the existing row has to be edited.
  static const std::map<int, int> t(std::begin(kTable), std::end(kTable));
  return t;
}

}  // namespace

// There is one entry per enumerator of the topic enum. The order differs from the enum's
// (kTopicTournamentCds comes later here), so find an entry by its topic field and not by position.
// The texts are string literals, so the pointers stay valid for the whole run.
const std::vector<sHelpTopic>& HelpTopics() {
  // The first member is the number ContextHelpRequest returns as the topic; one left out here
  // could still be requested but would have no title or text in this list.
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

// The checks run in a fixed order: the two lists that depend on the mode, then the map, then the
// contents as the fallback. Id 0, which the F1 filter passes for a widget without a template, ends
// at the contents, since the keys of the map are all built on one of the bases.
sHelpRequest ContextHelpRequest(int helpId, bool challengesMode) {
  // This has to come before the lookup: the map has no row for either list, so without this branch
  // both would open the table of contents.
  if (helpId == kEventListDialog || helpId == kDealsListDialog) {
    // In challenges mode both lists share one page: 0x200CB (template 203) and 0x200C4 (template
    // 196) both give kTopicChallenges.
    if (challengesMode) return {HELP_TOPIC, kTopicChallenges};
    // Outside that mode template 203 gives kTopicTournaments, which is its own id, and template
    // 196 gives kTopicLibraryLists, the id of template 197.
    return {HELP_TOPIC, helpId == kEventListDialog ? kTopicTournaments : kTopicLibraryLists};
  }
  const auto it = table().find(helpId);
  // The contents page takes no topic, hence the 0. A new menu command or dialog without a row in
  // kTable lands here, so a forgotten row shows up only as F1 opening the contents.
  if (it == table().end()) return {HELP_CONTENTS, 0};
  // A kOwnTopic row stores -1, which must not leave this function, so the id itself is returned:
  // template 211 gives 0x200D3, which is kTopicPractice. Other rows return the stored topic:
  // template 213 gives kTopicHowToPlay.
  return {HELP_TOPIC, it->second == kOwnTopic ? helpId : it->second};
}

// Several classes may share a template: CGameplaySheet and CGameplayPage both have 154, so F1
// gives the same page whichever of them is met first on the way up the parents.
// CGameplayPicturePage has its own number, 1208, but kTable sends it to the same topic.
const std::vector<sDialogTemplate>& DialogTemplates() {
  // Names are written without namespaces, as classNameOf produces them, and must be spelt exactly
  // as the class is declared. If a class is renamed and its entry is not, the walk in
  // DialogHelpIdOf passes over it and goes on to its parent.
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

// Scans the list from the start and compares whole names, case included. A derived class does not
// take over the entry of its base and needs its own. "CClaimDlg" gives 213, "QPushButton" gives 0.
int DialogTemplateOf(const std::string& className) {
  const auto& t = DialogTemplates();
  // The left side is a std::string, so == compares the text; with two const char* operands it
  // would compare addresses.
  const auto it = std::find_if(t.begin(), t.end(), [&](const sDialogTemplate& d) { return className == d.className; });
  // 0 can mark a miss because no entry has it as its template; DialogHelpIdOf relies on this to
  // move on to the parent widget.
  return it == t.end() ? 0 : it->dialogTemplate;
}
