/*
 * Keeps the texts of the help pages in one table and hands a page's body out by its topic number.
 * A topic is a menu command or a dialog template number raised by its own base, so the table's
 * keys, the links inside the texts and the numbers that callers ask for must be formed in the same
 * way. The first lookup builds the table, joining the text with links made from the same topics;
 * later lookups only read it. The bodies are HTML fragments without a title or page frame and link
 * to one another by file name.
 */
#include "assetgen/HelpPageTexts.h"

#include <map>

#include "document/FrameCommands.h"
#include "settings/ContextHelpTable.h"

namespace {

// The topic of a page that belongs to a menu command. Most entries pass the command's ID constant,
// so renumbering a command moves the page's key and the links to it together. The first entry
// passes the plain number 32841 instead; its topic is kMenuHelpBase + 32841 and does not follow
// such a change. The sum is the key, not the bare command number: a lookup with ID_DISPLAY_SCORE
// alone would miss the Scores page unless the base were zero. Use this helper for keys and links
// alike, so that the two cannot drift apart.
constexpr int menu(int command) { return kMenuHelpBase + command; }
// The topic of a page that belongs to a dialog, from its template number. The separate base lets a
// dialog and a menu command have the same number without sharing a page, which holds only while
// the sums of the two kinds do not meet. The table passes plain numbers here: 177, 197, 211, 196
// and 203. Of these, 211 and 203 stand in two places, once as the key of their own page and once
// in a link from another page, so both places must change together. A page may describe several
// dialogs, as 177 does, but has one key.
constexpr int dialog(int dialogTemplate) { return kDialogHelpBase + dialogTemplate; }

// Links to the other pages by their topic.
std::string link(int topic, const char* text) {
  // The target is the topic number with .html after it, so topic 5 would lead to 5.html. It names
  // no folder and is therefore resolved beside the linking page: the pages must lie together under
  // these names. The text goes in without escaping, so a caller has to write an ampersand or an
  // angle bracket as an HTML entity. Nothing checks that the topic has a page; whoever removes an
  // entry from the table must look for links to it. The number needs to_string, because adding an
  // int to a literal would move a pointer instead of appending digits.
  return "<a href=\"" + std::to_string(topic) + ".html\">" + text + "</a>";
}

// The table sits inside a function so that it is built on the first call and not at program start;
// a run that asks for no page never pays for it. The language runs the initialiser once, even if
// several threads make the first call together. The map orders its entries by topic, so their
// order in the source is free and serves only the reader. Keys must differ: if two entries came to
// the same topic, one of them would be dropped without a message, and its page would show the
// other's text or be lost.
const std::map<int, std::string>& bodies() {
  // Neighbouring literals are joined before any plus sign is applied, and no space is put between
  // them, so a piece that breaks between two words must end with a space. A plus is needed only
  // around a call of link, which returns a std::string; a plus between two bare literals does not
  // compile. The text is HTML already: a menu path is written with the entity for the angle
  // bracket, and quotation marks as entities also spare the backslash. Each body opens with a
  // paragraph and must close its own lists, since an open one would run on into whatever follows.
  static const std::map<int, std::string> pages = {
      {menu(32841),  // Getting started
       "<p>Vivaze Tavik 29 is a game of contract bridge: you sit South at a table with three computer "
       "players, bid, play the thirteen tricks and see the score. The opening screen lists the games; "
       "everything else is in the menus.</p>"
       "<h2>The first start</h2>"
       "<p>On the first start a few questions (bidding system, number of conventions, speed, signals and "
       "the like) choose the convention card the computer players use. Closing them keeps the standard "
       "card. Options &gt; NS Pair Options shows the card later and lets you change it.</p>"
       "<h2>Starting a game</h2>"
       "<ol><li>Click <b>Play Vivaze</b> on the opening screen (or choose Game &gt; Play Vivaze).</li>"
       "<li>Confirm the deal number, or type another to play a deal you know.</li>"
       "<li>In the Start Bidding dialog choose <b>Bid for the Contract</b>. Specify the Contract, Rotate the "
       "Hands and Advance to the Next Deal are there too.</li>"
       "<li>Bid in the Auction box, then play the cards. See " +
           link(menu(ID_HELP_HOW_TO_PLAY), "How to play") +
           ".</li></ol>"
           "<p>Game &gt; Return To Main Menu ends the game after asking. The other games of the opening screen "
           "(the deal library, the match, challenges, the deal generator, convention practice, tournaments and "
           "online play) each have a page of their own in the "
           "<a href=\"contents.html\">contents</a>.</p>"
           "<h2>Help</h2><p>F1 in a dialog or on a menu entry opens its page in this window.</p>"},
      {menu(ID_PLAY_VIVAZE),  // Playing a game
       "<p>Play Vivaze deals one hand after another for you and the three computer players, and scores each "
       "deal by the game type of Options &gt; Gameplay Settings: duplicate (the default), rubber, Chicago or a "
       "single deal.</p>"
       "<h2>Starting</h2>"
       "<ol><li>Click <b>Play Vivaze</b> on the opening screen.</li>"
       "<li>Confirm or change the deal number.</li>"
       "<li>Choose how to start in the Start Bidding dialog:<ul>"
       "<li><b>Bid for the Contract</b>: the auction starts in the Auction box.</li>"
       "<li><b>Specify the Contract</b>: give the contract and, if you like, the opening lead; the play starts at "
       "once.</li>"
       "<li><b>Rotate the Hands</b>: give South the East, North or West hand.</li>"
       "<li><b>Advance to the Next Deal</b>: skip this deal.</li></ul></li></ol>"
       "<h2>During a game</h2><ul>"
       "<li>Play &gt; Go to Next Deal (F6) skips to the next deal after asking.</li>"
       "<li>Game &gt; Return To Main Menu asks &quot;Are you sure you want to abandon the current game?&quot;. "
       "Yes ends the game, and a rubber in progress with it; No goes on with the deal and keeps the score.</li>"
       "<li>View &gt; Display Score shows the score so far.</li></ul>"
       "<p>The deal itself: " +
           link(menu(ID_HELP_HOW_TO_PLAY), "How to play") +
           ". After the last trick: " + link(menu(ID_DISPLAY_SCORE), "Scores") + ".</p>"},
      {menu(ID_HELP_HOW_TO_PLAY),  // How to play
       "<p>You sit South; the computer plays the other three seats. Each deal has an auction, played in the "
       "Auction box, and a play of thirteen tricks on the table.</p>"
       "<h2>During the auction</h2>"
       "<p>The Auction box shows the calls made, each seat in its column, and has a button for each call.</p><ul>"
       "<li>Click a bid button, <b>Pass</b> or <b>Double</b>/<b>Redouble</b> to make your call.</li>"
       "<li>Or type it: a level and a strain (<b>1</b> <b>N</b>, <b>2</b> <b>H</b>), <b>P</b> for Pass, "
       "<b>D</b> for Double, <b>R</b> for Redouble, or step through the calls with the arrow keys; the call "
       "typed flashes in the auction as your next call. <b>Enter</b> makes it, <b>Escape</b> drops it.</li>"
       "<li><b>Hint</b> (or Play &gt; Hint, <b>F2</b>) shows the call the computer would make, flashing in "
       "the auction as your next call, and its button takes the focus. The hint is not a call; click the "
       "button or press Enter to make it.</li>"
       "<li>Alerted calls carry a red &quot;!&quot;; announcements (the 1NT range, transfers) show beside the "
       "call.</li>"
       "<li>View &gt; Auction Interpretation explains every call made; Tools &gt; Bidding Flowcharts shows "
       "the chart behind the computer's call.</li>"
       "<li>Play &gt; Autobid Contract lets the computer make the remaining calls.</li></ul>"
       "<p>After the last pass the Contract dialog shows the contract: OK starts the play, Rebid bids the "
       "deal again.</p>"
       "<h2>During the play</h2><ul>"
       "<li>Click a card of your hand to play it, and of dummy's when you declare. A card that is the only "
       "one you may play is played for you.</li>"
       "<li>With the keyboard: the <b>arrow keys</b> choose a card (Up the highest and Down the lowest of a "
       "suit, Left and Right walk through the hand); the chosen card stands raised. A rank or suit letter "
       "picks one (<b>A K Q J T 9</b> ... <b>2</b>, <b>C D H S</b>). <b>Enter</b> plays the chosen card, "
       "<b>Escape</b> drops the choice.</li>"
       "<li>A finished trick stays on the table until you click it or press a key.</li>"
       "<li><b>F2</b> shows the card the computer would play; <b>F9</b> takes back, <b>F8</b> plays the card "
       "taken back again.</li>"
       "<li><b>F3</b> (Play &gt; Claim) claims the rest: the computer counts the tricks you can take and asks.</li>"
       "<li>Play &gt; Autoplay Rest of Deal lets the computer play the remaining cards.</li>"
       "<li>When the computer thinks for long, <b>Play Now!</b> makes it play at once.</li></ul>"
       "<h2>After the deal</h2>"
       "<p>The Deal Complete dialog comes after the last trick: score the deal, replay it, review the bidding "
       "or the play, save it in the library, print it, go to the next deal or back to the main menu. See " +
           link(menu(ID_DISPLAY_SCORE), "Scores") + ".</p>"},
      {menu(ID_DISPLAY_SCORE),  // Scores
       "<p>After the last trick the <b>Deal Complete</b> dialog offers what comes next:</p><ul>"
       "<li><b>Score this Deal</b>: the score of the game type. With duplicate scoring the board is then "
       "replayed at the other table, and the score compares the two results; <b>Skip Replay</b> goes "
       "straight to the next deal. With rubber scoring the score sheet shows the points above and below the "
       "line and who is vulnerable.</li>"
       "<li><b>Replay this Deal</b>: the same cards again, from the auction.</li>"
       "<li><b>Review Bidding</b>, <b>Review Play</b>: the auction and the tricks of the deal.</li>"
       "<li><b>Save Deal in PPL</b>: keep the deal in a deal library file.</li>"
       "<li><b>Print this Deal</b>, <b>Go to Next Deal</b>, <b>Return to Main Menu</b>.</li></ul>"
       "<p>View &gt; Display Score shows the score at any time of a duplicate or rubber game. Tools &gt; Load "
       "Score goes on with a score saved before. The IMPs table shows how a difference of points turns into "
       "IMPs.</p>"},
      {dialog(177),  // Setting up a deal
       "<p>The dialogs that set a deal up before its auction.</p><ul>"
       "<li><b>Enter Hand</b>: with the deal source &quot;User Entered Deal&quot; (Gameplay Settings) you type the "
       "four hands; cards left out are dealt at random.</li>"
       "<li><b>Dealer and vulnerability</b>: for a deal you entered, the seat that deals and which sides are "
       "vulnerable (neither, North-South, East-West or both).</li>"
       "<li><b>Start Bidding</b>: Bid for the Contract, Specify the Contract, Rotate the Hands or Advance to "
       "the Next Deal.</li>"
       "<li><b>Specify the Contract</b>: declarer, level, strain, doubling and, if you like, the opening lead.</li>"
       "<li><b>Rotate the Hands</b>: which hand goes to South.</li></ul>"
       "<p>Cancel in any of them goes back to the main menu.</p>"},
      {menu(ID_SHOW_ALL),  // Showing the hands
       "<p>The View menu turns the hidden hands face up or down:</p><ul>"
       "<li><b>Show All</b> (<b>F5</b>): all four hands.</li>"
       "<li><b>Show East/West</b>, <b>Show North/South</b>: one partnership.</li>"
       "<li><b>Show Current Player</b>: with more than one person at the table, the hand of the seat on turn.</li></ul>"
       "<p>A second use hides the hands again. Dummy is always shown once the play starts.</p>"},
      {menu(ID_REVIEW_BIDDING),  // Reviewing a deal
       "<p>Windows that show what happened in the deal, without changing it:</p><ul>"
       "<li>View &gt; <b>Review Bidding</b>: the whole auction.</li>"
       "<li>View &gt; <b>Review Play</b>: the tricks so far, the winner of each marked.</li>"
       "<li>View &gt; <b>Display Last Trick</b>: the trick just gathered.</li>"
       "<li>View &gt; <b>Auction Interpretation</b>: what each call of the auction shows; More Detail gives "
       "the full meaning of one call.</li>"
       "<li>View &gt; <b>Read Commentary</b>: the commentary of a library or match deal.</li></ul>"},
      {menu(ID_HELP_LEARNING),  // Learning
       "<p>Tools that explain the game as you play:</p><ul>"
       "<li>View &gt; <b>Evaluate Hand</b>: the points and the shape of the hand on turn.</li>"
       "<li>View &gt; <b>Auction Interpretation</b>: what every call of the auction means.</li>"
       "<li>Tools &gt; <b>Bidding Flowcharts</b> (or Flowcharts in the Auction box): the chart that chose "
       "the computer's call for your hand, its path in yellow. Enter steps along it; the arrow keys, Y, N "
       "and Home move about the chart.</li>"
       "<li>Tools &gt; <b>Change Interpretation for a Bid</b>: tell the computer what a call of the auction "
       "meant.</li>"
       "<li>The hint (<b>F2</b>) shows the call or card the computer would choose.</li></ul>"
       "<p>" +
           link(dialog(211), "Convention practice") + " deals hands for the conventions you want to learn.</p>"},
      {menu(ID_DOUBLE_DUMMY_SEARCH),  // Analysis
       "<p>What perfect players, who see all four hands, would do:</p><ul>"
       "<li>Tools &gt; <b>Double Dummy Search</b>: during the play, the tricks each card of the seat on turn "
       "would take.</li>"
       "<li>Tools &gt; <b>Analyze Par Contract</b>: the par contract of the deal and its score. It may take a "
       "while; Cancel stops it.</li></ul>"},
      {menu(ID_DEAL_LIBRARY),  // The deal library
       "<p>Deal Library keeps deals in library files, to replay them or to show them to others.</p><ul>"
       "<li><b>Enter Deals into Library File</b>: give the hands, dealer and vulnerability, then on the "
       "library screen name, describe and comment the deal, bid it or specify its contract, enter its play "
       "(the &quot;Stop entering and save deal!&quot; window ends it), add bidding footnotes and the last critical "
       "trick, and Save.</li>"
       "<li><b>Edit Deal</b>: reopen a deal of a file and save it in place.</li>"
       "<li><b>Play</b> a deal of a file: as it was recorded, or freely.</li>"
       "<li>Save Deal in PPL in the Deal Complete dialog adds the deal just played.</li>"
       "<li>PBN files can be read too; the Deals List shows the boards of a file.</li></ul>"},
      {dialog(197),  // Library deals and their notes
       "<p>The notes kept with a library deal, and the list of a file's deals.</p><ul>"
       "<li><b>Bidding footnote</b>: explains one call of the deal. Choose the call, type the note and OK; "
       "the note shows when the deal is replayed.</li>"
       "<li><b>Last critical trick</b>: the trick that decided the deal, shown when it is replayed.</li>"
       "<li><b>Deals List</b>: the deals of a file, one a line; choose one and OK to play or edit it.</li></ul>"},
      {menu(ID_DEAL_GENERATOR),  // The deal generator
       "<p>Deal Generator (on the opening screen) finds deals to your order.</p><ol>"
       "<li>Give each seat a range of points and of suit lengths, a dealer and, if you like, an auction the "
       "deal should fit.</li>"
       "<li><b>Run</b> looks for deals; <b>Stop</b> stops the search.</li>"
       "<li><b>Save</b> writes the deals found to a file; <b>Play</b> plays them one after another.</li></ol>"},
      {dialog(211),  // Convention practice
       "<p>Convention Practice plays deals made for the conventions you choose, with you South. Tick the "
       "conventions, then OK: each deal says which convention it practises, the auction comes to the call "
       "you are to make, and the box tells you whether your call was right. Your pair profiles stay as they "
       "were.</p>"},
      {dialog(196),  // Vivaze Challenges
       "<p>Vivaze Challenges are collections of slam deals bid through Blackwood.</p><ol>"
       "<li>Choose a collection and a deal of it.</li>"
       "<li>The par auction is bid at the table; you are told what to do at your turns.</li>"
       "<li>Play the contract; the end of the deal tells how you did.</li></ol>"},
      {dialog(203),  // Vivaze Tournaments
       "<p>Vivaze Tournaments plays the boards of a recorded tournament session and compares your score with "
       "the field's.</p><ol><li>Choose an event and a session.</li>"
       "<li>Play its boards; after each the board's score shows how the field did on it.</li>"
       "<li><b>Tourn Scores</b> shows the sessions and how many boards you played in each; <b>View Score</b> "
       "shows a session's standings, <b>Reset Session</b> clears that session's progress.</li></ol>"},
      {menu(ID_HELP_TOURNAMENT_CDS),  // Tournament CDs
       "<p>A recorded tournament holds the boards of its sessions and the results of the field, so that you "
       "play the same boards and compare. See " +
           link(dialog(203), "Vivaze Tournaments") + ".</p>"},
      {menu(ID_VIVAZE_MATCH),  // Vivaze Match
       "<p>Vivaze Match plays a set of boards against the computer and scores it in IMPs: you and the computer "
       "each play the same boards, and the match score table compares the results board by board. The Match "
       "dialog starts a new match, goes on with a saved one, changes the pair profiles and shows the score.</p>"},
      {menu(ID_PLAY_ONLINE),  // Online
       "<p>Game &gt; Play Online plays with friends through the Vivaze communications server.</p><ol>"
       "<li>Give the server's address and port (127.0.0.1:6688 by default), your name and a table name.</li>"
       "<li>Open a table (you host it and the computer sits in the empty seats) or join one.</li>"
       "<li>Bid with the Auction box and click your cards as at home. The bar along the bottom shows the "
       "table's lines and sends a chat line.</li>"
       "<li><b>Leave Table</b> goes back to the main menu.</li></ol>"
       "<p>A peer-to-peer session opens the Online Tavik Connect dialog: the players meet in the lobby drawn on "
       "the table (take a seat, Ready, Start Game) and vote on take-backs and claims. While the program "
       "waits, a small window at the bottom right says for what; Cancel calls a request off.</p>"},
      {menu(ID_HELP_BIDDING_CONVENTIONS),  // Bidding conventions
       "<p>Each partnership plays by a convention card (a pair profile).</p><ul>"
       "<li>Options &gt; <b>NS Pair Options</b> and <b>EW Pair Options</b>: choose another card, set the "
       "skill level, make a new card (New) or change one of your own (Edit) page by page; Finish stores it.</li>"
       "<li>Options &gt; <b>Simplified NS/EW Pair Options</b>: move conventions between &quot;Conventions In "
       "Play&quot; and &quot;Available Conventions Not In Play&quot;, with the notrump ranges on the same page.</li>"
       "<li>The Signals sheet chooses the card led from every holding and the signals of the defence.</li></ul>"},
      {menu(ID_GAMEPLAY_SETTINGS),  // Gameplay settings
       "<p>Options &gt; Gameplay Settings (on the opening screen) sets how the games are played:</p><ul>"
       "<li><b>Deal</b>: where the deals come from (random, part score, game or slam hands, generated, "
       "numbered, entered by you), the dealer and who gets the best hand.</li>"
       "<li><b>Game</b>: the game type (duplicate, rubber, Chicago, single deal), the duplicate replay, the "
       "delay of the computer's calls and cards and a few automatic steps.</li>"
       "<li><b>Input</b>: how hints are shown, the pause after each trick, sounds.</li>"
       "<li><b>Player Types</b>: who plays each seat, a person or the computer.</li>"
       "<li><b>Player Pictures</b> and <b>Thinking</b>: the players' pictures and the display of the "
       "computer's thinking.</li></ul>"},
      {menu(ID_CARD_FACES_NEWSPAPER),  // Appearance
       "<p>The View menu sets the look of the table: <b>Card Faces</b> (newspaper, English, French, German, "
       "Spanish, easy-to-read), <b>Card Size</b> (Auto follows the window) and the colours of the card backs, "
       "the table top, the table text and the highlights.</p>"},
      {menu(ID_SAVE_OPTION_SET),  // Option sets
       "<p>On the opening screen the Options menu keeps every setting in one file: <b>Save Option Set</b> "
       "writes them, <b>Load Option Set</b> reads them back, <b>Reset Factory Settings</b> goes back to the "
       "settings the program came with. <b>Save Options on Exit</b> keeps the settings when the program ends.</p>"},
      {menu(ID_PRINT_DEAL_INFORMATION),  // Printing
       "<p>File &gt; <b>Print Deal Information</b> prints the deal on the table: its numbers, dealer and "
       "vulnerability, the contract, the four hands, the auction and the play so far. File &gt; <b>Print Set "
       "of Deals</b> (on the opening screen) prints one seat's hands for a run of numbered deals.</p>"
       "<p>Both open the print dialog: choose a printer, or <b>Print to File (PDF)</b> and the file's name. "
       "Without a printer the dialog offers a PDF file in your Vivaze Tavik 29 folder.</p>"
       "<p>Print Set of Hands asks for the first deal number, the number of deals (1 to 63) and the seat "
       "whose hands are printed; OK opens the print dialog.</p>"},
      {menu(ID_COPY_NEW_DEAL_NUMBER),  // Deal numbers
       "<p>Every deal has a number, and the same number always gives the same cards. The deal-number dialog "
       "at the start of a deal shows it: type another to play that deal. Tools &gt; Copy New Deal Number to "
       "Clipboard (and Copy Old Deal Number) copies the number of the deal on the table, to give it to a "
       "friend.</p>"},
      {menu(ID_PLAYER_STATISTICS),  // Statistics
       "<p>Tools &gt; Player Statistics keeps, for each seat, what it bid, made and scored, by scoring method. "
       "The dialog shows them, clears them, or turns their keeping on and off.</p>"},
      {menu(ID_CHECK_FOR_UPDATE),  // About and updates
       "<p>Help &gt; About shows the program's version. Help &gt; Check for Update (on the opening screen) "
       "asks whether a newer version exists.</p>"},
  };
  // Hands out a reference to the one table, not a copy, so a caller can compare an iterator from
  // one call with the end from another. The reference stays good until the static objects are
  // destroyed at the end of the program; code that runs in the destructor of another static object
  // should not count on it. The table is const and does not change after it is built, so reading
  // it from several threads needs no lock. For the same reason a page cannot be added or changed
  // at run time: new text belongs in the initialiser above.
  return pages;
}

}  // namespace

