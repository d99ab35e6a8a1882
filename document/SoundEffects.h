#pragma once
// The spoken game: which sound file plays when, behind the display settings' switches. The
// files lie below the program folder; a sink of the window layer plays them (a missing file is
// silent). Playing either holds the caller until the sound has ended or returns at once.

#include <functional>
#include <memory>
#include <string>

#include "core/Types.h"

class CTavik15Doc;

class CSoundSink {
 public:
  virtual ~CSoundSink() = default;
  // `wait`: hold the caller until the sound has ended, without running the caller's event loop
  // (an event run there could delete the window whose handler plays the sound).
  virtual void mPlay(const std::string& path, bool wait) = 0;
};

class CSoundPlayer {
 public:
  CSoundPlayer() = default;
  virtual ~CSoundPlayer() = default;

  // The document whose display settings gate the sounds, and the sink that plays them. Without
  // either nothing is played.
  void mAttach(CTavik15Doc* doc) { m_pDoc = doc; }
  void mSetSink(std::shared_ptr<CSoundSink> sink) { m_Sink = std::move(sink); }
  // The variant chooser of the hint, goodbye and approval sounds (0..2); rand() % 3 by default.
  void mSetVariantChooser(std::function<int()> chooser) { m_Variant = std::move(chooser); }

  void mPlayBidSound(const TCall& call);
  void mPlayCardSound(const int& suit, const int& rankMask);
  void mPlayHintSound();
  void mPlayWelcomeSound();
  void mPlayGoodbyeSound();
  void mPlayApprovalSound();
  void mPlayClickSound(const int& index);

 private:
  bool soundOn() const;
  bool greetingsOn() const;
  int variant() const;
  void play(const std::string& relative, bool wait);

  CTavik15Doc* m_pDoc = nullptr;
  std::shared_ptr<CSoundSink> m_Sink;
  std::function<int()> m_Variant;
};
