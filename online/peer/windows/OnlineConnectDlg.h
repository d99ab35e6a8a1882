#pragma once
// "Online Tavik Connect": what a peer session needs before it starts: the player's and the
// session's names, the network provider with its address, port and adapter, and whether this
// program hosts. Our peers meet through our communications server, so the address and port are
// the server's (also when hosting) and TCP/IP is the one provider. OK starts the connection;
// the dialog's timer (id 7) ends it once the server has taken the connection.

#include <QDialog>
#include <memory>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTimer;
class CSettingsStore;
class CServerPeerLink;

inline constexpr const char* kOnlineProfileSection = "Online";

class COnlineConnectDlg : public QDialog {
  Q_OBJECT
 public:
  COnlineConnectDlg(CSettingsStore* settings, QWidget* parent = nullptr);
  ~COnlineConnectDlg() override;

  // The provider's controls follow the chosen provider and the Host session box; `fill` (a new
  // provider) also puts the provider's default address and port in.
  void mUpdateAddressControls(bool fill = true);
  void mOnProviderChange();
  void mOnHostSession();
  int mFillAdapters();  // the entries listed
  // Timer 7: ends the dialog when the pending connection is made; other ids change nothing.
  void mOnTimer(int id);

  // After the dialog ended with Accepted: the connected link and what was asked.
  std::unique_ptr<CServerPeerLink> mTakeLink();
  std::string mPlayerName() const;
  std::string mSessionName() const;
  bool mHosting() const;
  std::string mAddress() const;
  int mPort() const;
  int m_AdapterFills = 0;

  QLineEdit* m_Player;
  QLineEdit* m_Session;
  QComboBox* m_Provider;
  QLabel* m_AddressLabel;
  QLineEdit* m_Address;
  QLabel* m_PortLabel;
  QLineEdit* m_Port;
  QComboBox* m_Adapter;
  QCheckBox* m_Host;
  QCheckBox* m_Practice;

 protected:
  void accept() override;

 private:
  void mWarn(const QString& text);
  CSettingsStore* m_Settings;
  QString m_LastProvider;
  std::unique_ptr<CServerPeerLink> m_Link;
  QTimer* m_Timer;
  int m_Waits = 0;
};
