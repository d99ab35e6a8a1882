#pragma once
// Plays a WAVE file through Qt Multimedia. A missing file, an unreadable one or a machine without
// an audio device gives silence: no message, no beep, no error for the caller.
//
// The player lives on a thread of its own with its own event loop. A caller that waits for the
// end of a sound is held there without running the interface's events: a sound played in the
// middle of a handler lets no timer, click or posted command in before the handler goes on.

#include <memory>
#include <string>

class QThread;
class QObject;

class CQtSoundOutput {
 public:
  CQtSoundOutput();
  ~CQtSoundOutput();
  CQtSoundOutput(const CQtSoundOutput&) = delete;
  CQtSoundOutput& operator=(const CQtSoundOutput&) = delete;

  // With wait, returns when the sound has ended (or after 15 seconds); without, returns at once
  // and the sound plays on. Paths may use either separator.
  void mPlayFile(const std::string& path, bool wait);

  // Whether a sound could be heard at all on this machine.
  static bool HasAudioDevice();
  // What the last call did: 0 nothing asked yet, 1 played, 2 silent (no file), 3 silent (no device).
  int mLastOutcome() const { return m_LastOutcome; }

 private:
  std::unique_ptr<QThread> m_Thread;  // started with the first sound
  QObject* m_Player = nullptr;        // lives on m_Thread; deleted there when it ends
  int m_LastOutcome = 0;
};
