#pragma once
// The common frame of the game dialogs: controls found by their numbers, results that are
// button numbers (1 OK, 2 Cancel, otherwise the id of the button that ended the dialog), the
// placement over the card table, and the one way a dialog asks the main frame for a command.
//
// A dialog is built with the records it reads, then shown: exec() (modal) returns the result,
// or show()/open() and result() after it finished. Its set-up runs once, when it is first shown,
// as the framework's initialisation of a dialog does.

#include <QDialog>
#include <QString>
#include <functional>
#include <map>

class QAbstractButton;
class QPushButton;
class QLabel;
struct sGuiData;

class CGameDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CGameDialog(QWidget* parent, const QString& title);
  ~CGameDialog() override;

  QWidget* mControl(int id) const;
  QAbstractButton* mButton(int id) const;
  QString mText(int id) const;  // of a label, a button, an edit or a combo box's current entry
  void mSetText(int id, const QString& text);
  void mEnable(int id, bool enabled);
  bool mIsEnabled(int id) const;
  // Presses a button as a click does (tests, keyboard routing).
  void mClick(int id);

  // Posts a command to the main frame; unset, it goes to the program's main frame when one
  // exists.
  std::function<void(int command)> m_PostToFrame;
  // Hooks of windows this dialog does not own (the frame's interpretation and last-trick
  // windows): unset, nothing happens.
  std::function<void()> m_HideInterpretationWindow;
  std::function<void()> m_HideLastTrickWindow;

  void accept() override { done(1); }
  void reject() override { done(2); }

 protected:
  // Runs once, before the dialog first shows.
  virtual void mInitDialog() {}
  void showEvent(QShowEvent* e) override;

  QPushButton* mAddButton(int id, const QString& text);
  QLabel* mAddLabel(int id, const QString& text = QString());
  void mRegister(int id, QWidget* w);
  void mPostToFrame(int command);
  // Centred on its parent (or the main frame), then moved horizontally over the card table. The
  // main frame's own geometry is used when it exists; the display settings otherwise.
  void mPlaceOverTable(const sGuiData& gui);

 private:
  std::map<int, QWidget*> m_Controls;
  bool m_Initialised = false;
};

// A string-table text, or the English text while the table has none.
QString DialogText(unsigned id, const char* fallback);
