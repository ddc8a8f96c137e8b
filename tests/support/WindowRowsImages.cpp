#include "support/WindowRowsImages.h"

#include "filters/Commonlocalfilters.h"
#include "originals/images/DocImagesForm.h"
#include "originals/images/DocImagesSettings.h"
#include "originals/images/DocImagesSettingsForm.h"
#include "originals/images/ExtCodecParams.h"
#include "originals/images/ImageBox.h"
#include "originals/images/ExtCodecParamsEditorForm.h"
#include "originals/images/ImageEffectDialogs.h"
#include "originals/images/ImagePrintForm.h"
#include "originals/images/JpegParamsEditorForm.h"
#include "originals/images/NextImageScanSelectorForm.h"
#include "originals/images/ScannerSettingsEditorForm.h"
#include "originals/images/TiffParamsEditorForm.h"
#include "originals/store/DocOriginalEditForm.h"
#include "originals/store/DocOriginalFormatEditForm.h"
#include "originals/store/DocOriginalsListForm.h"
#include "originals/store/Originalimages.h"
#include "platform/imaging/ImageFiles.h"
#include "platform/imaging/ImagingKit.h"
#include "platform/printing/Printers.h"
#include "support/WindowRowMakers.h"

#include <QApplication>
#include <QBuffer>
#include <QColor>
#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace windowtable {

namespace {

constexpr int kImagesDocument = 5401;
constexpr int kImagesOriginal = 5402;

// A page of the original's colour, as a scan of it is held.
void colourPage(int width, int height, const QColor& colour, TImageDataEx& page)
{
    imaging::NewImage(width, height, imaging::ifR8G8B8, page.Image);
    page.Image.Pixels.fill(colour);
    page.ColorClass = ccColor;
    page.XDpi = 100;
    page.YDpi = 100;
}

// The images window over the seeded original, as the list of the document's originals opens
// it on its current original: the list is shown modally and marked walked, so that the walk
// takes the viewer it opens; the list closes once the viewer has. A read-only list opens it to
// look at, print and export the pages.
void imagesWindow(const TWalkPlace& place, bool readOnly)
{
    struct TListOpening : QObject {
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            auto* list = qobject_cast<TDocOriginalsListForm*>(watched);
            if (!list || event->type() != QEvent::Show || list->property("rzWalked").toBool())
                return false;
            list->setProperty("rzWalked", true);
            QPointer<TDocOriginalsListForm> shown = list;
            QTimer::singleShot(0, list, [shown] {
                if (shown)
                    shown->acOriginalsExecute();
                if (shown)
                    shown->close();
            });
            return false;
        }
    } opening;
    qApp->installEventFilter(&opening);
    TDocOriginalsFilter filter(nullptr, false);
    filter.DocumentKind = 1;
    filter.DocumentId = Variant(place.Records.value(QStringLiteral("images.Document")));
    filter.Caption = QStringLiteral("Оригінали листа");
    filter.ReadOnly = readOnly;
    OpenWindowByCode(wcDocOriginalsList, place.Main, true, &filter, nullptr, nullptr, false);
    qApp->removeEventFilter(&opening);
}

// The seeded original's card, as the list's add or edit opens it, on the list's transaction
// the walk rolls back; a read-only one only to look at.
void originalCard(const TWalkPlace& place, bool stored, bool readOnly = false)
{
    TDocOriginalData original;
    original.DocumentKind = 1;
    original.DocumentId = Variant(place.Records.value(QStringLiteral("images.Document")));
    if (stored) {
        original.Id = Variant(place.Records.value(QStringLiteral("images.Original")));
        original.Name = QStringLiteral("Скан листа");
    }
    original.FormatType = 0;
    original.ReadOnly = readOnly;
    original.SaveOriginal();
    showOnCardTransaction(ShowDocOriginalEditor, original, place);
}

// A new format of originals, as the formats' handbook adds one.
void newFormatCard(const TWalkPlace& place)
{
    TDocOriginalFormatData format;
    format.CodecParams.CommandsRequired = true;
    ShowDocOriginalFormatEditor(format, place.Main, place.Database, nullptr);
}

