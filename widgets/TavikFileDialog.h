#pragma once
// The program's file dialog: it opens in one of the user's data folders, chosen by kind, and
// takes its filter in the "Name (*.x)|*.x|...||" form that the program's commands give.

#include <string>

class QWidget;

enum : int { IDOK = 1, IDCANCEL = 2 };

// Dialog flags as the commands give them.
enum : int { kFileOverwritePrompt = 2, kFileHideReadOnly = 4 };

class CTavikFileDialog {
 public:
  // kind 0 "My Saved Matches", 1 "My Saved Deals", 2 "My Generated Deals", 3 "My Saved Option
  // Sets", 4 "My Saved Scores" of the user's data folder (the document's), any other the user
  // folder itself.
  CTavikFileDialog(int kind, bool open, const std::string& defaultExtension, const std::string& fileName, int flags,
                   const std::string& filter, QWidget* parent);

  // IDOK with a chosen file, else IDCANCEL.
  int DoModal();
  const std::string& GetPathName() const { return m_Path; }
  const std::string& mInitialFolder() const { return m_Folder; }

  // "Name (*.a;*.b)|*.a;*.b|All Files (*.*)|*.*||" as a Qt filter: "Name (*.a *.b);;All Files (*.*)".
  // The patterns of each pair are those after its bar; a description's own bracketed list is
  // replaced by them.
  static std::string QtFilter(const std::string& filter);

 private:
  bool m_Open;
  std::string m_Extension, m_FileName, m_Filter, m_Folder, m_Path;
  int m_Flags;
  QWidget* m_Parent;
};
