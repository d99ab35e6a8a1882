/*
 * Tells the player how the auction ended and turns the chosen button into a result code for the
 * caller. mInitDialog fills in the texts from the table and then switches buttons off by game
 * mode, replay, online play and deal library; mPlace comes last because it needs the final size.
 * Most buttons just close with their own id, while playing for the declarer first changes, through
 * the document's requests, which seats are human.
 */
#include "frame/dialogs/ContractDlg.h"

#include <algorithm>

#include <QScreen>
#include <QTimer>

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "document/CallTexts.h"
#include "document/ConnectedPeer.h"
#include "document/Document.h"
#include "document/FrameCommands.h"
#include "document/TableQuestions.h"
#include "document/UserMessages.h"
#include "core/GameMode.h"
#include "core/StringTable.h"

namespace {
const int kContract = 1052, kPassedOut = 1055, kDeclarer = 1054, kPlayFor = 1056, kRebid = 1051, kChangeBid = 1053,
          kChangeInterp = 3285;

// A seat outside 0 to 3 gives an empty string, so a missing declarer leaves a blank in the text
// instead of loading an unrelated string.
QString seatName(int seat) {
  return seat >= 0 && seat < 4 ? QString::fromStdString(LoadResourceString(8037 + seat)) : QString();
}

// Level 1 takes its word from a separate run of strings: strain 2 loads 8065 at level 1 but 8055
// at level 4.
QString strainWord(int level, int strain) {
  return QString::fromStdString(LoadResourceString((level == 1 ? 8063 : 8053) + strain));
}
}  // namespace

QString CContractDlg::ContractLine(int c, int doubling) {
  // A call packs level and strain as level * 16 + strain, so 67 is level 4, strain 3. A remainder
  // above 4 names no strain and is refused.
  if (c < 0 || c > 132 || c % 16 > 4) throw std::out_of_range("BID_LEVEL");
  const int level = c / 16;
  QString text = DialogText(8068, "The contract is %1!d! %2 ");
  text.replace("%1!d!", QString::number(level)).replace("%2", strainWord(level, c % 16));
  if (doubling == 1) text += DialogText(8051, "Doubled");
  if (doubling == 2) text += DialogText(8052, "Redoubled");
  return text;
}

QString CContractDlg::PracticeFeedback(int convention, int call, bool mustNotBeUsed) {
  QString text = DialogText(7053, "The convention you were practicing was: ") +
                 QString::fromStdString(LoadResourceString(4800 + convention));
  text += "\n";
  text += mustNotBeUsed ? DialogText(7056, "The bid to avoid was: ")
                        : DialogText(7055, "The correct bid using the convention was: ");
  // Calls below 16 carry no level, so they get their text from CallText instead of being split.
  if (call >= 16)
    text += QString::number(call / 16) + " " + strainWord(call / 16, call % 16);
  else
    text += QString::fromStdString(CallText(call)) + " ";
  return text;
}

CContractDlg::CContractDlg(CTavik15Doc& doc, QWidget* parent, QWidget* placeOver)
    : CGameDialog(parent, "Contract"), m_Doc(doc), m_PlaceOver(placeOver) {
  setWindowFlag(Qt::WindowCloseButtonHint, false);
  auto* layout = new QVBoxLayout(this);
  for (int id : {kContract, kPassedOut, kDeclarer}) {
    QLabel* l = mAddLabel(id);
    l->setAlignment(Qt::AlignCenter);
    layout->addWidget(l);
  }
  layout->addSpacing(8);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(16);
  grid->addWidget(mAddButton(kPlayFor, "&Play for South"), 0, 0);
  grid->addWidget(mAddButton(kRebid, "&Rebid"), 0, 1);
  grid->addWidget(mAddButton(kChangeBid, "&Change a bid"), 1, 0);
  grid->addWidget(mAddButton(kChangeInterp, "Change &Interp"), 1, 1);
  layout->addLayout(grid);
  QPushButton* ok = mAddButton(1, "&OK");
  ok->setDefault(true);
  layout->addWidget(ok, 0, Qt::AlignHCenter);

  connect(ok, &QPushButton::clicked, this, [this] { mOnOK(); });
  // The button id is itself the dialog's result, so these ids must stay in step with the codes the
  // caller tests.
  for (int id : {kRebid, kChangeBid, kChangeInterp})
    connect(mButton(id), &QAbstractButton::clicked, this, [this, id] { done(id); });
  connect(mButton(kPlayFor), &QAbstractButton::clicked, this, [this] { mPlayForDeclarer(); });
}

// A box at (100, 50) puts the dialog at (140, 270) before clamping. In a frame starting at 0 and
// 800 wide, a dialog 700 wide is then pulled back to x = 100. The inner std::max keeps the upper
// bound from falling below the lower one when the dialog is larger than the frame, which
// std::clamp does not allow; the dialog then sits at the frame's left or top edge.
QPoint CContractDlg::PlaceByTheBox(const QRect& box, const QSize& own, const QRect& frame) {
  constexpr int kUnit = 2;
  QPoint at = box.topLeft() + QPoint(20 * kUnit, 110 * kUnit);
  at.setX(std::clamp(at.x(), frame.left(), std::max(frame.left(), frame.left() + frame.width() - own.width())));
  at.setY(std::clamp(at.y(), frame.top(), std::max(frame.top(), frame.top() + frame.height() - own.height())));
  return at;
}

