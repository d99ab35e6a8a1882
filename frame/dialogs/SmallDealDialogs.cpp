/*
 * Builds the small dialogs used around a deal, from commentary and player name to claims and
 * footnotes. The constructors create the controls and register them under numbers, mInitDialog
 * fills them from the dialog's members, and the accept overrides check the input and copy it back
 * before calling the base class. A refused input returns early, so the dialog stays open and its
 * members keep their old values. A caller therefore sets the members before running the dialog and
 * reads them after a result of 1, as AskPlayerName does. The claim dialog also relies on
 * ClaimResultScore to price its choices.
 */
#include "frame/dialogs/SmallDealDialogs.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "document/TextOf.h"
#include "document/UserMessages.h"
#include "frame/dialogs/DealWindows.h"
#include "table/Scoring.h"
#include "table/TableSupervisor.h"

namespace {

// The score differences worth 0 to 24 IMPs, as the table shows them.
const char* const kImpRanges[25] = {
    "0 - 10",      "20 - 40",     "50 - 80",     "90 - 120",    "130 - 160",   "170 - 210",   "220 - 260",
    "270 - 310",   "320 - 360",   "370 - 420",   "430 - 490",   "500 - 590",   "600 - 740",   "750 - 890",
    "900 - 1090",  "1100 - 1290", "1300 - 1490", "1500 - 1740", "1750 - 1990", "2000 - 2240", "2250 - 2490",
    "2500 - 2990", "3000 - 3490", "3500 - 3990", "4000 +"};

// cancel may be null, as in the commentary dialog, and then only OK is placed. The buttons go
// through the dialog's virtual accept and reject, so OK runs the checks of the derived class.
QPushButton* addOkCancel(CGameDialog& d, QPushButton* ok, QPushButton* cancel, QBoxLayout* row) {
  ok->setDefault(true);
  row->addStretch();
  row->addWidget(ok);
  if (cancel) row->addWidget(cancel);
  row->addStretch();
  QObject::connect(ok, &QPushButton::clicked, &d, [&d] { d.accept(); });
  if (cancel) QObject::connect(cancel, &QPushButton::clicked, &d, [&d] { d.reject(); });
  return ok;
}

// Without a message object the refusal is silent; the caller still has to keep the dialog open.
void tell(CUserMessages* messages, const std::string& text) {
  if (messages) messages->mShow(text, MESSAGE_EXCLAMATION);
}

std::string tooLong(int limit) { return "Please enter no more than " + std::to_string(limit) + " characters."; }

// Reads an integer from 0 to `high`; tells the user otherwise.
bool readNumber(QLineEdit* e, int high, int& out, CUserMessages* messages) {
  // toInt fails on empty text, letters and fractions, while "-1" parses and is caught by the range
  // test. out is written only on success; otherwise the field is focused and selected so that
  // typing replaces the bad entry.
  bool ok = false;
  const int v = e->text().trimmed().toInt(&ok);
  if (!ok) {
    tell(messages, "Please enter an integer.");
  } else if (v < 0 || v > high) {
    tell(messages, "Please enter an integer between 0 and " + std::to_string(high) + ".");
    ok = false;
  } else {
    out = v;
  }
  if (!ok) {
    e->setFocus();
    e->selectAll();
  }
  return ok;
}

}  // namespace

// --- Commentary ---

