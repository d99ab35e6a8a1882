/*
 * Holds the windows of online play: a text bar for chat, a small status window, and the Play
 * Online dialog with the loading, saving and checking of its choice. The bar and the status window
 * watch the main frame through an event filter, so they keep their corners when it moves or
 * changes size, and they reach the table only through hooks that their owner sets. The dialog is
 * filled from a choice, reads a new one back from its fields, and closes with OK only when
 * PlayOnlineChoiceError finds nothing wrong.
 */
#include "onlineui/OnlineWindows.h"

#include <QEvent>
#include <algorithm>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "document/TextOf.h"
#include "platform/SettingsStore.h"

namespace {
QString textOf(unsigned id, const char* fallback) { return QString::fromStdString(TextOf(id, fallback)); }

bool isPlacementEvent(QEvent* e) { return e->type() == QEvent::Move || e->type() == QEvent::Resize; }
}  // namespace

// --- The text bar -------------------------------------------------------------------------------

OnlineStatusWnd::OnlineStatusWnd(QWidget* frame)
    : QWidget(frame, Qt::Tool | Qt::FramelessWindowHint), m_Frame(frame) {
  setObjectName("OnlineStatusWnd");
  m_List = new QListWidget(this);
  m_List->setObjectName("1622");
  m_Edit = new QLineEdit(this);
  m_Edit->setObjectName("1330");
  m_Edit->setMaxLength(900);  // a chat line stays well inside the wire's text limit
  m_Send = new QPushButton("&Send", this);
  m_Send->setObjectName("1623");
  m_Leave = new QPushButton("&Leave Table", this);
  m_Leave->setObjectName("1624");
  connect(m_Send, &QPushButton::clicked, this, [this] { mOnSend(); });
  connect(m_Leave, &QPushButton::clicked, this, [this] { mOnLeaveTable(); });
  connect(m_Edit, &QLineEdit::returnPressed, this, [this] { mOnSend(); });
  if (m_Frame) m_Frame->installEventFilter(this);
  mReposition();
}

// Once there are more lines than fit, the newest row is made current, which scrolls it into view.
// m_LineCount must match the rows of the list, since the row index is taken from it.
void OnlineStatusWnd::mAppend(const QString& line, int visibleLines) {
  m_List->addItem(line);
  ++m_LineCount;
  if (m_LineCount > visibleLines) m_List->setCurrentRow(m_LineCount - 1);
}

void OnlineStatusWnd::mAddText(const std::string& utf8) {
  const int visible = 4;
  // Characters, not bytes: a name such as "Zoë" is never cut inside a letter.
  QString text = QString::fromStdString(utf8);
  // A chat line goes on under its writer's name: the one in front of its first ": ".
  const int colon = text.indexOf(": ");
  // A line with no ": ", with one at its very start, or with more than kNameMax characters before
  // it has no writer's name, and its continuation lines get no prefix.
  const QString name = colon > 0 && colon <= kNameMax ? text.left(colon) : QString();
  while (text.size() > kWrapAt) {
    int brk = text.left(kWrapAt).lastIndexOf(' ');
    // Breaking there would put "name:" alone on a line, and the rest with the name in front again
    // would be the same text as before, so the loop would not end.
    if (!name.isEmpty() && brk == name.size() + 1) brk = kWrapAt - 1;  // the space after "name:" is no place to break
    // lastIndexOf gives -1 when there is no space and 0 when the only one comes first; a break at
    // 0 would add an empty line.
    if (brk <= 0) brk = kWrapAt - 1;                                    // one long word: cut it
    mAppend(text.left(brk), visible);
    QString rest = text.mid(brk);
    // The space at the break is dropped, so the next line does not start with it; further spaces
    // stay.
    if (rest.startsWith(' ')) rest.remove(0, 1);
    text = name.isEmpty() ? rest : name + ": " + rest;
  }
  mAppend(text, visible);
  show();
}

// Adds the text as one line, with no wrapping and no name repeated; like mAddText it brings a
// hidden bar back.
void OnlineStatusWnd::mAddLine(const std::string& text) {
  mAppend(QString::fromStdString(text), 4);
  show();
}

