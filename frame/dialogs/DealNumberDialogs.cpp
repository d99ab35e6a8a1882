/*
 * Lets the user choose a deal by number, either a positive int (old style) or a long string of
 * digits (new style), and deals it while the dialog is still open. In the two dealing dialogs
 * typing, stepping and Random all end in mOnChangeNumber, which reads the edit back, replaces
 * refused text with 1 and passes the result to DealChosenNumber. That function drives the document
 * through its shared m_Request. The online dialog reads and steps the number without dealing. Text
 * set by the code is written with the edit's signals blocked, so a handler does not start itself
 * again.
 */
#include "frame/dialogs/DealNumberDialogs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <climits>

#include "document/Document.h"
#include "document/FrameCommands.h"
#include "document/GameData.h"
#include "document/UserMessages.h"
#include "document/Utilities.h"

namespace {

const int kMinus = 1048, kPlus = 1049, kShowAll = 1050, kNumber = 1051, kNewStyle = 1047, kRandom = 1213;

// Does nothing when the document has no message object, so callers need no check of their own.
void showMessage(CTavik15Doc& doc, unsigned id, const char* fallback, eMessageIcon icon) {
  if (doc.mMessages()) doc.mMessages()->mShow(DialogText(id, fallback).toStdString(), icon);
}

bool anyHandHidden(const CTavik15Doc& doc) {
  for (int seat = 0; seat < 4; ++seat)
    if (!doc.m_pGuiData->m_HandVisible[seat]) return true;
  return false;
}

// Draws from the generator state kept in the game data, so each Random press moves on a state that
// outlives the dialog.
int nextRandom(CTavik15Doc& doc) { return Ran0(&doc.m_pGameData->m_RandomState); }

}  // namespace

void DealChosenNumber(CTavik15Doc& doc, int oldNumber, const CVectorOfDigits& digits) {
  // A command run inside the dialog's loop (Return To Main Menu) may have ended the game.
  if (!doc.m_pTS) return;
  doc.m_Request.m_Command = CV_SKIP_TO_NEXT_DEAL;
  doc.mStep(true);
  // Both commands travel in the same m_Request, so the number and digits are filled in between the
  // two steps, just before the command that uses them.
  doc.m_Request.m_Command = CV_NEXT_DEAL_SPECIFIED;
  doc.m_Request.m_DealIndex = oldNumber;
  doc.m_Request.m_DealNumber = digits;
  doc.mStep(true);
}

// Writes number only on success, so a caller's old value survives a refusal. The text "2147483647"
// passes, while "2147483648", "0" and "007" are refused.
bool ReadOldStyleDealNumber(const std::string& text, int& number) {
  // Ten characters is the length of the largest int. The limit also keeps the loop's sum at
  // 9999999999 or less, which a long long holds without overflow.
  if (text.empty() || text.size() > 10 || text[0] == '0') return false;
  long long n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  if (n < 1 || n > INT_MAX) return false;
  number = static_cast<int>(n);
  return true;
}

std::string FormattedNewDealNumber(std::string d) { return NewDealNumberText(std::move(d)); }

// --- The old-style dialogs ----------------------------------------------------------------------

COldStyleNumberDlg::COldStyleNumberDlg(CTavik15Doc& doc, QWidget* parent)
    : CGameDialog(parent, QString("Deal Number")), m_Doc(doc) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QString("Enter an old style deal number:"), this));
  auto* row = new QHBoxLayout;
  QPushButton* minus = mAddButton(kMinus, "-");
  m_Edit = new QLineEdit(this);
  mRegister(kNumber, m_Edit);
  m_Edit->setAlignment(Qt::AlignCenter);
  // The validator keeps typed text to digits but still lets through an empty edit, a leading zero
  // or a number that is too large. ReadOldStyleDealNumber makes those checks.
  m_Edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), m_Edit));
  QPushButton* plus = mAddButton(kPlus, "+");
  minus->setFixedWidth(28);
  plus->setFixedWidth(28);
  row->addWidget(minus);
  row->addWidget(m_Edit, 1);
  row->addWidget(plus);
  layout->addLayout(row);
  QPushButton* ok = mAddButton(1, "OK");
  ok->setDefault(true);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  layout->addWidget(new QLabel(QString("Corresponding new style deal number:"), this));
  m_NewStyle = mAddLabel(kNewStyle, "012345678901234567890123456789");
  m_NewStyle->setAlignment(Qt::AlignCenter);
  m_NewStyle->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(m_NewStyle);
  auto* bottom = new QHBoxLayout;
  m_ShowAll = new QCheckBox(QString("Show all hands"), this);
  mRegister(kShowAll, m_ShowAll);
  bottom->addWidget(m_ShowAll);
  bottom->addStretch(1);
  bottom->addWidget(mAddButton(kRandom, QString("Random")));
  layout->addLayout(bottom);

  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  // m_Changing is set while a change is being handled. Dealing steps the document from inside the
  // handler, and a text change arriving in that time must not start a second deal.
  connect(m_Edit, &QLineEdit::textChanged, this, [this] {
    if (!m_Changing) mOnChangeNumber();
  });
  // The clicked signal comes from the user and not from setChecked, so mTakeShowAllFromTable can
  // set the box without posting a command.
  connect(m_ShowAll, &QCheckBox::clicked, this, [this] { mPostToFrame(ID_SHOW_ALL); });
  connect(mButton(kRandom), &QAbstractButton::clicked, this, [this] { mOnRandom(); });
}

