#pragma once
// A PDF document written page by page: the pages are drawn with QPainter on Qt's PDF writer
// (fonts embedded), then one pass through qpdf writes what Qt cannot: the document
// information, bookmarks, viewer preferences, links, streams without compression when asked,
// and encryption (RC4 40 and 128 bit, AES 128 and 256 bit) with the four permissions. Page
// geometry is in report pixels (96 per inch).
//
// Passwords: AES 256 takes any text that SASLprep accepts (as UTF-8); the older methods take
// only texts that PDFDocEncoding can hold. CheckPassword tells which texts cannot be used.
#include "platform/SysUtils.h"

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QIODevice;
class QPainter;

struct TPdfDocInfo {
    QString Title;
    QString Author;
    QString Subject;
    QString Keywords;
    QString Creator;
    TDateTime CreationDate = 0;
};

enum class TPdfEncryption { None = 0, RC4_40 = 1, RC4_128 = 2, AES_128 = 3, AES_256 = 4 };

// Permission bits, in the order of the export dialog.
constexpr unsigned pdfAllowPrint = 0x1;
constexpr unsigned pdfAllowModifyStructure = 0x2;
constexpr unsigned pdfAllowCopyInformation = 0x4;
constexpr unsigned pdfAllowModifyAnnotation = 0x8;
constexpr unsigned pdfAllowAll = 0xF;

struct TPdfSecurity {
    TPdfEncryption Encryption = TPdfEncryption::None;
    QString UserPassword;
    QString OwnerPassword;
    unsigned Permissions = pdfAllowAll;
};

// Viewer-preference bits, in the order of the export dialog.
constexpr unsigned pdfHideToolBar = 0x1;
constexpr unsigned pdfHideMenuBar = 0x2;
constexpr unsigned pdfHideWindowUI = 0x4;
constexpr unsigned pdfFitWindow = 0x8;
constexpr unsigned pdfCenterWindow = 0x10;

struct TPdfOutline {
    QString Title;
    int Page = 0;     // from 0
    double Top = 0;   // report pixels from the page's top
    std::vector<TPdfOutline> Children;
};

class TPdfDocument {
public:
    TPdfDocument();
    ~TPdfDocument();
    TPdfDocument(const TPdfDocument&) = delete;
    TPdfDocument& operator=(const TPdfDocument&) = delete;

    TPdfDocInfo DocumentInfo;
    bool Compression = true;
    TPdfSecurity Security;
    unsigned ViewerPreferences = 0;
    QString FileName;
    QIODevice* OutputStream = nullptr;   // written instead of the file when given
    bool AutoLaunch = false;
    std::vector<TPdfOutline> Outlines;

    // The text is no usable password for the method: the message says why; empty: usable.
    static QString CheckPassword(const QString& password, TPdfEncryption encryption);

    void BeginDoc();
    bool Printing() const { return painter_ != nullptr; }
    // Starts a page (the first one with BeginDoc's document); its size in report pixels.
    void NewPage(double width, double height);
    QPainter* Canvas() const { return painter_.get(); }
    int PageCount() const { return int(pageHeights_.size()); }
    // A link over the rectangle of the current page (report pixels).
    void AddLink(const QRectF& rect, const QString& url);
    // Finishes the pages, runs the qpdf pass and writes the file or stream; raises EReportError
    // when anything cannot be written or a password cannot be used.
    void EndDoc();

private:
    struct Writer;
    struct Link {
        int page;
        QRectF rect;
        QString url;
    };
    std::unique_ptr<Writer> writer_;
    std::unique_ptr<QPainter> painter_;
    std::vector<double> pageHeights_;
    std::vector<Link> links_;
};
