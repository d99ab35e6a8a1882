/*
 * Builds a dialog from fixed coordinates scaled to the font, and turns its fields into a running
 * connection. Choosing a provider fills in the address defaults and the adapter list, while
 * ticking the host box changes only which controls are usable. OK checks the fields, creates the
 * link and starts a timer that polls it. The dialog ends as accepted only once a poll finds the
 * link connected; after a timeout the link is dropped and the user can try again. The owner then
 * takes the link out and reads the names, address and port from the fields, so the dialog must
 * still exist at that point.
 */
#include "online/peer/windows/OnlineConnectDlg.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QNetworkInterface>
#include <QPushButton>
#include <QTimer>

#include "online/NetConnection.h"
#include "online/peer/ServerPeerLink.h"
#include "platform/SettingsStore.h"

namespace {
// Kept as the combo box entry's data and compared in place of the visible text, so the label can
// change without breaking the checks.
const char kTcpIp[] = "tcpip";
}

COnlineConnectDlg::COnlineConnectDlg(CSettingsStore* settings, QWidget* parent) : QDialog(parent), m_Settings(settings) {
  setWindowTitle("Online Tavik Connect");
  const QFontMetrics m(font());
  // Dialog units from the font, widened until the longest label and box texts fit their columns.
  double bx = m.averageCharWidth() / 4.0;
  // A column's width in units times bx must hold its text plus a margin in pixels. If "Host
  // session" measures 100 pixels, (100 + 26) / 56 gives 2.25 pixels a unit, and its 56 units
  // become 126 pixels.
  bx = std::max(bx, (m.horizontalAdvance("Serivce Provider:") + 6) / 55.0);
  bx = std::max(bx, (m.horizontalAdvance("Host session") + 26) / 56.0);
  bx = std::max(bx, (m.horizontalAdvance("Practice Mode") + 26) / 62.0);
  const double by = m.height() / 8.0;
  auto place = [&](QWidget* w, int x, int y, int cx, int cy) {
    w->setGeometry(int(x * bx), int(y * by), int(cx * bx), int(cy * by));
  };
  auto label = [&](const char* text, int x, int y, int cx, int cy) {
    auto* l = new QLabel(text, this);
    place(l, x, y, cx, cy);
    return l;
  };
  label("Player Name:", 7, 10, 55, 8);
  m_Player = new QLineEdit(this);
  place(m_Player, 66, 8, 193, 12);
  label("Session Name:", 7, 28, 55, 8);
  m_Session = new QLineEdit(this);
  place(m_Session, 66, 26, 193, 12);
  label("Serivce Provider:", 7, 45, 55, 8);
  m_Provider = new QComboBox(this);
  place(m_Provider, 66, 43, 193, 12);
  m_AddressLabel = label("IP Address:", 7, 62, 55, 8);
  m_Address = new QLineEdit(this);
  place(m_Address, 66, 60, 94, 12);
  m_PortLabel = label("Port:", 179, 62, 24, 8);
  m_Port = new QLineEdit(this);
  place(m_Port, 215, 60, 43, 12);
  label("Adapter:", 7, 79, 55, 8);
  m_Adapter = new QComboBox(this);
  place(m_Adapter, 66, 77, 193, 12);
  m_Host = new QCheckBox("Host session", this);
  place(m_Host, 7, 99, 56, 10);
  m_Practice = new QCheckBox("Practice Mode", this);
  place(m_Practice, 68, 99, 62, 10);
  auto* ok = new QPushButton("&OK", this);
  place(ok, 152, 95, 50, 14);
  ok->setDefault(true);
  auto* cancel = new QPushButton("&Cancel", this);
  place(cancel, 208, 95, 50, 14);
  setFixedSize(int(265 * bx), int(116 * by));
  // The override below runs here: a click starts the connection and leaves the dialog open.
  connect(ok, &QPushButton::clicked, this, &COnlineConnectDlg::accept);
  connect(cancel, &QPushButton::clicked, this, &COnlineConnectDlg::reject);
  m_Timer = new QTimer(this);
  m_Timer->setInterval(100);
  connect(m_Timer, &QTimer::timeout, this, [this] { mOnTimer(7); });
  m_Practice->setEnabled(false);
  connect(m_Host, &QCheckBox::toggled, this, [this] { mOnHostSession(); });
  m_Provider->addItem("TCP/IP", QString(kTcpIp));
  connect(m_Provider, &QComboBox::currentIndexChanged, this, [this] { mOnProviderChange(); });
  // The first entry became current before the signal was connected, so the first fill is called by
  // hand.
  mOnProviderChange();
}

// Defined here, where CServerPeerLink is complete; the header only declares it, and the unique_ptr
// needs the full type to delete it.
COnlineConnectDlg::~COnlineConnectDlg() = default;

