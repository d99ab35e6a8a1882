#pragma once
// Printing: a job that lays text out in screen pixels and scales it to the printer, and the
// printing of a window's picture on one page.

#include <QImage>
#include <functional>
#include <memory>
#include <string>

class QPrinter;
class QPainter;
class QFont;
class QPageLayout;
class QWidget;

class CPrintJob {
 public:
  CPrintJob();
  virtual ~CPrintJob();
  CPrintJob(const CPrintJob&) = delete;
  CPrintJob& operator=(const CPrintJob&) = delete;

  // Prints into a PDF file instead of the default printer (the tests; a machine without printer).
  void mSetOutputFile(const std::string& pdfPath) { m_OutputFile = pdfPath; }
  // The screen's dots per inch the coordinates are given in; 0 takes the primary screen's.
  void mSetScreenDpi(double dpiX, double dpiY) {
    m_ScreenDpiX = dpiX;
    m_ScreenDpiY = dpiY;
  }

  // Opens the print document on the default printer without a dialog; false when there is no
  // printer or the document cannot be started (everything is released again).
  bool mStart(bool landscape);
  void mPrintLine(int x, int y, const std::string& text);
  void mNewPage();
  void mEndPage();
  void mEnd();
  double mScaleX() const;
  double mScaleY() const;
  int mFontHeight() const { return m_FontHeight; }

 private:
  void mCreateFont();
  double mScreenDpiX() const;
  double mScreenDpiY() const;

  std::string m_OutputFile;
  double m_ScreenDpiX = 0, m_ScreenDpiY = 0;
  std::unique_ptr<QPrinter> m_Printer;
  std::unique_ptr<QPainter> m_Painter;
  std::unique_ptr<QFont> m_Font;
  int m_FontHeight = 0;
};

// Where a window picture of w x h lands on a printable page of W x H pixels: kept in proportion,
// 100 pixels from the top-left corner, scaled down to fit when it is larger than the page and up
// by whole factors when it is smaller.
struct sPrintTarget {
  int x = 100, y = 100, width = 0, height = 0;
};
sPrintTarget ComputePrintTarget(int pageWidth, int pageHeight, int w, int h);

// Prints a window's picture on one page after the print dialog; a cancelled dialog prints
// nothing. The dialog is a hook so that tests answer it; by default it is Qt's print dialog.
// Returns true when a page was printed.
using PrintDialogHook = std::function<bool(QPrinter&)>;
bool PrintWindowImage(const QImage& picture, const PrintDialogHook& dialog = {});

// Print Setup: the page (paper, margins, orientation) the user chose for this run of the program.
// Every print job takes its paper and margins; the window pictures its orientation too (a job
// that lays out its own pages chooses theirs). Unset, the printer's defaults hold.
bool HasPrintSetup();
QPageLayout PrintSetupLayout();
void SetPrintSetupLayout(const QPageLayout& layout);
// Applies the chosen page to a printer; with `orientation` false the printer keeps its own.
void ApplyPrintSetup(QPrinter& printer, bool orientation);
// Qt's page set-up dialog on the default printer (a PDF page without one); OK keeps the page.
bool RunPageSetup(QWidget* parent);
