#include "settings/SimpleConventionCardDlg.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>

#include "document/PairOptions.h"
#include "platform/Folders.h"
#include "profile/BiddingConventionTables.h"
#include "tests/settings/SettingsTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;

namespace {

constexpr int kJacobyItem = 4;  // "Jacoby Transfers"
constexpr int kTexasItem = 9;   // "Texas", which needs Jacoby transfers

struct Simple : settingstest::Doc {
  std::unique_ptr<CSimpleConventionCardDlg> dlg;
  std::string userCard = "My Simple Card";
  Simple() {
    // A card of the user's own, given to North-South.
    doc->m_WorkProfileName = userCard;
    EXPECT_TRUE(g().mSavePairProfile(userCard, true));
    g().m_PairProfiles[0] = doc->m_WorkProfile;
    g().m_NSPairProfileName = userCard;
  }
  CSimpleConventionCardDlg& open(int side = 0) {
    TakeSideCard(*doc, side);
    dlg = std::make_unique<CSimpleConventionCardDlg>(*doc, side, nullptr);
    dlg->mInitialise();
    dlg->show();
    settingstest::settle();
    return *dlg;
  }
  void choose(const std::string& name) {
    QComboBox* list = dlg->mProfileList();
    list->setCurrentIndex(list->findText(QString::fromStdString(name)));
    settingstest::settle();
  }
  bool inPlay(int item) const { return CSimpleConventionCardDlg::RowOfItem(*dlg->mInPlay(), item) >= 0; }
  bool available(int item) const { return CSimpleConventionCardDlg::RowOfItem(*dlg->mAvailable(), item) >= 0; }
  void select(QListWidget* list, int item) {
    const int row = CSimpleConventionCardDlg::RowOfItem(*list, item);
    ASSERT_GE(row, 0) << item;
    list->setCurrentRow(row);
  }
  int slot(int s) { return work().mGetSetting(s); }
  std::string shippedCard() { return g().m_EWPairProfileName; }
};

TEST(SimpleConventionCardDlg, MovesConventionsByTheCardsRules) {
  Simple t;
  CSimpleConventionCardDlg& d = t.open();
  EXPECT_EQ(d.windowTitle(), "NS Pair Profile");
  EXPECT_EQ(d.mText(1), "Set N/S");
  EXPECT_TRUE(d.m_bCardEditable);
  ASSERT_TRUE(t.available(kJacobyItem));
  EXPECT_TRUE(d.mAvailable()->isSortingEnabled());
  t.select(d.mAvailable(), kJacobyItem);
  d.mClick(2448);
  EXPECT_EQ(t.slot(JACOBY_TRANSFERS), IS_ON);
  EXPECT_TRUE(t.inPlay(kJacobyItem));
  ASSERT_TRUE(t.available(kTexasItem));
  t.select(d.mAvailable(), kTexasItem);
  d.mClick(2448);
  EXPECT_EQ(t.slot(TEXAS_TRANSFERS), IS_ON);
  // Texas needs Jacoby: taking Jacoby out is refused with the reason, and nothing moves.
  t.messages.m_Shown.clear();
  t.select(d.mInPlay(), kJacobyItem);
  const int inPlayBefore = d.mInPlay()->count();
  d.mClick(2449);
  ASSERT_EQ(t.messages.m_Shown.size(), 1u);
  EXPECT_NE(t.messages.m_Shown[0].find("required by other conventions"), std::string::npos);
  EXPECT_EQ(d.mInPlay()->count(), inPlayBefore);
  EXPECT_EQ(t.slot(JACOBY_TRANSFERS), IS_ON);
  t.select(d.mInPlay(), kTexasItem);
  d.mClick(2449);
  EXPECT_EQ(t.slot(TEXAS_TRANSFERS), IS_OFF);
  EXPECT_TRUE(t.available(kTexasItem));

  // The ranges and the riskiness go into the card at once.
  d.mButton(2333 + 10)->click();
  EXPECT_EQ(t.slot(ONE_NT_OPENING_RANGE), ONE_NT_15_17);
  // The 2NT buttons offer what the rules allow (this card's rules hold 2NT at 22-24); a click
  // stores its range.
  for (int k = 0; k < 9; ++k) {
    QAbstractButton* b = d.mButton(2211 + k);
    EXPECT_EQ(b->isEnabled(), t.work().mIsPairAllowed(TWO_NT_OPENING_RANGE, TWO_NT_19_20 + k)) << k;
    if (!b->isEnabled() || b->isChecked()) continue;
    b->click();
    EXPECT_EQ(t.slot(TWO_NT_OPENING_RANGE), TWO_NT_19_20 + k);
  }
  d.mButton(2333 + 13)->click();
  EXPECT_EQ(t.slot(ONE_NT_OPENING_RANGE), ONE_NT_16_19);

  d.mRiskiness(2503)->setCurrentIndex(4);
  EXPECT_EQ(t.doc->m_WorkProfile.m_overcallingRiskiness, 2);
  EXPECT_FALSE(d.m_bSettingsChanged);
  settingstest::screenshot(d, "simple_convention_card");
  settingstest::expectNothingClipped(d, "simplified card");
}

TEST(SimpleConventionCardDlg, AFixedCardShowsButCannotChange) {
  Simple t;
  CSimpleConventionCardDlg& d = t.open();
  t.choose(t.shippedCard());
  ASSERT_TRUE(IsFixedCard(*t.doc, t.shippedCard()));
  EXPECT_FALSE(d.m_bCardEditable);
  for (int id : {2177, 2505, 2503, 2504, 2448, 2449, 2333, 2343, 2211}) EXPECT_FALSE(d.mIsEnabled(id)) << id;
  // The skill level stays changeable: it goes to the side file.
  EXPECT_TRUE(d.mSkillSlider()->isEnabled());
  // Its signals are shown read-only; a card of one's own opens them editable.
  std::vector<bool> signalsReadOnly;
  d.m_RunSignals = [&](bool readOnly) { signalsReadOnly.push_back(readOnly); };
  d.mClick(2142);
  t.choose(t.userCard);
  EXPECT_TRUE(d.m_bCardEditable);
  for (int id : {2177, 2505, 2448, 2449}) EXPECT_TRUE(d.mIsEnabled(id)) << id;
  d.mClick(2142);
  EXPECT_EQ(signalsReadOnly, std::vector<bool>({true, false}));
}

TEST(SimpleConventionCardDlg, NewAsksForANameAndRefusesOneThatCannotNameACard) {
  Simple t;
  CSimpleConventionCardDlg& d = t.open();
  t.messages.m_NameGiven = true;
  t.messages.m_Name = "";
  d.mClick(2143);
  EXPECT_TRUE(d.isVisible());
  EXPECT_FALSE(d.m_bCancelDisabled);
  EXPECT_EQ(t.doc->m_WorkProfileName, t.userCard);
  t.messages.m_Name = "A/B:C*D?E\"F<G>H|I";
  d.mClick(2143);
  EXPECT_EQ(d.result(), kCardDialogNew);
  EXPECT_EQ(t.doc->m_WorkProfileName, "A-B-C-D-E-F-G-H-I");
  EXPECT_TRUE(d.m_bCancelDisabled);
}

// The whole command: New stores the card at once and gives it to the side, the next run has no
// Cancel, and OK stores the change.
TEST(SimpleConventionCardDlg, TheCommandStoresANewCardAndItsChanges) {
  Simple t;
  t.messages.m_NameGiven = true;
  t.messages.m_Name = "Fresh Card";
  int runs = 0;
  RunSimplePairOptionsCommand(*t.doc, 0, nullptr, [&](CSimpleConventionCardDlg& d) {
    d.show();
    settingstest::settle();
    if (++runs == 1) {
      d.mClick(2143);
    } else {
      EXPECT_FALSE(d.mIsEnabled(2));
      d.mButton(2333 + 2)->click();  // 11-13
      d.mClick(1);
    }
    return d.result();
  });
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(t.g().m_NSPairProfileName, "Fresh Card");
  EXPECT_TRUE(FileExists(t.profileFolder() + "Fresh Card.kvp"));
  t.restart();
  ASSERT_EQ(t.g().m_NSPairProfileName, "Fresh Card");
  EXPECT_EQ(t.g().m_PairProfiles[0].m_biddingConventions.mGetSetting(ONE_NT_OPENING_RANGE), ONE_NT_11_13);
}

// A fixed card is never written over. OK on one that holds what its file holds stores nothing and
// needs no name; a fixed card whose content changed is stored only under another name.
TEST(SimpleConventionCardDlg, AFixedCardIsNeverWrittenOver) {
  Simple t;
  const std::string fixed = t.shippedCard();
  const std::string path = t.g().mShippedProfileFolder() + fixed + ".kvp";
  std::string original;
  ASSERT_TRUE(ReadWholeFile(path, original));

  RunSimplePairOptionsCommand(*t.doc, 1, nullptr, [&](CSimpleConventionCardDlg& d) {
    d.show();
    settingstest::settle();
    d.mSkillSlider()->setValue(30);
    d.mClick(1);
    return d.result();
  });
  EXPECT_EQ(t.g().m_EWPairProfileName, fixed);
  EXPECT_EQ(t.g().m_PairProfiles[1].m_levels.m_biddingLevel, 29);
  EXPECT_FALSE(FileExists(t.profileFolder() + fixed + ".kvp"));

  // A changed fixed card: the writer asks for another name, and Cancel there gives nothing.
  TakeSideCard(*t.doc, 1);
  t.doc->m_WorkProfile.m_openingRiskiness = 2;
  t.messages.m_NameGiven = false;
  EXPECT_FALSE(StoreSimpleCard(*t.doc, true));
  t.messages.m_NameGiven = true;
  t.messages.m_Name = "My Copy";
  EXPECT_TRUE(StoreSimpleCard(*t.doc, true));
  EXPECT_EQ(t.doc->m_WorkProfileName, "My Copy");
  EXPECT_TRUE(FileExists(t.profileFolder() + "My Copy.kvp"));
  std::string after;
  ASSERT_TRUE(ReadWholeFile(path, after));
  EXPECT_EQ(after, original);
}

TEST(SimpleConventionCardDlg, CancelGivesNothingAndWritesNothing) {
  Simple t;
  const sPairProfile before = t.g().m_PairProfiles[0];
  std::string file;
  ASSERT_TRUE(ReadWholeFile(t.profileFolder() + t.userCard + ".kvp", file));
  RunSimplePairOptionsCommand(*t.doc, 0, nullptr, [&](CSimpleConventionCardDlg& d) {
    d.show();
    settingstest::settle();
    d.mButton(2333)->click();
    d.mRiskiness(2505)->setCurrentIndex(0);
    d.mClick(2);
    return d.result();
  });
  EXPECT_EQ(t.g().m_PairProfiles[0].m_biddingConventions.mGetSetting(ONE_NT_OPENING_RANGE),
            before.m_biddingConventions.mGetSetting(ONE_NT_OPENING_RANGE));
  EXPECT_EQ(t.g().m_PairProfiles[0].m_openingRiskiness, before.m_openingRiskiness);
  std::string now;
  ASSERT_TRUE(ReadWholeFile(t.profileFolder() + t.userCard + ".kvp", now));
  EXPECT_EQ(now, file);
}

}  // namespace