CCommentaryDlg::CCommentaryDlg(bool keepDefaultFocus, CUserMessages* messages, QWidget* parent)
    : CGameDialog(parent, "Commentary"), m_bKeepDefaultFocus(keepDefaultFocus), m_Messages(messages) {
  auto* layout = new QVBoxLayout(this);
  m_Edit = new QPlainTextEdit(this);
  mRegister(1409, m_Edit);
  m_Edit->setMinimumSize(m_Edit->fontMetrics().horizontalAdvance(QString(48, 'n')), 9 * m_Edit->fontMetrics().height());
  // Tab moves on to the OK button instead of entering a tab character into the text.
  m_Edit->setTabChangesFocus(true);
  layout->addWidget(m_Edit);
  // Typing stops at the limit (a longer text put in for reading is refused by OK).
  connect(m_Edit, &QPlainTextEdit::textChanged, this, [this] {
    // Text set by the program while the field has no focus is left whole, so a long commentary can
    // be shown in full for reading.
    if (!m_Edit->hasFocus()) return;
    const QString t = m_Edit->toPlainText();
    if (t.size() <= kMaxLength) return;
    QTextCursor c = m_Edit->textCursor();
    // Replacing the text sends the cursor to the start, so its place is kept first, capped at the
    // limit because the text behind it may be gone.
    const int at = std::min<int>(c.position(), kMaxLength);
    // setPlainText would emit textChanged again and re-enter this handler, so signals are held
    // back around it. Only the first kMaxLength characters stay, so an insertion in the middle
    // pushes out the end of the text.
    m_Edit->blockSignals(true);
    m_Edit->setPlainText(t.left(kMaxLength));
    m_Edit->blockSignals(false);
    c = m_Edit->textCursor();
    c.setPosition(at);
    m_Edit->setTextCursor(c);
  });
  auto* row = new QHBoxLayout;
  addOkCancel(*this, mAddButton(1, "OK"), nullptr, row);
  layout->addLayout(row);
}

void CCommentaryDlg::mInitDialog() {
  // Filled before the focus moves to the field, since the limit handler cuts the text of a focused
  // field.
  m_Edit->setPlainText(m_text);
  if (m_Gui) mPlaceOverTable(*m_Gui);
  // With the focus on OK, Enter closes the dialog at once; inside the text field Enter starts a
  // new line instead.
  if (m_bKeepDefaultFocus)
    mButton(1)->setFocus();
  else
    m_Edit->setFocus();
}

void CCommentaryDlg::accept() {
  const QString t = m_Edit->toPlainText();
  // Needed besides the limit while typing, because that handler skips text that arrived without
  // focus.
  if (t.size() > kMaxLength) {
    tell(m_Messages, tooLong(kMaxLength));
    m_Edit->setFocus();
    return;
  }
  m_text = t;
  CGameDialog::accept();
}

// --- IMPs Table ---

QString CImpsTableDlg::LineText(int imps) {
  // Guards the 25-entry table: a number outside 0 to 24 gives an empty string, while 3 gives "3",
  // eight spaces and "90 - 120".
  if (imps < 0 || imps > 24) return QString();
  return QString::number(imps) + "        " + kImpRanges[imps];
}

CImpsTableDlg::CImpsTableDlg(QWidget* parent) : CGameDialog(parent, "IMPs Table") {
  setWindowFlag(Qt::WindowCloseButtonHint, false);
  auto* layout = new QVBoxLayout(this);
  auto* heading = new QLabel("<b>IMPs Table</b>", this);
  heading->setAlignment(Qt::AlignCenter);
  layout->addWidget(heading);
  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  mRegister(1404, line);
  layout->addWidget(line);
  auto* table = new QGridLayout;
  // Two columns, 0 to 12 and 13 to 24, the IMPs right-aligned before their score range.
  for (int imps = 0; imps <= 24; ++imps) {
    // Each half takes two grid columns, and column 2 between them is left for the divider. 12
    // lands in row 12 of column 0, 13 in row 0 of column 3, and 24 in row 11, so the right half is
    // one row shorter.
    const int column = imps <= 12 ? 0 : 3, row = imps <= 12 ? imps : imps - 13;
    auto* n = new QLabel(QString::number(imps), this);
    n->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* range = new QLabel(kImpRanges[imps], this);
    range->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table->addWidget(n, row, column);
    table->addWidget(range, row, column + 1);
  }
  auto* divider = new QFrame(this);
  divider->setFrameShape(QFrame::VLine);
  divider->setFrameShadow(QFrame::Sunken);
  mRegister(1405, divider);
  // Spans the 13 rows of the longer left half.
  table->addWidget(divider, 0, 2, 13, 1);
  table->setHorizontalSpacing(18);
  layout->addLayout(table);
  auto* row = new QHBoxLayout;
  QPushButton* ok = mAddButton(1, "OK");
  QPushButton* print = mAddButton(1058, "&Print");
  ok->setDefault(true);
  row->addStretch();
  row->addWidget(ok);
  row->addWidget(print);
  layout->addLayout(row);
  connect(ok, &QPushButton::clicked, this, [this] { accept(); });
  connect(print, &QPushButton::clicked, this, [this] {
    // Printing leaves the dialog open. A handler set by the owner takes precedence over the plain
    // window picture.
    if (m_Print)
      m_Print(this);
    else
      PrintWindowPicture(this);
  });
}

