#pragma once
// Plays a WAVE file through Qt Multimedia. A missing file, an unreadable one or a machine without
// an audio device gives silence: no message, no beep, no error for the caller.

#include <memory>
#include <string>

class QMediaPlayer;
class QAudioOutput;

class CQtSoundOutput {
 public:
  CQtSoundOutput();
  ~CQtSoundOutput();
  CQtSoundOutput(const CQtSoundOutput&) = delete;
  CQtSoundOutput& operator=(const CQtSoundOutput&) = delete;

  // With wait, returns when the sound has ended (the interface stays painted meanwhile); without,
  // returns at once and the sound plays on. Paths may use either separator.
  void mPlayFile(const std::string& path, bool wait);

  // Whether a sound could be heard at all on this machine.
  static bool HasAudioDevice();
  // What the last call did: 0 nothing asked yet, 1 played, 2 silent (no file), 3 silent (no device).
  int mLastOutcome() const { return m_LastOutcome; }

 private:
  std::unique_ptr<QMediaPlayer> m_Player;  // the asynchronous sound still playing
  std::unique_ptr<QAudioOutput> m_Output;
  int m_LastOutcome = 0;
};
