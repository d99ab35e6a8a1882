/*
 * Runs Qt's file dialog with settings in the form the program's commands give. The constructor
 * settles the start folder, and DoModal translates the stored filter through QtFilter, shows the
 * dialog and keeps the chosen path; a cancel leaves the earlier path as it was.
 */
#include "widgets/TavikFileDialog.h"

#include <QFileDialog>
#include <vector>

#include "document/Document.h"
#include "document/Utilities.h"

// The user folder is read here, once; without a document an empty one is passed on.
CTavikFileDialog::CTavikFileDialog(int kind, bool open, const std::string& defaultExtension,
                                   const std::string& fileName, int flags, const std::string& filter, QWidget* parent)
    : m_Open(open),
      m_Extension(defaultExtension),
      m_FileName(fileName),
      m_Filter(filter),
      m_Folder(FileDialogFolder(gpTavikDoc ? gpTavikDoc->m_pGameData->m_UserFolder : std::string(), kind)),
      m_Flags(flags),
      m_Parent(parent) {}

int CTavikFileDialog::DoModal() {
  QFileDialog dialog(m_Parent, QString(), QString::fromStdString(m_Folder), QString::fromStdString(QtFilter(m_Filter)));
  dialog.setAcceptMode(m_Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(m_Open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  if (!m_Extension.empty()) dialog.setDefaultSuffix(QString::fromStdString(m_Extension));
  if (!m_FileName.empty()) dialog.selectFile(QString::fromStdString(m_FileName));
  // Qt asks before overwriting unless told otherwise, so a missing flag must switch that off.
  if (!(m_Flags & kFileOverwritePrompt)) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return IDCANCEL;
  m_Path = dialog.selectedFiles().front().toStdString();
  return IDOK;
}

std::string CTavikFileDialog::QtFilter(const std::string& filter) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t bar; (bar = filter.find('|', start)) != std::string::npos; start = bar + 1)
    parts.push_back(filter.substr(start, bar - start));
  // Text after the last bar still counts when the closing bars are missing.
  if (start < filter.size()) parts.push_back(filter.substr(start));

  std::string out;
  // An empty description or one without patterns ends the list: "A|*.a||" splits into "A", "*.a"
  // and "", giving one pair.
  for (std::size_t i = 0; i + 1 < parts.size() && !parts[i].empty(); i += 2) {
    std::string name = parts[i];
    const std::size_t open = name.rfind('(');
    // Only a bracket that closes the description is cut, so "Deals (*.a;*.b)" becomes "Deals" and
    // its patterns don't appear twice.
    if (open != std::string::npos && name.back() == ')') name.erase(open);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    std::string patterns = parts[i + 1];
    for (char& c : patterns)
      if (c == ';') c = ' ';
    if (!out.empty()) out += ";;";
    out += name.empty() ? patterns : name + " (" + patterns + ")";
  }
  return out;
}