// The dialogs an effect of the viewer asks its values from, over a page as the viewer holds it.
void effectDialog(const TWalkPlace& place, int tag)
{
    TImageDataEx page;
    colourPage(248, 350, QColor(120, 160, 200), page);
    TEffectValues values;
    AskEffectValues(place.Main, tag, page, values);
}

// A printer of A4 sheets that prints nothing, for the print dialog where the machine has none.
struct TWalkPrinter : printing::TPrinter {
    QString Name() const override { return QStringLiteral("Принтер обходу"); }
    std::vector<printing::TPaper> Papers() const override { return {{QStringLiteral("A4"), 9}}; }
    int Paper() const override { return 9; }
    double PaperWidth() const override { return orientation ? 297 : 210; }
    double PaperHeight() const override { return orientation ? 210 : 297; }
    double LeftMargin() const override { return 5; }
    double TopMargin() const override { return 5; }
    double RightMargin() const override { return 5; }
    double BottomMargin() const override { return 5; }
    QPoint DPI() const override { return {100, 100}; }
    int Orientation() const override { return orientation; }
    void SetPrintParams(int, double, double, int o, int) override { orientation = o; }
    void PropertiesDlg(QWidget*) override {}
    bool UpdateDeviceCaps() override { return true; }
    bool Initialized() const override { return true; }
    void Init() override {}
    void SetTitle(const QString&) override {}
    void BeginDoc() override {}
    void BeginPage() override {}
    QPainter* Canvas() override { return nullptr; }
    void EndPage() override {}
    void EndDoc() override {}
    void Abort() override {}
    int orientation = 0;
};

// The print of the viewer's current page, on the machine's printer or the walk's own.
void printDialog(const TWalkPlace& place)
{
    printing::TPrinters& printers = printing::TPrinters::Instance();
    const bool own = printers.Printer() == nullptr;
    if (own) {
        std::vector<std::unique_ptr<printing::TPrinter>> list;
        list.push_back(std::make_unique<TWalkPrinter>());
        printers.Assign(std::move(list));
    }
    {
        TImageDataEx page;
        colourPage(248, 350, QColor(120, 160, 200), page);
        TImagePrintForm dialog(place.Main, &page, QStringLiteral("Скан листа"));
        dialog.exec();
    }
    if (own)
        printers.Assign({});
}

void settingsDialog(const TWalkPlace& place)
{
    TDocImagesSettings settings;
    TDocImagesSettingsForm dialog(place.Main, &settings, TDocImagesForm::ScanSources());
    dialog.exec();
}

// The export's JPEG and TIFF parameters and its codec, as the settings dialog opens them.
void jpegDialog(const TWalkPlace& place)
{
    TDocImagesSettings settings;
    TJPEGParamsEditorForm dialog(place.Main, &settings.ExportJPEGQuality, &settings.ExportJPEGProgressive);
    dialog.exec();
}

void tiffDialog(const TWalkPlace& place)
{
    TDocImagesSettings settings;
    TTIFFParamsEditorForm dialog(place.Main, &settings.ExportTIFFCompression);
    dialog.exec();
}

void codecDialog(const TWalkPlace& place)
{
    TDocImagesSettings settings;
    TExtCodecParamsEditorForm dialog(place.Main, &settings.ExtCoder);
    dialog.exec();
}

// The wait of a converter the walk stops: its window's stop ends the program it runs.
void codecWait(const TWalkPlace& place)
{
    TExtCodecParamsData codec;
    codec.Kind = ckConverter;
    codec.EncodeEditCommand = QStringLiteral("sleep 30");
    RunExternalCodec(place.Main, codec, QString(), QString(), false, 0, 0, 0, 0, true);
}

void nextScanCountdown(const TWalkPlace& place)
{
    TNextImageScanSelectorForm dialog(place.Main, 30);
    dialog.exec();
}

// The first scanner's settings, as the settings dialog's button opens them: without an open
// source, the dialog loads the scanner by its name.
void scannerSettings(const TWalkPlace& place)
{
    const QStringList& scanners = TDocImagesForm::ScanSources();
    if (scanners.isEmpty())
        return;
    TDocImagesSettings settings;
    TScannerSettings scanner = settings.GetScannerSettings(scanners.front());
    TScannerSettingsEditorForm dialog(place.Main, nullptr, &scanner);
    dialog.exec();
}

