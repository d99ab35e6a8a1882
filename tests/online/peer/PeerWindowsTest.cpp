// The peer session's windows offscreen: the lobby the view paints, its clicks and address line,
// and the connection dialog; each writes a screenshot.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include "online/peer/ServerPeerLink.h"
#include "online/peer/windows/OnlineConnectDlg.h"
#include "tests/online/peer/PeerTestSupport.h"
#include "widgets/OnlineLobby.h"

namespace {

// QImage::save and QPixmap::save do not create missing folders, so the folder is made before the
// path is handed out. Calling mkpath again for an existing folder succeeds, so each test may ask
// for its own path.
QString ScreenshotPath(const std::string& name) {
  QDir().mkpath(VIVAZE_SCREENSHOT_DIR);
  return QString::fromStdString(std::string(VIVAZE_SCREENSHOT_DIR) + "/" + name + ".png");
}

sOnlineSit Sit(int id, const std::string& name, int seat) {
  sOnlineSit r;
  r.m_PlayerId = id;
  r.m_Name = name;
  r.m_Seat = seat;
  return r;
}

// The order in SetUp counts: the welcome first makes this session the host as peer 1, then button
// 2 seats it at South, and the records from peer 2 put Zoë at North and mark her ready. East and
// West stay free for the tests. The reference s is declared after host because it is bound to the
// session that host owns.
struct Lobby : ::testing::Test {
  sTestPeer host{"Hope"};
  COnlineSession& s = *host.session;
  void SetUp() override {
    host.mWelcome(1, true);
    s.m_Addresses = {{"127.0.0.1", 6688}};
    s.mOnLobbyButton(2);
    host.mReceive(OnlineEncode(Sit(2, "Zoë", 0)), 2, false);
    host.mReceive(OnlineEncode(sOnlineReadyFlag{0, true}), 2, false);
  }
  // Paints the lobby without any window. A new QImage has undefined pixels, so it is filled first;
  // the green is none of the colours the tests look for, so a place that was not painted cannot
  // pass by chance.
  QImage render() {
    QImage image(780, 430, QImage::Format_RGB32);
    image.fill(QColor(0, 128, 0));
    QPainter p(&image);
    DrawOnlineLobby(p, s);
    return image;
  }
};

TEST_F(Lobby, SeatsLampsAndButtonsArePaintedAsTheSessionSays) {
  const QImage image = render();
  image.save(ScreenshotPath("online_lobby"));
  // North is ready: its lamp is black; South's is white.
  const sPixelRect north = OnlineLobbyLamp(0), south = OnlineLobbyLamp(2);
  EXPECT_EQ(image.pixelColor((north.left + north.right) / 2, (north.top + north.bottom) / 2), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor((south.left + south.right) / 2, (south.top + south.bottom) / 2), QColor(Qt::white));
  // Nobody sits at East. The point three pixels in from the corner reads the fill of the box.
  const sPixelRect east = OnlineLobbyBox(1);
  EXPECT_EQ(image.pixelColor(east.left + 3, east.top + 3), QColor(220, 220, 220));
}

// The return value tells whether the click ran a box. Box 5 makes the local player ready, which
// shows at seat 2 because the host still sits South; the move to West must therefore come after
// that check.
TEST_F(Lobby, AClickRunsAnEnabledBoxOnly) {
  auto centre = [](int box) {
    const sPixelRect r = OnlineLobbyBox(box);
    return std::make_pair((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  };
  auto [nx, ny] = centre(0);
  EXPECT_FALSE(OnlineLobbyClick(s, nx, ny)) << "North is taken";
  auto [rx, ry] = centre(5);
  EXPECT_TRUE(OnlineLobbyClick(s, rx, ry));
  EXPECT_TRUE(s.mIsReady(2));
  // This point belongs to no box that can run, so the click is not taken.
  EXPECT_FALSE(OnlineLobbyClick(s, 5, 5));
  auto [wx, wy] = centre(3);
  EXPECT_TRUE(OnlineLobbyClick(s, wx, wy));  // the host moves to West
  EXPECT_EQ(s.m_LocalSeat, 3);
}

// Each expected text is only the start of its line. One private address brings the router warning,
// a private one followed by a public one brings the advice on which to give to whom, and loopback
// or no address brings neither.
TEST_F(Lobby, TheAddressLineFollowsTheAddresses) {
  struct Case {
    std::vector<std::pair<std::string, int>> addresses;
    std::vector<std::string> starts;
  };
  const Case cases[] = {
      {{{"127.0.0.1", 6688}}, {"Hosting via TCP/IP at IP:127.0.0.1 port:6688  ", "Session name:  Table"}},
      {{{"192.168.1.4", 6688}}, {"Hosting via TCP/IP at IP:192.168.1.4 port:6688  You appear to be behind a router and have",
                                 "You can only host", "unless you manually", "Session name:  Table"}},
      {{{"10.0.0.2", 6688}, {"203.0.113.5", 6688}},
       {"Hosting via TCP/IP at IP:10.0.0.2 port:6688, IP:203.0.113.5 port:6688  You appear to be behind a router.",
        "Please use IP#1 to host for computers in your home or office, and IP#2 for people from outside.",
        "Session name:  Table"}},
      {{}, {"Hosting  ", "Session name:  Table"}},
  };
  for (const Case& c : cases) {
    s.m_Addresses = c.addresses;
    const auto lines = HostAddressLines(s);
    // This must stop the test on a mismatch, because the loop below indexes the expected starts by
    // the number of lines returned.
    ASSERT_EQ(lines.size(), c.starts.size());
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].m_Text.rfind(c.starts[i], 0), 0u) << lines[i].m_Text;
  }
  // A program that joined the session hosts nothing: its lobby names the session alone.
  sTestPeer joiner{"Zoë"};
  joiner.mWelcome(2, false);
  ASSERT_FALSE(joiner.session->mIsHost());
  for (const Case& c : cases) {
    // The joiner gets the same addresses as the host did, to prove that they do not affect its
    // single line.
    joiner.session->m_Addresses = c.addresses;
    const auto lines = HostAddressLines(*joiner.session);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].m_Text.rfind("Session name:  ", 0), 0u) << lines[0].m_Text;
  }
  // The last case left the address list empty, so the router case is set again. It gives the most
  // lines, and its last one at 410 still fits the image, which is 430 high.
  s.m_Addresses = {{"192.168.1.4", 6688}};
  EXPECT_EQ(HostAddressLines(s).back().m_Y, 410);
  render().save(ScreenshotPath("online_lobby_router"));
}