void OnlineStatusWnd::mOnSend() {
  // Offline the typed text stays in the edit. Without the hook the bar counts as online.
  if (m_IsOnline && !m_IsOnline()) return;
  const std::string chat = m_Edit->text().toStdString();
  // Without a seat hook the seat is 4, outside 0..3, so nothing is sent. The edit is emptied all
  // the same.
  const int seat = m_LocalSeat ? m_LocalSeat() : 4;
  if (!chat.empty() && seat >= 0 && seat <= 3 && m_SendChat)
    m_SendChat((m_SeatName ? m_SeatName(seat) : std::string()) + ": " + chat);
  m_Edit->clear();
  m_Edit->setFocus();
}

void OnlineStatusWnd::mOnLeaveTable() {
  if (m_LeaveTable) m_LeaveTable();
}

// Places the bar at the frame's lower left corner and lays out its children. Whether Leave Table
// is shown is decided here and not when the hook's answer changes, so this must run after the
// table starts, as COnlineTablePlay::mStart does.
void OnlineStatusWnd::mReposition() {
  if (m_Frame) {
    const QRect f = m_Frame->frameGeometry();
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. A frame 600 pixels high
    // at the top of the screen has bottom 599, so the bar starts at 514 and its 85 rows end at
    // 598, one above the frame's last.
    move(f.left() + 1, f.bottom() + 1 - 86);
  }
  resize(592, 85);
  const int W = width(), H = height();
  m_List->setGeometry(1, 1, W - 4, 56);
  const int LH = m_List->height();
  // Each button as wide as "Leave Table" needs, at least 75 pixels.
  const int B = std::max(75, m_Leave->sizeHint().width());
  // The edit leaves room for both buttons inside the bar.
  m_Edit->setGeometry(1, LH + 2, W - 2 * B - 5, H - LH - 5);
  // With buttons 75 wide the edit gets 592 - 150 - 5 = 437 pixels, Send starts at 439 and Leave
  // Table at 514, which leaves 3 pixels at the right edge.
  const int E = m_Edit->width();
  // Every seat may leave, the host's own too (its table then closes for the others).
  const bool online = !m_IsOnline || m_IsOnline();
  if (online) {
    m_Send->setGeometry(E + 2, LH + 2, B, H - LH - 5);
    m_Leave->setGeometry(E + B + 2, LH + 2, B, H - LH - 5);
    m_Leave->show();
  } else {
    m_Leave->hide();
    // Send takes the room of both buttons: 592 - 437 - 5 = 150 pixels in the same example.
    m_Send->setGeometry(E + 2, LH + 2, W - E - 5, H - LH - 5);
  }
}

// The event is passed on after the bar has moved; the base class does not consume it, so the frame
// still gets its own moves and resizes.
bool OnlineStatusWnd::eventFilter(QObject* watched, QEvent* e) {
  if (watched == m_Frame && isPlacementEvent(e)) mReposition();
  return QWidget::eventFilter(watched, e);
}

// --- The status window --------------------------------------------------------------------------

COnlineStatusDlg::COnlineStatusDlg(QWidget* frame) : QDialog(frame, Qt::Tool | Qt::FramelessWindowHint), m_Frame(frame) {
  setObjectName("COnlineStatusDlg");
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  m_Text = new QLabel("Waiting for players to join the session...", this);
  m_Text->setObjectName("1329");
  m_Text->setAlignment(Qt::AlignCenter);
  m_Text->setWordWrap(true);
  // A label takes no focus by default. This lets mShowStatus and mHideStatus put the focus on the
  // text, away from the button, where a space typed by chance would press it.
  m_Text->setFocusPolicy(Qt::StrongFocus);
  m_Button = new QPushButton(textOf(7988, "Disconnect"), this);
  m_Button->setObjectName("2");
  layout->addWidget(m_Text, 1);
  layout->addWidget(m_Button, 0, Qt::AlignHCenter);
  setFixedSize(200, 78);
  setStyleSheet("COnlineStatusDlg { border: 1px solid gray; }");
  // The mode is read at the click, so the hook gets the one set by the latest mShowStatus.
  connect(m_Button, &QPushButton::clicked, this, [this] {
    if (m_OnButton) m_OnButton(m_cancelMode);
  });
  if (m_Frame) m_Frame->installEventFilter(this);
}