TWindowRow dialogRow(const char* name, std::function<void(const TWalkPlace&)> open, QList<TWindowKey> keys = {kCommitKey})
{
    TWindowRow row = card(name, std::move(open), 0);
    row.Keys = std::move(keys);
    return row;
}

} // namespace

void AddImagesRows(std::vector<TWindowRow>& table)
{
    {
        TWindowRow images = card("DocImages", [](const TWalkPlace& p) { imagesWindow(p, false); }, kWindowState);
        TWindowRow viewed = card("DocImagesReadOnly", [](const TWalkPlace& p) { imagesWindow(p, true); }, kWindowState);
        // The viewer opens on its page.
        images.FirstEntry = viewed.FirstEntry = QStringLiteral("ImageBox");
        // Its commands of the pages, the effects and the acceptance; a read-only opening keeps
        // those that change no stored page.
        const std::pair<QKeyCombination, const char*> changing[] = {
            {Qt::CTRL | Qt::Key_K, "acImageScan"},
            {Qt::CTRL | Qt::Key_O, "acImageImport"},
            {Qt::Key_F8, "acDeleteImage"},
        };
        for (const auto& [key, action] : changing)
            images.Keys.push_back({QKeySequence(key), QString::fromLatin1(action)});
        const std::pair<QKeyCombination, const char*> keys[] = {
            {Qt::CTRL | Qt::Key_P, "acPrint"},
            {Qt::ALT | Qt::Key_PageDown, "acNextImage"},
            {Qt::CTRL | Qt::Key_U, "acSaturation"},
            {Qt::CTRL | Qt::Key_I, "acInvert"},
            {Qt::CTRL | Qt::Key_L, "acLevels"},
            {Qt::SHIFT | Qt::CTRL | Qt::Key_L, "acAutoLevels"},
            {Qt::CTRL | Qt::ALT | Qt::Key_I, "acResize"},
            {Qt::CTRL | Qt::Key_S, "acCommit"},
        };
        for (const auto& [key, action] : keys) {
            images.Keys.push_back({QKeySequence(key), QString::fromLatin1(action)});
            viewed.Keys.push_back({QKeySequence(key), QString::fromLatin1(action)});
        }
        // The zoom box: digits, one "%" at the end, a scale of 1600 at most; Enter applies it
        // and gives the image box the focus, whose leaving shows the scale.
        for (TWindowRow* row : {&images, &viewed}) {
            row->ComboTyping = {{QStringLiteral("ZoomBox"), QStringLiteral("2a5"), QStringLiteral("25"), true,
                                 QStringLiteral("25%"), 25},
                                {QStringLiteral("ZoomBox"), QStringLiteral("20%%"), QStringLiteral("20%"), false, {}, -1},
                                {QStringLiteral("ZoomBox"), QStringLiteral("2000"), QStringLiteral("200"), true,
                                 QStringLiteral("200%"), 200}};
            row->Scale = [](QWidget* window) {
                auto* box = window->findChild<TImageBox*>();
                return box ? box->Scale() : -1;
            };
        }
        // The thumbnails beside the page and its comment; their design gives them no least sizes.
        for (TWindowRow* row : {&images, &viewed})
            row->Splitters = {{QStringLiteral("ImageSplitter")}, {QStringLiteral("DescriptionSplitter")}};
        table.push_back(images);
        table.push_back(viewed);
    }
    table.push_back(dialogRow("DocImagesSettings", settingsDialog));
    table.push_back(dialogRow("ExtCodecParams", codecDialog));
    table.push_back(onEntry(dialogRow("CodecWait", codecWait, {}), "AbortButton"));
    table.push_back(dialogRow("ImagePrint", printDialog, {{QKeySequence(Qt::CTRL | Qt::Key_P), QStringLiteral("acPrint")}}));
    // Tags 14 and 12 of the viewer's effects: the free rotation and the size.
    // The rotation opens on its choice of the direction, first in its group.
    table.push_back(
        onEntry(dialogRow("ImageRotate", [](const TWalkPlace& p) { effectDialog(p, 14); }), "RotateLeftButton"));
    table.push_back(dialogRow("ImageSize", [](const TWalkPlace& p) { effectDialog(p, 12); }));
    table.push_back(onEntry(dialogRow("JPEGParams", jpegDialog), "QualityBar"));
    table.push_back(onEntry(dialogRow("NextImageScan", nextScanCountdown), "OkButton"));
    table.push_back(dialogRow("ScannerSettings", scannerSettings));
    table.push_back(onEntry(dialogRow("TIFFParams", tiffDialog), "UncompressedButton"));
    {
        TWindowRow added = dialogRow("NewDocOriginalCard", [](const TWalkPlace& p) { originalCard(p, false); });
        added.FirstEntry = QStringLiteral("NameEdit");
        table.push_back(added);
        TWindowRow stored = dialogRow("DocOriginalCard", [](const TWalkPlace& p) { originalCard(p, true); });
        stored.FirstEntry = QStringLiteral("NameEdit");
        table.push_back(stored);
        // A read-only original's card can only be looked at and cancelled.
        TWindowRow viewed = dialogRow("DocOriginalCardReadOnly", [](const TWalkPlace& p) { originalCard(p, true, true); }, {});
        viewed.FirstEntry = QStringLiteral("NameEdit");
        table.push_back(viewed);
    }
    table.push_back(dialogRow("NewDocOriginalFormatCard", newFormatCard));
}

