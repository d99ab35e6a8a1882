#include "widgets/SoundOutput.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <future>

#include "widgets/TableGraphics.h"

namespace {

// The player on the sound thread: one sound at a time, a new one cuts the last short.
class CSoundThreadPlayer : public QObject {
 public:
  CSoundThreadPlayer() {
    m_Timeout.setSingleShot(true);
    QObject::connect(&m_Timeout, &QTimer::timeout, this, [this] { mRelease(); });
  }
  // `ended` (may be null) is set once the sound has stopped, failed or run out of time.
  void mPlay(const QString& file, std::shared_ptr<std::promise<void>> ended) {
    mEnd();
    m_Ended = std::move(ended);
    m_Output = std::make_unique<QAudioOutput>();
    m_Player = std::make_unique<QMediaPlayer>();
    m_Player->setAudioOutput(m_Output.get());
    m_Player->setSource(QUrl::fromLocalFile(file));
    QObject::connect(m_Player.get(), &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState s) {
      if (s == QMediaPlayer::StoppedState) mRelease();
    });
    QObject::connect(m_Player.get(), &QMediaPlayer::errorOccurred, this, [this] { mRelease(); });
    // A sound that never reports its end still lets the game go on.
    m_Timeout.start(15000);
    m_Player->play();
  }
  ~CSoundThreadPlayer() override { mEnd(); }

 private:
  void mRelease() {
    if (m_Ended) m_Ended->set_value();
    m_Ended.reset();
    m_Timeout.stop();
  }
  void mEnd() {
    mRelease();
    m_Player.reset();
    m_Output.reset();
  }

  std::unique_ptr<QAudioOutput> m_Output;
  std::unique_ptr<QMediaPlayer> m_Player;
  std::shared_ptr<std::promise<void>> m_Ended;
  QTimer m_Timeout{this};
};

}  // namespace

CQtSoundOutput::CQtSoundOutput() = default;

CQtSoundOutput::~CQtSoundOutput() {
  if (!m_Thread) return;
  QMetaObject::invokeMethod(m_Player, [player = m_Player] { delete player; }, Qt::BlockingQueuedConnection);
  m_Thread->quit();
  m_Thread->wait();
}

bool CQtSoundOutput::HasAudioDevice() { return !QMediaDevices::audioOutputs().isEmpty(); }

void CQtSoundOutput::mPlayFile(const std::string& path, bool wait) {
  const QString file = QString::fromStdString(LocalPath(path));
  if (!QFileInfo(file).isFile()) {
    m_LastOutcome = 2;
    return;
  }
  if (!HasAudioDevice()) {
    m_LastOutcome = 3;
    return;
  }
  m_LastOutcome = 1;
  if (!m_Thread) {
    m_Thread = std::make_unique<QThread>();
    m_Thread->setObjectName("SoundOutput");
    auto* player = new CSoundThreadPlayer;
    player->moveToThread(m_Thread.get());
    m_Player = player;
    m_Thread->start();
  }
  auto* player = static_cast<CSoundThreadPlayer*>(m_Player);
  std::shared_ptr<std::promise<void>> ended;
  std::future<void> end;
  if (wait) {
    ended = std::make_shared<std::promise<void>>();
    end = ended->get_future();
  }
  QMetaObject::invokeMethod(player, [player, file, ended] { player->mPlay(file, ended); }, Qt::QueuedConnection);
  // Held here, not in an event loop of the interface thread.
  if (wait) end.wait_for(std::chrono::seconds(16));
}
