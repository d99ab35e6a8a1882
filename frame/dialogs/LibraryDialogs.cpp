/*
 * Builds the windows of the deal library and carries a deal's texts between string members and
 * edit fields. The choice dialog only ends with the id of the pressed button. The main screen is
 * filled in mInitDialog from strings its caller sets beforehand, switches off the steps that the
 * deal record and the table state do not allow yet, and copies the fields back before it ends,
 * except on Cancel. The entry window is modeless and reports the end of the entry through a
 * callback.
 */
#include "frame/dialogs/LibraryDialogs.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QVBoxLayout>

#include "document/Document.h"
#include "document/TextOf.h"
#include "document/UserMessages.h"

CPersonalPlayLibraryDlg::CPersonalPlayLibraryDlg(QWidget* parent) : CGameDialog(parent, "Personal Play Library") {
  auto* layout = new QVBoxLayout(this);
  const struct {
    int id;
    const char* text;
  } buttons[] = {{kRetrieve, "Retrieve Deal &from Library File"},
                 {kEnter, "Enter Deals &into Library File"},
                 {kDelete, "&Delete Deal from Library File"},
                 {kEdit, "&Edit Deal from Library File"},
                 {2, "&Return to Main Menu"}};
  for (const auto& b : buttons) {
    QPushButton* button = mAddButton(b.id, b.text);
    button->setMinimumWidth(260);
    // The lambda runs long after the loop and its array are gone, so it captures a copy of the id
    // and not the reference b.
    const int id = b.id;
    connect(button, &QPushButton::clicked, this, [this, id] { done(id); });
    layout->addWidget(button);
  }
}

// --- PPL Main ---------------------------------------------------------------------------------

CPplMainDlg::CPplMainDlg(CTavik15Doc& doc, QWidget* parent) : CGameDialog(parent, "PPL Main"), m_Doc(doc) {
  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel("Deal name:", this), 0, 0);
  m_Name = new QLineEdit(this);
  m_Name->setMaxLength(kNameLength);
  mRegister(kName, m_Name);
  layout->addWidget(m_Name, 0, 1);
  layout->addWidget(new QLabel("Deal Description:", this), 1, 0);
  m_Description = new QLineEdit(this);
  m_Description->setMaxLength(kDescriptionLength);
  // Wide enough for 36 letters n, one more than the 35 characters the field accepts.
  m_Description->setMinimumWidth(m_Description->fontMetrics().horizontalAdvance(QString(36, 'n')));
  mRegister(kDescription, m_Description);
  layout->addWidget(m_Description, 1, 1);
  layout->addWidget(new QLabel("Commentary:", this), 2, 0, 1, 2);
  m_Commentary = new QPlainTextEdit(this);
  m_Commentary->setTabChangesFocus(true);
  m_Commentary->setMinimumHeight(8 * m_Commentary->fontMetrics().height());
  mRegister(kCommentary, m_Commentary);
  layout->addWidget(m_Commentary, 3, 0, 6, 2);
  // Typing stops at the limit; a longer text pasted in is cut there.
  connect(m_Commentary, &QPlainTextEdit::textChanged, this, [this] {
    const QString t = m_Commentary->toPlainText();
    if (t.size() <= kCommentaryLength) return;
    // setPlainText would emit textChanged and enter this handler a second time. It also puts the
    // cursor at the start, so the cursor is moved to the end for typing to go on there.
    QSignalBlocker block(m_Commentary);
    m_Commentary->setPlainText(t.left(kCommentaryLength));
    m_Commentary->moveCursor(QTextCursor::End);
  });

  const struct {
    int id;
    const char* text;
  } buttons[] = {{kSave, "&Save"},
                 {kEditHands, "&Edit Hands"},
                 {kEnterBidding, "Enter &Bidding"},
                 {kEnterPlay, "Enter &Play"},
                 {kFootnote, "Bidding &Footnote"},
                 {kCriticalTrick, "Last Critical &Trick"},
                 {2, "&Cancel"}};
  int row = 0;
  for (const auto& b : buttons) {
    QPushButton* button = mAddButton(b.id, b.text);
    const int id = b.id;
    // Cancel skips mTakeTexts, so the string members still hold what the caller put in.
    if (id == 2) {
      connect(button, &QPushButton::clicked, this, [this] { done(2); });
    } else {
      connect(button, &QPushButton::clicked, this, [this, id] {
        mTakeTexts();
        done(id);
      });
    }
    layout->addWidget(button, row++, 2);
  }
  static_cast<QPushButton*>(mButton(kSave))->setDefault(true);
}

void CPplMainDlg::mTakeTexts() {
  m_strDealName = m_Name->text();
  m_strDescription = m_Description->text();
  m_strCommentary = m_Commentary->toPlainText().left(kCommentaryLength);
}

void CPplMainDlg::mInitDialog() {
  m_Name->setText(m_strDealName.left(kNameLength));
  m_Description->setText(m_strDescription.left(kDescriptionLength));
  m_Commentary->setPlainText(m_strCommentary.left(kCommentaryLength));
  mPlaceOverTable(*m_Doc.m_pGuiData);
  const sDealRecord& r = m_Doc.m_DealRecord;
  // An invalid deal is only reported; the screen opens all the same.
  if (!r.m_Deal.mIsValid() && m_Doc.mMessages())
    m_Doc.mMessages()->mShow(TextOf(2595, "Error. You have an invalid deal!"), MESSAGE_EXCLAMATION);
  const int state = m_Doc.mGetTableState();
  // Calls without a contract do not count as bidding to edit, unless the table has already reached
  // the card play.
  if ((r.m_CallCount > 0 && r.m_ContractCall != NO_CALL) || state >= START_OF_CARDPLAY)
    mSetText(kEnterBidding, DialogText(2596, "Edit Bidding"));
  if (state < START_OF_CARDPLAY) mEnable(kEnterPlay, false);
  if (r.m_CallCount <= 0) mEnable(kFootnote, false);
  // A single card is enough for "Edit Play", but the critical trick needs a complete one: with 0
  // tricks and 2 cards played the label changes while the trick button stays disabled.
  if (r.m_TricksPlayed > 0 || r.m_CardInTrick > 0) mSetText(kEnterPlay, DialogText(2597, "Edit Play"));
  if (r.m_TricksPlayed <= 0) mEnable(kCriticalTrick, false);
  // The lock comes last and only disables, so it overrules the choices above. Saving, the footnote
  // and the critical trick are not touched by it.
  if (m_bEntryLocked)
    for (int id : {kEditHands, kEnterBidding, kEnterPlay}) mEnable(id, false);
}

// --- PPL Enter --------------------------------------------------------------------------------

CPplEnterDlg::CPplEnterDlg(QWidget* parent) : CGameDialog(parent, "PPL Enter") {
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  QPushButton* stop = mAddButton(kStop, "Stop entering and save deal!");
  layout->addWidget(stop);
  // The button takes the same path as the Escape key, which QDialog also sends to reject, so
  // either way the callback runs.
  connect(stop, &QPushButton::clicked, this, &CPplEnterDlg::reject);
}

void CPplEnterDlg::reject() {
  // The window only hides: its owner releases it when the library screen opens again.
  if (m_StopEntry) m_StopEntry();
  CGameDialog::reject();
}
