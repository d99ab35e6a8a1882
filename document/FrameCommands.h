#pragma once
// The main window's commands, each named once: the menu and tool-bar commands, the opening
// screen's areas and the hidden commands by which the frame moves from one stage of a deal to
// the next. Every poster and every handler of a command uses its name here.

// The game menu and the opening screen's games.
inline constexpr int ID_PLAY_VIVAZE = 32771;          // "&Play Vivaze"
inline constexpr int ID_PLAY_ONLINE = 32774;          // "Play &Online"
inline constexpr int ID_VIVAZE_MATCH = 32813;         // "Vivaze &Match"
inline constexpr int ID_DEAL_LIBRARY = 32819;         // "Deal &Library"
inline constexpr int ID_VIVAZE_CHALLENGES = 32823;    // "Vivaze Cha&llenges"
inline constexpr int ID_DEAL_GENERATOR = 32827;       // "Deal &Generator"
inline constexpr int ID_CONVENTION_PRACTICE = 32830;  // "&Convention Practice"
inline constexpr int ID_VIVAZE_TOURNAMENTS = 32831;   // "Vivaze &Tournaments"
inline constexpr int ID_RETURN_TO_MAIN_MENU = 32812;  // "Return To &Main Menu"

// The play menu.
inline constexpr int ID_TAKE_BACK = 32799;              // "&Take Back Bid/Play\tF9"
inline constexpr int ID_FORWARD = 32808;                // "&Forward Bid/Play\tF8"
inline constexpr int ID_HINT = 32800;                   // "&Hint"
inline constexpr int ID_AUTOBID_CONTRACT = 32806;       // "&Autobid Contract"
inline constexpr int ID_FORCE_BID = 32809;              // "Force a &Bid"
inline constexpr int ID_FORCE_PLAY = 32810;             // "Force a Pla&y"
inline constexpr int ID_AUTOPLAY_REST_OF_DEAL = 32782;  // "Autoplay Re&st of Deal"
inline constexpr int ID_CLAIM = 32807;                  // "C&laim"
inline constexpr int ID_GO_TO_NEXT_DEAL = 32811;        // "Go to &Next Deal\tF6"

// The view menu and the tool bar's hand displays.
inline constexpr int ID_SHOW_ALL = 32775;                // "Show &All\tF5"
inline constexpr int ID_SHOW_EAST_WEST = 32776;          // "Show &East/West"
inline constexpr int ID_SHOW_NORTH_SOUTH = 32777;        // "Show &North/South"
inline constexpr int ID_SHOW_CURRENT_PLAYER = 32778;     // "Show &Current Player"
inline constexpr int ID_NORTH_DUMMY_STYLE = 32888;       // tool bar: "Show North's hand dummy style"
inline constexpr int ID_AUCTION_INTERPRETATION = 32796;  // "Auction &Interpretation"
inline constexpr int ID_REVIEW_BIDDING = 32802;          // "&Review Bidding"
inline constexpr int ID_REVIEW_PLAY = 32804;             // "Review &Play"
inline constexpr int ID_READ_COMMENTARY = 32805;         // "Read &Commentary"
inline constexpr int ID_EVALUATE_HAND = 32798;           // "Evaluate &Hand"
inline constexpr int ID_DISPLAY_SCORE = 32803;           // "&Display Score"
inline constexpr int ID_DISPLAY_LAST_TRICK = 32855;      // "Display &Last Trick"
inline constexpr int ID_READ_HAND = 32877;               // F11/F12: the hand read out by card sounds

