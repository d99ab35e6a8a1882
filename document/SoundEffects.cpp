/*
 * Turns a game event into a file name below the program folder and hands it to the attached sink.
 * Each public method first decides whether the moment calls for a sound, then builds the relative
 * path; play is the one way out and does nothing while the sink, the document or its display
 * settings are missing. Clicks and the welcome do not hold the caller, the other sounds do.
 */
#include "document/SoundEffects.h"

#include <cstdlib>

#include "document/Document.h"
#include "document/TableQuestions.h"

namespace {
const char* const kStrainFiles[] = {"C.wav", "D.wav", "H.wav", "S.wav", "NT.wav"};
const char* const kRankLetters[] = {"2", "3", "4", "5", "6", "7", "8", "9", "T", "J", "Q", "K", "A"};
}  // namespace

bool CSoundPlayer::soundOn() const { return m_pDoc && m_pDoc->m_pGuiData && m_pDoc->m_pGuiData->m_SoundOn; }

bool CSoundPlayer::greetingsOn() const { return soundOn() && m_pDoc->m_pGuiData->m_SoundGreetings; }

int CSoundPlayer::variant() const {
  const int v = m_Variant ? m_Variant() : std::rand() % 3;
  // The remainder keeps the sign of v, so a chooser's -1 needs the second step: -1 % 3 = -1, + 3 =
  // 2, % 3 = 2.
  return ((v % 3) + 3) % 3;
}

void CSoundPlayer::play(const std::string& relative, bool wait) {
  if (!m_Sink || !m_pDoc || !m_pDoc->m_pGuiData) return;
  m_Sink->mPlay(m_pDoc->m_pGuiData->m_ProgramFolder + relative, wait);
}

void CSoundPlayer::mPlayBidSound(const TCall& call) {
  if (!soundOn()) return;
  std::string file;
  if (call == PASS)
    file = "pass.wav";
  else if (call == DOUBLE)
    file = "double.wav";
  else if (call == REDOUBLE)
    file = "redouble.wav";
  else
    // A code that is no call throws BID_LEVEL's or BID_STRAIN's error and plays nothing.
    file = std::to_string(BID_LEVEL(call)) + "-" + kStrainFiles[BID_STRAIN(call)];
  play("Sounds/Bids/" + file, true);
}

void CSoundPlayer::mPlayCardSound(const int& suit, const int& rankMask) {
  if (!soundOn() || suit < 0 || suit > 3) return;
  int shifts = 0;
  // Counts up to the highest set bit: a mask of 1 gives one shift and "2", a mask of 4 gives three
  // and "4".
  for (unsigned m = static_cast<unsigned>(rankMask) & FULL_SUIT; m != 0; m >>= 1) ++shifts;
  if (shifts == 0) return;
  play(std::string("Sounds/Cards/") + kRankLetters[shifts - 1] + "-of-" + kStrainFiles[suit], true);
}

void CSoundPlayer::mPlayHintSound() {
  if (!soundOn()) return;
  play("Sounds/hints/hint-" + std::to_string(variant() + 1) + ".wav", true);
}

void CSoundPlayer::mPlayWelcomeSound() {
  if (!greetingsOn()) return;
  play("Sounds/Welcome/welcome-1.wav", false);
}

void CSoundPlayer::mPlayGoodbyeSound() {
  if (!greetingsOn()) return;
  play("Sounds/Goodbye/bye-" + std::to_string(variant() + 1) + ".wav", true);
}

void CSoundPlayer::mPlayApprovalSound() {
  if (!greetingsOn()) return;
  if (IsDuplicateReplayActive(*m_pDoc) || IsMatchWithComputerSouth(*m_pDoc)) return;
  const int mode = m_pDoc->m_pGuiData->m_DealLibraryMode;
  if (mode == 2 || mode == 3) return;
  play("Sounds/Approvals/congr-" + std::to_string(variant() + 1) + ".wav", true);
}

void CSoundPlayer::mPlayClickSound(const int& index) {
  static const char* const kClicks[] = {"click_1.wav", "Ping.wav", "Pop.wav", "Tink.wav"};
  // Clicks do not ask the sound switch; only this range and the conditions in play can silence
  // them.
  if (index < 1 || index > 4) return;
  play(std::string("Sounds/Clicks/") + kClicks[index - 1], false);
}
