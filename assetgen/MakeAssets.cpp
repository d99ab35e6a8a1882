// Build-time maker of the program's own pictures and sounds, written into the program folder:
//   vivaze_make_assets <program folder> [<stamp file>]
// Every file is generated here; nothing is copied from anywhere.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "assetgen/AssetArt.h"
#include "assetgen/SoundArt.h"
#include "document/FrameCommands.h"

using namespace assets;

namespace {

// Set once by main before anything is made. Every path from folder starts with it, so an early
// call would build paths from the root of the file system.
QString g_root;
// A failed write is counted and the run goes on, so one run can report many bad files; main turns
// a count above zero into exit code 1.
int g_failures = 0;

// Makes missing parent folders too and accepts a folder that exists. The result ends in a slash,
// so callers append the bare file name.
QString folder(const QString& relative) {
  const QString path = g_root + "/" + relative;
  QDir().mkpath(path);
  return path + "/";
}

// QImage takes the file format from the suffix, so the name a caller passes decides between BMP
// and PNG.
void save(const QImage& img, const QString& path) {
  if (!img.save(path)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    ++g_failures;
  }
}

// The image folder of a size index 1..4.
QString sizeFolder(int index) {
  // Slot 0 is a filler that lets the index 1..4 be used directly: 3 gives images/1280.
  static const char* kNames[5] = {"", "0800", "1024", "1280", "1600"};
  return QString("images/") + kNames[index];
}

// Card sizes by card size index. The index strip is what a fan (horizontal step) and a side
// hand's row (card height minus row overlap) leave showing of a covered card.
const sCardSize kNormal[5] = {{}, {71, 96, 13, 26}, {86, 130, 16, 22}, {105, 160, 20, 30}, {115, 172, 20, 42}};
const sCardSize kEnglishSmallest = {60, 80, 12, 20};
// The index height equals the card height in each size, so a covered card in a side hand's row
// keeps its full height in view.
const sCardSize kEasy[5] = {{}, {52, 72, 36, 72}, {64, 90, 44, 90}, {80, 112, 55, 112}, {64, 90, 44, 90}};

const sCardStyle kStyles[] = {
    {"eng", "JQKA", false}, {"fra", "VDRA", false}, {"deu", "BDKA", false},
    {"esp", "SCRA", false}, {"plk", "WDKA", false}, {"symbols", "JQKA", true},
};

// Both name tables follow the rank and suit numbers of DrawCardFace: rank 8 with suit 2 is written
// as 10h.bmp.
const char* const kRankFiles[13] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k", "a"};
const char kSuitFiles[4] = {'c', 'd', 'h', 's'};

// Each size and style gets 52 faces, a back and a mask, 54 files; four sizes and six styles make
// 1296.
void makeCards() {
  for (int index = 1; index <= 4; ++index) {
    for (const sCardStyle& style : kStyles) {
      sCardSize size = style.easyToRead ? kEasy[index] : kNormal[index];
      // The English set alone has its own smallest size, 60 by 80 in place of 71 by 96.
      if (style.folder == "eng" && index == 1) size = kEnglishSmallest;
      const QString dir = folder(sizeFolder(index) + "/cards/" + style.folder);
      for (int suit = 0; suit < 4; ++suit)
        for (int rank = 0; rank < 13; ++rank)
          save(DrawCardFace(style, size, suit, rank), dir + kRankFiles[rank] + kSuitFiles[suit] + ".bmp");
      save(DrawCardBack(size), dir + "back.bmp");
      save(DrawCardMask(size), dir + "back1.bmp");
    }
  }
}

// The position is passed to DrawPortrait along with the name, so reordering changes that argument.
// The loop in makePortraits repeats the 15.
const char* const kPortraitNames[15] = {"tavik", "nerup", "ezzo", "hubo",  "yelta", "zorvo", "femma", "tobrin",
                                        "rusko", "wenna", "piri", "dovra", "lumo",  "ilsen", "velan"};

void makePortraits(const QString& relative, const sCardSize& size) {
  const QString dir = folder(relative);
  for (int i = 0; i < 15; ++i) save(DrawPortrait(kPortraitNames[i], i, size), dir + kPortraitNames[i] + ".bmp");
}

void makePictures() {
  // The height follows as width * 5 / 8: 960 gives 600.
  const int widths[5] = {0, 960, 1228, 1632, 1920};
  for (int index = 1; index <= 4; ++index) {
    save(DrawOpeningScreen(widths[index]), folder(sizeFolder(index)) + "OpeningScreen.bmp");
    makePortraits(sizeFolder(index) + "/profilesy", kEasy[index]);
    // Size 1 is left out because its normal and smallest English portraits go to two folders of
    // their own below the loop.
    if (index > 1) makePortraits(sizeFolder(index) + "/profiles", kNormal[index]);
  }
  makePortraits("images/0800/profilesn", kNormal[1]);
  makePortraits("images/0800/profiless", kEnglishSmallest);
  makePortraits("images/profiles", kNormal[2]);

  // The program's own small pictures, named by their resource numbers.
  const QString res = folder("res");
  // One counter serves as arrow position and as suit. The files run 206 to 209 for arrows, 213 to
  // 216 for masks and 143 to 146 for suits.
  for (int p = 0; p < 4; ++p) {
    save(DrawArrow(p), res + QString::number(206 + p) + ".bmp");
    save(DrawArrowMask(p), res + QString::number(213 + p) + ".bmp");
    save(DrawSuitSymbol(p, 9, 10, QColor(192, 192, 192)), res + QString::number(143 + p) + ".bmp");
  }
  const char* const kBidNames[5] = {"C_BID", "D_BID", "H_BID", "S_BID", "N_BID"};
  for (int strain = 0; strain < 5; ++strain)
    for (char state : {'U', 'D', 'F', 'X'})
      save(DrawBidButton(strain, state), res + kBidNames[strain] + state + ".bmp");
  save(DrawProgramIcon(64), res + "128.png");
  save(DrawProgramIcon(16), res + "128-16.png");
  save(DrawAboutPicture(), res + "212.bmp");
  const QString toolbar = folder("res/toolbar");
  // A zero in the button table stands for no command and gets no picture.
  for (int id : kToolBarButtons)
    if (id != 0) save(DrawToolIcon(id), toolbar + QString::number(id) + ".png");
}

void sound(const QString& dir, const QString& name, const QString& phrase, int seed, const QString& speaker) {
  if (!WriteSpokenSound(folder(dir) + name, phrase, seed, speaker)) {
    std::fprintf(stderr, "cannot write %s/%s\n", qPrintable(dir), qPrintable(name));
    ++g_failures;
  }
}

void makeSounds() {
  const QString speaker = FindSpeaker();
  const char* const levels[7] = {"one", "two", "three", "four", "five", "six", "seven"};
  const char* const strains[5] = {"club", "diamond", "heart", "spade", "no trump"};
  const char* const strainFiles[5] = {"C", "D", "H", "S", "NT"};
  // Rises by one with each spoken phrase: calls take 0 to 2, bids 3 to 37, cards 38 to 89, the
  // rest 90 to 99. A phrase put in earlier shifts the seeds of those after it.
  int seed = 0;
  sound("Sounds/Bids", "pass.wav", "pass", seed++, speaker);
  sound("Sounds/Bids", "double.wav", "double", seed++, speaker);
  sound("Sounds/Bids", "redouble.wav", "redouble", seed++, speaker);
  for (int level = 1; level <= 7; ++level)
    for (int strain = 0; strain < 5; ++strain) {
      QString phrase = QString(levels[level - 1]) + " " + strains[strain];
      // Level 1 stays singular and no trump takes no ending: one club, two clubs, three no trump.
      if (level > 1 && strain < 4) phrase += "s";
      sound("Sounds/Bids", QString("%1-%2.wav").arg(level).arg(strainFiles[strain]), phrase, seed++, speaker);
    }
  const char* const rankLetters = "23456789TJQKA";
  const char* const rankWords[13] = {"two",  "three", "four", "five",  "six",  "seven", "eight",
                                     "nine", "ten",   "jack", "queen", "king", "ace"};
  const char* const suitWords[4] = {"clubs", "diamonds", "hearts", "spades"};
  // The last card, suit 3 and rank 12, becomes A-of-S.wav, spoken as "ace of spades" with seed 89.
  for (int suit = 0; suit < 4; ++suit)
    for (int rank = 0; rank < 13; ++rank)
      sound("Sounds/Cards", QString("%1-of-%2.wav").arg(rankLetters[rank]).arg(strainFiles[suit]),
            QString("%1 of %2").arg(rankWords[rank], suitWords[suit]), seed++, speaker);
  const char* const hints[3] = {"Here is a hint", "You might try this", "Consider this one"};
  const char* const byes[3] = {"Goodbye", "See you soon", "Thanks for playing"};
  const char* const congrats[3] = {"Congratulations", "Well played", "Nicely done"};
  for (int i = 0; i < 3; ++i) {
    sound("Sounds/hints", QString("hint-%1.wav").arg(i + 1), hints[i], seed++, speaker);
    sound("Sounds/Goodbye", QString("bye-%1.wav").arg(i + 1), byes[i], seed++, speaker);
    sound("Sounds/Approvals", QString("congr-%1.wav").arg(i + 1), congrats[i], seed++, speaker);
  }
  sound("Sounds/Welcome", "welcome-1.wav", "Welcome to Vivaze Tavik twenty nine", seed++, speaker);
  const char* const clicks[4] = {"click_1.wav", "Ping.wav", "Pop.wav", "Tink.wav"};
  for (int i = 0; i < 4; ++i)
    if (!WriteClickSound(folder("Sounds/Clicks") + clicks[i], i)) ++g_failures;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: vivaze_make_assets <program folder> [<stamp file>]\n");
    return 2;
  }
  // Painting text needs a GUI application; no display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt picks its platform plugin while this object is built, so the variable has to be set before
  // it.
  QGuiApplication app(argc, argv);
  g_root = QString::fromLocal8Bit(argv[1]);
  makeCards();
  makePictures();
  makeSounds();
  // Leaves before the stamp is written, so a new stamp means that no failure was counted.
  if (g_failures) return 1;
  if (argc > 2) {
    QFile stamp(QString::fromLocal8Bit(argv[2]));
    if (!stamp.open(QIODevice::WriteOnly)) return 1;
    stamp.write("made\n");
  }
  return 0;
}
