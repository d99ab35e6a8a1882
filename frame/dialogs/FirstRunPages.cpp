/*
 * Builds the modal question pages of the first run and turns each into one integer answer. A page
 * number picks the wording from Question and the radio buttons from Options; mShowPage puts both
 * into a fresh CFirstRunPageDlg, and mRun shows it and reads the answer after it has closed. The
 * position of a string in Options is the value the caller receives, so the order of those lists is
 * part of the interface. The import offer takes the same path with its own text.
 */
#include "frame/dialogs/FirstRunPages.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const char* const kTitle = "Initial Vivaze Tavik Configuration";

}  // namespace

// An empty option list is allowed: the dialog then shows just the text and the button, as on pages
// 8 and 9. `last` changes nothing but the button's label.
CFirstRunPageDlg::CFirstRunPageDlg(QWidget* parent, const QString& question, const std::vector<QString>& options,
                                   int startOption, bool last)
    : QDialog(parent), m_Group(new QButtonGroup(this)) {
  setObjectName("FirstRunPage");
  setWindowTitle(kTitle);
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  auto* text = new QLabel(question, this);
  text->setWordWrap(true);
  // A wrapping label can be squeezed very narrow, so the minimum keeps the long paragraphs at a
  // readable line length.
  text->setMinimumWidth(380);
  layout->addWidget(text);
  for (std::size_t i = 0; i < options.size(); ++i) {
    auto* b = new QRadioButton(options[i], this);
    // The explicit id makes checkedId() return the option's index. Without it QButtonGroup hands
    // out negative ids from -2 downwards, and accept() would turn every choice into 0.
    m_Group->addButton(b, static_cast<int>(i));
    layout->addWidget(b);
  }
  // A start option outside the list falls back to the first: 3 on a page with three options finds
  // no button, so button 0 is checked. With no options both lookups give null and nothing is
  // checked.
  if (QAbstractButton* start = m_Group->button(startOption))
    start->setChecked(true);
  else if (QAbstractButton* first = m_Group->button(0))
    first->setChecked(true);
  auto* row = new QHBoxLayout;
  row->addStretch();
  auto* next = new QPushButton(last ? "&Finish" : "&Next >", this);
  next->setObjectName("next");
  next->setDefault(true);
  // Goes to the override below, so the answer is stored before the dialog closes.
  connect(next, &QPushButton::clicked, this, &CFirstRunPageDlg::accept);
  row->addWidget(next);
  layout->addLayout(row);
}

void CFirstRunPageDlg::accept() {
  // The answer has to be stored before QDialog::accept(), which ends exec(). A page without
  // options answers 0, which tells a finished closing page from a closed one (-2).
  m_Answer = m_Group->buttons().isEmpty() ? 0 : m_Group->checkedId();
  // checkedId() is -1 when no button is checked; it becomes 0, so that a negative answer is left
  // to mean that the user closed the page.
  if (m_Answer < 0) m_Answer = 0;
  QDialog::accept();
}

void CFirstRunPageDlg::reject() {
  // Esc and the close box both end up here. The assignment also overwrites an answer left by an
  // earlier accept() of the same dialog.
  m_Answer = -2;
  QDialog::reject();
}

