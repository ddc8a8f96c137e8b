// Builds a PDF in two passes: Qt paints the pages into a temporary file, then qpdf reopens that
// file and adds what is set here beyond the painting, such as metadata, bookmarks, links and
// encryption. NewPage starts the document on demand and records each page's height; AddLink ties a
// link to the page added last. EndDoc closes the Qt side, runs the qpdf pass into memory and only
// then hands the bytes to the file or stream. Positions arrive in 96 per inch units measured from
// the top of the page and are turned into PDF points measured from the bottom.
#define POINTERHOLDER_TRANSITION 4
#include "platform/report/PdfDocument.h"

#include "platform/report/ReportFileOutput.h"
#include "platform/report/ReportResources.h"
#include "platform/report/ReportTemplate.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryFile>
#include <QTimeZone>
#include <QUrl>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <qpdf/QUtil.hh>

namespace {

QString text(const char* key)
{
    return ReportResourceText(QString::fromLatin1(key));
}

// Both ends belong to the range.
bool inRange(char32_t c, char32_t from, char32_t to)
{
    return c >= from && c <= to;
}

// RFC 3454 C.1.2: spaces that SASLprep maps to U+0020.
bool nonAsciiSpace(char32_t c)
{
    return c == 0x00A0 || c == 0x1680 || inRange(c, 0x2000, 0x200B) || c == 0x202F || c == 0x205F || c == 0x3000;
}

// RFC 3454 B.1: characters SASLprep removes.
bool mappedToNothing(char32_t c)
{
    return c == 0x00AD || c == 0x034F || c == 0x1806 || inRange(c, 0x180B, 0x180D) || inRange(c, 0x200B, 0x200D)
        || c == 0x2060 || inRange(c, 0xFE00, 0xFE0F) || c == 0xFEFF;
}

// RFC 3454 C.2 to C.9, and code points Unicode does not assign.
bool prohibited(char32_t c)
{
    // ASCII and C1 control characters. Refusing them also keeps a NUL out of the password, which
    // later travels to qpdf as a C string and would be cut there.
    if (c < 0x20 || c == 0x7F || inRange(c, 0x80, 0x9F))
        return true;
    if (c == 0x06DD || c == 0x070F || c == 0x180E || inRange(c, 0x200C, 0x200F) || inRange(c, 0x2028, 0x202E)
        || inRange(c, 0x2060, 0x2063) || inRange(c, 0x206A, 0x206F) || c == 0xFEFF || inRange(c, 0xFFF9, 0xFFFD)
        || inRange(c, 0x1D173, 0x1D17A) || c == 0x0340 || c == 0x0341 || inRange(c, 0x2FF0, 0x2FFB))
        return true;
    if (inRange(c, 0xE000, 0xF8FF) || inRange(c, 0xF0000, 0xFFFFD) || inRange(c, 0x100000, 0x10FFFD))
        return true;
    // The mask matches the last two code points of every plane: 0x1FFFF & 0xFFFE gives 0xFFFE, as
    // does 0x1FFFE.
    if (inRange(c, 0xFDD0, 0xFDEF) || (c & 0xFFFE) == 0xFFFE || inRange(c, 0xD800, 0xDFFF))
        return true;
    if (c == 0xE0001 || inRange(c, 0xE0020, 0xE007F))
        return true;
    // Assignment is looked up in Qt's own Unicode tables, so the answer depends on the Unicode
    // data of the Qt in use.
    return QChar::category(c) == QChar::Other_NotAssigned;
}

// The SASLprep form of the password, or false when it holds what SASLprep refuses.
bool saslPrep(const QString& password, QString& out)
{
    QString mapped;
    // Going through UCS-4 makes a surrogate pair one code point; the range tests would otherwise
    // see two halves and refuse them.
    for (uint code : password.toUcs4()) {
        char32_t c = code;
        // U+200B stands in both tables. Testing for removal first makes it vanish instead of
        // turning into a space.
        if (mappedToNothing(c))
            continue;
        if (nonAsciiSpace(c))
            c = 0x20;
        mapped += QString::fromUcs4(&c, 1);
    }
    // Normalizing comes after the mapping and before the checks, because compatibility forms can
    // expand into other characters: U+2168 becomes the two letters IX. The checks must see the
    // final text.
    const QString normalized = mapped.normalized(QString::NormalizationForm_KC);
    bool hasRandAL = false;
    bool hasL = false;
    const QList<uint> ucs = normalized.toUcs4();
    const QList<char32_t> points(ucs.begin(), ucs.end());
    for (char32_t c : points) {
        if (prohibited(c))
            return false;
        const QChar::Direction d = QChar::direction(c);
        if (d == QChar::DirR || d == QChar::DirAL)
            hasRandAL = true;
        else if (d == QChar::DirL)
            hasL = true;
    }
    // Text with right-to-left letters may hold no left-to-right ones and must begin and end with a
    // right-to-left letter. A Hebrew word followed by a digit is therefore refused. The flag also
    // guarantees that the list is not empty, so first() and last() are valid.
    if (hasRandAL) {
        const auto isRandAL = [](char32_t c) {
            const QChar::Direction d = QChar::direction(c);
            return d == QChar::DirR || d == QChar::DirAL;
        };
        if (hasL || !isRandAL(points.first()) || !isRandAL(points.last()))
            return false;
    }
    // The output is set only on success; after a refusal it keeps its former value.
    out = normalized;
    return true;
}

// The password's bytes for the method; false when it cannot be held.
bool passwordBytes(const QString& password, TPdfEncryption encryption, std::string& out)
{
    // AES-256 takes the UTF-8 bytes of the prepared text, while the older methods take
    // PDFDocEncoding, which covers far fewer characters. The same password can thus pass for one
    // method and fail for another.
    if (encryption == TPdfEncryption::AES_256) {
        QString prepared;
        if (!saslPrep(password, prepared))
            return false;
        out = prepared.toStdString();
        return true;
    }
    for (const QChar c : password)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    return QUtil::utf8_to_pdf_doc(password.toStdString(), out);
}

// A date of 0 stands for the present moment. The zone is split into hours and minutes from its
// absolute value, so the sign is applied just once: an offset of -12600 seconds gives 3 and 30,
// written as -03'30'.
std::string pdfDate(TDateTime value)
{
    const QDateTime local = DateTimeToQDateTime(value == 0 ? Now() : value);
    const int offset = local.offsetFromUtc();
    const int hours = std::abs(offset) / 3600;
    const int minutes = (std::abs(offset) % 3600) / 60;
    const QString zone = offset == 0 ? QStringLiteral("Z")
                                     : QStringLiteral("%1%2'%3'").arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                                           .arg(hours, 2, 10, QLatin1Char('0'))
                                           .arg(minutes, 2, 10, QLatin1Char('0'));
    return (QStringLiteral("D:") + local.toString(QStringLiteral("yyyyMMddHHmmss")) + zone).toStdString();
}

// Bookmark dictionaries of a level under the parent; answers the number of items made.
int makeOutlines(QPDF& pdf, QPDFObjectHandle parent, const std::vector<TPdfOutline>& items,
                 const std::vector<QPDFPageObjectHelper>& pages, const std::vector<double>& heights)
{
    QPDFObjectHandle previous;
    int total = 0;
    for (const TPdfOutline& item : items) {
        // An item with no valid page is dropped together with its children. The previous item
        // stays as it was, so the next valid one links straight to it and the chain has no gap.
        if (item.Page < 0 || item.Page >= int(pages.size()))
            continue;
        QPDFObjectHandle node = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        node.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(item.Title.toStdString()));
        node.replaceKey("/Parent", parent);
        QPDFObjectHandle destination = QPDFObjectHandle::newArray();
        destination.appendItem(pages[std::size_t(item.Page)].getObjectHandle());
        destination.appendItem(QPDFObjectHandle::newName("/XYZ"));
        destination.appendItem(QPDFObjectHandle::newInteger(0));
        // The factor 0.75 is 72/96, and the subtraction flips the axis: on a page 1000 high, a Top
        // of 100 becomes 900 * 0.75 = 675 points from the bottom. The null after it leaves the
        // viewer's zoom unchanged.
        destination.appendItem(QPDFObjectHandle::newReal((heights[std::size_t(item.Page)] - item.Top) * 0.75, 2));
        destination.appendItem(QPDFObjectHandle::newNull());
        node.replaceKey("/Dest", destination);
        if (previous.isInitialized()) {
            previous.replaceKey("/Next", node);
            node.replaceKey("/Prev", previous);
        } else {
            parent.replaceKey("/First", node);
        }
        // Overwritten on every round, so it ends up at the last item kept.
        parent.replaceKey("/Last", node);
        // A positive count shows the item unfolded. The result covers all levels: two items, the
        // first with three children, give that first item a count of 3 and return 5.
        const int below = makeOutlines(pdf, node, item.Children, pages, heights);
        if (below > 0)
            node.replaceKey("/Count", QPDFObjectHandle::newInteger(below));
        total += 1 + below;
        previous = node;
    }
    return total;
}

} // namespace

