#pragma once
// F1 (and Shift+F1) anywhere in the program: the help page of the menu entry under the cursor,
// or of the dialog that holds the focus; the table of contents for anything else.

#include <functional>

#include "settings/ContextHelpTable.h"

class QObject;
class QWidget;

// The help id of a widget: that of the nearest window, itself or above it, whose class has a
// dialog template; 0 when none has.
int DialogHelpIdOf(const QWidget* w);

// Lives as long as owner. challengesMode tells the topic of the challenge lists.
void InstallContextHelp(QObject* owner, std::function<bool()> challengesMode,
                        std::function<void(const sHelpRequest&)> open);
