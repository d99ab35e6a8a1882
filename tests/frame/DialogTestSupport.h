#pragma once
// A document on temporary folders with its table supervisor and a deal on the table, for the
// dialog tests; every seat is played by a person unless a test says otherwise, so no computer
// thinks while the dialogs step the table.

#include <QAbstractButton>
#include <QCoreApplication>
#include <memory>
#include <vector>

#include "document/Document.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "play/CardPlayEngine.h"
#include "play/InstallDoubleDummySolver.h"
#include "tests/document/AppTestSupport.h"
#include "tests/widgets/GuiTestSupport.h"

namespace dialogtest {

struct DocTable : apptest::Shell {
  std::unique_ptr<CTavik15Doc> doc;
  std::vector<int> posted;  // commands the dialogs posted to the main frame

  // `scoreMethod`: the supervisor's score method (1 rubber, 2 duplicate).
  explicit DocTable(int scoreMethod = 2) {
    InstallBiddingEngine();
    InstallDoubleDummySolver();
    InstallCardPlayEngine();
    doc = std::make_unique<CTavik15Doc>(context);
    for (int seat = 0; seat < 4; ++seat) doc->m_pGameData->m_PlayerType[seat] = true;
    doc->m_pGameData->m_GameMode = 3;
    doc->m_pGameData->m_ScoreMethod = scoreMethod;
    doc->mCreateTS();
    step(CV_NEXT_DEAL_NORMAL);
  }
  CTableSupervisor& ts() { return *doc->m_pTS; }
  void step(int command) {
    doc->m_Request.m_Command = command;
    doc->mStep(false);
  }
  // The auction replaced by a contract; the card play starts.
  void contract(int declarer, TCall call, int doubling = 0) {
    doc->m_Request.m_Contract = sSpecifiedContract{declarer, call, doubling};
    step(CV_SPECIFY_CONTRACT);
  }
  void makeComputer(int seat) {
    doc->m_Request.m_Seat = seat;
    step(CV_PERMANENTLY_COMPUTER);
  }
  // Plays n cards, each the lowest legal card of the seat on turn.
  void play(int n) {
    for (int i = 0; i < n; ++i) {
      const sHand& hand = ts().m_CurrentDeal.mHand(ts().m_SeatOnTurn);
      bool found = false;
      for (int suit = 0; suit < 4 && !found; ++suit)
        for (int bit = 1; bit <= 4096 && !found; bit <<= 1)
          if ((hand.m_holdings[suit] & bit) && ts().mIsLegalPlay(sCard{suit, bit})) {
            doc->m_Request.m_Card = sCard{suit, bit};
            found = true;
          }
      step(CV_PLAY);
    }
  }
  template <class Dialog>
  void attach(Dialog& d) {
    d.m_PostToFrame = [this](int c) { posted.push_back(c); };
  }
};

// Shows a dialog without a modal loop, as a test drives it.
template <class Dialog>
void open(Dialog& d) {
  d.show();
  QCoreApplication::processEvents();
}

template <class Dialog>
void screenshot(Dialog& d, const std::string& name) {
  QCoreApplication::processEvents();
  d.grab().save(guitest::screenshotPath(name));
}

}  // namespace dialogtest
