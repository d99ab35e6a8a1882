#pragma once
// Tables in known positions for the window tests, and where their screenshots go.

#include <QDir>
#include <QImage>
#include <string>

#include "../table/TableTestSupport.h"
#include "widgets/TableSnapshot.h"

namespace guitest {

inline std::string assetFolder() { return VIVAZE_ASSET_DIR; }
inline QString screenshotPath(const std::string& name) {
  QDir().mkpath(VIVAZE_SCREENSHOT_DIR);
  return QString::fromStdString(std::string(VIVAZE_SCREENSHOT_DIR) + "/" + name + ".png");
}

// A table of four human seats: a fixed random deal, 3NT by South, and `cards` cards played
// (each the lowest legal card).
struct PlayedTable {
  CTableSupervisor table;
  tabletest::Driver driver{table};
  explicit PlayedTable(int cards, TCall contract = BID(3, NOTRUMP), int declarer = SOUTH)
      : table(tabletest::makeTable(tabletest::TableArgs{})) {
    driver.dealHands(CDeal(20261215), EAST, true, false);
    driver.contract(declarer, contract);
    for (int i = 0; i < cards; ++i) driver.play(driver.lowestLegal());
  }
  sTableSnapshot snapshot() { return TakeTableSnapshot(table, driver.exchange); }
};

inline int differingPixels(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

}  // namespace guitest