void COnlineStatusDlg::mShowStatus(const QString& text, bool cancelMode) {
  m_Text->setText(text);
  m_cancelMode = cancelMode;
  m_Button->setText(cancelMode ? textOf(7987, "Cancel") : textOf(7988, "Disconnect"));
  mPlaceAtCorner();
  m_Text->setFocus();
  show();
}

void COnlineStatusDlg::mPlaceAtCorner() {
  if (!m_Frame) return;
  const QRect f = m_Frame->frameGeometry();
  // Leaves 4 pixels to the frame's right and bottom edges: in a frame of 800 by 600 at the origin,
  // the 200 by 78 window goes to 596, 518.
  move(f.right() + 1 - width() - 4, f.bottom() + 1 - height() - 4);
}

void COnlineStatusDlg::mHideStatus() {
  m_Text->setFocus();
  hide();
}

bool COnlineStatusDlg::eventFilter(QObject* watched, QEvent* e) {
  if (watched == m_Frame && isPlacementEvent(e)) mPlaceAtCorner();
  return QDialog::eventFilter(watched, e);
}

// --- Play Online --------------------------------------------------------------------------------

namespace {
const char* const kSection = "Online";
}

// The values of a new sPlayOnlineChoice serve as defaults for address, port and names. With
// nothing stored, the choice is to open a table and not a peer session. The keys must stay the
// same as in SavePlayOnlineChoice.
sPlayOnlineChoice LoadPlayOnlineChoice(const CSettingsStore& s) {
  sPlayOnlineChoice c;
  c.m_ServerAddress = s.mReadString(kSection, "Host IP", c.m_ServerAddress);
  c.m_Port = s.mReadInt(kSection, "Port", c.m_Port);
  c.m_PlayerName = s.mReadString(kSection, "Player Name", c.m_PlayerName);
  c.m_TableName = s.mReadString(kSection, "Table Name", c.m_TableName);
  c.m_OpenTable = s.mReadInt(kSection, "Open Table", 1) != 0;
  c.m_PeerSession = s.mReadInt(kSection, "Peer Session", 0) != 0;
  return c;
}

void SavePlayOnlineChoice(CSettingsStore& s, const sPlayOnlineChoice& c) {
  s.mWriteString(kSection, "Host IP", c.m_ServerAddress);
  s.mWriteInt(kSection, "Port", c.m_Port);
  s.mWriteString(kSection, "Player Name", c.m_PlayerName);
  s.mWriteString(kSection, "Table Name", c.m_TableName);
  s.mWriteInt(kSection, "Open Table", c.m_OpenTable ? 1 : 0);
  s.mWriteInt(kSection, "Peer Session", c.m_PeerSession ? 1 : 0);
}

// Returns the first error in the order of the dialog's fields, or an empty string when the choice
// can be used.
std::string PlayOnlineChoiceError(const sPlayOnlineChoice& c) {
  if (c.m_PeerSession) return std::string();  // the connection dialog checks its own fields
  auto blank = [](const std::string& t) { return t.find_first_not_of(" \t") == std::string::npos; };
  // Counts QString characters, as the edits' maximum lengths do, and not UTF-8 bytes: "Zoë" counts
  // 3 though it takes 4 bytes.
  auto letters = [](const std::string& t) { return QString::fromStdString(t).size(); };
  if (blank(c.m_ServerAddress)) return "Please enter the server's address.";
  if (c.m_ServerAddress.find_first_of(" \t\r\n") != std::string::npos) return "The server's address has no blanks.";
  // Port text that is not a number arrives from mChoice as 0 and is refused here.
  if (c.m_Port < 1 || c.m_Port > 65535) return "The port is a number from 1 to 65535.";
  if (blank(c.m_PlayerName)) return "Please enter your name.";
  if (letters(c.m_PlayerName) > 16) return "Your name has at most 16 letters.";
  if (blank(c.m_TableName)) return "Please enter the table's name.";
  if (letters(c.m_TableName) > 32) return "The table's name has at most 32 letters.";
  // The bytes are compared as unsigned: where char is signed, the bytes of a letter such as "ë"
  // would be negative and taken for control characters.
  for (const std::string* t : {&c.m_PlayerName, &c.m_TableName})
    for (unsigned char ch : *t)
      if (ch < 0x20) return "Names hold no control characters.";
  return std::string();
}

