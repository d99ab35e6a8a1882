// The main of the whole-game window tests: the program's own guarded application, offscreen.

#include <gtest/gtest.h>

#include "widgets/GuardedApplication.h"
#include "widgets/TableGraphics.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  CGuardedApplication app(argc, argv);
  InstallFontSubstitutions();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