// The order of the members matters: pdf is destroyed before file, the device it writes to.
struct TPdfDocument::Writer {
    QTemporaryFile file;
    std::unique_ptr<QPdfWriter> pdf;
};

TPdfDocument::TPdfDocument() = default;

TPdfDocument::~TPdfDocument()
{
    // The painter has to finish while the PDF writer it paints on still exists, and the members
    // are destroyed only after this body.
    if (painter_ && painter_->isActive())
        painter_->end();
}

// Answers an empty string when the password can be used, otherwise the message to show. An empty
// password is accepted for every method.
QString TPdfDocument::CheckPassword(const QString& password, TPdfEncryption encryption)
{
    if (encryption == TPdfEncryption::None || password.isEmpty())
        return {};
    std::string bytes;
    if (passwordBytes(password, encryption, bytes))
        return {};
    return encryption == TPdfEncryption::AES_256 ? text("ErrPdfPasswordChars") : text("ErrPdfPasswordEncoding");
}

void TPdfDocument::BeginDoc()
{
    writer_ = std::make_unique<Writer>();
    writer_->file.setFileTemplate(QDir::tempPath() + QStringLiteral("/report-XXXXXX.pdf"));
    if (!writer_->file.open())
        rzreport::RaiseWriteError(FileName, writer_->file.errorString());
    writer_->pdf = std::make_unique<QPdfWriter>(&writer_->file);
    // At this resolution one painter unit equals one unit of the page sizes given to NewPage, so
    // drawing needs no scaling.
    writer_->pdf->setResolution(96);
    writer_->pdf->setCreator(DocumentInfo.Creator);
    writer_->pdf->setTitle(DocumentInfo.Title);
    pageHeights_.clear();
    links_.clear();
}

