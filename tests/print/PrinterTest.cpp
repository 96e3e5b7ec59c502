#include <filesystem>
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include "PdfText.h"
#include "Support.h"
#include "data/screens/Screen.h"
#include "data/Win1252.h"
#include "data/print/PagedBackend.h"
#include "data/print/screens/PrintDialog.h"
#include "data/print/RecordingBackend.h"

namespace kalv::test {

namespace {

std::unique_ptr<Printer> recording(std::shared_ptr<PrintRecord>& rec) { return MakeRecordingPrinter(&rec); }

}  // namespace

TEST(Printer, PrintLineEndsTheLineAndPrintInlineStaysOnIt) {
  std::shared_ptr<PrintRecord> rec;
  auto p = recording(rec);
  p->setFontName("Arial");
  p->setFontSize(12);
  p->setFontBold(true);
  p->moveTo(100, 200);
  const double h = p->textHeight();
  const double w = p->textWidth("Name: ");

  p->printInline("Name: ");
  EXPECT_DOUBLE_EQ(p->currentX(), 100 + w);
  EXPECT_DOUBLE_EQ(p->currentY(), 200);
  p->printLine("Smith");
  EXPECT_DOUBLE_EQ(p->currentX(), 0);
  EXPECT_DOUBLE_EQ(p->currentY(), 200 + h);
  p->printLine();  // an empty line prints nothing but takes its height
  EXPECT_DOUBLE_EQ(p->currentY(), 200 + 2 * h);

  ASSERT_EQ(rec->texts.size(), 2u);
  const PrintedText& a = rec->texts[0];
  EXPECT_EQ(a.text, "Name: ");
  EXPECT_DOUBLE_EQ(a.x, 100);
  EXPECT_DOUBLE_EQ(a.y, 200);
  EXPECT_EQ(a.font, (PrintFont{"Arial", 12, true, false, false}));
  EXPECT_EQ(a.page, 1);
  EXPECT_DOUBLE_EQ(rec->texts[1].x, 100 + w);
}

TEST(Printer, PagesNumberFromOneAndRestartAfterEndDoc) {
  std::shared_ptr<PrintRecord> rec;
  auto p = recording(rec);
  EXPECT_EQ(p->page(), 1);
  EXPECT_EQ(rec->documents, 0);  // nothing starts before the first output
  p->printLine("one");
  p->moveTo(500, 700);
  p->newPage();
  EXPECT_EQ(p->page(), 2);
  EXPECT_DOUBLE_EQ(p->currentX(), 0);
  EXPECT_DOUBLE_EQ(p->currentY(), 0);
  p->printLine("two");
  p->line(0, 10, 1000, 10);
  EXPECT_DOUBLE_EQ(p->currentX(), 1000);
  p->box(0, 0, 50, 60, true);
  p->endDoc();
  EXPECT_EQ(p->page(), 1);
  EXPECT_EQ(rec->documentsEnded, 1);
  ASSERT_EQ(rec->pages.size(), 2u);
  EXPECT_EQ(rec->texts[1].page, 2);
  ASSERT_EQ(rec->lines.size(), 2u);
  EXPECT_FALSE(rec->lines[0].box);
  EXPECT_TRUE(rec->lines[1].box && rec->lines[1].filled);
  EXPECT_EQ(rec->lines[1].page, 2);

  p->printLine("again");  // a second document
  p.reset();              // the printer ends a document left open
  EXPECT_EQ(rec->documents, 2);
  EXPECT_EQ(rec->documentsEnded, 2);
  EXPECT_EQ(rec->onPage(1).size(), 1u);
  EXPECT_EQ(rec->pageCount(), 1);
}

TEST(Printer, PaperAndOrientationGiveThePrintableArea) {
  struct Case {
    PaperSize paper;
    Orientation orientation;
    double width, height;
  } cases[] = {
      {PaperSize::Letter, Orientation::Portrait, 11520, 15120},
      {PaperSize::Letter, Orientation::Landscape, 15120, 11520},
      {PaperSize::Legal, Orientation::Portrait, 11520, 19440},
      {PaperSize::Legal, Orientation::Landscape, 19440, 11520},
  };
  for (const Case& c : cases) {
    std::shared_ptr<PrintRecord> rec;
    auto p = recording(rec);
    p->setPaper(c.paper);
    p->setOrientation(c.orientation);
    p->setCopies(3);
    EXPECT_DOUBLE_EQ(p->width(), c.width);
    EXPECT_DOUBLE_EQ(p->height(), c.height);
    p->printLine("x");
    EXPECT_EQ(rec->copies, 3);
    EXPECT_EQ(rec->pages[0].setup, (PageSetup{c.orientation, c.paper}));
  }
}

TEST(Printer, OrientationChangesFromTheNextPage) {
  std::shared_ptr<PrintRecord> rec;
  auto p = recording(rec);
  p->printLine("portrait");
  p->setOrientation(Orientation::Landscape);
  EXPECT_DOUBLE_EQ(p->width(), 11520);  // the page being printed keeps its shape
  p->newPage();
  EXPECT_DOUBLE_EQ(p->width(), 15120);
  EXPECT_EQ(rec->pages[1].setup.orientation, Orientation::Landscape);
}

TEST(Printer, ClassicFontNamesResolveToInstalledFaces) {
  if (!QFontDatabase::hasFamily("Liberation Serif")) GTEST_SKIP() << "fonts-liberation is not installed";
  struct Case {
    const char* name;
    const char* face;
  } cases[] = {
      {"Times New Roman", "Liberation Serif"}, {"Arial", "Liberation Sans"}, {"Courier New", "Liberation Mono"}};
  for (const Case& c : cases) {
    if (QFontDatabase::hasFamily(c.name)) continue;  // the real face is installed
    EXPECT_EQ(ResolveFontFamily(c.name), c.face);
    EXPECT_EQ(QFontInfo(ToQFont(PrintFont{c.name, 12})).family().toStdString(), c.face);
  }
  EXPECT_EQ(ResolveFontFamily("Liberation Sans"), "Liberation Sans");
}

TEST(Printer, MetricsAreTwipsOfTheFontSize) {
  std::shared_ptr<PrintRecord> rec;
  auto p = recording(rec);
  p->setFontName("Times New Roman");
  p->setFontSize(12);
  const double h12 = p->textHeight(), w12 = p->textWidth("Tournament");
  // One line of 12-point type is a little over 12 points (240 twips) high.
  EXPECT_GT(h12, 240);
  EXPECT_LT(h12, 330);
  p->setFontSize(24);
  EXPECT_NEAR(p->textHeight(), 2 * h12, 2);
  EXPECT_NEAR(p->textWidth("Tournament"), 2 * w12, 4);
  p->setFontBold(true);
  EXPECT_GT(p->textWidth("Tournament"), 2 * w12);
  EXPECT_DOUBLE_EQ(p->textWidth(""), 0);
}

TEST(PrinterSource, RecordingSourceStandsInForThePrintDialog) {
  RecordingPrinters printers;
  auto p = ChoosePrinter();
  ASSERT_NE(p, nullptr);
  p->printLine("hello");
  p->endDoc();
  EXPECT_EQ(printers.last().texts.at(0).text, "hello");
  printers.cancel = true;
  EXPECT_EQ(ChoosePrinter(), nullptr);
  EXPECT_EQ(printers.asked, 2);
  EXPECT_EQ(printers.runs.size(), 1u);
}

// The print dialog offers its PDF file in the folder the program started
// in, named after the printout of the screen that asks.
TEST(PrinterSource, ThePrintDialogOffersAPdfFileInTheProgramFolder) {
  test::TempFolder dir;
  test::ScriptedDialogs dialogs;
  auto t = std::make_unique<Tournament>();
  t->AppFolder = dir.path();
  Session session{*t, dialogs, nullptr};
  struct Case {
    const char* caption;
    const char* file;
  } cases[] = {{"Print Contestants in Order", "Contestants in Order.pdf"},
               {"Judge Report", "Judge Report.pdf"},
               {"Print Ballots: 1/2 Page", "Ballots 1 2 Page.pdf"}};
  for (const Case& c : cases) {
    KalvScreen screen(session, "frmPrintTest", c.caption);
    QString offered = "(no print dialog)";
    int tries = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QPrintDialog*>(w);
        if (!dialog || !dialog->isVisible()) continue;
        if (auto* file = dialog->findChild<QLineEdit*>("filename")) offered = file->text();
        dialog->reject();
        return;
      }
      if (++tries > 300) poll.stop();
    });
    poll.start(10);
    EXPECT_EQ(ChoosePrinter(&screen), nullptr);  // the dialog cancelled
    poll.stop();
    EXPECT_EQ(offered.toStdString(), dir.path() + "/" + c.file) << c.caption;
  }
}