// Runs for each way of closing. The show-all choice is stored whatever the result, but the number
// is read again only for OK. Returning before the base call keeps the dialog open.
void COldStyleNumberDlg::done(int r) {
  // OK takes the edit as an integer: an empty edit stops it, as the framework's exchange does.
  if (r == 1 && m_Edit->text().isEmpty()) {
    if (m_Doc.mMessages()) m_Doc.mMessages()->mShow("Please enter an integer.", MESSAGE_EXCLAMATION);
    m_Edit->setFocus();
    return;
  }
  if (r == 1) ReadOldStyleDealNumber(m_Edit->text().toStdString(), m_number);
  m_showAll = m_ShowAll->isChecked() ? 1 : 0;
  CGameDialog::done(r);
}

void COldStyleNumberDlg::mShowNumberError() {
  showMessage(m_Doc, 2572, "Deal number must be between 1 and 2147483647", MESSAGE_STOP);
}

// Brings m_number into line with the edit. An empty edit counts as 1 but stays empty on screen,
// because "1" already matches m_number, so the user can clear the field and type on. Refused text
// gives the message and becomes 1 in both places.
void COldStyleNumberDlg::mReadNumber() {
  std::string t = m_Edit->text().toStdString();
  if (t.empty()) t = "1";
  int n = 0;
  if (!ReadOldStyleDealNumber(t, n)) {
    mShowNumberError();
    m_number = 1;
    t = "1";
    const QSignalBlocker block(m_Edit);
    m_Edit->setText("1");
  } else {
    m_number = n;
  }
  if (t != std::to_string(m_number)) mSetNumberText();
}

void COldStyleNumberDlg::mSetNumberText() {
  const QSignalBlocker block(m_Edit);
  m_Edit->setText(QString::number(m_number));
}

void COldStyleNumberDlg::mOnRandom() {
  m_number = nextRandom(m_Doc);
  // The draw can be 0, which is outside the old-style range, so it is moved to 1.
  if (m_number == 0) m_number = 1;
  // The blocked write raises no textChanged, so the handler is called directly on the next line.
  // The same pair of calls ends mOnMinus and mOnPlus.
  mSetNumberText();
  mOnChangeNumber();
}

// One hidden hand clears the choice. When all four are visible m_showAll keeps the value it had,
// so the caller's setting or the default decides.
void COldStyleNumberDlg::mTakeShowAllFromTable() {
  if (anyHandHidden(m_Doc)) m_showAll = 0;
  m_ShowAll->setChecked(m_showAll != 0);
}

void COldStyleNumberDlg::mFinishInit() {
  m_Edit->setFocus();
  m_Edit->selectAll();
}

CDealNumberDlg::CDealNumberDlg(CTavik15Doc& doc, QWidget* parent) : COldStyleNumberDlg(doc, parent) {
  connect(mButton(kMinus), &QAbstractButton::clicked, this, [this] { mOnMinus(); });
  connect(mButton(kPlus), &QAbstractButton::clicked, this, [this] { mOnPlus(); });
}

// The number comes from the table and is written with signals blocked, so opening the dialog deals
// nothing. Without a table m_number keeps its earlier value. Focus and selection come last, so
// that typing replaces the final text.
void CDealNumberDlg::mInitDialog() {
  mPlaceOverTable(*m_Doc.m_pGuiData);
  m_number = m_Doc.m_pTS ? m_Doc.m_pTS->m_DealIndex : m_number;
  mSetNumberText();
  mShowNewStyleNumber();
  mTakeShowAllFromTable();
  mFinishInit();
}