void TPdfDocument::NewPage(double width, double height)
{
    if (!writer_)
        BeginDoc();
    // Pixels become points, 800 wide giving 600. ExactMatch keeps Qt from snapping to a similar
    // standard size.
    const QPageSize size(QSizeF(width * 72 / 96, height * 72 / 96), QPageSize::Point, QString(), QPageSize::ExactMatch);
    writer_->pdf->setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF()));
    // Starting the painter already opens the first page, so newPage() is called only from the
    // second one on. The layout is set beforehand in both cases, since it applies to the page
    // about to be opened.
    if (!painter_) {
        painter_ = std::make_unique<QPainter>();
        if (!painter_->begin(writer_->pdf.get()))
            rzreport::RaiseWriteError(FileName, QStringLiteral("PDF"));
    } else {
        writer_->pdf->newPage();
    }
    // The index in this list is the page number that links and bookmarks use later.
    pageHeights_.push_back(height);
}

void TPdfDocument::AddLink(const QRectF& rect, const QString& url)
{
    // Before the first page there is nothing to attach a link to, so the call is ignored.
    if (!pageHeights_.empty() && !url.isEmpty())
        links_.push_back({int(pageHeights_.size()) - 1, rect, url});
}

void TPdfDocument::EndDoc()
{
    // With no page added there is no painter, and nothing is written.
    if (!writer_ || !painter_)
        return;
    // Painter, PDF writer, then flush: each step releases data into the next, and qpdf needs the
    // complete file on disk.
    painter_->end();
    painter_.reset();
    writer_->pdf.reset();
    writer_->file.flush();

    // Passwords are checked before anything is written.
    std::string user;
    std::string owner;
    if (Security.Encryption != TPdfEncryption::None) {
        if (!passwordBytes(Security.UserPassword, Security.Encryption, user))
            throw EReportError(CheckPassword(Security.UserPassword, Security.Encryption));
        if (!passwordBytes(Security.OwnerPassword, Security.Encryption, owner))
            throw EReportError(CheckPassword(Security.OwnerPassword, Security.Encryption));
    }

    std::shared_ptr<Buffer> result;
    try {
        QPDF pdf;
        // qpdf reads objects from the file as it needs them, so the temporary file must stay until
        // write() is done; writer_ is released only after this block.
        pdf.processFile(QFile::encodeName(writer_->file.fileName()).constData());
        QPDFObjectHandle trailer = pdf.getTrailer();
        QPDFObjectHandle info = trailer.getKey("/Info");
        if (!info.isDictionary()) {
            info = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
            trailer.replaceKey("/Info", info);
        }
        const auto put = [&info](const char* key, const QString& value) {
            // An empty value removes the key, so nothing Qt put there remains.
            if (value.isEmpty())
                info.removeKey(key);
            else
                info.replaceKey(key, QPDFObjectHandle::newUnicodeString(value.toStdString()));
        };
        put("/Title", DocumentInfo.Title);
        put("/Author", DocumentInfo.Author);
        put("/Subject", DocumentInfo.Subject);
        put("/Keywords", DocumentInfo.Keywords);
        put("/Creator", DocumentInfo.Creator);
        info.replaceKey("/CreationDate", QPDFObjectHandle::newString(pdfDate(DocumentInfo.CreationDate)));

        QPDFObjectHandle root = pdf.getRoot();
        const std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
        if (ViewerPreferences) {
            QPDFObjectHandle preferences = QPDFObjectHandle::newDictionary();
            const std::pair<unsigned, const char*> keys[] = {{pdfHideToolBar, "/HideToolbar"}, {pdfHideMenuBar, "/HideMenubar"},
                                                             {pdfHideWindowUI, "/HideWindowUI"}, {pdfFitWindow, "/FitWindow"},
                                                             {pdfCenterWindow, "/CenterWindow"}};
            for (const auto& [bit, key] : keys)
                if (ViewerPreferences & bit)
                    preferences.replaceKey(key, QPDFObjectHandle::newBool(true));
            root.replaceKey("/ViewerPreferences", preferences);
        }
        if (!Outlines.empty()) {
            QPDFObjectHandle outlines = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
            outlines.replaceKey("/Type", QPDFObjectHandle::newName("/Outlines"));
            const int count = makeOutlines(pdf, outlines, Outlines, pages, pageHeights_);
            // When every bookmark was dropped, the dictionary is not attached, and the file opens
            // without an outline panel.
            if (count > 0) {
                outlines.replaceKey("/Count", QPDFObjectHandle::newInteger(count));
                root.replaceKey("/Outlines", outlines);
                root.replaceKey("/PageMode", QPDFObjectHandle::newName("/UseOutlines"));
            }
        }
        for (const Link& link : links_) {
            if (link.page >= int(pages.size()))
                continue;
            const double h = pageHeights_[std::size_t(link.page)];
            QPDFObjectHandle annotation = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
            annotation.replaceKey("/Type", QPDFObjectHandle::newName("/Annot"));
            annotation.replaceKey("/Subtype", QPDFObjectHandle::newName("/Link"));
            // The lower edge comes first because PDF counts upwards: on a page 1000 high, a link
            // from 100 to 120 spans 660 to 675 points.
            annotation.replaceKey("/Rect", QPDFObjectHandle::newArray(QPDFObjectHandle::Rectangle(
                                               link.rect.left() * 0.75, (h - link.rect.bottom()) * 0.75,
                                               link.rect.right() * 0.75, (h - link.rect.top()) * 0.75)));
            // A border of three zeros keeps viewers from drawing a frame around the link.
            QPDFObjectHandle border = QPDFObjectHandle::newArray();
            for (int i = 0; i < 3; ++i)
                border.appendItem(QPDFObjectHandle::newInteger(0));
            annotation.replaceKey("/Border", border);
            QPDFObjectHandle action = QPDFObjectHandle::newDictionary();
            action.replaceKey("/S", QPDFObjectHandle::newName("/URI"));
            action.replaceKey("/URI", QPDFObjectHandle::newString(link.url.toUtf8().toStdString()));
            annotation.replaceKey("/A", action);
            QPDFObjectHandle page = pages[std::size_t(link.page)].getObjectHandle();
            // Several links can share a page, so an existing array is extended and a new one made
            // only for the first.
            QPDFObjectHandle annotations = page.getKey("/Annots");
            if (!annotations.isArray())
                annotations = QPDFObjectHandle::newArray();
            annotations.appendItem(annotation);
            page.replaceKey("/Annots", annotations);
        }

        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        if (!Compression) {
            writer.setCompressStreams(false);
            // Turning compression off affects only streams written anew; this level also unpacks
            // those Qt had already compressed, while JPEG images stay as they are.
            writer.setDecodeLevel(qpdf_dl_generalized);
        }
        const bool print = Security.Permissions & pdfAllowPrint;
        const bool modify = Security.Permissions & pdfAllowModifyStructure;
        const bool copy = Security.Permissions & pdfAllowCopyInformation;
        const bool annotate = Security.Permissions & pdfAllowModifyAnnotation;
        const qpdf_r3_print_e printing = print ? qpdf_r3p_full : qpdf_r3p_none;
        switch (Security.Encryption) {
        case TPdfEncryption::RC4_40:
            writer.setR2EncryptionParametersInsecure(user.c_str(), owner.c_str(), print, modify, copy, annotate);
            break;
        case TPdfEncryption::RC4_128:
            // Four flags feed the finer rights of the later methods: modify covers both page
            // assembly and other changes, annotate covers both comments and form filling. Access
            // for screen readers is always granted.
            writer.setR3EncryptionParametersInsecure(user.c_str(), owner.c_str(), true, copy, modify, annotate, annotate,
                                                     modify, printing);
            break;
        case TPdfEncryption::AES_128:
            writer.setR4EncryptionParametersInsecure(user.c_str(), owner.c_str(), true, copy, modify, annotate, annotate,
                                                     modify, printing, true, true);
            break;
        case TPdfEncryption::AES_256:
            writer.setR6EncryptionParameters(user.c_str(), owner.c_str(), true, copy, modify, annotate, annotate, modify,
                                             printing, true);
            break;
        case TPdfEncryption::None:
            break;
        }
        writer.write();
        result = writer.getBufferSharedPointer();
    } catch (const std::exception& e) {
        rzreport::RaiseWriteError(FileName, QString::fromLocal8Bit(e.what()));
    }
    // Deletes the temporary file and lets the next NewPage start a fresh document.
    writer_.reset();

    const QByteArray bytes(reinterpret_cast<const char*>(result->getBuffer()), qsizetype(result->getSize()));
    rzreport::WriteReportOutput(bytes, FileName, OutputStream);
    // Output to a stream leaves no file to open, so AutoLaunch applies only to the file case.
    if (OutputStream)
        return;
    if (AutoLaunch)
        QDesktopServices::openUrl(QUrl::fromLocalFile(FileName));
}
