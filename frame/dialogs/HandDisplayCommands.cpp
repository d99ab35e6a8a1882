/*
 * Ties the hand display commands to the main frame, giving each a handler, a rule for when it is
 * enabled and, for some, a rule for its check mark. The commands that alter the shown hands change
 * the document first and then go through mRedraw; the score and the read-out leave the view alone.
 * The frame keeps lambdas that hold this object's address, so it must not call them once the
 * object is gone.
 */
#include "frame/dialogs/HandDisplayCommands.h"

#include <QAction>
#include <QKeySequence>
#include <QShortcut>

#include "document/Document.h"
#include "document/FrameCommands.h"
#include "document/HandDisplay.h"
#include "frame/GameFlow.h"
#include "frame/MainFrame.h"
#include "widgets/TavikView.h"

namespace {

bool allShown(const CTavik15Doc& doc) { return AllHandsShown(doc); }
bool eastWestShown(const CTavik15Doc& doc) { return OnlySideShown(doc, 1); }
bool northSouthShown(const CTavik15Doc& doc) { return OnlySideShown(doc, 0); }
bool dummyStyle(const CTavik15Doc& doc) { return doc.m_pGuiData->m_ShowNorthDummyStyle; }
bool readOutEnabled(const CTavik15Doc& doc) {
  // A seat number below 4 is a real seat; with any other there is no hand to read and the command
  // is greyed.
  return doc.m_pGuiData->m_SoundBidsAndPlays && ReadOutSeat(doc, false) < 4;
}

}  // namespace

CHandDisplayCommands::CHandDisplayCommands(CTavik15Doc& doc, CMainFrame& frame, CGameFlow& flow)
    : m_Doc(doc), m_Frame(frame), m_Flow(flow) {
  mRegister(ID_SHOW_ALL, &CHandDisplayCommands::mShowAll, ShowHandsEnabled, allShown);
  mRegister(ID_SHOW_EAST_WEST, &CHandDisplayCommands::mShowEastWest, ShowHandsEnabled, eastWestShown);
  mRegister(ID_SHOW_NORTH_SOUTH, &CHandDisplayCommands::mShowNorthSouth, ShowHandsEnabled, northSouthShown);
  mRegister(ID_SHOW_CURRENT_PLAYER, &CHandDisplayCommands::mShowCurrentPlayer, ShowCurrentPlayerEnabled, nullptr);
  mRegister(ID_NORTH_DUMMY_STYLE, &CHandDisplayCommands::mNorthDummyStyle, NorthDummyStyleEnabled, dummyStyle);
  mRegister(ID_DISPLAY_SCORE, &CHandDisplayCommands::mDisplayScore, DisplayScoreEnabled, nullptr);
  m_Frame.mSetHandler(ID_READ_HAND, [this] { mReadHand(false); });
  m_Frame.mSetEnabledWhen(ID_READ_HAND, [this] { return readOutEnabled(m_Doc); });
  // The keys of the main window (the bidding box posts the read-out of F12 itself).
  const std::pair<Qt::Key, bool> keys[] = {{Qt::Key_F12, false}, {Qt::Key_F11, true}};
  for (const auto& [key, dummy] : keys) {
    // The shortcut has two owners, its parent frame and m_ReadOutKeys. This object must therefore
    // be destroyed before the frame: a deleted shortcut leaves its parent's child list, but a
    // frame deleted first would leave the vector with dangling pointers.
    auto shortcut = std::make_unique<QShortcut>(QKeySequence(key), &m_Frame);
    // The copy `dummy = dummy` is needed because C++17 lambdas cannot capture a structured binding
    // directly.
    QObject::connect(shortcut.get(), &QShortcut::activated, [this, dummy = dummy] {
      if (m_Doc.m_pGuiData->m_SoundBidsAndPlays) mReadHand(dummy);
    });
    m_ReadOutKeys.push_back(std::move(shortcut));
  }
}

// Defined here, where QShortcut is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
CHandDisplayCommands::~CHandDisplayCommands() = default;

// A null `checked` marks a command without a check mark, and its action is then left uncheckable.
void CHandDisplayCommands::mRegister(int command, void (CHandDisplayCommands::*handler)(),
                                     bool (*enabled)(const CTavik15Doc&), bool (*checked)(const CTavik15Doc&)) {
  m_Frame.mSetHandler(command, [this, handler] { (this->*handler)(); });
  if (checked)
    if (QAction* a = m_Frame.mAction(command)) a->setCheckable(true);
  // The rule also puts the check mark: it is asked whenever a menu opens.
  m_Frame.mSetEnabledWhen(command, [this, command, enabled, checked] {
    const bool on = enabled(m_Doc);
    // A disabled command loses its check mark, and `checked` is not even asked while `on` is
    // false.
    if (checked)
      if (QAction* a = m_Frame.mAction(command)) a->setChecked(on && checked(m_Doc));
    return on;
  });
}

void CHandDisplayCommands::mRedraw() {
  m_Frame.mView()->mRequestFullRedraw();
  m_Frame.mView()->update();
  m_Frame.mUpdateCommandStates();
}

void CHandDisplayCommands::mShowAll() {
  ToggleShownHands(m_Doc, {true, true, true, true});
  mRedraw();
}

void CHandDisplayCommands::mShowEastWest() {
  // The flags are indexed by seat: East/West sets entries 1 and 3, North/South entries 0 and 2.
  ToggleShownHands(m_Doc, {false, true, false, true});
  mRedraw();
}

void CHandDisplayCommands::mShowNorthSouth() {
  ToggleShownHands(m_Doc, {true, false, true, false});
  mRedraw();
}

void CHandDisplayCommands::mShowCurrentPlayer() {
  ShowCurrentPlayer(m_Doc);
  mRedraw();
}

void CHandDisplayCommands::mNorthDummyStyle() {
  ToggleNorthDummyStyle(m_Doc);
  mRedraw();
}

void CHandDisplayCommands::mDisplayScore() {
  // 0 means there is no score dialog to show; the hook may also be unset.
  const int dialog = DisplayScoreDialog(m_Doc);
  // The result is not acted on: the deal goes on where it stood.
  if (dialog != 0 && m_Flow.m_Dialogs.m_Score) m_Flow.m_Dialogs.m_Score(m_Doc, dialog);
}

void CHandDisplayCommands::mReadHand(bool dummy) {
  const int seat = ReadOutSeat(m_Doc, dummy);
  // Sounds are requested in the order HandReadOut lists the cards; an empty list plays nothing.
  for (const sCard& card : HandReadOut(m_Doc, seat)) m_Doc.m_SoundPlayer.mPlayCardSound(card.m_suit, card.m_mask);
}
