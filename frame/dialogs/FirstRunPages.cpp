#include "frame/dialogs/FirstRunPages.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const char* const kTitle = "Initial Vivaze Tavik Configuration";

}  // namespace

CFirstRunPageDlg::CFirstRunPageDlg(QWidget* parent, const QString& question, const std::vector<QString>& options,
                                   int startOption, bool last)
    : QDialog(parent), m_Group(new QButtonGroup(this)) {
  setObjectName("FirstRunPage");
  setWindowTitle(kTitle);
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  auto* text = new QLabel(question, this);
  text->setWordWrap(true);
  text->setMinimumWidth(380);
  layout->addWidget(text);
  for (std::size_t i = 0; i < options.size(); ++i) {
    auto* b = new QRadioButton(options[i], this);
    m_Group->addButton(b, static_cast<int>(i));
    layout->addWidget(b);
  }
  if (QAbstractButton* start = m_Group->button(startOption))
    start->setChecked(true);
  else if (QAbstractButton* first = m_Group->button(0))
    first->setChecked(true);
  auto* row = new QHBoxLayout;
  row->addStretch();
  auto* next = new QPushButton(last ? "&Finish" : "&Next >", this);
  next->setObjectName("next");
  next->setDefault(true);
  connect(next, &QPushButton::clicked, this, &CFirstRunPageDlg::accept);
  row->addWidget(next);
  layout->addLayout(row);
}

void CFirstRunPageDlg::accept() {
  m_Answer = m_Group->buttons().isEmpty() ? 0 : m_Group->checkedId();
  if (m_Answer < 0) m_Answer = 0;
  QDialog::accept();
}

void CFirstRunPageDlg::reject() {
  m_Answer = -2;
  QDialog::reject();
}

QString CFirstRunDialogPages::Question(int page, bool backFromMulti) {
  switch (page) {
    case 4:
      return "Welcome to Vivaze Tavik 29. A few questions set the computer players' convention card and speed to "
             "your liking.\n\nWhich bidding system do you play?";
    case 5:
      return "How many conventions do you want the computer players to use?";
    case 6:
      return "How fast should the computer players bid and play? The longer they may think, the better they play.";
    case 7:
      return "Which signals do you play?";
    case 8:
      return "The configuration is complete. Your convention card is saved as your own \"Custom\" profile and used by "
             "both partnerships; it is shown next, so you can look it over and change it.";
    case 9:
      return "The configuration is complete. Your convention card is saved as your own \"Custom\" profile and used by "
             "both partnerships. Options > Pair Profiles changes it at any time.";
    case 10:
      return "Do you play weak two bids in diamonds, hearts and spades?";
    case 11:
      return "Which of these conventions do you play: Jacoby Transfers, Michaels and the Unusual Notrump, Negative "
             "Doubles?";
    case 12:
      return "You play Standard American Yellow Card (SAYC). With how many further conventions?";
    case 13:
      return "Does your 1NT opening show 16-18 points?";
    case 14:
      return "Which range does your 1NT opening show?";
    case 15:
      return "How do you play your two-level openings?";
    case 16:
      return backFromMulti ? "None of those Multi kinds: how do you play your two-level openings?"
                           : "How do you play your two-level openings?";
    case 17:
      return "Which kind of Multi 2D do you play?";
    default:
      return QString();
  }
}

std::vector<QString> CFirstRunDialogPages::Options(int page) {
  switch (page) {
    case 4:
      return {"Standard American, five-card majors",
              "Two-Over-One Game Forcing",
              "Goren",
              "Standard English (Acol), four-card majors",
              "Precision",
              QString::fromUtf8("La Majeure Cinqui\xC3\xA8me"),
              "Forum D"};
    case 5:
      return {"A few conventions", "A decent number of conventions", "Many conventions"};
    case 6:
      return {"Instantly", "Quickly", "Thinking about 15 seconds", "Thinking about 30 seconds"};
    case 7:
      return {"Standard signals", "Upside-down signals"};
    case 10:
    case 13:
      return {"Yes", "No"};
    case 11:
      return {"None of them", "Jacoby Transfers only", "All three"};
    case 12:
      return {"A few", "A decent number", "Many"};
    case 14:
      return {"12-14", "15-17", "16-18"};
    case 15:
      return {"All strong", "2C strong, the others weak", "2C and 2D strong, 2H and 2S weak"};
    case 16:
      return {"All strong", "2C strong, the others weak", "2C and 2D strong, 2H and 2S weak", "I play a type of Multi"};
    case 17:
      return {"Mini Multi", "Multi", "Multi Roman", "None of these"};
    default:
      return {};
  }
}

int CFirstRunDialogPages::mRun(CFirstRunPageDlg& dlg) {
  if (m_Run) return m_Run(dlg);
  dlg.exec();
  return dlg.mAnswer();
}

int CFirstRunDialogPages::mOfferImport(int version) {
  CFirstRunPageDlg dlg(m_Parent,
                       QString("The settings of an older version of Vivaze Tavik (%1) were found on this machine. Do "
                               "you want to use them?")
                           .arg(version),
                       {"Yes, use the older version's settings", "No, set the program up anew"}, 0, false);
  return mRun(dlg);
}

int CFirstRunDialogPages::mShowPage(int page, int startOption, bool backFromMulti) {
  CFirstRunPageDlg dlg(m_Parent, Question(page, backFromMulti), Options(page), startOption, page == 8 || page == 9);
  return mRun(dlg);
}
