#pragma once
// What the table painters read and write besides the table itself: the display settings of the
// table window (folders, scales, styles, colours, rotation, visibility, the rectangles the
// painters leave behind for the hit tests) and the view's hint and trick state. The view fills
// it from the display settings record before a paint and reads the written values back.

#include <array>
#include <string>

// A rectangle as left, top, right, bottom: right and bottom lie just outside.
struct sPixelRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool operator==(const sPixelRect& o) const {
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
  }
};

using RGBColor = unsigned int;  // 0xRRGGBB

struct sTableLook {
  std::string m_ProgramFolder;  // ends in a path separator
  int m_GeneralScale = 0;       // image set index 1..4 (0 before the first layout)
  int m_CardScale = 0;          // card size index 1..4
  bool m_CardSizeFixed = false;
  int m_CardFaces = 1;  // style 0 newspaper .. 7 Easy-to-Read
  RGBColor m_CardBackColor = 0x1E3C96;
  RGBColor m_TableColor = 0x0A6E32;
  RGBColor m_TableTextColor = 0xFFFFFF;
  RGBColor m_HighlightColor = 0xFFFF80;
  std::array<int, 4> m_ProfPictIndex{0, 0, 0, 0};
  std::array<std::string, 2> m_NewsLines;
  std::array<sPixelRect, 4> m_HandRects{};
  sPixelRect m_TrickRect{270, 170, 420, 320};
  std::array<std::array<sPixelRect, 13>, 4> m_CardRects{};
  sPixelRect m_ClientRect{};
  sPixelRect m_ThinkingRect{};
  int m_Rotation = 0;  // the quarter turns the painters draw with (the user's and the online seat's)
  // At an online table: the seats by which the table is turned so that the user's seat is at the
  // bottom (already in m_Rotation; the information panel names only the user's own rotation).
  int m_SeatRotation = 0;
  std::array<bool, 4> m_HandVisible{false, false, true, false};
  bool m_ShowNorthDummyStyle = false;
  bool m_ShowStoredDeal = false;
  int m_DealLibraryMode = 0;
  // Spacing of the card fans, set by the layout.
  int m_VerticalStep = 16, m_HorizontalStep = 13, m_RowOverlap = 70, m_SuitGap = 10;
  int m_TableTextColWidth = 120;  // the panel width at the right
  int m_DisplayTavikThinking = 0;
  bool m_DRInvisible = false;
  bool m_ADoNotDisplayArrow = false;
  int m_ChicagoBoard = 0;
  int m_ChicagoDealNumber = 0;
  std::string m_ChicagoNewDealNumber = "0";
  int m_Language = 0;
  int m_GameMode = 0;
  bool m_Online = false;
  // At an online table: the seat the user plays (4: none), whether he sees it from his partner's
  // seat (he sits at dummy and plays the declarer's cards), and the players' names by seat.
  int m_OnlineSeat = 4;
  bool m_OnlineFromPartner = false;
  std::array<std::string, 4> m_OnlineNames;
  // The document's copy of the suit display order.
  std::array<int, 4> m_DocSuitOrder{3, 2, 1, 0};
  // The view's state the painters follow.
  bool m_TrickShown = false;
  bool m_HintShown = false;
  int m_BlinkPhase = 0;
  bool m_ChoiceRaised = false;  // the hint card is the keyboard's choice: it stands raised
  int m_HintSuit = 5;
  int m_HintRank = 0;  // one-bit rank mask
  // Opening-screen zones whose command cannot run now: drawn greyed.
  std::array<bool, 19> m_ZoneDisabled{};
};
