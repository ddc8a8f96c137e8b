// The print dialog offscreen over printers of the test's own: orientation from the page's
// shape, the scale, the printed part, margins and their limits, printer changes and the job.
#include "originals/images/ImagePrintForm.h"

#include "originals/images/ViewerPictures.h"
#include "platform/printing/Printers.h"
#include "support/ModalAnswerer.h"
#include "support/TypedText.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace imaging;

// A printer that keeps what the dialog sets and draws on an image in memory, so tests can read the
// paper, the copies and the printed pixels afterwards.
struct PrintDialogPrinter : printing::TPrinter {
    PrintDialogPrinter(QString name, double border) : name_(std::move(name)), border_(border) {}

    QString Name() const override { return name_; }
    std::vector<printing::TPaper> Papers() const override
    {
        // The user-defined entry is there to be left out: the dialog's list is expected to show
        // three papers, not four.
        return {{"Letter", 1}, {"Свій", printing::UserPaper}, {"A4", 9}, {"A5", 11}};
    }
    int Paper() const override { return paper; }
    QSizeF upright() const { return paper == 1 ? QSizeF(216, 279) : paper == 11 ? QSizeF(148, 210) : QSizeF(210, 297); }
    // Turning the paper swaps its width and height, while upright() stays the portrait size.
    double PaperWidth() const override { return orientation ? upright().height() : upright().width(); }
    double PaperHeight() const override { return orientation ? upright().width() : upright().height(); }
    double LeftMargin() const override { return border_; }
    double TopMargin() const override { return border_; }
    double RightMargin() const override { return border_; }
    double BottomMargin() const override { return border_; }
    QPoint DPI() const override { return {100, 100}; }
    int Orientation() const override { return orientation; }
    // The two sizes in millimetres are ignored; only the paper's number, the orientation and the
    // copies are kept.
    void SetPrintParams(int p, double, double, int o, int c) override
    {
        paper = p;
        orientation = o;
        copies = c;
    }
    void PropertiesDlg(QWidget*) override {}
    bool UpdateDeviceCaps() override { return deviceOk; }
    bool Initialized() const override { return true; }
    void Init() override {}
    void SetTitle(const QString& t) override { title = t; }
    void BeginDoc() override
    {
        // Throwing before the painter begins stands for a job that fails at its start, with
        // nothing drawn.
        if (failing)
            throw std::runtime_error("папір зім’явся");
        // At 100 dots per inch an upright A4 sheet is about 827 × 1169, so this image holds it
        // whole.
        sheet = QImage(900, 1200, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        painter.begin(&sheet);
    }
    void BeginPage() override {}
    QPainter* Canvas() override { return &painter; }
    void EndPage() override {}
    // Only a finished job is counted here; a broken one is counted by Abort.
    void EndDoc() override { painter.end(); ++jobs; }
    void Abort() override { ++aborts; }

    QString name_;
    double border_;
    int paper = 9;
    int orientation = 0;
    int copies = 1;
    bool deviceOk = true;
    bool failing = false;
    QString title;
    // Declared before the painter and so destroyed after it: a painter must not outlive the image
    // it is drawing on.
    QImage sheet;
    QPainter painter;
    int jobs = 0;
    int aborts = 0;
};

// The C locale makes the decimal separator a point, which the expected texts such as "4.2" rely
// on. As a member of the fixture it is set before any dialog is built.
struct PrintLocale {
    PrintLocale() { QLocale::setDefault(QLocale::c()); }
};

// Gives a black page with the same resolution both ways; a resolution of 0 stands for an unknown
// one.
static TImageDataEx Page(int width, int height, int dpi)
{
    TImageDataEx page;
    InitImageEx(page);
    NewImage(width, height, ifGray8, page.Image);
    page.Image.Pixels.fill(0);
    page.XDpi = page.YDpi = dpi;
    return page;
}

class ImagePrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<std::unique_ptr<printing::TPrinter>> list;
        list.push_back(std::make_unique<PrintDialogPrinter>("narrow", 4.23));
        list.push_back(std::make_unique<PrintDialogPrinter>("wide", 12));
        // The pointers are taken before the list is moved away. Moving the vector leaves the
        // printers where they are, so the pointers hold for as long as the printer list keeps its
        // entries.
        first = static_cast<PrintDialogPrinter*>(list[0].get());
        second = static_cast<PrintDialogPrinter*>(list[1].get());
        // The second printer starts on A5 so that a change of printer can be seen to carry A4 over
        // to it.
        second->paper = 11;
        printing::TPrinters::Instance().Assign(std::move(list));
    }
    void TearDown() override { printing::TPrinters::Instance().Assign({}); }
    static void portrait(TImagePrintForm& dialog)
    {
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so the signal is sent by hand.
        dialog.OrientationBox->setCurrentIndex(0);
        emit dialog.OrientationBox->activated(0);
    }

    PrintLocale locale;
    PrintDialogPrinter* first = nullptr;
    PrintDialogPrinter* second = nullptr;
};

