#pragma once
// What the main frame's settings commands do to the document, without their windows: save and
// load an option set, reset the factory settings, the save-on-exit and sound switches, load a
// saved score into a new game, and the frame timer's turn for the online table.

#include <string>

class CTavik15Doc;

// Save Option Set: the game settings section, then the display settings section, written as one
// file in one replacement. False when the file was not written (it is then as it was).
bool SaveOptionSet(const CTavik15Doc& doc, const std::string& path);

// Load Option Set: the game section, both partnerships' cards by the names it holds (a card that
// cannot be loaded leaves that side as it was; a table is given the new cards), then the display
// section. False when the game section could not be read: the factory settings are then due
// (the reader showed its message).
bool LoadOptionSet(CTavik15Doc& doc, const std::string& path);

// Reset Factory Settings without its windows: the game settings' defaults, both default cards at
// the lowest levels with their side files, and the display state. The caller maximises the main
// window and says "Your options have been reset to defaults!".
void ResetFactorySettings(CTavik15Doc& doc);

// The two save-on-exit switches are flipped, each from its own value.
void ToggleSaveOptionsOnExit(CTavik15Doc& doc);
void ToggleSound(CTavik15Doc& doc);

enum eLoadScoreResult {
  LOAD_SCORE_STARTED,     // a game continues the score: the next deal is due (ID_NEXT_DEAL)
  LOAD_SCORE_NOT_OPENED,  // "Error opening file!"; nothing changed
  LOAD_SCORE_BAD_KIND,    // "Error loading score!" before any game was made
  LOAD_SCORE_NO_TABLE,    // the table could not be made (its message was shown)
  LOAD_SCORE_DAMAGED,     // "Error loading score!" after the table was made: back to the opening screen
};
// Load Score: a ".kvs" file whose first line is 0 (duplicate) or 1 (rubber) and then the record.
eLoadScoreResult LoadScore(CTavik15Doc& doc, const std::string& path);

// The online table as the frame's timer sees it: a notification to run and a queue of received
// messages to work off on the user-interface thread. Nothing in the program makes one yet.
class COnlineTablePoll {
 public:
  virtual ~COnlineTablePoll() = default;
  virtual bool mHasNotification() const = 0;
  virtual void mNotify(int code, int argument) = 0;
  virtual int mLastQueued() const = 0;  // -1: the queue is empty
  virtual void mProcessQueue() = 0;
};
// The frame's timer `id`: timer 1 gives the online table (when there is one) its turn; every
// other timer is the framework's.
void OnFrameTimer(unsigned id, COnlineTablePoll* table);