// Card faces, card sizes, colours.
inline constexpr int ID_CARD_FACES_NEWSPAPER = 32795;      // "&Newspaper"
inline constexpr int ID_CARD_FACES_ENGLISH = 33091;        // "Eng&lish"
inline constexpr int ID_CARD_FACES_FRENCH = 33092;         // "&French"
inline constexpr int ID_CARD_FACES_GERMAN = 33094;         // "&German"
inline constexpr int ID_CARD_FACES_SPANISH = 33093;        // "Spanis&h"
inline constexpr int ID_CARD_FACES_EASY_TO_READ = 33096;   // "&Easy-to-Read"
inline constexpr int ID_CARD_FACES_PLK = 32893;            // no menu entry: the "plk" card faces
inline constexpr int ID_CARD_SIZE_AUTO = 32794;            // "&Auto"
inline constexpr int ID_CARD_SIZE_SMALLER = 32883;         // "&Smaller"
inline constexpr int ID_CARD_SIZE_SMALL = 32884;           // "S&mall"
inline constexpr int ID_CARD_SIZE_SMALL_UNLISTED = 33095;  // no menu entry: as "S&mall"
inline constexpr int ID_CARD_SIZE_LARGE = 32885;           // "&Large"
inline constexpr int ID_CARD_SIZE_LARGER = 32886;          // "Lar&ger"
inline constexpr int ID_COLOR_CARD_BACKS = 32814;          // "Color of Card &Backs"
inline constexpr int ID_COLOR_TABLE_TOP = 32815;           // "&Color of Table Top"
inline constexpr int ID_COLOR_TABLE_TEXT = 32816;          // "Color of Table Te&xt"
inline constexpr int ID_COLOR_HIGHLIGHTS = 32817;          // "Color of &Highlights"

// The options menu and the opening screen's profile areas.
inline constexpr int ID_GAMEPLAY_SETTINGS = 32790;           // "&Gameplay Settings..."
inline constexpr int ID_NS_PAIR_OPTIONS = 32791;             // "&NS Pair Options"
inline constexpr int ID_EW_PAIR_OPTIONS = 32792;             // "&EW Pair Options"
inline constexpr int ID_SIMPLIFIED_NS_PAIR_OPTIONS = 32869;  // "Simplified NS Pair Options"
inline constexpr int ID_SIMPLIFIED_EW_PAIR_OPTIONS = 32870;  // "Simplified EW Pair Options"
inline constexpr int ID_OPENING_SKILL_LEVEL = 32889;         // the opening screen's skill level area
inline constexpr int ID_OPENING_EDIT_NS_PROFILE = 32890;     // the opening screen's North-South profile area
inline constexpr int ID_OPENING_EDIT_EW_PROFILE = 32891;     // the opening screen's East-West profile area
inline constexpr int ID_SAVE_OPTION_SET = 32785;             // "&Save Option Set"
inline constexpr int ID_LOAD_OPTION_SET = 32786;             // "&Load Option Set"
inline constexpr int ID_SAVE_OPTIONS_ON_EXIT = 32789;        // "Save Options on E&xit"
inline constexpr int ID_RESET_FACTORY_SETTINGS = 32788;      // "&Reset Factory Settings"
inline constexpr int ID_SOUND_ON_OFF = 32793;                // tool bar: "Sound On/Off"

// The tools menu.
inline constexpr int ID_DOUBLE_DUMMY_SEARCH = 32865;    // "Double D&ummy Search"
inline constexpr int ID_ANALYZE_PAR_CONTRACT = 32866;   // "Analy&ze Par Contract"
inline constexpr int ID_CHANGE_INTERPRETATION = 32872;  // "Change &Interpretation for a Bid"
inline constexpr int ID_BIDDING_FLOWCHARTS = 32818;     // "&Bidding Flowcharts..."
inline constexpr int ID_PLAYER_STATISTICS = 32871;      // "&Player Statistics"
inline constexpr int ID_LOAD_SCORE = 32864;             // "&Load Score"
inline constexpr int ID_COPY_NEW_DEAL_NUMBER = 32868;   // "&Copy New Deal Number to Clipboard"
inline constexpr int ID_COPY_OLD_DEAL_NUMBER = 32879;   // "Copy &Old Deal Number to Clipboard"

// The file menu.
inline constexpr int ID_PRINT_DEAL_INFORMATION = 32854;  // "Print Deal &Infomation..."
inline constexpr int ID_PRINT_SET_OF_DEALS = 32856;      // "Print Set of &Deals"
inline constexpr int ID_FILE_PRINT_SETUP = 57606;        // "P&rint Setup..."
inline constexpr int ID_APP_EXIT = 57665;                // "E&xit"