void SeedImagesRecords(TWalkPlace& place)
{
    // The scanners a test may open are SANE's test scanners.
    qputenv("SANE_CONFIG_DIR", RZ_SANE_TEST_CONFIG);
    const auto commit = [&place](const QString& sql, const QVariantList& values = {}) {
        return seedStatement(place, sql, values);
    };
    commit(QStringLiteral("INSERT INTO INCOMING_DOCUMENTS (INCOMING_DOC_ID, REG_JOURNAL_ID, INCOMING_DOC_DATE, "
                          "INCOMING_DOC_NUM, DOC_FILLING_PHASE, DOC_CONTENT, DOC_TYPE_ID, NOMENCLATURE_ID) VALUES (:I, "
                          ":J, CURRENT_TIMESTAMP, 54, 1, 'Лист зі сканом', 5106, 5107)"),
           {kImagesDocument, place.Journal});
    // An original of that letter in the image format the office starts with, of two pages.
    commit(QStringLiteral("INSERT INTO DOCUMENT_ORIGINALS (DOC_ORIGINAL_ID, DOC_KIND, DATA_ID, DOC_ORIGINAL_NAME, "
                          "DOC_ORIGINAL_FORMAT_ID, DOC_ORIGINAL_OWNER) VALUES (:O, 1, :D, 'Скан листа', (SELECT "
                          "DOC_ORIGINAL_FORMAT_ID FROM DOC_ORIGINAL_FORMATS WHERE DEFAULT_FORMAT = 1 AND "
                          "DOC_ORIGINAL_FORMAT_TYPE = 0), 1)"),
           {kImagesOriginal, kImagesDocument});
    TDocOriginalFormatData tiff;
    tiff.SubType = 2;
    tiff.Compression = 0;
    tiff.StoreTIFFCompression = 1;
    const QColor colours[] = {QColor(200, 180, 150), QColor(150, 180, 200)};
    for (int i = 0; i < 2; ++i) {
        TImageDataEx page;
        colourPage(248, 350, colours[i], page);
        QByteArray data;
        QBuffer blob(&data);
        blob.open(QIODevice::WriteOnly);
        std::int32_t checksum = 0;
        std::int32_t size = 0;
        EncodeImageElement(nullptr, tiff, page, blob, checksum, size);
        TImageDataEx thumbnail;
        colourPage(68, 96, colours[i], thumbnail);
        QByteArray thumb;
        QBuffer thumbBlob(&thumb);
        thumbBlob.open(QIODevice::WriteOnly);
        imaging::SaveImagesToStream(thumbBlob, QStringLiteral("jpg"), {{&thumbnail.Image, 72, 72}}, {});
        commit(QStringLiteral("SELECT DOC_ORIGINAL_ELEMENT_ID FROM ORIG$INSDOCUMENTORIGINALELEMENT(:O, NULL, :N, 7, 1, "
                              ":D, :T, NULL, :C, :S)"),
               {kImagesOriginal, i + 1, data, thumb, checksum, qlonglong(size)});
    }
    place.Records.insert(QStringLiteral("images.Document"), kImagesDocument);
    place.Records.insert(QStringLiteral("images.Original"), kImagesOriginal);
}

} // namespace windowtable