TEST_F(ImagePrint, OrientationFromTheShapeAndTheScale)
{
    // An image wider than tall turns the paper already while the dialog is being built, and the
    // printer is told at once.
    TImageDataEx wide = Page(3000, 2000, 300);
    TImagePrintForm landscape(nullptr, &wide, "t");
    EXPECT_EQ(landscape.OrientationBox->currentIndex(), 1);
    EXPECT_EQ(first->orientation, 1);
    EXPECT_EQ(landscape.PageLabel->text(), "Папір: 297 x 210");
    TImageDataEx tall = Page(200, 300, 300);
    TImagePrintForm upright(nullptr, &tall, "t");
    EXPECT_EQ(upright.OrientationBox->currentIndex(), 0);
    EXPECT_EQ(upright.PageLabel->text(), "Папір: 210 x 297");
    // The preview is two pixels larger each way than the 210 × 297 mm sheet.
    EXPECT_EQ(upright.PreviewPaintBox->size(), QSize(212, 299));   // a millimetre a pixel
    EXPECT_EQ(upright.PageSizeBox->count(), 3);                    // no user size
    EXPECT_EQ(upright.PageSizeBox->currentText(), "A4");

    struct Case { int width, height; bool fit; double scale; const char* label; };
    // With margins of 10 mm the printable part is 190 × 277 mm. An image of 950 × 1385 pixels is
    // 95 × 138.5 mm, so it doubles; one of 3800 × 2770 is 380 × 277 mm and is halved, or printed
    // at 100% when fitting is off.
    const Case cases[] = {
        {950, 1385, true, 2.0, "Масштаб: 200%"}, {3800, 2770, true, 0.5, "Масштаб: 50%"},
        {3800, 2770, false, 1.0, "Масштаб: 100%"},
    };
    for (const Case& c : cases) {
        TImageDataEx page = Page(c.width, c.height, 254);   // ten pixels a millimetre
        TImagePrintForm dialog(nullptr, &page, "t");
        // The wider cases would otherwise open in landscape and give another scale.
        portrait(dialog);
        if (!c.fit)
            dialog.FitToPageBox->click();
        EXPECT_DOUBLE_EQ(dialog.Scale(), c.scale) << c.width;
        EXPECT_EQ(dialog.ScaleLabel->text(), c.label);
    }

    // Without a resolution no size in millimetres can be worked out, so the dialog puts a positive
    // one into the caller's image, the same for both axes.
    TImageDataEx unknown = Page(100, 100, 0);
    TImagePrintForm dialog(nullptr, &unknown, "t");
    EXPECT_GT(unknown.XDpi, 0);
    EXPECT_EQ(unknown.YDpi, unknown.XDpi);
}