TEST(OnlineConnectDlg, TheProviderAndHostBoxSetTheControls) {
  apptest::Shell shell;
  // Written before the dialog is built, because its constructor fills the address field from the
  // settings. No port is written, so 6688 is the dialog's default.
  shell.settings.mWrite("Online", "Host IP", "127.0.0.1");
  COnlineConnectDlg d(&shell.settings);
  EXPECT_EQ(d.m_Address->text(), "127.0.0.1");
  EXPECT_EQ(d.m_Port->text(), "6688");
  EXPECT_TRUE(d.m_Address->isEnabled());
  EXPECT_FALSE(d.m_Practice->isEnabled());
  d.m_Host->setChecked(true);
  EXPECT_TRUE(d.m_Practice->isEnabled());
  EXPECT_TRUE(d.m_Address->isEnabled()) << "the server's address, hosting too";
  // Practice is checked while hosting so that the next step can show that giving up hosting both
  // clears and disables it.
  d.m_Practice->setChecked(true);
  d.m_Host->setChecked(false);
  EXPECT_FALSE(d.m_Practice->isChecked());
  EXPECT_FALSE(d.m_Practice->isEnabled());
  // The count is taken here, after the dialog has filled its list, so that only a further listing
  // would change it.
  const int fills = d.m_AdapterFills;
  d.mOnProviderChange();  // the same provider again: no second listing
  EXPECT_EQ(d.m_AdapterFills, fills);
  d.mOnTimer(3);  // other timers, and timer 7 before a connection, change nothing
  d.mOnTimer(7);
  EXPECT_FALSE(d.mTakeLink());
  d.m_Player->setText("Zoë");
  d.m_Session->setText("Friday");
  d.show();
  d.grab().save(ScreenshotPath("online_connect_dialog"));
}

}  // namespace
