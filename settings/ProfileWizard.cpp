/*
 * Runs the pages of one card in a stack and moves between them by index in m_Pages. The
 * constructor saves the working profile and its name before a page can change them, and reject
 * puts them back. Next and Finish first ask the current page through mLeave, whereas Back does
 * not. The first page adds or removes the Precision page as the system changes, which changes the
 * page count and so the buttons.
 */
#include "settings/ProfileWizard.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "document/Document.h"
#include "settings/PairProfilePage0.h"

CProfileWizard::CProfileWizard(CTavik15Doc& doc, int side, bool edit, QWidget* parent)
    : QDialog(parent), m_Doc(doc), m_ProfileAtOpening(doc.m_WorkProfile), m_NameAtOpening(doc.m_WorkProfileName) {
  setWindowTitle(side == 0 ? "NS Pair Profile" : "EW Pair Profile");
  setObjectName("ProfileWizard");
  setModal(true);
  auto* top = new QVBoxLayout(this);
  m_Heading = new QLabel(this);
  QFont f = m_Heading->font();
  f.setBold(true);
  f.setPointSizeF(f.pointSizeF() * 1.25);
  m_Heading->setFont(f);
  top->addWidget(m_Heading);
  m_Stack = new QStackedWidget(this);
  top->addWidget(m_Stack, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  m_Back = new QPushButton("< &Back", this);
  m_Next = new QPushButton("&Next >", this);
  m_Finish = new QPushButton("Finish", this);
  m_Cancel = new QPushButton("Cancel", this);
  // No button becomes the default by taking focus, so Enter in a field does not move or close the
  // wizard.
  for (QPushButton* b : {m_Back, m_Next, m_Finish, m_Cancel}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  top->addLayout(buttons);

  auto* first = new CPairProfilePage0(doc, *this, edit);
  m_Pages.push_back(first);
  std::vector<CProfilePage*> rest = MakeConventionPages(doc);
  // MakeConventionPages must return the Precision page last. It is taken out of the list here and
  // comes back through mKeepPrecisionPage.
  m_Precision = rest.back();
  rest.pop_back();
  for (CProfilePage* p : rest) m_Pages.push_back(p);
  for (CProfilePage* p : m_Pages) m_Stack->addWidget(p);
  // The stack holds this page even while m_Pages does not, so adding it later needs no change to
  // the stack, and its index there plays no part.
  m_Stack->addWidget(m_Precision);

  connect(m_Back, &QPushButton::clicked, this, [this] { mGoTo(m_Current - 1); });
  connect(m_Next, &QPushButton::clicked, this, [this] {
    if (mCurrentPage()->mLeave()) mGoTo(m_Current + 1);
  });
  connect(m_Finish, &QPushButton::clicked, this, [this] {
    if (mCurrentPage()->mLeave()) accept();
  });
  connect(m_Cancel, &QPushButton::clicked, this, &CProfileWizard::reject);
  mGoTo(0);
  resize(sizeHint().boundedTo(QSize(1240, 760)));
}

CProfileWizard::~CProfileWizard() = default;

CProfilePage* CProfileWizard::mCurrentPage() const { return m_Pages[m_Current]; }
CPairProfilePage0* CProfileWizard::mFirstPage() const { return static_cast<CPairProfilePage0*>(m_Pages[0]); }

bool CProfileWizard::mHasPrecisionPage() const { return !m_Pages.empty() && m_Pages.back() == m_Precision; }

// Runs at each refresh of the first page, so an unchanged answer must return early or the page
// would be listed twice. Do not drop the page while it is current: m_Current would then lie past
// the end of the list.
void CProfileWizard::mKeepPrecisionPage(bool wanted) {
  if (wanted == mHasPrecisionPage()) return;
  if (wanted)
    m_Pages.push_back(m_Precision);
  else
    m_Pages.pop_back();
  mShowButtons();
}

void CProfileWizard::mGoTo(int index) {
  if (index < 0 || index >= mPageCount()) return;
  m_Current = index;
  CProfilePage* page = m_Pages[index];
  m_Stack->setCurrentWidget(page);
  m_Heading->setText(page->mTitle());
  // The refresh comes before mShowButtons because it can change the number of pages, on which Next
  // depends.
  page->mUpdateControls();
  mShowButtons();
}

void CProfileWizard::mShowButtons() {
  CProfilePage* page = m_Pages[m_Current];
  m_Back->setEnabled(m_Current > 0 && page->mBackEnabled());
  m_Next->setEnabled(m_Current + 1 < mPageCount() && page->mNextEnabled());
}

// Escape and closing the window also end here, so they restore the card just as the Cancel button
// does.
void CProfileWizard::reject() {
  // Nothing of a cancelled edit stays in the working card.
  m_Doc.m_WorkProfile = m_ProfileAtOpening;
  m_Doc.m_WorkProfileName = m_NameAtOpening;
  QDialog::reject();
}