TEST_F(ImagePrint, ThePrintedPartOfATooLargeImage)
{
    TImageDataEx page = Page(3000, 1000, 254);   // 300 x 100 mm at ten pixels a millimetre
    TImagePrintForm dialog(nullptr, &page, "t");
    portrait(dialog);
    dialog.FitToPageBox->click();   // scale 1: 300 mm across 190 printable
    // 190 mm at ten pixels a millimetre is 1900 columns. The 100 mm of height fits, so all 1000
    // rows are printed. The box then moves the part to 3000 - 1900 = 1100.
    EXPECT_EQ(dialog.SourceRect(), QRect(0, 0, 1900, 1000));
    dialog.WidthCenterBox->click();   // the right-hand part
    EXPECT_EQ(dialog.SourceRect(), QRect(1100, 0, 1900, 1000));
    // The left edge is the 10 mm margin plus one pixel of the preview's frame. QRect::right() is
    // the last column inside, so 11 + 190 - 1 = 200.
    EXPECT_EQ(dialog.PreviewRect().left(), 11);
    EXPECT_EQ(dialog.PreviewRect().right(), 200);

    TImageDataEx small = Page(950, 1000, 254);   // 95 x 100 mm
    TImagePrintForm centred(nullptr, &small, "t");
    portrait(centred);
    // Fitting has to be off here, or the image would grow to twice its size and leave no free
    // width. For an image that fits, the same box centres it instead of choosing its right-hand
    // part.
    centred.FitToPageBox->click();
    centred.WidthCenterBox->click();
    EXPECT_EQ(centred.PreviewRect().left(), 10 + 48 + 1);   // half the free 95 mm, rounded
    EXPECT_EQ(centred.PreviewRect().width(), 95);
}

TEST_F(ImagePrint, MarginsAndTheirLimits)
{
    TImageDataEx page = Page(200, 300, 100);
    TImagePrintForm dialog(nullptr, &page, "t");
    QLineEdit* left = dialog.LeftEdit;
    EXPECT_EQ(left->text(), "10");
    left->setCursorPosition(2);
    // Letters and the minus sign are refused at the key, and so is a second separator; the limits
    // are checked only later, by CheckMargin.
    for (auto key : {Qt::Key_A, Qt::Key_Minus})
        QTest::keyClick(left, key);
    QTest::keyClick(left, Qt::Key_Period);
    QTest::keyClick(left, Qt::Key_Period);   // a second separator
    EXPECT_EQ(left->text(), "10.");
    ModalAnswerer answers;
    left->setText("2");
    EXPECT_FALSE(dialog.CheckMargin(left));
    left->setText("200");
    EXPECT_FALSE(dialog.CheckMargin(left));
    left->clear();
    EXPECT_FALSE(dialog.CheckMargin(left));
    // The limits are compared with the border of 4.23 and told to one decimal. The upper one is
    // the paper less the opposite margin and the border: 210 - 10 - 4.23 = 195.77, told as 195.8.
    // An empty field counts as a wrong number, not as zero.
    EXPECT_EQ(answers.Texts(), (QStringList{"Поле не може бути менше 4.2", "Поле не може бути більше 195.8",
                                            "Невірний формат числа"}));
    // An accepted margin is written back in its short form.
    left->setText("20.50");
    EXPECT_TRUE(dialog.CheckMargin(left));
    EXPECT_EQ(left->text(), "20.5");

    // A printer with larger borders raises the smaller margins and keeps the paper by number.
    dialog.PrintersListBox->setCurrentIndex(1);
    // The top margin of 10 rises to the new border of 12, while 20.5 is already larger and stays.
    // The second printer, which stood on A5, is set to A4.
    emit dialog.PrintersListBox->activated(1);
    EXPECT_EQ(dialog.TopEdit->text(), "12");
    EXPECT_EQ(dialog.LeftEdit->text(), "20.5");
    EXPECT_EQ(dialog.PageSizeBox->currentText(), "A4");
    EXPECT_EQ(second->paper, 9);
    EXPECT_EQ(printing::TPrinters::Instance().PrinterIndex(), 1);
}

// A refused margin is told once, whether Enter or Tab leaves it, and the focus goes back to it:
// the message taking the focus is no leaving of the field.
TEST_F(ImagePrint, ARefusedMarginIsToldOnceAndKeepsTheFocus)
{
    TImageDataEx page = Page(200, 300, 100);
    TImagePrintForm dialog(nullptr, &page, "t");
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    for (auto [edit, key] : {std::pair{dialog.LeftEdit, Qt::Key_Return}, {dialog.TopEdit, Qt::Key_Tab}}) {
        QTest::mouseClick(edit, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([edit] { return edit->hasFocus(); }, 1000));
        edit->selectAll();
        testsupport::TypeIntoFocus("2");
        // A new answerer for each field starts the count from nothing, so exactly one text means
        // exactly one message.
        ModalAnswerer answers;
        QTest::keyClick(edit, key);
        // A second message could come only from events still queued, so they are given time to run
        // before the count is checked.
        QTest::qWait(100);   // what leaving the field queues
        EXPECT_EQ(answers.Texts(), QStringList{"Поле не може бути менше 4.2"}) << edit->objectName().toStdString();
        // The dialog's own focusWidget() also answers while its window is inactive after the
        // message, when hasFocus() would be false.
        EXPECT_EQ(dialog.focusWidget(), edit) << edit->objectName().toStdString();
        dialog.activateWindow();   // back from the message, as the desktop gives it back
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        // A valid margin adds no message, and it leaves the field in order before the next one is
        // tried.
        edit->selectAll();
        testsupport::TypeIntoFocus("10");
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(answers.Texts().size(), 1);
    }
}