TEST(PdfPrinter, WritesDataTextOnItsPages) {
  if (!HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  test::TempFolder dir;
  const std::string pdf = dir.file("out.pdf");
  {
    auto p = MakePdfPrinter(pdf);
    EXPECT_DOUBLE_EQ(p->width(), 11520);
    EXPECT_DOUBLE_EQ(p->height(), 15120);
    p->setFontName("Times New Roman");
    p->setFontSize(14);
    p->moveTo(1440, 1440);
    p->printLine("Caf\xE9 Tournament \x96 Round 1");  // Windows-1252 e-acute and en dash
    p->line(0, 3000, 5000, 3000);
    p->newPage();
    p->printLine("Second page");
    p->endDoc();
    EXPECT_FALSE(p->failed());
  }
  const std::string text = PdfText(pdf);
  const auto ff = text.find('\f');
  ASSERT_NE(ff, std::string::npos) << text;
  EXPECT_NE(text.substr(0, ff).find("Caf\u00e9 Tournament \u2013 Round 1"), std::string::npos) << text;
  EXPECT_NE(text.substr(ff).find("Second page"), std::string::npos) << text;
}

// Everything printed on one printer is one print job: each document after
// the first starts on a new sheet of the same file, with its own paper
// setup, and its pages number from 1 again. Both PDF printers: the file
// printer and the print dialog's PDF choice.
TEST(PdfPrinter, EveryDocumentOfOnePrinterIsOneJob) {
  if (!HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  test::TempFolder dir;
  test::PdfPrinters dialogPdf(dir.path());
  const std::string file = dir.file("file.pdf");
  for (bool fromDialog : {false, true}) {
    SCOPED_TRACE(fromDialog ? "print dialog" : "PDF file");
    {
      auto p = fromDialog ? ChoosePrinter() : MakePdfPrinter(file);
      ASSERT_NE(p, nullptr);
      p->printLine("First document, page 1");
      p->newPage();
      p->printLine("First document, page 2");
      p->endDoc();
      p->setOrientation(Orientation::Landscape);
      p->printLine("Second document, page " + std::to_string(p->page()));
      EXPECT_GT(p->width(), p->height());
      p->endDoc();
      p->setOrientation(Orientation::Portrait);
      p->printLine("Third document");
      EXPECT_FALSE(p->failed());
    }
    const std::vector<std::string> pages = PdfPages(PdfText(fromDialog ? dialogPdf.path(1) : file));
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_NE(pages[0].find("First document, page 1"), std::string::npos) << pages[0];
    EXPECT_NE(pages[1].find("First document, page 2"), std::string::npos) << pages[1];
    EXPECT_NE(pages[2].find("Second document, page 1"), std::string::npos) << pages[2];
    EXPECT_NE(pages[3].find("Third document"), std::string::npos) << pages[3];
  }
}

TEST(PdfPrinter, AnUnwritableFileFailsWithoutPrinting) {
  test::TempFolder dir;
  auto p = MakePdfPrinter(dir.file("missing/folder/out.pdf"));
  p->printLine("lost");
  p->newPage();
  EXPECT_TRUE(p->failed());
  EXPECT_EQ(p->page(), 1);
  // The failure is the whole job's: it outlives the end of the document,
  // and the printer names the file it could not write.
  p->endDoc();
  p->printLine("a second document");
  p->endDoc();
  EXPECT_TRUE(p->failed());
  EXPECT_EQ(p->outputFile(), dir.file("missing/folder/out.pdf"));
  EXPECT_FALSE(std::filesystem::exists(dir.file("missing/folder/out.pdf")));
  // The print dialog's PDF choice names its file too; a printer names none.
  test::UnopenablePrinters dialogPdf(dir.path());
  auto chosen = ChoosePrinter();
  chosen->printLine("lost");
  chosen->endDoc();
  EXPECT_TRUE(chosen->failed());
  EXPECT_EQ(chosen->outputFile(), dialogPdf.path());
}

// Images: stretched over a box, or as large as the printable page holds with
// their proportions kept (letter portrait: 11520 x 15120 twips).
TEST(Printer, ImagesFillTheirBoxOrFitThePage) {
  std::shared_ptr<PrintRecord> rec;
  auto p = recording(rec);
  QImage box(10, 10, QImage::Format_RGB32);
  box.fill(Qt::white);
  p->image(box, 100, 200, 1100, 700);
  ASSERT_EQ(rec->images.size(), 1u);
  const PrintedImage& b = rec->images[0];
  EXPECT_EQ(b.page, 1);
  EXPECT_DOUBLE_EQ(b.x1, 100);
  EXPECT_DOUBLE_EQ(b.y2, 700);
  EXPECT_DOUBLE_EQ(p->currentY(), 700);

  struct Case {
    int w, h;
    double width, height;  // twips
  };
  const Case cases[] = {
      {1366, 768, 11520, 11520.0 * 768 / 1366},  // a wide screen: the page width
      {400, 1000, 15120.0 * 400 / 1000, 15120},  // a tall one: the page height
      {20, 20, 11520, 11520},                    // a small one is enlarged
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    p->newPage();
    QImage img(c.w, c.h, QImage::Format_RGB32);
    img.fill(Qt::gray);
    p->imageFitted(img);
    const PrintedImage& i = rec->images.back();
    EXPECT_EQ(i.page, p->page());
    EXPECT_EQ(i.pixelWidth, c.w);
    EXPECT_EQ(i.pixelHeight, c.h);
    EXPECT_DOUBLE_EQ(i.x1, 0);
    EXPECT_DOUBLE_EQ(i.y1, 0);
    EXPECT_NEAR(i.x2, c.width, 0.01);
    EXPECT_NEAR(i.y2, c.height, 0.01);
    EXPECT_NEAR(p->currentY(), c.height, 0.01);
  }
  // A null image draws nothing.
  const std::size_t drawn = rec->images.size();
  p->imageFitted(QImage());
  p->image(QImage(), 0, 0, 100, 100);
  EXPECT_EQ(rec->images.size(), drawn);
}

// The image reaches the PDF page where the layout put it: a red picture half
// as high as wide fills the printable width from the top margin, and the
// page below it stays white.
TEST(PdfPrinter, DrawsAnImageOnThePage) {
  if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) GTEST_SKIP() << "pdftoppm is not installed";
  test::TempFolder dir;
  const std::string pdf = dir.file("image.pdf");
  {
    auto p = MakePdfPrinter(pdf);
    QImage img(200, 100, QImage::Format_RGB32);
    img.fill(QColor(255, 0, 0));
    p->imageFitted(img);
    p->endDoc();
    EXPECT_FALSE(p->failed());
  }
  // 20 dots per inch: the page is 170 x 220, the margin 5, the picture
  // 160 x 80 from (5, 5).
  QProcess render;
  render.start("pdftoppm", {"-r", "20", "-png", "-singlefile", QString::fromStdString(pdf),
                            QString::fromStdString(dir.file("page"))});
  ASSERT_TRUE(render.waitForFinished(30000));
  ASSERT_EQ(render.exitCode(), 0);
  QImage page(QString::fromStdString(dir.file("page.png")));
  ASSERT_FALSE(page.isNull());
  EXPECT_EQ(page.width(), 170);
  auto red = [&](int x, int y) {
    const QColor c = page.pixelColor(x, y);
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
  };
  auto white = [&](int x, int y) {
    const QColor c = page.pixelColor(x, y);
    return c.red() > 200 && c.green() > 200 && c.blue() > 200;
  };
  EXPECT_TRUE(red(10, 10));
  EXPECT_TRUE(red(85, 45));
  EXPECT_TRUE(red(160, 80));
  EXPECT_TRUE(white(85, 95));
  EXPECT_TRUE(white(85, 200));
  EXPECT_TRUE(white(2, 2));
}

}  // namespace kalv::test
