// The main of the window tests: one offscreen Qt application for every test.

#include <gtest/gtest.h>

#include <QApplication>

#include "app/TableGraphics.h"

// Qt and the font library keep caches until exit; they are not leaks of ours.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  InstallFontSubstitutions();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
