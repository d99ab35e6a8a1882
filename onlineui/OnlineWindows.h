#pragma once
// The small windows of online play that follow the main window: the text bar along its bottom
// (the table's lines, the chat edit, Send and Leave Table) and the status window at its
// bottom-right corner (what the table waits for, and one button to give up the wait).
//
// Both are tool windows of the main frame; they watch its moves and sizes and place themselves.

#include <QDialog>
#include <QWidget>
#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class OnlineStatusWnd : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWrapAt = 96;
  // The longest name a chat line's "name: " prefix is taken from.
  static constexpr int kNameMax = 32;
  explicit OnlineStatusWnd(QWidget* frame);

  // Appends a text, wrapped at kWrapAt characters (a wrapped chat line goes on under the name of
  // whoever wrote it), and shows the bar. The table's lines and the peer-to-peer pump's.
  void mAddText(const std::string& text);
  // Appends one line as it stands.
  void mAddLine(const std::string& text);
  // Places the bar along the bottom of the main window and lays out its controls.
  void mReposition();

  // The user's name; the seat for the chat line's prefix.
  std::string m_LocalName;
  std::function<int()> m_LocalSeat;
  std::function<std::string(int seat)> m_SeatName;
  // While false, Send does nothing (the program is not at an online table).
  std::function<bool()> m_IsOnline;
  // Where the buttons go: the chat line to the client, the leave request to the client.
  std::function<void(const std::string& line)> m_SendChat;
  std::function<void()> m_LeaveTable;

  QListWidget* mList() const { return m_List; }
  QLineEdit* mEdit() const { return m_Edit; }
  QPushButton* mSendButton() const { return m_Send; }
  QPushButton* mLeaveButton() const { return m_Leave; }
  void mOnSend();
  void mOnLeaveTable();

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void mAppend(const QString& line, int visibleLines);

  QWidget* m_Frame;
  QListWidget* m_List;
  QLineEdit* m_Edit;
  QPushButton* m_Send;
  QPushButton* m_Leave;
  int m_LineCount = 0;
};

class COnlineStatusDlg : public QDialog {
  Q_OBJECT

 public:
  explicit COnlineStatusDlg(QWidget* frame);

  void mShowStatus(const QString& text, bool cancelMode);
  void mPlaceAtCorner();
  void mHideStatus();
  bool m_cancelMode = false;
  // The button: cancel the pending request (cancel mode) or disconnect from online play.
  std::function<void(bool cancelMode)> m_OnButton;

  QLabel* mTextLabel() const { return m_Text; }
  QPushButton* mButton() const { return m_Button; }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  QWidget* m_Frame;
  QLabel* m_Text;
  QPushButton* m_Button;
};

// What the user gives to play online: where the server is, his name, the table, and whether he
// opens (hosts) the table or joins it.
struct sPlayOnlineChoice {
  std::string m_ServerAddress = "127.0.0.1";
  int m_Port = 6688;
  std::string m_PlayerName;
  std::string m_TableName = "Vivaze";
  bool m_OpenTable = true;
  // A peer-to-peer session instead (its connection dialog asks the rest).
  bool m_PeerSession = false;
};

class CSettingsStore;
// The last choice from the "Online" section of the settings, and its saving.
sPlayOnlineChoice LoadPlayOnlineChoice(const CSettingsStore& settings);
void SavePlayOnlineChoice(CSettingsStore& settings, const sPlayOnlineChoice& choice);
// Empty when the choice can be used; otherwise what is wrong with it.
std::string PlayOnlineChoiceError(const sPlayOnlineChoice& choice);

class CPlayOnlineDlg : public QDialog {
  Q_OBJECT

 public:
  CPlayOnlineDlg(const sPlayOnlineChoice& choice, QWidget* parent);
  // The choice as the controls hold it.
  sPlayOnlineChoice mChoice() const;
  void accept() override;
  QLineEdit* mAddress() const { return m_Address; }
  QLineEdit* mPort() const { return m_Port; }
  QLineEdit* mName() const { return m_Name; }
  QLineEdit* mTable() const { return m_Table; }
  void mSetOpen(bool open);
  void mSetPeer();
  QLabel* mError() const { return m_Error; }

 private:
  QLineEdit* m_Address;
  QLineEdit* m_Port;
  QLineEdit* m_Name;
  QLineEdit* m_Table;
  class QRadioButton* m_Open;
  class QRadioButton* m_Join;
  class QRadioButton* m_Peer;
  QLabel* m_Error;
};