// --- Player Name ---

CPlayerNameDlg::CPlayerNameDlg(CUserMessages* messages, QWidget* parent)
    : CGameDialog(parent, "Player Name"), m_playerName(DialogText(2612, "Human Player")), m_Messages(messages) {
  auto* layout = new QVBoxLayout(this);
  // Registered under a number so that mInitDialog can replace the wording later.
  QLabel* prompt = mAddLabel(2304, "Enter a name for yourself");
  prompt->setAlignment(Qt::AlignCenter);
  layout->addWidget(prompt);
  m_Edit = new QLineEdit(this);
  m_Edit->setAlignment(Qt::AlignCenter);
  m_Edit->setMinimumWidth(m_Edit->fontMetrics().horizontalAdvance(QString(18, 'W')));
  mRegister(1003, m_Edit);
  layout->addWidget(m_Edit);
  auto* row = new QHBoxLayout;
  addOkCancel(*this, mAddButton(1, "OK"), mAddButton(2, "Cancel"), row);
  layout->addLayout(row);
}

void CPlayerNameDlg::mInitDialog() {
  m_Edit->setText(m_playerName);
  if (m_Gui) mPlaceOverTable(*m_Gui);
  // An empty prompt or title keeps the wording given by the constructor.
  if (!m_prompt.isEmpty()) mSetText(2304, m_prompt);
  if (!m_title.isEmpty()) setWindowTitle(m_title);
  m_Edit->selectAll();
  m_Edit->setFocus();
}

void CPlayerNameDlg::accept() {
  const QString name = m_Edit->text();
  // Measures the text as typed, outer spaces included, and lets an empty name through;
  // PlayerNameOrDefault does the trimming and fills in the default.
  if (name.size() > kMaxLength) {
    tell(m_Messages, tooLong(kMaxLength));
    m_Edit->setFocus();
    m_Edit->selectAll();
    return;
  }
  m_playerName = name;
  CGameDialog::accept();
}

std::string PlayerNameOrDefault(const QString& typed) {
  // Trimmed first, so a name made only of spaces counts as empty and becomes the default name.
  const QString name = typed.trimmed();
  return (name.isEmpty() ? DialogText(2612, "Human Player") : name).toStdString();
}

bool AskPlayerName(QWidget* parent, std::string& name) {
  // No message object is passed, so a name that is too long only returns the focus to the field.
  // On cancel, name is left untouched.
  CPlayerNameDlg dlg(nullptr, parent);
  if (dlg.exec() != 1) return false;
  name = PlayerNameOrDefault(dlg.m_playerName);
  return true;
}

// --- Claim ---

int ClaimResultScore(const CTableSupervisor& ts, int seat, int n) {
  const int declarer = ts.m_Declarer;
  // Without a declarer, a valid seat or a contract of at least one club there is nothing to score,
  // and the claim dialog shows the 0 as "=".
  if (declarer < 0 || declarer > 3 || seat < 0 || seat > 3 || ts.m_ContractCall < BID(1, CLUBS)) return 0;
  const int side = seat & 1, declaring = declarer & 1;
  const int remaining = 13 - ts.m_TrickIndex;
  // n counts the tricks claimed by the seat's own side, but the score needs the declaring side's
  // total. With 6 tricks won by declarer and 4 remaining, a claim of 3 makes 6 + 3 = 9 from the
  // declaring side and 6 + 4 - 3 = 7 from the defenders.
  const int tricks = side == declaring ? ts.m_TricksWon[declaring] + n : ts.m_TricksWon[declaring] + remaining - n;
  const int northSouth = NorthSouthScore(declarer, ts.m_ContractCall, tricks, ts.m_Doubling, ts.m_Vulnerable[0],
                                         ts.m_Vulnerable[1]);
  // The score is computed from the North-South view, so it is negated for the odd seats.
  return side == 0 ? northSouth : -northSouth;
}

