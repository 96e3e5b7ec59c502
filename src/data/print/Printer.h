#pragma once
// The printer every printout of the program writes to. It behaves like the
// printer object of a classic desktop toolkit: a current font, a current
// position, "print a line" (the text at the current position, then down one
// line and back to the left edge), lines and boxes, new page, end of document
// and the number of the page being printed.
//
// Units: every position and size of the page is in twips (1/1440 inch),
// measured from the top left corner of the printable area. Layouts are laid
// out by fractions of width() and height(), the printable width and height,
// so that a page looks alike on every paper and printer. Font sizes are in
// points.
//
// Texts are data text (Windows-1252); the back-ends convert them at the edge.
// The printer draws through a back-end: a real printer or PDF file chosen in
// the print dialog, a PDF file, or a recording that tests read.

#include <cmath>
#include <memory>
#include <string>

class QFont;
class QImage;

namespace kalv {

// Twips per inch of the page.
constexpr double kTwipsPerInch = 1440.0;
// Whole units, halves to the even number.
inline double Rnd(double v) { return std::nearbyint(v); }

enum class Orientation { Portrait, Landscape };
// AsDevice: the paper the printer was set up with (A4, say) is kept.
enum class PaperSize { Letter, Legal, AsDevice };

struct PrintFont {
  std::string name = "Times New Roman";  // as the printout names it
  double size = 10;                      // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const PrintFont&) const = default;
};

struct PageSetup {
  Orientation orientation = Orientation::Portrait;
  PaperSize paper = PaperSize::Letter;
  bool operator==(const PageSetup&) const = default;
};

// The installed face that stands in for a font name: "Times New Roman",
// "Arial" and "Courier New" become their metric-compatible Liberation faces
// when they are not installed themselves.
std::string ResolveFontFamily(const std::string& name);
// A Qt font for a printer font (family resolved, size in points).
QFont ToQFont(const PrintFont& f);

// The device a printer draws on. Positions are twips of the printable area.
class PrintBackend {
 public:
  virtual ~PrintBackend() = default;
  // The setup a printout starts with: what the print dialog chose.
  virtual PageSetup initialSetup() const { return {}; }
  // The printable width and height, in twips, of a page with this setup.
  virtual double printableWidth(const PageSetup& setup) const = 0;
  virtual double printableHeight(const PageSetup& setup) const = 0;
  // Starts a document whose first page has this setup; false when the device
  // cannot be opened (the printout then prints nothing). The documents of
  // one back-end are one print job: a later one starts on a new sheet.
  virtual bool beginDocument(const PageSetup& setup, int copies) = 0;
  // Ends the current page and starts the next one with this setup.
  virtual void newPage(const PageSetup& setup) = 0;
  // `y` is the top of the text; `ascent` the distance from there to the baseline.
  virtual void drawText(int page, double x, double y, double ascent, const std::string& text,
                        const PrintFont& font) = 0;
  virtual void drawLine(int page, double x1, double y1, double x2, double y2, double width) = 0;
  virtual void drawBox(int page, double x1, double y1, double x2, double y2, double width, bool filled) = 0;
  // An image stretched over the box (x1, y1)-(x2, y2).
  virtual void drawImage(int page, double x1, double y1, double x2, double y2, const QImage& image) = 0;
  // Ends the document. The job goes to the device when the back-end is
  // destroyed, or at finishJob.
  virtual void endDocument() = 0;
  // Hands the job to the device now (a PDF file written to its end); false
  // when the device did not take it. Nothing is printed afterwards.
  virtual bool finishJob() { return true; }
  // The file the job is written to (a PDF file); empty for a printer.
  virtual std::string outputFile() const { return {}; }
};

class Printer {
 public:
  explicit Printer(std::unique_ptr<PrintBackend> backend);
  ~Printer();  // ends a document still open and hands the job to the device
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // Font of the texts printed from now on.
  void setFontName(const std::string& name) { font_.name = name; }
  void setFontSize(double points) { font_.size = points; }
  void setFontBold(bool on) { font_.bold = on; }
  void setFontItalic(bool on) { font_.italic = on; }
  void setFontUnderline(bool on) { font_.underline = on; }
  void setFont(const PrintFont& f) { font_ = f; }
  const PrintFont& font() const { return font_; }