void CDealNumberDlg::mShowNewStyleNumber() {
  m_NewStyle->setText(m_Doc.m_pTS ? QString::fromStdString(DealNumberToString(m_Doc.m_pTS->mGetNewDealNumber()))
                                  : QString());
}

void CDealNumberDlg::mOnChangeNumber() {
  m_Changing = true;
  mReadNumber();
  // The new-style number shown below is read from the table, so the deal has to be made first.
  DealChosenNumber(m_Doc, m_number, CVectorOfDigits(0));
  mShowNewStyleNumber();
  m_Changing = false;
}

// In a mode that does not step back, the minus button draws a random deal instead. Otherwise 5
// becomes 4, while 1 gives the message, stays 1 and is dealt again.
void CDealNumberDlg::mOnMinus() {
  if (!m_Doc.mMode().mStepsDealNumbersBack()) {
    mOnRandom();
    return;
  }
  if (m_number > 1) {
    --m_number;
  } else {
    mShowNumberError();
    m_number = 1;
  }
  mSetNumberText();
  mOnChangeNumber();
}

void CDealNumberDlg::mOnPlus() {
  if (m_number < 1) {
    mShowNumberError();
    m_number = 1;
  } else if (m_number == INT_MAX) {
    // One past the largest number reads as a refused text: the message and the number 1.
    mShowNumberError();
    m_number = 1;
  } else {
    ++m_number;
  }
  mSetNumberText();
  mOnChangeNumber();
}

COnlineDealNumberDlg::COnlineDealNumberDlg(CTavik15Doc& doc, QWidget* parent) : COldStyleNumberDlg(doc, parent) {
  // Unlike the dealing dialog's buttons, this changes the number and the text without calling the
  // change handler. The test against INT_MAX comes before the addition, which would otherwise
  // overflow. The connections hold copies of the lambda, so it outlives the constructor.
  auto step = [this](int by) {
    if (m_number < 1) {
      mShowNumberError();
      m_number = 1;
    } else if ((by < 0 && m_number == 1) || (by > 0 && m_number == INT_MAX)) {
      mShowNumberError();
      m_number = 1;
    } else {
      m_number += by;
    }
    mSetNumberText();
  };
  connect(mButton(kMinus), &QAbstractButton::clicked, this, [step] { step(-1); });
  connect(mButton(kPlus), &QAbstractButton::clicked, this, [step] { step(+1); });
}

void COnlineDealNumberDlg::mInitDialog() {
  mPlaceOverTable(*m_Doc.m_pGuiData);
  m_NewStyle->setEnabled(false);
  m_ShowAll->setEnabled(false);
  // Reaches this class's mOnChangeNumber through the virtual call, so the dialog opens on a random
  // number and the table is left alone.
  mOnRandom();
  mTakeShowAllFromTable();
  mFinishInit();
}

void COnlineDealNumberDlg::mOnChangeNumber() {
  m_Changing = true;
  mReadNumber();
  m_Changing = false;
}

// --- The new-style dialog -----------------------------------------------------------------------

CNewStyleDealNumberDlg::CNewStyleDealNumberDlg(CTavik15Doc& doc, QWidget* parent)
    : CGameDialog(parent, QString("New Style Deal Number")), m_Doc(doc) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QString("Enter a new style deal number:"), this));
  auto* row = new QHBoxLayout;
  QPushButton* minus = mAddButton(kMinus, "-");
  m_Edit = new QLineEdit(this);
  mRegister(kNumber, m_Edit);
  m_Edit->setAlignment(Qt::AlignCenter);
  // The full form has "N" with 4 digits and five groups of a dash and 5 digits: 5 + 5 * 6 = 35
  // characters.
  m_Edit->setMaxLength(35);
  m_Edit->setMinimumWidth(m_Edit->fontMetrics().horizontalAdvance("N0000-00000-00000-00000-00000-00000") + 16);
  QPushButton* plus = mAddButton(kPlus, "+");
  minus->setFixedWidth(28);
  plus->setFixedWidth(28);
  row->addWidget(minus);
  row->addWidget(m_Edit, 1);
  row->addWidget(plus);
  layout->addLayout(row);
  QPushButton* ok = mAddButton(1, "OK");
  ok->setDefault(true);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  auto* bottom = new QHBoxLayout;
  m_ShowAll = new QCheckBox(QString("Show all hands"), this);
  mRegister(kShowAll, m_ShowAll);
  bottom->addWidget(m_ShowAll);
  bottom->addStretch(1);
  bottom->addWidget(mAddButton(kRandom, QString("Random")));
  layout->addLayout(bottom);

  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  // No m_Changing guard is used here. The handler's own corrections go through mShowText, which
  // blocks the signal.
  connect(m_Edit, &QLineEdit::textChanged, this, [this] { mOnChangeNumber(); });
  connect(m_ShowAll, &QCheckBox::clicked, this, [this] {
    m_showAll = m_ShowAll->isChecked() ? 1 : 0;
    mPostToFrame(ID_SHOW_ALL);
  });
  connect(minus, &QPushButton::clicked, this, [this] { mOnMinus(); });
  connect(plus, &QPushButton::clicked, this, [this] { mOnPlus(); });
  connect(mButton(kRandom), &QAbstractButton::clicked, this, [this] { mOnRandom(); });
}