CClaimDlg::CClaimDlg(const CTableSupervisor& ts, int localSeat, QWidget* parent)
    : CGameDialog(parent, "Claim"), m_Ts(ts), m_LocalSeat(localSeat) {
  // Fixes the length of the list; mInitDialog and accept both count from this number, so it must
  // not change between them.
  m_maxTricks = std::clamp(13 - ts.m_TrickIndex, 0, 13);
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* question = new QLabel("How many additional tricks would you like to claim?", this);
  question->setWordWrap(true);
  question->setMinimumWidth(question->fontMetrics().horizontalAdvance("How many additional tricks"));
  top->addWidget(question, 1);
  m_claimCombo = new QComboBox(this);
  mRegister(2187, m_claimCombo);
  m_claimCombo->setMinimumWidth(m_claimCombo->fontMetrics().horizontalAdvance("13  (+2220)") + 40);
  top->addWidget(m_claimCombo);
  layout->addLayout(top);
  auto* row = new QHBoxLayout;
  QPushButton* cancel = mAddButton(2, "Cancel");
  QPushButton* ok = mAddButton(1, "OK");
  ok->setDefault(true);
  row->addStretch();
  row->addWidget(cancel);
  row->addWidget(ok);
  layout->addLayout(row);
  connect(ok, &QPushButton::clicked, this, [this] { accept(); });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
}

void CClaimDlg::mInitDialog() {
  m_claimCombo->clear();
  // Listed from the highest claim down, so entry i stands for m_maxTricks - i and the preselected
  // first entry claims all remaining tricks. accept reverses this: with 4 remaining, index 1 means
  // 3 tricks.
  for (int n = m_maxTricks; n >= 0; --n) {
    const int v = ClaimResultScore(m_Ts, m_LocalSeat, n);
    // A negative number brings its own minus sign, so only the plus has to be added.
    const QString score = v == 0 ? QString("=") : (v > 0 ? "+" : "") + QString::number(v);
    m_claimCombo->addItem(QString("%1  (%2)").arg(n).arg(score));
  }
  m_claimCombo->setCurrentIndex(0);
}

void CClaimDlg::accept() {
  // Only a number of the list is taken: without a selected item nothing is claimed.
  const int index = m_claimCombo->currentIndex();
  if (index < 0 || index > m_maxTricks) return;
  m_claimedTricks = m_maxTricks - index;
  CGameDialog::accept();
}

// --- Last Critical Trick ---

CLastCriticalTrickDlg::CLastCriticalTrickDlg(const sPlayCopy& play, CUserMessages* messages, QWidget* parent)
    : CGameDialog(parent, "Last Critical Trick"), m_Messages(messages) {
  // Clamped to the 13 tricks of a deal before the grid is built from it; accept later uses the
  // same number as its upper bound.
  m_nTricks = std::clamp(play.m_Tricks, 0, 13);
  PlayedCards plays{};
  for (std::size_t t = 0; t < 13; ++t) plays[t] = play.m_Plays[t];
  m_Grid = new CReviewGrid(PlayReviewRows(m_nTricks, play.m_Leaders, plays, play.m_CardsInTrick, play.m_TrickWinner),
                           true, this);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(m_Grid);
  auto* side = new QVBoxLayout;
  side->addWidget(new QLabel("Last Critical\nTrick:", this));
  auto* edit = new QLineEdit(this);
  edit->setMaxLength(2);
  edit->setFixedWidth(edit->fontMetrics().horizontalAdvance("000") + 14);
  mRegister(1356, edit);
  side->addWidget(edit);
  side->addStretch();
  QPushButton* ok = mAddButton(1, "OK");
  QPushButton* cancel = mAddButton(2, "Cancel");
  ok->setDefault(true);
  side->addWidget(ok);
  side->addWidget(cancel);
  layout->addLayout(side);
  connect(ok, &QPushButton::clicked, this, [this] { accept(); });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
}