// The help menu and the web pages.
inline constexpr int ID_HELP_CONTENTS = 32848;             // "&Contents"
inline constexpr int ID_HELP_GETTING_STARTED = 32842;      // "&Getting Started"
inline constexpr int ID_HELP_HOW_TO_PLAY = 32844;          // "&How to Play Vivaze"
inline constexpr int ID_HELP_BIDDING_CONVENTIONS = 32843;  // "Bidding Con&ventions"
inline constexpr int ID_HELP_LEARNING = 32846;             // "Learning with &Vivaze Tavik"
inline constexpr int ID_HELP_RELEASE_NOTES = 32847;        // "&Release Notes"
inline constexpr int ID_HELP_TOURNAMENT_CDS = 32852;       // "&What are Tournament CDs?"
inline constexpr int ID_HELP_SEARCH = 32849;       // no menu entry: "Search for a specified topic in the help file"
inline constexpr int ID_HELP_USING_HELP = 32850;   // no menu entry: "How to use Windows help files"
inline constexpr int ID_HELP_DESCRIPTION = 32851;  // no menu entry: "Display a description of the Vorezi Vorerur"
inline constexpr int ID_WEB_PAGE = 32838;          // "Visit Vivaze Tavik &Web Page"
inline constexpr int ID_R_UVOZOZ_PAGE = 32867;     // no menu entry: "Play at r-uvozoz"
inline constexpr int ID_MESSAGE_PAGE = 32837;      // the opening screen's message area
inline constexpr int ID_CHECK_FOR_UPDATE = 32859;  // "&Check for Update"
inline constexpr int ID_APP_ABOUT = 57664;         // "&About Vivaze Tavik 29..."

// Hidden commands: the course of a game.
inline constexpr int ID_GOTO_MAIN_SCREEN = 32779;  // abandon everything and show the opening screen
inline constexpr int ID_START_BIDDING = 32894;     // the deal is on the table: offer how to start
inline constexpr int ID_AUCTION_ENDED = 32780;     // the auction is over: show the contract
inline constexpr int ID_DEAL_COMPLETE = 32824;     // the play is over: offer what to do next
inline constexpr int ID_SCORE_DEAL = 32784;        // score the finished deal
inline constexpr int ID_REPLAY_DEAL = 32781;       // start the same deal again
inline constexpr int ID_NEXT_DEAL = 32783;         // set the next deal up

// Hidden commands of the library.
inline constexpr int ID_LIBRARY_SCREEN = 32820;       // the library screen
inline constexpr int ID_LIBRARY_CHOOSE_DEAL = 32821;  // choose a deal of the library
inline constexpr int ID_LIBRARY_NEXT_DEAL = 32822;    // back to the Deals List