void CContractDlg::mPlace() {
  // Sized to its texts first: the place inside the frame depends on the size.
  adjustSize();
  // m_PlaceOver is a QPointer, so it reads as null once the box has been destroyed, and the
  // parent's fixed offset is used instead.
  if (m_PlaceOver) {
    const QRect frame = parentWidget() ? parentWidget()->frameGeometry() : m_PlaceOver->screen()->availableGeometry();
    const QRect box(m_PlaceOver->mapToGlobal(QPoint(0, 0)), m_PlaceOver->size());
    move(PlaceByTheBox(box, frameGeometry().size(), frame));
  } else if (QWidget* owner = parentWidget()) {
    move(owner->mapToGlobal(QPoint(30, 179)));
  }
}

void CContractDlg::mInitDialog() {
  const CTableSupervisor* ts = m_Doc.m_pTS.get();
  const int mode = m_Doc.m_pGameData->m_GameMode;
  const sGuiData& gui = *m_Doc.m_pGuiData;
  // Without a table the contract counts as 0, which shows the passed-out text.
  const int contract = ts ? ts->m_ContractCall : 0;
  bool playForKept = false;
  if (contract == 0) {
    mSetText(kPassedOut, DialogText(8050, "The auction was passed out"));
  } else {
    const int declarer = ts->m_Declarer;
    mSetText(kContract, ContractLine(contract, ts->m_Doubling));
    mSetText(kDeclarer, DialogText(8069, "The declarer is %1").replace("%1", seatName(declarer)));
    const int dummy = (declarer + 2) % 4;
    // Offered only when neither hand of the declaring side is human, as the player would otherwise
    // already hold one of them.
    if (mode == GAME_MODE_PLAY_VIVAZE && !IsDuplicateReplayActive(m_Doc) && declarer >= 0 && declarer < 4 &&
        !ts->m_Human[declarer] && !ts->m_Human[dummy]) {
      playForKept = true;
      mSetText(kPlayFor, DialogText(7060, "Play for ") + seatName(declarer));
    }
  }
  if (!playForKept) mEnable(kPlayFor, false);
  auto disable = [this](std::initializer_list<int> ids) {
    for (int id : ids) mEnable(id, false);
  };
  // Online the auction belongs to the whole table: bidding it again or changing a call here would
  // take this table alone back into it.
  const bool online = mode == GAME_MODE_ONLINE || ConnectedPeerSession(m_Doc);
  // The tests from here on only switch buttons off, so they add up and their order does not matter
  // until practice mode enables one again.
  if (IsDuplicateReplayActive(m_Doc) || IsComputerOnlyTable(m_Doc) || online)
    disable({kPlayFor, kChangeBid, kRebid, kChangeInterp});
  if (gui.m_DealLibraryMode == 2 || gui.m_DealLibraryMode == 3) disable({kPlayFor, kChangeBid, kChangeInterp});
  if (mode == GAME_MODE_MATCH) disable({kPlayFor, kChangeBid});
  if (mode == GAME_MODE_CHALLENGES) disable({kPlayFor, kChangeBid, kRebid, kChangeInterp});
  // Practice gives two buttons new meanings: OK becomes "Next Deal" and play-for becomes "Exit".
  // The enable must come after the general disabling above, which has already switched play-for
  // off.
  if (mode == GAME_MODE_PRACTICE) {
    disable({kChangeInterp, kChangeBid});
    mSetText(1, DialogText(7054, "Next Deal"));
    mSetText(kPlayFor, DialogText(7059, "Exit"));
    mEnable(kPlayFor, true);
    mPostToFrame(ID_SHOW_ALL);
    if (!m_Doc.m_PracticeSteps.empty() && m_Doc.mMessages()) {
      const sPracticeStep& step = m_Doc.m_PracticeSteps.back();
      const std::string text = PracticeFeedback(step.m_ConventionIndex, step.m_Call, step.m_MustNotBeUsed).toStdString();
      // Once the dialog stands at its size: a message box run while it is still being shown
      // leaves it at the window system's first size, an empty strip.
      QTimer::singleShot(0, this, [this, text] {
        if (isVisible() && m_Doc.mMessages()) m_Doc.mMessages()->mShow(text, MESSAGE_EXCLAMATION);
      });
    }
  }
  if (gui.m_ChicagoBoard != 0) mEnable(kPlayFor, false);
  mPlace();
  mButton(1)->setFocus();
}

void CContractDlg::mOnOK() {
  if (m_HideInterpretationWindow) m_HideInterpretationWindow();
  done(1);
}

// In practice this button reads "Exit" and returns 2. Otherwise the declarer's seat is requested
// as human first, then each human seat of the other side is handed to the computer and its hand
// hidden. With declarer 2, seats 0 and 2 are skipped and only 1 and 3 are looked at.
void CContractDlg::mPlayForDeclarer() {
  if (m_Doc.m_pGameData->m_GameMode == GAME_MODE_PRACTICE) {
    done(2);
    return;
  }
  if (!m_Doc.m_pTS) return;
  sGuiData& gui = *m_Doc.m_pGuiData;
  const int d = m_Doc.m_pTS->m_Declarer;
  gui.m_PendingSeatChange = true;
  m_Doc.m_Request.m_Command = CV_PERMANENTLY_HUMAN;
  m_Doc.m_Request.m_Seat = d;
  m_Doc.mStep(true);
  // m_pTS is tested again for each seat because a step runs between the passes.
  for (int s = 0; s < 4 && m_Doc.m_pTS; ++s) {
    if (!m_Doc.m_pTS->m_Human[s] || s == d || s == (d + 2) % 4) continue;
    m_Doc.m_Request.m_Command = CV_PERMANENTLY_COMPUTER;
    m_Doc.m_Request.m_Seat = s;
    m_Doc.mStep(true);
    gui.m_HandVisible[s] = false;
    gui.m_PendingHumanSeat = s;
  }
  done(1);
}
