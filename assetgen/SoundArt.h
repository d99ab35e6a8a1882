#pragma once
// Our own sounds: spoken by espeak-ng when it is installed, else short tones.

#include <QString>

namespace assets {

// Writes a spoken phrase (or, without a speech program, a tone pattern chosen by seed) as a
// WAVE file. Returns false when the file could not be written.
bool WriteSpokenSound(const QString& path, const QString& phrase, int seed, const QString& speaker);
// A short synthetic click or ping: kind 0 click, 1 ping, 2 pop, 3 tink.
bool WriteClickSound(const QString& path, int kind);
// The speech program, or an empty text when none is installed.
QString FindSpeaker();

}  // namespace assets
