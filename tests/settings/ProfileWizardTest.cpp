/*
 * Runs the pair profile wizard on a temporary document and checks both what its pages show and
 * what they store. A click or a new system goes into the document's work profile at once, and the
 * rules of the card then decide which buttons and pages are offered, so the tests read slots while
 * the wizard is still open. Cancel has to undo those direct writes. The last test follows a new
 * card through the option command, the file on disk, a restart and an auction.
 */
#include "settings/ProfileWizard.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "document/PairOptions.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "platform/Folders.h"
#include "profile/BiddingConventionTables.h"
#include "settings/ConventionCardDlg.h"
#include "settings/PairOptionCommands.h"
#include "settings/PairProfilePage0.h"
#include "settings/ProfilePage.h"
#include "tests/bidding/BiddingTestSupport.h"
#include "tests/settings/SettingsTestSupport.h"
#include "tests/table/TableTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;

namespace {

// Takes the side's card into the work profile before building the wizard, which edits that
// profile. Since the wizard is a member here and the document belongs to the base, the wizard is
// destroyed first.
struct Wizard : settingstest::Doc {
  std::unique_ptr<CProfileWizard> w;
  void open(bool edit, int side = 0) {
    TakeSideCard(*doc, side);
    w = std::make_unique<CProfileWizard>(*doc, side, edit, nullptr);
    w->show();
    settingstest::settle();
  }
  // Two pages can share a title, so nth picks among them. It is decremented only on a title match,
  // because && stops before it otherwise: with nth = 1 the first "1NT Openings" lowers it to 0 and
  // the second is returned. The result is -1 when there is no such page.
  int pageOf(const QString& title, int nth = 0) const {
    for (int i = 0; i < w->mPageCount(); ++i)
      if (w->mPage(i)->mTitle() == title && nth-- == 0) return i;
    return -1;
  }
  // Uses EXPECT because the fatal ASSERT macros need a function that returns void.
  CProfilePage& go(const QString& title, int nth = 0) {
    const int i = pageOf(title, nth);
    EXPECT_GE(i, 0) << title.toStdString();
    w->mGoTo(i);
    settingstest::settle();
    return *w->mCurrentPage();
  }
  // A disabled button ignores click() silently, while a hidden one would still react, so both
  // states are checked first to keep to what a user could do. A failed ASSERT leaves only this
  // helper and the test goes on, which is why callers check the stored slot as well.
  void click(CProfilePage& page, int id) {
    QAbstractButton* b = page.mButton(id);
    ASSERT_NE(b, nullptr) << id;
    ASSERT_TRUE(b->isVisible() && b->isEnabled()) << id;
    b->click();
    settingstest::settle();
  }
  int slot(int s) { return work().mGetSetting(s); }
};

TEST(ProfileWizard, ElevenPagesAndThePrecisionPageWhileTheSystemIsPrecision) {
  Wizard t;
  t.open(false);
  EXPECT_EQ(t.w->windowTitle(), "NS Pair Profile");
  EXPECT_EQ(t.w->mPageCount(), 11);
  EXPECT_FALSE(t.w->mBackButton()->isEnabled());
  EXPECT_TRUE(t.w->mNextButton()->isEnabled());
  EXPECT_TRUE(t.w->mFinishButton()->isEnabled());
  // Index 10 is the last of eleven pages, so Next is off. Once Precision brings a twelfth page,
  // the same index has a page after it and Next must come on.
  t.w->mGoTo(10);
  EXPECT_EQ(t.w->mCurrentPage()->mTitle(), "Two-Suited Bidding");
  EXPECT_FALSE(t.w->mNextButton()->isEnabled());
  t.w->mGoTo(0);
  t.w->mFirstPage()->mSystem()->setCurrentIndex(4);
  EXPECT_EQ(t.slot(BIDDING_SYSTEM), PRECISION);
  EXPECT_EQ(t.w->mPageCount(), 12);
  // The Precision rules fix the two-level openings at weak twos.
  EXPECT_TRUE(t.w->mFirstPage()->mButton(2202)->isChecked());
  for (int id : {2201, 2202, 2203}) EXPECT_FALSE(t.w->mFirstPage()->mButton(id)->isEnabled()) << id;
  t.w->mGoTo(10);
  EXPECT_TRUE(t.w->mNextButton()->isEnabled());
  t.w->mGoTo(0);
  // Leaving Precision has to take the extra page away again, not just hide its contents.
  t.w->mFirstPage()->mSystem()->setCurrentIndex(1);
  EXPECT_EQ(t.w->mPageCount(), 11);
}

TEST(ProfileWizard, EditShowsTheNameFixedNewAsksForOne) {
  Wizard t;
  t.open(true);
  EXPECT_EQ(t.w->mFirstPage()->mName()->text().toStdString(), t.doc->m_WorkProfileName);
  EXPECT_FALSE(t.w->mFirstPage()->mName()->isEnabled());
  Wizard n;
  n.open(false);
  EXPECT_EQ(n.w->mFirstPage()->mName()->text(), "New Profile Name");
  EXPECT_TRUE(n.w->mFirstPage()->mName()->isEnabled());
  // A name that cannot name a file keeps the user on the page, with the reason.
  for (const char* bad : {"", "  ", "a;b"}) {
    n.w->mFirstPage()->mName()->setText(bad);
    n.w->mNextButton()->click();
    EXPECT_EQ(n.w->mCurrentIndex(), 0) << bad;
    EXPECT_FALSE(n.w->mFirstPage()->mRefusal().isEmpty()) << bad;
    n.w->mFinishButton()->click();
    EXPECT_TRUE(n.w->isVisible()) << bad;
  }
  // Characters such as "/" and ":" are replaced by "-" and the name is accepted, unlike the ";"
  // above, which is refused. The cleaned name is in the document as soon as Next has left the
  // page, before Finish.
  n.w->mFirstPage()->mName()->setText("My/Card:1");
  n.w->mNextButton()->click();
  EXPECT_EQ(n.w->mCurrentIndex(), 1);
  EXPECT_EQ(n.doc->m_WorkProfileName, "My-Card-1");
}

TEST(ProfileWizard, TheNotrumpPagesFollowTheCardsRules) {
  Wizard t;
  t.open(false);
  CProfilePage& nt = t.go("1NT Openings");
  EXPECT_TRUE(nt.mButton(2345)->isChecked());  // 16-18
  t.click(nt, 2346);
  EXPECT_EQ(t.slot(ONE_NT_OPENING_RANGE), ONE_NT_16_19);
  t.click(nt, 2343);
  EXPECT_EQ(t.slot(ONE_NT_OPENING_RANGE), ONE_NT_15_17);
  // Super acceptance exists only with Jacoby transfers.
  EXPECT_FALSE(nt.mButton(2512)->isVisible());
  t.click(nt, 1874);
  EXPECT_EQ(t.slot(JACOBY_TRANSFERS), IS_ON);
  // The option appears switched off: turning on transfers makes it available but does not choose
  // it.
  EXPECT_TRUE(nt.mButton(2512)->isVisible());
  EXPECT_FALSE(nt.mButton(2512)->isChecked());
  // Texas holds Jacoby on.
  t.click(nt, 1875);
  EXPECT_TRUE(nt.mButton(1874)->isChecked());
  EXPECT_FALSE(nt.mButton(1874)->isEnabled());
  settingstest::screenshot(*t.w, "wizard_1nt_openings");
  settingstest::expectNothingClipped(*t.w, "1NT page");

  // The second page with this title holds the defence against an opposing 1NT.
  CProfilePage& other = t.go("1NT Openings", 1);
  EXPECT_FALSE(other.mButton(1894)->isVisible());
  t.click(other, 1884);
  EXPECT_EQ(t.slot(DEFENSE_TO_1NT), CAPPELLETTI);
  EXPECT_TRUE(other.mButton(1894)->isVisible());
  EXPECT_FALSE(other.mButton(1894)->isChecked());
}

TEST(ProfileWizard, TheMajorAndHighLevelPagesFollowTheCardsRules) {
  Wizard t;
  t.open(false);
  CProfilePage& major = t.go("Major Suit Openings");
  EXPECT_FALSE(major.mButton(2494)->isVisible());  // Bart, with a natural 1NT response
  t.click(major, 1909);
  EXPECT_TRUE(major.mButton(2494)->isVisible());
  // Buttons 2494 and 2495 write different values into the one BART slot, so choosing either must
  // clear the other.
  t.click(major, 2495);
  EXPECT_EQ(t.slot(BART), GAZZILLI_AFTER_1S_P_1NT);
  t.click(major, 2494);
  EXPECT_EQ(t.slot(BART), IS_ON);
  EXPECT_FALSE(major.mButton(2495)->isChecked());
  t.click(major, 1891);  // Bergen raises hold Jacoby 2NT on
  EXPECT_TRUE(major.mButton(2239)->isChecked());
  EXPECT_FALSE(major.mButton(2239)->isEnabled());
  settingstest::screenshot(*t.w, "wizard_major_suit_openings");
  settingstest::expectNothingClipped(*t.w, "major page");

  // The two-level openings are chosen on the first page but affect this later one, which must show
  // 1920 and 1926 checked without a click there.
  t.w->mGoTo(0);
  t.click(*t.w->mFirstPage(), 2202);  // weak twos
  CProfilePage& high = t.go("High-Level Openings");
  EXPECT_TRUE(high.mButton(1920)->isChecked());
  EXPECT_TRUE(high.mButton(1926)->isChecked());
  auto* limit = qobject_cast<QComboBox*>(high.mControl(3308));
  // The cast gives null for a control of another type, and the pointer is used right below, so the
  // test must stop here.
  ASSERT_NE(limit, nullptr);
  EXPECT_EQ(limit->currentText(), "3S");
  limit->setCurrentIndex(6);
  EXPECT_EQ(t.slot(TAKEOUT_DOUBLES_LEVEL), TAKEOUT_DOUBLE_LIMIT_5D);
  t.click(high, 1933);  // step responses fix Kokish off
  EXPECT_FALSE(high.mButton(1937)->isEnabled());
}

// A Goren card opens 3NT on a balanced 25+: the page shows that button for a gambling 3NT then,
// and stores what the user clicks.
TEST(ProfileWizard, TheHigherNotrumpPageShowsTheGorenThreeNotrump) {
  Wizard t;
  t.open(false);
  CProfilePage& page = t.go("Higher NT Openings");
  EXPECT_TRUE(page.mButton(2218)->isChecked());  // 22-24
  t.click(page, 2140);
  ASSERT_EQ(t.slot(THREE_NT_OPENING), GAMBLING_3NT_CONVENTION);
  EXPECT_TRUE(page.mButton(2140)->isChecked());
  // This writes to the card behind the page's back, so the page has to be told to refresh. The
  // slot keeps the gambling value; only the button that stands for it changes.
  t.work().mSetConvention(GOREN, IS_ON, true);
  page.mUpdateControls();
  ASSERT_EQ(t.slot(THREE_NT_OPENING), GAMBLING_3NT_CONVENTION);
  EXPECT_TRUE(page.mButton(2139)->isChecked());
  EXPECT_FALSE(page.mButton(2140)->isChecked());
  t.click(page, 2139);
  EXPECT_EQ(t.slot(THREE_NT_OPENING), BALANCED_25_PLUS_HCP);
  // The click stores the gambling value, yet the check mark returns to 2139, because a Goren card
  // shows that value there.
  t.click(page, 2140);
  EXPECT_EQ(t.slot(THREE_NT_OPENING), GAMBLING_3NT_CONVENTION);
  EXPECT_TRUE(page.mButton(2139)->isChecked());
}

TEST(ProfileWizard, EveryPageFitsTheScreen) {
  Wizard t;
  t.open(false);
  // Precision is chosen first so that its additional page is among those measured.
  t.w->mFirstPage()->mSystem()->setCurrentIndex(4);
  t.w->mFirstPage()->mName()->setText("Precision card");
  settingstest::screenshot(*t.w, "wizard_pair_profile");
  for (int i = 0; i < t.w->mPageCount(); ++i) {
    t.w->mGoTo(i);
    settingstest::screenshot(*t.w, "wizard_page_" + std::to_string(i));
    settingstest::expectNothingClipped(*t.w, t.w->mCurrentPage()->mTitle().toStdString());
  }
}

TEST(ProfileWizard, CancelLeavesTheWorkingCardAsItWas) {
  Wizard t;
  t.open(false);
  // A copy is needed, since the document's own string may change while the wizard is open.
  const std::string name = t.doc->m_WorkProfileName;
  t.w->mFirstPage()->mSystem()->setCurrentIndex(2);
  CProfilePage& nt = t.go("1NT Openings");
  t.click(nt, 2337);
  t.w->mCancelButton()->click();
  EXPECT_EQ(t.slot(BIDDING_SYSTEM), STANDARD_AMERICAN);
  EXPECT_EQ(t.slot(ONE_NT_OPENING_RANGE), ONE_NT_16_18);
  EXPECT_EQ(t.doc->m_WorkProfileName, name);
}

// The whole road of a new card: Options > NS Pair Options, New, a system, the 1NT range and
// transfers, Finish, OK. The card is written, read back when the program starts again, and the
// computer players bid by it.
TEST(ProfileWizard, ANewCardIsWrittenReadBackAndPlayed) {
  Wizard t;
  sPairOptionWindows windows;
  int cardRuns = 0;
  // The command opens the card dialog twice: the first run answers New, which leads to the wizard,
  // and the second answers OK, which stores the finished card. The returned result is what steers
  // the command.
  windows.m_RunCard = [&](CConventionCardDlg& dlg) {
    dlg.show();
    settingstest::settle();
    dlg.mClick(++cardRuns == 1 ? kCardDialogNew : kCardDialogOk);
    return dlg.result();
  };
  windows.m_RunWizard = [&](CProfileWizard& w) {
    w.show();
    settingstest::settle();
    w.mFirstPage()->mName()->setText("My Two Over One");
    w.mFirstPage()->mSystem()->setCurrentIndex(1);
    w.mNextButton()->click();
    CProfilePage& nt = *w.mCurrentPage();
    EXPECT_EQ(nt.mTitle(), "1NT Openings");
    nt.mButton(2343)->click();  // 15-17
    nt.mButton(1874)->click();  // Jacoby transfers
    w.mFinishButton()->click();
    return w.result();
  };
  RunPairOptionsCommand(*t.doc, 0, false, nullptr, windows);
  EXPECT_EQ(cardRuns, 2);
  EXPECT_EQ(t.g().m_NSPairProfileName, "My Two Over One");
  EXPECT_TRUE(FileExists(t.profileFolder() + "My Two Over One.kvp"));
  // Copied by value because restart() destroys the document that holds it. It later serves as the
  // old card for North-South.
  const sPairProfile before = t.g().m_PairProfiles[1];  // East-West keep their card

  // The document is rebuilt from its folders, so the settings checked below have been through the
  // files and are not left over in memory.
  t.restart();
  ASSERT_EQ(t.g().m_NSPairProfileName, "My Two Over One");
  const sBiddingConventions& card = t.g().m_PairProfiles[0].m_biddingConventions;
  EXPECT_EQ(card.mGetSetting(BIDDING_SYSTEM), TWO_OVER_ONE);
  EXPECT_EQ(card.mGetSetting(ONE_NT_OPENING_RANGE), ONE_NT_15_17);
  EXPECT_EQ(card.mGetSetting(JACOBY_TRANSFERS), IS_ON);

  // North's 15 balanced points open 1NT only on the new card; South transfers to hearts.
  InstallBiddingEngine();
  // Hands run North, East, South, West, with suits from spades down to clubs. North counts 7 + 2 +
  // 4 + 2 = 15, and South's six hearts call for the 2D transfer.
  const CDeal deal = bidding_test::DealOf("AK3.Q54.KJ72.Q86", "QT87.T63.T98.J93", "J9.AKJ987.Q3.754",
                                          "6542.2.A654.AKT2");
  // Plays the start of the auction at a new table with four computer seats and returns at most
  // three calls, fewer if the auction ends early. Each use gets its own table, so the two auctions
  // cannot influence each other.
  auto firstCalls = [&](const CFixedLenVecPartnership2<sPairProfile>& profiles) {
    tabletest::TableArgs a;
    a.humans = tabletest::allSeats(false);
    a.profiles = profiles;
    CTableSupervisor table = tabletest::makeTable(a);
    tabletest::Driver d{table};
    d.dealHands(deal, NORTH);
    for (int i = 0; i < 3 && table.m_AuctionInProgress; ++i) d.command(CV_STEP_FORWARD);
    std::vector<TCall> calls;
    for (int i = 0; i < table.m_CallCount && i < 3; ++i) calls.push_back(table.m_Calls[i]);
    return calls;
  };
  const std::vector<TCall> played = firstCalls(t.g().m_PairProfiles);
  ASSERT_EQ(played.size(), 3u);
  EXPECT_EQ(played[0], BID(1, NOTRUMP));
  EXPECT_EQ(played[1], PASS);
  EXPECT_EQ(played[2], BID(2, DIAMONDS));
  // Only North-South's card is exchanged; the deal and the East-West card stay the same, so a
  // different opening must come from that card.
  CFixedLenVecPartnership2<sPairProfile> shipped = t.g().m_PairProfiles;
  shipped[0] = before;
  const std::vector<TCall> old = firstCalls(shipped);
  ASSERT_FALSE(old.empty());
  EXPECT_NE(old[0], BID(1, NOTRUMP));
}

}  // namespace
