#pragma once
// A report template: pages of bands, bands of objects, the report's descriptive options, its
// preview, print and engine options and its variables, read from and written to the system's
// template XML (gzip'd when Compressed). A template is data only: texts hold expressions in
// square brackets ("Сторінка [<Page#>] з [<TotalPages#>]"), never code.
//
// The XML: <report> with <options>, <description>, <picture>, <preview>, <print>, <engine>,
// <variables> and <page> elements; a page holds bands (<reportTitle>, <pageHeader>, <data>,
// <pageFooter>, <reportSummary>); a data band holds its objects and the bands that belong to it
// (<header>, <groupHeader> with its <groupFooter>, nested detail <data>, <footer>); objects are
// <text>, <line>, <shape>, <picture>, <checkBox>, <rich> and <barCode>.
#include "platform/SysUtils.h"
#include "platform/report/ReportStyle.h"

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

// A template or prepared report that cannot be read, an expression that cannot be evaluated, a
// data set that is missing: the report's errors, with a message for the user.
class EReportError : public Exception {
public:
    using Exception::Exception;
};

enum class TReportObjectKind { Text, Line, Shape, Picture, CheckBox, RichText, BarCode };
enum class TShapeKind { Rectangle, RoundRectangle, Ellipse };

struct TReportObject {
    TReportObjectKind Kind = TReportObjectKind::Text;
    QString Name;
    QRectF Rect;                 // within its band
    // Text: the text with [expressions]; check box and bar code: an expression; rich text: HTML
    // with [expressions]; picture: an expression of the image's bytes (empty: the stored image).
    QString Text;
    TReportFont Font;
    THAlign HAlign = THAlign::Left;
    TVAlign VAlign = TVAlign::Top;
    bool WordWrap = true;
    bool AutoHeight = false;     // grows downwards with its text, and the band with it
    bool FitBand = false;        // reaches down to the band's bottom, so the framed cells of a row end together
    QColor Fill;                 // invalid: transparent
    TReportFrame Frame;
    QString DisplayFormat;       // "n:#,##0.00", "d:dd.mm.yyyy", "" for the value's own form
    bool HideZeros = false;
    QString Visible;             // an expression: printed only when true; empty: always
    bool Printable = true;
    QString Url;                 // an expression of a link target; empty: none
    QString Outline;             // an expression: an outline item at the object's place
    // Expressions evaluated as the object prints, each empty for none: offsets in millimetres
    // added to its left and top, and the family, size (points) and style (bit set: 1 bold,
    // 2 italic, 4 underlined, 8 struck out) of its font, for a form blank whose place and font
    // the user chooses.
    QString OffsetLeft;
    QString OffsetTop;
    QString FontName;
    QString FontSize;
    QString FontStyle;
    // Lines and shapes.
    double LineWidth = 1;
    QColor LineColor = Qt::black;
    Qt::PenStyle LineStyle = Qt::SolidLine;
    TShapeKind Shape = TShapeKind::Rectangle;
    bool Diagonal = false;       // a line from bottom left to top right
    // Pictures.
    QByteArray Image;            // PNG
    bool KeepAspect = true;
    bool Stretch = true;
    bool Center = true;
    // Bar codes.
    QString BarcodeType = QStringLiteral("code128");
    bool ShowText = true;
};

enum class TBandKind {
    ReportTitle, ReportSummary, PageHeader, PageFooter, Data, Header, Footer, GroupHeader, GroupFooter
};

struct TReportBand {
    TBandKind Kind = TBandKind::Data;
    QString Name;
    double Height = 0;
    bool Stretch = false;
    // Data bands: the data set's user name, or (without one) the number of rows.
    QString DataSet;
    int RowCount = 1;
    QString Outline;             // an expression: an outline item for each printing
    bool StartNewPage = false;   // data bands: every row after the first on a new page
    bool PrintIfEmpty = false;   // data bands: its header and footer even without rows
    bool PrintOnFirstPage = true;   // page header and footer
    bool PrintOnLastPage = true;
    bool ReprintOnNewPage = false;  // headers and group headers
    QString Condition;           // group headers: the expression whose change starts a group
    std::vector<TReportObject> Objects;
    std::vector<TReportBand> Bands;  // what belongs to this band
};

