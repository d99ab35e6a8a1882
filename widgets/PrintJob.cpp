/*
 * Prints in two ways, lines of text through CPrintJob and one picture through PrintWindowImage,
 * both starting from a page layout remembered while the program runs. A CPrintJob goes through
 * mStart, then mPrintLine with mNewPage between pages, then mEnd; its printer, painter and font
 * exist only from a successful mStart to mEnd, and outside that span the drawing calls do nothing.
 * Text positions are screen pixels, multiplied by the ratio of printer to screen resolution.
 * PrintWindowImage does its whole job in one call and sizes the picture with ComputePrintTarget.
 */
#include "widgets/PrintJob.h"

#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <optional>

#include "document/TextOf.h"
#include "document/UserMessages.h"
#include "widgets/WindowMessages.h"

namespace {
// The user interface thread alone sets and reads it.
std::optional<QPageLayout>& setupLayout() {
  // Empty until SetPrintSetupLayout assigns through the returned reference.
  static std::optional<QPageLayout> layout;
  return layout;
}
}  // namespace

bool HasPrintSetup() { return setupLayout().has_value(); }
QPageLayout PrintSetupLayout() { return setupLayout().value_or(QPageLayout()); }
void SetPrintSetupLayout(const QPageLayout& layout) { setupLayout() = layout; }

void ApplyPrintSetup(QPrinter& printer, bool orientation) {
  if (!setupLayout()) return;
  const QPageLayout& chosen = *setupLayout();
  printer.setPageSize(chosen.pageSize());
  if (orientation) printer.setPageOrientation(chosen.orientation());
  // The units go along with the margins, or points could be read as millimetres.
  printer.setPageMargins(chosen.margins(), chosen.units());
}

bool RunPageSetup(QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  if (QPrinterInfo::defaultPrinter().isNull()) printer.setOutputFormat(QPrinter::PdfFormat);
  // The dialog opens on the earlier choice, and cancelling it leaves that choice stored.
  ApplyPrintSetup(printer, true);
  QPageSetupDialog dialog(&printer, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  SetPrintSetupLayout(printer.pageLayout());
  return true;
}

CPrintJob::CPrintJob() = default;
CPrintJob::~CPrintJob() {
  if (m_Painter) mEnd();
}

double CPrintJob::mScreenDpiX() const {
  if (m_ScreenDpiX > 0) return m_ScreenDpiX;
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->logicalDotsPerInchX() : 96.0;
}
double CPrintJob::mScreenDpiY() const {
  if (m_ScreenDpiY > 0) return m_ScreenDpiY;
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->logicalDotsPerInchY() : 96.0;
}

bool RunPrintDialog(QPrinter& printer, QWidget* parent, const std::string& offeredFile) {
  // Without a printer the file is the only choice: the dialog opens on it, named.
  if (QPrinterInfo::availablePrinters().isEmpty() && !offeredFile.empty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(offeredFile));
  }
  QPrintDialog d(&printer, parent);
  d.setOption(QAbstractPrintDialog::PrintToFile, true);
  d.setOption(QAbstractPrintDialog::PrintSelection, false);
  // Neither caller reads a page range or a selection from the printer, so the dialog does not
  // offer them.
  d.setOption(QAbstractPrintDialog::PrintPageRange, false);
  return d.exec() == QDialog::Accepted;
}

bool CPrintJob::mStart(bool landscape) {
  m_Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  m_Printer->setDocName("Vivaze Tavik 29");
  ApplyPrintSetup(*m_Printer, false);
  // This serves the output file, which skips the dialog, and gives the dialog its starting
  // orientation. The dialog may change it, hence the second call after it.
  m_Printer->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  if (!m_OutputFile.empty()) {
    m_Printer->setOutputFormat(QPrinter::PdfFormat);
    m_Printer->setOutputFileName(QString::fromStdString(m_OutputFile));
  } else {
    const bool print = m_Dialog ? m_Dialog(*m_Printer) : RunPrintDialog(*m_Printer, m_DialogParent, m_OfferedFile);
    if (!print) {
      m_Printer.reset();
      return false;
    }
    // The pages are laid out upright whatever the dialog's printer prefers.
    m_Printer->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  }
  m_Painter = std::make_unique<QPainter>();
  // On failure both objects go, so that mScaleX and mScaleY return 1.0 again and mPrintLine and
  // mNewPage do nothing.
  if (!m_Painter->begin(m_Printer.get())) {
    m_Painter.reset();
    m_Printer.reset();
    return false;
  }
  mCreateFont();
  return true;
}