void COnlineConnectDlg::mUpdateAddressControls(bool fill) {
  const QString provider = m_Provider->currentData().toString();
  if (provider == kTcpIp) {
    // The address is our server's, hosting or not; what the user typed in it stays when he
    // ticks Host session, and a new provider fills in the defaults.
    m_Port->setEnabled(true);
    m_PortLabel->setEnabled(true);
    m_PortLabel->setText("Port:");
    m_Address->setEnabled(true);
    m_AddressLabel->setEnabled(true);
    m_AddressLabel->setText("IP Address:");
    if (!fill) return;
    m_Port->setText(QString::number(kNetServerPort));
    const auto remembered = m_Settings ? m_Settings->mRead(kOnlineProfileSection, "Host IP") : std::nullopt;
    m_Address->setText(QString::fromStdString(remembered.value_or("127.0.0.1")));
    return;
  }
  // With any other provider the address ends up empty, so accept refuses to connect.
  for (QLineEdit* e : {m_Address, m_Port}) {
    e->clear();
    e->setEnabled(false);
  }
  for (QLabel* l : {m_AddressLabel, m_PortLabel}) {
    l->clear();
    l->setEnabled(false);
  }
}

void COnlineConnectDlg::mOnProviderChange() {
  const QString provider = m_Provider->currentData().toString();
  // Choosing the same provider again must not overwrite an address or port the user has typed.
  if (provider.isEmpty() || provider == m_LastProvider) return;
  m_LastProvider = provider;
  mUpdateAddressControls();
  mFillAdapters();
}

int COnlineConnectDlg::mFillAdapters() {
  ++m_AdapterFills;
  m_Adapter->clear();
  for (const QNetworkInterface& i : QNetworkInterface::allInterfaces())
    if (i.flags() & QNetworkInterface::IsUp) m_Adapter->addItem(i.humanReadableName().left(260), i.name());
  m_Adapter->model()->sort(0);
  // Sorting can move the entry that was current, so the first one in the sorted list is chosen
  // again.
  if (m_Adapter->count() > 0) m_Adapter->setCurrentIndex(0);
  return m_Adapter->count();
}

void COnlineConnectDlg::mOnHostSession() {
  // Practice Mode goes only with hosting: the tick is removed before the box is disabled, so none
  // stays behind.
  if (!m_Host->isChecked()) m_Practice->setChecked(false);
  m_Practice->setEnabled(m_Host->isChecked());
  mUpdateAddressControls(false);
}

std::string COnlineConnectDlg::mPlayerName() const { return m_Player->text().trimmed().toStdString(); }
std::string COnlineConnectDlg::mSessionName() const { return m_Session->text().trimmed().toStdString(); }
bool COnlineConnectDlg::mHosting() const { return m_Host->isChecked(); }
std::string COnlineConnectDlg::mAddress() const { return m_Address->text().trimmed().toStdString(); }
// Text that is not a number gives 0, which accept rejects with its range check.
int COnlineConnectDlg::mPort() const { return m_Port->text().toInt(); }

void COnlineConnectDlg::accept() {
  if (m_Link) return;  // a connection is under way
  const int port = mPort();
  if (mPlayerName().empty() || mSessionName().empty() || mAddress().empty() || port <= 0 || port > 65535) {
    mWarn("Please give a player name, a session name, an address and a port.");
    return;
  }
  // Stored before the attempt, so the address is remembered even when the connection fails.
  if (m_Settings) m_Settings->mWrite(kOnlineProfileSection, "Host IP", mAddress());
  m_Link = std::make_unique<CServerPeerLink>(mAddress(), port, mHosting(), mSessionName(), mPlayerName());
  m_Link->mStart();
  m_Waits = 0;
  m_Timer->start();
}

void COnlineConnectDlg::mOnTimer(int id) {
  if (id != 7 || !m_Link) return;
  if (m_Link->mConnected()) {
    m_Timer->stop();
    QDialog::accept();
    return;
  }
  if (++m_Waits > 100) {  // ten seconds
    m_Timer->stop();
    // Without this reset, the check at the top of accept would ignore every later OK.
    m_Link.reset();
    mWarn("Failed to connect to the communications server.");
  }
}

// A warning over this dialog and modal to it, on top of whatever window is above it now; the
// dialog's own timer goes on meanwhile.
void COnlineConnectDlg::mWarn(const QString& text) {
  // open() returns at once, so the box must outlive this function; it deletes itself when closed.
  auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::WindowModal);
  box->open();
  box->raise();
  box->activateWindow();
}

// Moves ownership out: a second call, or one without a connection attempt, returns null.
std::unique_ptr<CServerPeerLink> COnlineConnectDlg::mTakeLink() { return std::move(m_Link); }