void CNewStyleDealNumberDlg::mSetFormattedText(const std::string& digits) { m_text = FormattedNewDealNumber(digits); }

void CNewStyleDealNumberDlg::mShowText() {
  const QSignalBlocker block(m_Edit);
  m_Edit->setText(QString::fromStdString(m_text));
}

void CNewStyleDealNumberDlg::mInitDialog() {
  mPlaceOverTable(*m_Doc.m_pGuiData);
  if (m_Doc.m_pTS) m_digits = m_Doc.m_pTS->mGetNewDealNumber();
  mSetFormattedText(DealNumberToString(m_digits));
  mShowText();
  if (anyHandHidden(m_Doc)) m_showAll = 0;
  m_ShowAll->setChecked(m_showAll != 0);
  m_Edit->setFocus();
  m_Edit->selectAll();
}

void CNewStyleDealNumberDlg::mOnChangeNumber() {
  m_text = m_Edit->text().toStdString();
  // A lone "N" is the start of a formatted number, so it is left for the user to continue and
  // nothing is dealt.
  if (m_text == "N" || m_text == "n") return;
  if (m_text.empty() || m_text == "0") {
    m_text = "1";
    mShowText();
  }
  int dashes = 0;
  for (char c : m_text) dashes += c == '-';
  // Only the digits count: dashes, "N" and any other character are skipped.
  CVectorOfDigits digits(m_text);
  if (!digits.mIsValidDealNumber()) {
    if (m_Doc.mMessages())
      m_Doc.mMessages()->mShow(DialogText(2615, "Invalid new deal number").toStdString(), MESSAGE_PLAIN);
    m_text = "1";
    digits = CVectorOfDigits(1);
    mShowText();
  }
  m_digits = digits;
  // A formatted number has exactly five dashes. With a sixth the text is rebuilt from its digits;
  // with five or fewer the user's own layout stays.
  if (dashes > 5) {
    mSetFormattedText(DealNumberToString(m_digits));
    mShowText();
  }
  DealChosenNumber(m_Doc, 0, m_digits);
}

// The edit must be rewritten before the handler runs, because the handler parses the number back
// from the edit. From 41 the text ends in 00042, and 42 is then dealt.
void CNewStyleDealNumberDlg::mOnPlus() {
  m_digits.mAdd(1);
  mSetFormattedText(DealNumberToString(m_digits));
  mShowText();
  // Past the largest deal the change handler refuses the number.
  mOnChangeNumber();
}

void CNewStyleDealNumberDlg::mOnMinus() {
  // Below 2 nothing is subtracted, so 1 stays 1 and is dealt again.
  if (!m_digits.mIsLessThan(CVectorOfDigits(2))) m_digits.mSubtract(CVectorOfDigits(1));
  mSetFormattedText(DealNumberToString(m_digits));
  mShowText();
  mOnChangeNumber();
}

void CNewStyleDealNumberDlg::mOnRandom() {
  int a = Ran0(&m_Doc.m_pGameData->m_RandomState);
  // Keeps the leading part at 536447377 or less, so it has at most nine digits: 536447378 becomes
  // 5. With two further ints of up to ten digits the text stays within 29 digits.
  if (a > 536447377) a %= 536447373;
  const int b = Ran0(&m_Doc.m_pGameData->m_RandomState);
  const int c = Ran0(&m_Doc.m_pGameData->m_RandomState);
  // The parts are joined as text without padding, and the third draw comes before the second.
  // Draws of 12, 34 and 56 give "125634".
  m_text = std::to_string(a) + std::to_string(c) + std::to_string(b);
  mShowText();
  mOnChangeNumber();
}