// A 600 dpi printer and a 96 dpi screen give 6.25, so a text at x 40 lands on printer pixel 250.
// Without an open job the factor is 1.0.
double CPrintJob::mScaleX() const { return m_Printer ? m_Printer->logicalDpiX() / mScreenDpiX() : 1.0; }
double CPrintJob::mScaleY() const { return m_Printer ? m_Printer->logicalDpiY() / mScreenDpiY() : 1.0; }

void CPrintJob::mCreateFont() {
  // At a scale of 6.25 the 24 screen pixels become 150 printer pixels. The size is kept at 1 or
  // more below because Qt rejects a pixel size of zero.
  m_FontHeight = int(24 * mScaleY());
  m_Font = std::make_unique<QFont>("Times New Roman");
  m_Font->setPixelSize(std::max(1, m_FontHeight));
  m_Font->setWeight(QFont::Normal);
}

void CPrintJob::mPrintLine(int x, int y, const std::string& text) {
  if (!m_Painter) return;
  m_Painter->save();
  m_Painter->setFont(*m_Font);
  const int px = int(x * mScaleX()), py = int(y * mScaleY());
  // The point is the text's top-left corner, not its baseline. The rectangle is over a million
  // pixels wide so that its width does not cut a long line.
  m_Painter->drawText(QRect(px, py, 1 << 20, m_FontHeight * 2), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      QString::fromStdString(text));
  m_Painter->restore();
}

void CPrintJob::mNewPage() {
  if (m_Printer && m_Painter) m_Printer->newPage();
}

void CPrintJob::mEndPage() {}

// The painter draws on the printer, so it is ended and freed first. A second call finds null
// pointers and changes nothing, and the destructor relies on this method to finish an open job.
void CPrintJob::mEnd() {
  m_Font.reset();
  if (m_Painter) m_Painter->end();
  m_Painter.reset();
  m_Printer.reset();
}

sPrintTarget ComputePrintTarget(int pageWidth, int pageHeight, int w, int h) {
  sPrintTarget t;
  if (w <= 0 || h <= 0) return t;
  // The 100 pixels are the left and top offset of the target. The 64-bit type keeps the products
  // below from overflowing an int.
  const long long W = std::max(0, pageWidth - 100), H = std::max(0, pageHeight - 100);
  // Enlarged by whole factors only, so that the picture's pixels stay square and sharp.
  const long long f = std::min(W / w, H / h);
  // On a page of 1100 x 900 the room is 1000 x 800: a 300 x 200 picture gets factor min(3, 4) = 3
  // and becomes 900 x 600. A 2000 x 1000 picture gets factor 0 and is limited by the width, giving
  // 1000 x 500.
  if (f >= 1) {
    t.width = int(w * f);
    t.height = int(h * f);
  } else if (W * h >= H * w) {  // the height decides
    t.height = int(H);
    t.width = int(w * H / h);
  } else {
    t.width = int(W);
    t.height = int(h * W / w);
  }
  return t;
}

bool PrintWindowImage(const QImage& picture, const PrintDialogHook& dialog, CUserMessages* messages,
                      QWidget* owner) {
  // Returns false so that a caller can show the message and leave in one statement. A cancelled
  // dialog does not come through here and stays silent.
  auto fail = [messages, owner](unsigned id, const char* text) {
    CWindowMessages boxes;
    boxes.mSetOwner(owner);
    (messages ? *messages : static_cast<CUserMessages&>(boxes)).mShow(TextOf(id, text), MESSAGE_EXCLAMATION);
    return false;
  };
  if (picture.isNull()) return fail(7330, "Could Not Print - Memory Error Possible.");
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName("MATCH SCORE");
  ApplyPrintSetup(printer, true);
  const bool accepted = dialog ? dialog(printer) : RunPrintDialog(printer, owner, std::string());
  if (!accepted) return false;
  QPainter p;
  if (!p.begin(&printer)) return fail(7329, "Cannot start print job!");
  // Read after the dialog, which may have changed the paper or the resolution. Only the size is
  // used, since the painter's origin is already the corner of the printable area.
  const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
  const sPrintTarget t = ComputePrintTarget(page.width(), page.height(), picture.width(), picture.height());
  p.drawImage(QRect(t.x, t.y, t.width, t.height), picture);
  p.end();
  return true;
}
