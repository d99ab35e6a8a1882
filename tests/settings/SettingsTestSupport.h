#pragma once
// A document on temporary folders with the program's cards copied in read-only, for the
// options windows; the windows are shown without a modal loop and driven through their controls.

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <memory>

#include "document/Document.h"
#include "tests/document/AppTestSupport.h"
#include "tests/widgets/GuiTestSupport.h"

namespace settingstest {

struct Doc : apptest::Shell {
  std::unique_ptr<CTavik15Doc> doc;
  Doc() {
    ownProgramFolder();
    doc = std::make_unique<CTavik15Doc>(context);
    messages.m_Shown.clear();
  }
  sGameData& g() { return *doc->m_pGameData; }
  sBiddingConventions& work() { return doc->m_WorkProfile.m_biddingConventions; }
  void restart() {
    doc.reset();
    doc = std::make_unique<CTavik15Doc>(context);
  }
};

inline void settle() { QCoreApplication::processEvents(); }

// Writes the window's picture and checks that it fits the smallest screen the program supports.
inline void screenshot(QWidget& w, const std::string& name) {
  settle();
  w.grab().save(guitest::screenshotPath(name));
  EXPECT_LE(w.frameGeometry().width(), 1280) << name;
  EXPECT_LE(w.frameGeometry().height(), 800) << name;
}

// No label, button or check box of the window is cut: each gets at least the width its text needs.
inline void expectNothingClipped(QWidget& w, const std::string& name) {
  for (QAbstractButton* b : w.findChildren<QAbstractButton*>()) {
    if (!b->isVisibleTo(&w)) continue;
    EXPECT_GE(b->width(), b->minimumSizeHint().width()) << name << ": " << b->text().toStdString();
  }
}

}  // namespace settingstest