  // The current position, twips from the top left of the printable area.
  double currentX() const { return x_; }
  double currentY() const { return y_; }
  void setCurrentX(double x) { x_ = x; }
  void setCurrentY(double y) { y_ = y; }
  void moveTo(double x, double y) { x_ = x, y_ = y; }

  // Width of a text and height of one line of text in the current font.
  double textWidth(const std::string& text) const;
  double textHeight(const std::string& text = std::string()) const;
  // Makes the font smaller, when the text is wider than `width`, until it
  // fits (a heading that carries a long name stays on the page), by half
  // points and not below `smallest` points. Returns the text's width.
  double fitFontSize(const std::string& text, double width, double smallest = 6);

  // Prints the text at the current position, then moves to the left edge
  // (x = 0) of the next line: y grows by the line height of the font.
  void printLine(const std::string& text = std::string());
  // Prints the text at the current position and stays on the line: x moves
  // to the end of the text.
  void printInline(const std::string& text);

  // A line or a box (an outline, or filled) from (x1, y1) to (x2, y2); the
  // current position moves to (x2, y2). Line width in twips; 0 is the
  // thinnest line the device draws.
  void line(double x1, double y1, double x2, double y2);
  void box(double x1, double y1, double x2, double y2, bool filled = false);
  // An image stretched over the box (x1, y1)-(x2, y2); the current position
  // moves to (x2, y2). A null image draws nothing.
  void image(const QImage& img, double x1, double y1, double x2, double y2);
  // An image as large as the printable page holds with its proportions kept,
  // from the top left corner; the current position moves below it.
  void imageFitted(const QImage& img);
  void setLineWidth(double twips) { lineWidth_ = twips; }

  // Ends the page; the next page starts at (0, 0) and its number is one more.
  void newPage();
  // Ends the document. Printing afterwards starts the next document of the
  // same print job, on a new sheet, at page 1: everything printed on one
  // printer is one job, which goes to the device when the printer is
  // destroyed.
  void endDoc();
  // Ends the document and hands the whole job to the device now, so that a
  // PDF file holds all of it before it is flushed; false when the device did
  // not take it. The printer prints nothing afterwards.
  bool finishJob();
  // The number of the page being printed: 1 for the first page.
  int page() const { return page_; }
  // True once the device could not be opened: nothing is printed then, and
  // the whole job has failed, its later documents included.
  bool failed() const { return failed_; }
  // The file the job is written to (a PDF file); empty for a printer.
  std::string outputFile() const { return backend_->outputFile(); }

  // Page setup. Orientation and paper apply from the next page started.
  void setOrientation(Orientation o) { setup_.orientation = o; }
  Orientation orientation() const { return setup_.orientation; }
  void setPaper(PaperSize p) { setup_.paper = p; }
  PaperSize paper() const { return setup_.paper; }
  void setCopies(int n) { copies_ = n < 1 ? 1 : n; }
  int copies() const { return copies_; }

  // The printable width and height of the page being printed (before the
  // first page: of the page the setup will give), in twips.
  double width() const;
  double height() const;

  PrintBackend& backend() { return *backend_; }

 private:
  bool ensureOpen();
  const PageSetup& layoutSetup() const { return open_ ? pageSetup_ : setup_; }

  std::unique_ptr<PrintBackend> backend_;
  PrintFont font_;
  PageSetup setup_;      // asked for
  PageSetup pageSetup_;  // of the page being printed
  double x_ = 0, y_ = 0;
  double lineWidth_ = 0;
  int page_ = 1;
  int copies_ = 1;
  bool open_ = false;
  bool failed_ = false;
};

}  // namespace kalv
