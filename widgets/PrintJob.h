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
class CUserMessages;

// The print dialog, as a hook so that tests answer it: it sets the printer up and answers
// whether to print. Unset, it is Qt's print dialog, whose "Print to File (PDF)" is always there.
using PrintDialogHook = std::function<bool(QPrinter&)>;

// Qt's print dialog over the printer: print to file (PDF) offered, no selection and no page range.
// On a machine without a printer the dialog opens on the PDF file `offeredFile` (when given).
bool RunPrintDialog(QPrinter& printer, QWidget* parent, const std::string& offeredFile);

class CPrintJob {
 public:
  CPrintJob();
  virtual ~CPrintJob();
  CPrintJob(const CPrintJob&) = delete;
  CPrintJob& operator=(const CPrintJob&) = delete;

  // Prints into this PDF file at once, without the print dialog.
  void mSetOutputFile(const std::string& pdfPath) { m_OutputFile = pdfPath; }
  // The print dialog's window over `parent`, the PDF file it offers when the machine has no
  // printer, and the hook that stands for the dialog (tests).
  void mSetDialog(QWidget* parent, const std::string& offeredFile, PrintDialogHook dialog = {}) {
    m_DialogParent = parent;
    m_OfferedFile = offeredFile;
    m_Dialog = std::move(dialog);
  }
  // The screen's dots per inch the coordinates are given in; 0 takes the primary screen's.
  void mSetScreenDpi(double dpiX, double dpiY) {
    m_ScreenDpiX = dpiX;
    m_ScreenDpiY = dpiY;
  }

  // Asks for the printer or file in the print dialog (none with an output file set) and opens
  // the print document there; false when the dialog was cancelled or the document cannot be
  // started (everything is released again).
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
  QWidget* m_DialogParent = nullptr;
  std::string m_OfferedFile;
  PrintDialogHook m_Dialog;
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
// A picture that could not be taken ("Could Not Print - Memory Error Possible.") and a printer
// that refuses the document ("Cannot start print job!") are told through `messages`, by
// default in a message box over `owner`. Returns true when a page was printed.
bool PrintWindowImage(const QImage& picture, const PrintDialogHook& dialog = {}, CUserMessages* messages = nullptr,
                      QWidget* owner = nullptr);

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