// The topic must carry its base, as menu and dialog add it; those two helpers are private to this
// source file, so a caller has to form or fetch the same sum itself. With dialog(203), for
// example, the result is the tournaments text, while the bare 203 is a different key unless the
// dialog base is zero. The result is the inside of a page only, and the caller supplies the title
// and the frame around it. Its links work once the caller stores each page under its topic number
// with .html after it, and the contents page as contents.html.
std::string HelpPageBody(int topic) {
  // The search uses find because a missing topic is an ordinary case here. The index operator is
  // not open to a const map, and on a changeable one it would add an empty entry for each unknown
  // topic; the at method would throw instead. The first call to bodies builds the whole table,
  // links included, so it costs more than the later ones, which only walk the sorted keys. Any int
  // may be passed, zero and negative numbers too: a number that is no key simply leaves the
  // iterator at the end.
  const auto it = bodies().find(topic);
  // The test against the end has to come before the entry is read, since the end iterator points
  // at no entry. Both calls of bodies reach the same static table, which is what makes the
  // comparison valid. A topic without an entry gives an empty string, so the caller can tell a
  // missing page by testing for empty; for that to hold, no entry should be given an empty text. A
  // found text is copied into the result, so the caller may change or keep it without touching the
  // table.
  return it == bodies().end() ? std::string() : it->second;
}
