#include "assetgen/SoundArt.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <cmath>
#include <cstdint>
#include <vector>

namespace assets {

namespace {

constexpr int kRate = 22050;

void put16(QByteArray& b, int v) {
  b.append(char(v & 0xff));
  b.append(char((v >> 8) & 0xff));
}
void put32(QByteArray& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xff));
}

bool writeWave(const QString& path, const std::vector<int16_t>& samples) {
  QByteArray b;
  const uint32_t data = uint32_t(samples.size() * 2);
  b.append("RIFF");
  put32(b, 36 + data);
  b.append("WAVEfmt ");
  put32(b, 16);
  put16(b, 1);  // PCM
  put16(b, 1);  // mono
  put32(b, kRate);
  put32(b, kRate * 2);
  put16(b, 2);
  put16(b, 16);
  b.append("data");
  put32(b, data);
  for (int16_t s : samples) put16(b, s);
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return false;
  return f.write(b) == b.size();
}

// A tone of f Hz for ms milliseconds with a quick attack and an exponential fade.
void tone(std::vector<int16_t>& out, double f, int ms, double decay, double volume = 0.5) {
  const int n = kRate * ms / 1000;
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / kRate;
    const double env = std::min(1.0, i / 80.0) * std::exp(-decay * t);
    out.push_back(int16_t(32767 * volume * env * std::sin(2 * M_PI * f * t)));
  }
}
void silence(std::vector<int16_t>& out, int ms) { out.insert(out.end(), kRate * ms / 1000, 0); }

}  // namespace

QString FindSpeaker() { return QStandardPaths::findExecutable(QStringLiteral("espeak-ng")); }

bool WriteSpokenSound(const QString& path, const QString& phrase, int seed, const QString& speaker) {
  if (!speaker.isEmpty()) {
    // The phrase is one argument of its own: no shell ever sees it.
    const int rc = QProcess::execute(speaker, {"-v", "en-us", "-s", "160", "-w", path, phrase});
    if (rc == 0 && QFile::exists(path)) return true;
  }
  // Without speech: two or three notes whose pitches follow the seed, so different sounds differ.
  std::vector<int16_t> s;
  const double base = 330.0 * std::pow(2.0, (seed % 12) / 12.0);
  tone(s, base, 120, 8);
  silence(s, 30);
  tone(s, base * std::pow(2.0, ((seed / 12) % 5 + 2) / 12.0), 160, 6);
  if (seed % 3 == 0) {
    silence(s, 30);
    tone(s, base * 1.5, 180, 5);
  }
  return writeWave(path, s);
}

bool WriteClickSound(const QString& path, int kind) {
  std::vector<int16_t> s;
  switch (kind) {
    case 0:
      tone(s, 2000, 25, 200, 0.6);
      break;
    case 1:
      tone(s, 1320, 400, 9);
      break;
    case 2:
      tone(s, 240, 60, 60, 0.7);
      break;
    default:
      tone(s, 3520, 180, 25, 0.4);
      break;
  }
  return writeWave(path, s);
}

}  // namespace assets