CPlayOnlineDlg::CPlayOnlineDlg(const sPlayOnlineChoice& c, QWidget* parent) : QDialog(parent) {
  setWindowTitle("Play Online");
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  m_Address = new QLineEdit(QString::fromStdString(c.m_ServerAddress), this);
  m_Port = new QLineEdit(QString::number(c.m_Port), this);
  // The validator limits what can be typed, but an empty field is still possible, so accept checks
  // the port again.
  m_Port->setValidator(new QIntValidator(1, 65535, m_Port));
  m_Name = new QLineEdit(QString::fromStdString(c.m_PlayerName), this);
  m_Name->setMaxLength(16);
  m_Table = new QLineEdit(QString::fromStdString(c.m_TableName), this);
  m_Table->setMaxLength(32);
  form->addRow("Server address:", m_Address);
  form->addRow("Port:", m_Port);
  form->addRow("Your name:", m_Name);
  form->addRow("Table name:", m_Table);
  layout->addLayout(form);
  auto* box = new QGroupBox("Table", this);
  auto* radios = new QVBoxLayout(box);
  // The three radio buttons share the group box as parent, which makes them exclusive: checking
  // one clears the others, so mSetOpen and mSetPeer need only check theirs.
  m_Open = new QRadioButton("&Open a table (you host it; the computer takes the empty seats)", box);
  m_Join = new QRadioButton("&Join a friend's table", box);
  radios->addWidget(m_Open);
  m_Peer = new QRadioButton("&Peer-to-peer session (each program keeps its own table)", box);
  radios->addWidget(m_Join);
  radios->addWidget(m_Peer);
  layout->addWidget(box);
  m_Error = new QLabel(this);
  m_Error->setStyleSheet("color: #a00000;");
  m_Error->setWordWrap(true);
  layout->addWidget(m_Error);
  auto* row = new QHBoxLayout;
  row->addStretch();
  auto* ok = new QPushButton("&OK", this);
  ok->setDefault(true);
  auto* cancel = new QPushButton("&Cancel", this);
  row->addWidget(ok);
  row->addWidget(cancel);
  layout->addLayout(row);
  connect(ok, &QPushButton::clicked, this, &CPlayOnlineDlg::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  mSetOpen(c.m_OpenTable);
  // Comes after mSetOpen, because the button checked last wins; a stored peer session therefore
  // overrides the open or join choice.
  if (c.m_PeerSession) mSetPeer();
  setMinimumWidth(420);
}

void CPlayOnlineDlg::mSetOpen(bool open) { (open ? m_Open : m_Join)->setChecked(true); }
void CPlayOnlineDlg::mSetPeer() { m_Peer->setChecked(true); }

// Blanks around the entries are trimmed here, so the checks and the saved settings see the same
// text. With the peer button checked, m_OpenTable is false.
sPlayOnlineChoice CPlayOnlineDlg::mChoice() const {
  sPlayOnlineChoice c;
  c.m_ServerAddress = m_Address->text().trimmed().toStdString();
  bool ok = false;
  const int port = m_Port->text().trimmed().toInt(&ok);
  c.m_Port = ok ? port : 0;
  c.m_PlayerName = m_Name->text().trimmed().toStdString();
  c.m_TableName = m_Table->text().trimmed().toStdString();
  c.m_OpenTable = m_Open->isChecked();
  c.m_PeerSession = m_Peer->isChecked();
  return c;
}

// On an error the dialog stays open with its fields as they are and shows the text; the base
// class's accept, which closes it, is reached only with a valid choice.
void CPlayOnlineDlg::accept() {
  const std::string error = PlayOnlineChoiceError(mChoice());
  if (!error.empty()) {
    m_Error->setText(QString::fromStdString(error));
    return;
  }
  QDialog::accept();
}