// The second parameter is ignored: the wording is the same whether or not the user comes back from
// the Multi page. A page number without a case gives a null string, which the label shows as empty
// text.
QString CFirstRunDialogPages::Question(int page, bool) {
  switch (page) {
    case 4:
      return "Please select one of the following bidding systems from the list below:";
    case 5:
      return "Vivaze Tavik comes with three default sets of bidding conventions for your bidding system.  Do you "
             "consider yourself to play:";
    case 6:
      return "Vivaze Tavik can play at a variety of different speeds and skill levels.  The more time you give Vivaze "
             "Tavik to think, the better it will play.  By default, Vivaze Tavik will play instantly. It will still "
             "play at a high level, but not near its best.  Please select the skill level and corresponding speed, "
             "you'd like Vivaze Tavik to play at:";
    case 7:
      return "When defending a hand, do you play standard signals or upside-down signals?  Standard signals means "
             "that a high-card tells partner you like the suit and that a high-card also conveys an even number of "
             "cards in the suit.  Upside down signals means that a low-card tells partner you like the suit and a "
             "low-card conveys an even number of cards in the suit.";
    case 8:
      return "Thanks for your time answering these questions. At this point, Vivaze Tavik should have a pretty good "
             "feel for how you'd like to play.  Once you click \"Finish\", we will show you a screen summarizing your "
             "current bidding agreements.  If everything looks good, click OK on that window and then begin playing "
             "bridge.  If, after looking at the summary window, you would like to perform further customization, "
             "click the \"Edit\" button on that window and you will be able to customize each of your bidding "
             "agreements individually.\n\n(Please note that your defensive lead and signaling agreements are also "
             "customizable, to view your current lead and signaling agreements, click on the \"Show Signals\" button "
             "on the window that follows.)";
    case 9:
      return "Thanks for your time answering these questions. At this point, Vivaze Tavik should have a pretty good "
             "feel for how you'd like to play.  Once you click \"Finish\", you'll be able to start playing bridge."
             "\n\nEnjoy the game!";
    case 10:
      return "When opening the bidding, do you consider your 2D, 2H, 2S to be weak bids, showing a 6-card suit and "
             "less than an opening hand? ";
    case 11:
      return "Do you play any of the following conventions: Jacoby Transfers, Michaels/Unusual Notrump, and Negative "
             "Doubles?";
    case 12:
      return "Vivaze Tavik believes that you play the Standard American Yellow Card.  Do you play a lot of "
             "conventions in addition to the ones listed on the previous screen?";
    case 13:
      return "When you open the bidding 1NT, do you play that this shows 16-18 points? ";
    case 14:
      return "When you open the bidding 1NT, how strong a hand does that show in your bidding system?";
    // Pages 15 and 16 ask the same question; they differ in the extra option that Options(16)
    // adds.
    case 15:
    case 16:
      return "Please choose from the following options for your openings at two-level:";
    case 17:
      return "Vivaze Tavik plays the following types of Multi.  Please select the one that you play or select the "
             "last option to return to the previous screen.";
    default:
      return QString();
  }
}