// Every printer of the list stands beside the print command's picture.
TEST_F(ImagePrint, ThePrintersShowThePrintPicture)
{
    TImageDataEx page = Page(200, 300, 100);
    TImagePrintForm dialog(nullptr, &page, "t");
    // Icons cannot be compared directly, so their pictures at 16 pixels are. The check for null
    // keeps two empty images from passing as equal.
    const QImage print = ViewerPicture("print").pixmap(16).toImage();
    ASSERT_FALSE(print.isNull());
    ASSERT_EQ(dialog.PrintersListBox->count(), 2);
    for (int i = 0; i < dialog.PrintersListBox->count(); ++i)
        EXPECT_EQ(dialog.PrintersListBox->itemIcon(i).pixmap(16).toImage(), print) << i;
    EXPECT_EQ(dialog.PrintersListBox->itemText(1), "wide");
}

TEST_F(ImagePrint, TheJob)
{
    TImageDataEx page = Page(200, 300, 100);
    {
        TImagePrintForm dialog(nullptr, &page, "Оригінал");
        // The number of copies goes to the printer as soon as it changes, not only when the job
        // starts.
        dialog.CopiesUpDown->setValue(3);
        EXPECT_EQ(first->copies, 3);
        // A printer that is not ready keeps the dialog open and prints nothing, which the single
        // job counted below confirms.
        first->deviceOk = false;
        dialog.acPrint->trigger();
        EXPECT_EQ(dialog.result(), 0);   // stays open
        first->deviceOk = true;
        dialog.acPrint->trigger();
        EXPECT_EQ(dialog.result(), 1);
    }
    EXPECT_EQ(first->jobs, 1);
    EXPECT_EQ(first->title, "Оригінал");
    EXPECT_EQ(first->copies, 3);
    // Fitted to 190 x 277 mm: the image is 190 mm wide from the left margin, at 100 dpi.
    EXPECT_EQ(first->sheet.pixelColor(40, 100), QColor(Qt::black));
    // The margin of 10 mm is 39.4 dots, so 30 is still paper and 40 is inside the image.
    EXPECT_EQ(first->sheet.pixelColor(30, 100), QColor(Qt::white));
    // The height decides the fit: 277 / 76.2 mm is about 3.635, which makes the width 184.7 mm or
    // some 727 dots. The image ends near 766, and 786 is paper again.
    EXPECT_EQ(first->sheet.pixelColor(40 + 746, 100), QColor(Qt::white));

    // A job that throws is aborted once and told with the exception's own text. The dialog then
    // closes with result 1, unlike the case of the printer that was not ready.
    first->failing = true;
    TImagePrintForm dialog(nullptr, &page, "t");
    ModalAnswerer answers;
    dialog.acPrint->trigger();
    EXPECT_EQ(answers.Texts(), QStringList{"Помилка при друкуванні зображення:\n\rпапір зім’явся"});
    EXPECT_EQ(first->aborts, 1);
    EXPECT_EQ(dialog.result(), 1);
}

// This test does without the fixture, whose setup would install two printers. The dialog must
// still open, with its margins at 10, no papers and nothing to start a job with.
TEST(ImagePrintWithoutPrinters, NothingToPrintOn)
{
    printing::TPrinters::Instance().Assign({});
    TImageDataEx page = Page(200, 300, 100);
    TImagePrintForm dialog(nullptr, &page, "t");
    EXPECT_FALSE(dialog.acPrint->isEnabled());
    EXPECT_FALSE(dialog.OkButton->isEnabled());
    EXPECT_EQ(dialog.LeftEdit->text(), "10");
    EXPECT_EQ(dialog.PageSizeBox->count(), 0);
}