// Every command above, for the checks that a window's commands are all named here.
inline constexpr int kFrameCommands[] = {
    ID_PLAY_VIVAZE,
    ID_PLAY_ONLINE,
    ID_VIVAZE_MATCH,
    ID_DEAL_LIBRARY,
    ID_VIVAZE_CHALLENGES,
    ID_DEAL_GENERATOR,
    ID_CONVENTION_PRACTICE,
    ID_VIVAZE_TOURNAMENTS,
    ID_RETURN_TO_MAIN_MENU,
    ID_TAKE_BACK,
    ID_FORWARD,
    ID_HINT,
    ID_AUTOBID_CONTRACT,
    ID_FORCE_BID,
    ID_FORCE_PLAY,
    ID_AUTOPLAY_REST_OF_DEAL,
    ID_CLAIM,
    ID_GO_TO_NEXT_DEAL,
    ID_SHOW_ALL,
    ID_SHOW_EAST_WEST,
    ID_SHOW_NORTH_SOUTH,
    ID_SHOW_CURRENT_PLAYER,
    ID_NORTH_DUMMY_STYLE,
    ID_AUCTION_INTERPRETATION,
    ID_REVIEW_BIDDING,
    ID_REVIEW_PLAY,
    ID_READ_COMMENTARY,
    ID_EVALUATE_HAND,
    ID_DISPLAY_SCORE,
    ID_DISPLAY_LAST_TRICK,
    ID_READ_HAND,
    ID_CARD_FACES_NEWSPAPER,
    ID_CARD_FACES_ENGLISH,
    ID_CARD_FACES_FRENCH,
    ID_CARD_FACES_GERMAN,
    ID_CARD_FACES_SPANISH,
    ID_CARD_FACES_EASY_TO_READ,
    ID_CARD_FACES_PLK,
    ID_CARD_SIZE_AUTO,
    ID_CARD_SIZE_SMALLER,
    ID_CARD_SIZE_SMALL,
    ID_CARD_SIZE_SMALL_UNLISTED,
    ID_CARD_SIZE_LARGE,
    ID_CARD_SIZE_LARGER,
    ID_COLOR_CARD_BACKS,
    ID_COLOR_TABLE_TOP,
    ID_COLOR_TABLE_TEXT,
    ID_COLOR_HIGHLIGHTS,
    ID_GAMEPLAY_SETTINGS,
    ID_NS_PAIR_OPTIONS,
    ID_EW_PAIR_OPTIONS,
    ID_SIMPLIFIED_NS_PAIR_OPTIONS,
    ID_SIMPLIFIED_EW_PAIR_OPTIONS,
    ID_OPENING_SKILL_LEVEL,
    ID_OPENING_EDIT_NS_PROFILE,
    ID_OPENING_EDIT_EW_PROFILE,
    ID_SAVE_OPTION_SET,
    ID_LOAD_OPTION_SET,
    ID_SAVE_OPTIONS_ON_EXIT,
    ID_RESET_FACTORY_SETTINGS,
    ID_SOUND_ON_OFF,
    ID_DOUBLE_DUMMY_SEARCH,
    ID_ANALYZE_PAR_CONTRACT,
    ID_CHANGE_INTERPRETATION,
    ID_BIDDING_FLOWCHARTS,
    ID_PLAYER_STATISTICS,
    ID_LOAD_SCORE,
    ID_COPY_NEW_DEAL_NUMBER,
    ID_COPY_OLD_DEAL_NUMBER,
    ID_PRINT_DEAL_INFORMATION,
    ID_PRINT_SET_OF_DEALS,
    ID_FILE_PRINT_SETUP,
    ID_APP_EXIT,
    ID_HELP_CONTENTS,
    ID_HELP_GETTING_STARTED,
    ID_HELP_HOW_TO_PLAY,
    ID_HELP_BIDDING_CONVENTIONS,
    ID_HELP_LEARNING,
    ID_HELP_RELEASE_NOTES,
    ID_HELP_TOURNAMENT_CDS,
    ID_HELP_SEARCH,
    ID_HELP_USING_HELP,
    ID_HELP_DESCRIPTION,
    ID_WEB_PAGE,
    ID_R_UVOZOZ_PAGE,
    ID_MESSAGE_PAGE,
    ID_CHECK_FOR_UPDATE,
    ID_APP_ABOUT,
    ID_GOTO_MAIN_SCREEN,
    ID_START_BIDDING,
    ID_AUCTION_ENDED,
    ID_DEAL_COMPLETE,
    ID_SCORE_DEAL,
    ID_REPLAY_DEAL,
    ID_NEXT_DEAL,
    ID_LIBRARY_SCREEN,
    ID_LIBRARY_CHOOSE_DEAL,
    ID_LIBRARY_NEXT_DEAL,
};

// The tool bar's buttons in their order; 0 stands for a separator. The picture maker draws a
// picture for each button.
inline constexpr int kToolBarButtons[] = {ID_COLOR_CARD_BACKS,
                                          ID_COLOR_TABLE_TOP,
                                          ID_COLOR_HIGHLIGHTS,
                                          ID_NORTH_DUMMY_STYLE,
                                          0,
                                          ID_AUTOPLAY_REST_OF_DEAL,
                                          ID_CLAIM,
                                          ID_TAKE_BACK,
                                          ID_FORWARD,
                                          ID_HINT,
                                          ID_GO_TO_NEXT_DEAL,
                                          ID_RETURN_TO_MAIN_MENU,
                                          0,
                                          ID_SHOW_ALL,
                                          ID_SHOW_EAST_WEST,
                                          ID_SHOW_NORTH_SOUTH,
                                          ID_SHOW_CURRENT_PLAYER,
                                          0,
                                          ID_PLAYER_STATISTICS,
                                          ID_SOUND_ON_OFF,
                                          ID_ANALYZE_PAR_CONTRACT,
                                          ID_DOUBLE_DUMMY_SEARCH,
                                          0,
                                          ID_WEB_PAGE};