// The index of each entry is the answer mShowPage returns, so inserting or reordering entries
// changes what the caller gets for the same choice. Pages 8 and 9 have no case and fall to the
// empty list, which leaves them without radio buttons.
std::vector<QString> CFirstRunDialogPages::Options(int page) {
  switch (page) {
    case 4:
      // The accented letter is written as its two UTF-8 bytes and decoded by fromUtf8, so it does
      // not depend on the encoding of the source file. The "m" after the second byte is no hex
      // digit and therefore ends the escape.
      return {"Standard American, five-card majors",
              "Two-Over-One Game Forcing",
              "Goren",
              "Standard English (Acol), four-card majors",
              "Precision",
              QString::fromUtf8("La Majeure Cinqui\xC3\xA8me"),
              "Forum D"};
    case 5:
      return {"Almost no extra conventions beyond those almost everyone plays",
              "A decent number of conventions, but nothing overly complicated",
              "A lot of conventions, including many \"expert\" conventions"};
    case 6:
      return {"Speed is the most important. I want Vivaze Tavik to play instantly.",
              "Vivaze Tavik should play quickly, but if it has to think for a few seconds here and there that is "
              "okay.",
              "The skill at which Vivaze Tavik plays is important to me, but I don't want it to think for too long.  "
              "About 15 seconds is the most I would ever want Vivaze Tavik to think for any decision.",
              "I'd like for Vivaze Tavik to play near its best.  This is far more important than the amount of time "
              "it takes to make its decisions.  If it needs about 30 seconds for some decisions, that's okay."};
    case 7:
      // In button texts "&" marks the shortcut letter, here Alt+Y; it is not displayed.
      return {"&Yes, Standard Signaling", "No, Upside-Down Signaling"};
    case 10:
      return {"&Yes", "No"};
    case 11:
      return {"I do not play any of these conventions.", "I play Jacoby Transfers, but not the others.",
              "I play all of these conventions."};
    case 12:
      return {"No, I don't play too many conventions.",
              "I play a few additional conventions, such as New Minor Forcing and Roman Keycard Blackwood.",
              "I play a lot of additional conventions."};
    case 13:
      return {"Yes, opening 1NT shows 16-18 points.", "No, opening 1NT shows 15-17 points."};
    case 14:
      return {"12-14 Points.", "15-17 Points.", "16-18 Points."};
    case 15:
      return {"2C, 2D, 2H, and 2S are all strong opening bids.",
              "2C is a strong opening bid, while 2D, 2H, and 2S are all weak opening bids.",
              "Both 2C and 2D are strong opening bids, while 2H and 2S are weak opening bids."};
    case 16: {
      // Built from page 15 so that answers 0 to 2 mean the same on both pages. The added option
      // gets index 3, the button mShowPage looks up to disable it; a fourth entry on page 15 would
      // shift it to 4.
      std::vector<QString> options = Options(15);
      options.push_back("Other, I play a type of Multi.");
      return options;
    }
    case 17:
      // The last entry, index 3, is returned like any other answer; nothing in this class goes
      // back a page by itself.
      return {"2C is an artificial, strong, game-forcing opening bid.  2D is a Weak Two Bid in either hearts or "
              "spades.  2H/2S are standard Acol strong openings. ",
              "2C is an artificial, strong, game-forcing opening bid. 2D is either a Weak Two bid in hearts or spades "
              "or an Acol 2C/2D opening.  2H/2S are standard Acol strong openings.",
              "2C is an artificial, strong, game-forcing opening bid.  2D is either a Weak Two bid in hearts or spades "
              "or a strong 4-4-4-1 hand with 17+ points.  2H/2S are standard Acol strong openings.",
              "None of these fit the type of Multi I play, I'd like to return to the previous screen."};
    default:
      return {};
  }
}

// With m_Run set, the dialog is built but exec() is not called here, and the function's result is
// passed on unchanged, without a range check.
int CFirstRunDialogPages::mRun(CFirstRunPageDlg& dlg) {
  if (m_Run) return m_Run(dlg);
  dlg.exec();
  // The result of exec() is not needed: accept() and reject() have both left their outcome in
  // m_Answer.
  return dlg.mAnswer();
}

// Answers 0 for yes (checked at the start), 1 for no and -2 when the page is closed. The version
// number replaces %1 in the text.
int CFirstRunDialogPages::mOfferImport(int version) {
  CFirstRunPageDlg dlg(m_Parent,
                       QString("Welcome to Vivaze Tavik 29.  We have a few questions for you before you get started "
                               "playing.  By answering them you'll help us customize Vivaze Tavik to provide you with "
                               "the best bridge-playing experience.\n\nWe detected that you had a copy of Vivaze "
                               "Tavik %1 installed on your computer.  Would you like for us to import your settings "
                               "from that version of Vivaze Tavik to Vivaze Tavik 29?")
                           .arg(version),
                       {"&Yes", "No"}, 0, false);
  return mRun(dlg);
}

int CFirstRunDialogPages::mShowPage(int page, int startOption, bool backFromMulti) {
  // The two closing pages, 8 and 9, are the ones whose button reads Finish.
  CFirstRunPageDlg dlg(m_Parent, Question(page, backFromMulti), Options(page), startOption, page == 8 || page == 9);
  // Back from the Multi page the two-level page no longer offers it: the loop is left.
  if (page == 16 && backFromMulti)
    if (QAbstractButton* multi = dlg.mOptions()->button(3)) multi->setEnabled(false);
  // The Multi button has to be disabled before this call, because the modal run returns only when
  // the page is already answered.
  return mRun(dlg);
}