struct TReportPage {
    QString Name = QStringLiteral("Page1");
    double PaperWidth = 210;     // millimetres
    double PaperHeight = 297;
    int PaperSize = 9;           // 9: A4
    bool Landscape = false;
    double LeftMargin = 10;
    double TopMargin = 10;
    double RightMargin = 10;
    double BottomMargin = 10;
    std::vector<TReportBand> Bands;

    // The page in report pixels (96 per inch), and its printable area.
    double WidthPixels() const;
    double HeightPixels() const;
    QRectF PrintableRect() const;
};

struct TReportOptions {
    QString Name;
    QString Author;
    QString VersionMajor;
    QString VersionMinor;
    QString VersionRelease;
    QString VersionBuild;
    TDateTime CreateDate = 0;
    TDateTime LastChange = 0;
    QStringList Description;
    QImage Picture;
    bool Compressed = false;
};

// The preview's buttons of a report.
enum TPreviewButton : unsigned {
    pbPrint = 0x1, pbLoad = 0x2, pbSave = 0x4, pbExport = 0x8, pbZoom = 0x10, pbFind = 0x20,
    pbOutline = 0x40, pbPageSetup = 0x80, pbTools = 0x100, pbEdit = 0x200, pbNavigator = 0x400,
    pbExportQuick = 0x800, pbNoClose = 0x1000
};
constexpr unsigned pbDefaultButtons = pbPrint | pbLoad | pbSave | pbExport | pbZoom | pbFind | pbOutline
                                    | pbPageSetup | pbTools | pbEdit | pbNavigator;

enum TZoomMode { zmDefault = 0, zmWholePage = 1, zmPageWidth = 2, zmManyPages = 3 };

struct TPreviewOptions {
    unsigned Buttons = pbDefaultButtons;
    double Zoom = 1;
    TZoomMode ZoomMode = zmDefault;
    bool OutlineVisible = false;
    int OutlineWidth = 120;
    bool OutlineExpand = true;
    bool ThumbnailVisible = false;
};

enum class TPrintPages { All, Odd, Even };

struct TPrintOptions {
    // A printer's name; the default printer's name (ReportResourceText "DefaultPrinter") or
    // empty: the system's default printer.
    QString Printer;
    int Copies = 1;
    bool Collate = true;
    bool ShowDialog = true;
    QString PageNumbers;         // "" all, else "1,3,5-12"
    TPrintPages PrintPages = TPrintPages::All;
    // A PDF file to print into instead of a printer (set by the caller; never stored).
    QString OutputFileName;

    bool operator==(const TPrintOptions&) const = default;
};

struct TEngineOptions {
    bool DoublePass = false;
    int MaxMemSize = 10000000;
    bool SilentMode = false;
    bool UseGlobalDataSetList = true;
    bool ShowProgress = true;
    bool EnableThreadSafe = false;
    bool DestroyForms = true;
};

struct TReportVariable {
    QString Name;
    QString Value;   // a value or a literal in the template's script dialect
};

class TReportTemplate {
public:
    TReportOptions ReportOptions;
    TPreviewOptions PreviewOptions;
    TPrintOptions PrintOptions;
    TEngineOptions EngineOptions;
    QString ScriptLanguage = QStringLiteral("C++Script");
    std::vector<TReportVariable> Variables;
    std::vector<TReportPage> Pages;

    // The template of a new report: one A4 page without bands.
    static TReportTemplate Blank();

    // Reads the XML (gzip'd or plain); raises EReportError naming the line and the fault.
    static TReportTemplate FromBytes(const QByteArray& data);
    // The most bytes a template holds, read from its file or inflated from its compressed form.
    static qsizetype MaxBytes();
    // The XML, gzip'd when ReportOptions.Compressed is set.
    QByteArray ToBytes() const;
    // The plain XML, for the designer.
    QString ToXml() const;
};

namespace rzreport {

// The element name of an object of the kind, in templates and in prepared reports alike.
QString ObjectKindName(TReportObjectKind kind);
bool ObjectKindFromName(QStringView name, TReportObjectKind& kind);

}