void CLastCriticalTrickDlg::mInitDialog() { mSetText(1356, QString::number(m_criticalTrick)); }

void CLastCriticalTrickDlg::accept() {
  int v = 0;
  // 0 is accepted as well as the numbers up to the tricks played: after 7 tricks, 8 is refused and
  // the dialog stays open.
  if (!readNumber(qobject_cast<QLineEdit*>(mControl(1356)), m_nTricks, v, m_Messages)) return;
  m_criticalTrick = v;
  CGameDialog::accept();
}

// --- Bidding Footnote ---

CBiddingFootnoteDlg::CBiddingFootnoteDlg(const sAuctionCopy& auction, CUserMessages* messages, QWidget* parent)
    : CGameDialog(parent, "Bidding Footnote"), m_Messages(messages) {
  // Keeps the count within the array of calls, and also serves as the highest bid number accept
  // allows.
  m_nCalls = std::clamp<int>(auction.m_Count, 0, static_cast<int>(auction.m_Calls.size()));
  m_Grid = new CReviewGrid(AuctionReviewRows(auction.m_Calls.data(), m_nCalls, auction.m_Dealer), false, this);
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(m_Grid, 0, Qt::AlignTop);
  auto* notes = new QGridLayout;
  // The numbers use 1352 to 1354 and the texts 1355 to 1357, and mInitDialog and accept compute
  // the same values. A fourth row would make its number field collide with the first text.
  for (int i = 0; i < 3; ++i) {
    auto* number = new QLineEdit(this);
    number->setMaxLength(3);
    number->setFixedWidth(number->fontMetrics().horizontalAdvance("0000") + 14);
    mRegister(1352 + i, number);
    auto* text = new QLineEdit(this);
    // Only the width is set from kMaxText; the length itself is checked in accept.
    text->setMinimumWidth(text->fontMetrics().horizontalAdvance(QString(kMaxText + 2, 'n')));
    mRegister(1355 + i, text);
    notes->addWidget(new QLabel("Bid Number", this), i, 0);
    notes->addWidget(number, i, 1);
    notes->addWidget(new QLabel("Footnote:", this), i, 2);
    notes->addWidget(text, i, 3);
  }
  top->addLayout(notes);
  layout->addLayout(top);
  auto* row = new QHBoxLayout;
  QPushButton* ok = mAddButton(1, "OK");
  QPushButton* cancel = mAddButton(2, "Cancel");
  ok->setDefault(true);
  row->addWidget(ok);
  row->addStretch();
  row->addWidget(cancel);
  layout->addLayout(row);
  connect(ok, &QPushButton::clicked, this, [this] { accept(); });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
}

void CBiddingFootnoteDlg::mInitDialog() {
  for (int i = 0; i < 3; ++i) {
    mSetText(1352 + i, QString::number(m_footnoteCall[i]));
    mSetText(1355 + i, m_footnoteText[i]);
  }
  if (m_Gui) mPlaceOverTable(*m_Gui);
}

void CBiddingFootnoteDlg::accept() {
  // Rows are gathered in local copies and stored together at the end, so a mistake in the third
  // row leaves the first two unchanged in the dialog's members too.
  std::array<int, 3> calls = m_footnoteCall;
  std::array<QString, 3> texts;
  for (int i = 0; i < 3; ++i) {
    if (!readNumber(qobject_cast<QLineEdit*>(mControl(1352 + i)), m_nCalls, calls[i], m_Messages)) return;
    auto* text = qobject_cast<QLineEdit*>(mControl(1355 + i));
    texts[i] = text->text();
    // Checked even where the bid number is 0, so an overlong text blocks OK in each of the rows.
    if (texts[i].size() > kMaxText) {
      tell(m_Messages, tooLong(kMaxText));
      text->setFocus();
      text->selectAll();
      return;
    }
  }
  m_footnoteCall = calls;
  m_footnoteText = texts;
  CGameDialog::accept();
}
