/*
 * Plays one sound at a time through a QMediaPlayer and its QAudioOutput. Each call checks the file
 * first and the device second, records the outcome, then replaces the previous player, which cuts
 * off a sound still running.
 */
#include "app/SoundOutput.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

#include "app/TableGraphics.h"

CQtSoundOutput::CQtSoundOutput() = default;
CQtSoundOutput::~CQtSoundOutput() = default;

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
  // The old player goes first because it still points to the old output, which the next line
  // destroys.
  m_Player.reset();
  m_Output = std::make_unique<QAudioOutput>();
  m_Player = std::make_unique<QMediaPlayer>();
  m_Player->setAudioOutput(m_Output.get());
  m_Player->setSource(QUrl::fromLocalFile(file));
  m_LastOutcome = 1;
  if (!wait) {
    m_Player->play();
    return;
  }
  QEventLoop loop;
  // Connected before play(), so an early stop or error cannot slip past the loop.
  QObject::connect(m_Player.get(), &QMediaPlayer::playbackStateChanged, &loop, [&](QMediaPlayer::PlaybackState s) {
    if (s == QMediaPlayer::StoppedState) loop.quit();
  });
  QObject::connect(m_Player.get(), &QMediaPlayer::errorOccurred, &loop, [&] { loop.quit(); });
  // A sound that never reports its end still lets the game go on.
  QTimer::singleShot(15000, &loop, &QEventLoop::quit);
  m_Player->play();
  // Painting and timers go on here, while clicks and keys wait until the loop ends.
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  m_Player.reset();
}
