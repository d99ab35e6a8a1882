#include "profile/PairProfileDefaults.h"

// Each row: the default ordinal card mask of consecutive patterns of the key table, by index.

const int kDefaultChosenUnbidOpeningLeadsAgainstNotrump[92] = {
    2048, 4608, 2560, 4096,  //  0 KQT9+  AKT9+  AQT9+  AKQT+
    4096, 4096, 6144, 2048,  //  4 AKJT+  AKJ9+  AQJT+  AQJ9+
    1024, 4096, 4096, 4096,  //  8 AJT9+  KQJ    QJT    JT9
    2048, 4096, 4096, 4096,  // 12 AKQ+   KQJx+  QJTx+  JT9x+
    4096, 2048, 4096, 4096,  // 16 T98+   AKJx+  KQTx+  QJ9x+
    4096, 4096, 1024, 1024,  // 20 JT8x+  T97x+  AT9xx+ KT9xx+
    512,  1024, 1024, 1024,  // 24 AQJx+  AJTx+  KJTx+  AT9x
    1024, 1024, 512,  512,   // 28 KT9x   QT9x+  A98xx+ K98xx+
    512,  512,  512,  2048,  // 32 A98x   K98x   T9xxx+ 98xxx+
    512,  2048, 512,  2048,  // 36 Txxxx+ 9xxxx+ T9xx   98xx
    512,  2048, 512,  512,   // 40 Txxx   9xxx   AKxxx+ KQxxx+
    512,  512,  512,  512,   // 44 QJxxx+ JTxxx+ AKxx   KQxx
    512,  512,  4096, 4096,  // 48 QJxx   JTxx   xxxx   xxxxx+
    512,  512,  512,  512,   // 52 Hxxxx+ HHxxx+ HHHxx+ Hxxx
    512,  512,  2048, 4096,  // 56 HHxx   HHHx   AKJ    KQT
    4096, 4096, 4096, 1024,  // 60 QJ9    JT8    T97    AJT
    1024, 1024, 1024, 1024,  // 64 KJT    AT9    KT9    QT9
    1024, 1024, 4096, 4096,  // 68 A98    K98    T9x    98x
    1024, 4096, 2048, 4096,  // 72 Txx    9xx    AKx    KQx
    4096, 4096, 1024, 1024,  // 76 QJx    JTx    ATx    KTx
    1024, 2048, 2048, 2048,  // 80 QTx    AJx    KJx    AQJ
    2048, 4096, 1024, 2048,  // 84 AQx    xxx    Hxx    AK
    4096, 4096, 4096, 4096,  // 88 JT     xx     Hx     HH
};

const int kDefaultChosenPdSuitOpeningLeadsAgainstNotrump[7] = {
    1024, 1024, 2048, 4096,  // 0 xxx Hxx AK JT
    4096, 4096, 4096,        // 4 xx  Hx  HH
};

const int kDefaultChosenBothSuitOpeningLeadsAgainstNotrump[4] = {
    4096, 4096, 1024, 512,  // 0 xxx xxxx Hxx Hxxx+
};

const int kDefaultChosenOppSuitOpeningLeadsAgainstNotrump[28] = {
    4096, 4096, 2048, 4096,  //  0 KQJT+ KQJ9+ KQT9+ QJT9+
    4096, 4096, 1024, 1024,  //  4 QJT8+ QJ98+ KJT9+ KJT8+
    1024, 1024, 1024, 1024,  //  8 AJT9+ AJT8+ AT98+ AT97+
    1024, 1024, 1024, 1024,  // 12 KT98+ KT97+ QT98+ QT97+
    512,  512,  512,  512,   // 16 KQJx+ KQTx+ QJTx+ QJ9x+
    512,  512,  512,  512,   // 20 AJTx+ KJTx+ AT9x+ KT9x+
    512,  4096, 4096, 2560,  // 24 QT9x+ AKQJ+ AKQT+ AKQx+
};

const int kDefaultChosenUnbidOpeningLeadsAgainstSuit[66] = {
    4096, 4096, 4096, 4096,  //  0 KQT9+  JT9    JT9x+  KQT
    4096, 4096, 4096, 4096,  //  4 KQTx+  QJ9    QJ9x+  JT8
    4096, 2048, 4096, 4096,  //  8 JT8x+  AK     KQ     QJ
    4096, 4096, 4096, 4096,  // 12 JT     T9     xx     Hx
    4096, 1024, 1024, 1024,  // 16 HH     AKQxx+ AKQx   AKQ
    4096, 4096, 4096, 4096,  // 20 AKxxx+ AKxx   AKx    KQx+
    4096, 4096, 4096, 4096,  // 24 QJx+   JTxxx+ T9xxx+ 98xxx+
    4096, 4096, 4096, 4096,  // 28 JTxx   T9xx   98xx   JTx
    4096, 4096, 1024, 1024,  // 32 T9x    98x    KJTx+  QT9x+
    1024, 1024, 1024, 1024,  // 36 KT9x+  KJT    QT9    KT9
    4096, 512,  4096, 512,   // 40 A98xx+ K98xx+ A98x   K98x
    512,  512,  1024, 1024,  // 44 Txxxx+ Txxx   Txx    9xx
    2048, 2048, 4096, 4096,  // 48 9xxx   9xxxx+ AQJ+   AJT+
    4096, 4096, 1024, 4096,  // 52 AT9+   A98    K98    Axx
    1024, 1024, 4096, 4096,  // 56 Hxx    xxx    xxxx   xxxxx+
    4096, 512,  512,  512,   // 60 Axxx+  Hxxxx+ HHxxx+ Hxxx
    512,  1024,              // 64 HHxx   HHx
};

const int kDefaultChosenPdSuitOpeningLeadsAgainstSuit[5] = {
    1024, 512, 512, 1024, 2048,  // 0 xxx xxxx xxxxx+ AKQ+ AKx+
};

const int kDefaultChosenBothSuitOpeningLeadsAgainstSuit[5] = {
    4096, 4096, 4096, 1024, 2048,  // 0 xxx xxxx xxxxx+ AKQ+ AKx+
};

const int kDefaultChosenUnbidLaterLeadsAgainstNotrump[10] = {
    1024, 1024, 1024, 1024, 1024,  // 0 AJTx+ KJTx+ AT9x+ KT9x+ QT9x+
    1024, 1024, 1024, 1024, 1024,  // 5 AJT   KJT   AT9   KT9   QT9
};

const int kDefaultChosenUnbidLaterLeadsAgainstSuit[3] = {
    1024, 2048, 2048,  // 0 AKQ+ AKx+ KQ
};
