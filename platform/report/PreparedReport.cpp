/*
 * Keeps the finished pages and outline of a report and turns them into a gzip'd XML file and back.
 * Saving walks the outline and then the pages through the write functions; loading runs a strict
 * pull parser that throws on the first thing it does not know, and the report takes over the
 * result only after the whole document has passed. Inserting or deleting a page also renumbers the
 * outline, because its items refer to pages by index. Listeners hear of each change through
 * signals sent after the data is in its new state.
 */
#include "platform/report/PreparedReport.h"

#include "platform/report/Gzip.h"
#include "platform/report/ReportResources.h"

#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

using namespace rzreport;

namespace {

// The outline follows the nesting of the template's bands, a few levels deep; the bound lies far
// past any prepared report's.
constexpr int kMaxOutlineDepth = 256;
// A prepared report holds the pictures of its pages: its bound is wider than a template's.
constexpr qsizetype kMaxPreparedBytes = qsizetype(1) << 30;

// Writes only the children of the item: the root is a mere holder, so its own text, page and top
// never reach the file. Nesting of the elements stands for nesting of the items.
void writeOutline(QXmlStreamWriter& xml, const TPreparedOutlineItem& item)
{
    for (const TPreparedOutlineItem& child : item.Children) {
        xml.writeStartElement(QStringLiteral("item"));
        xml.writeAttribute(QStringLiteral("text"), child.Text);
        xml.writeAttribute(QStringLiteral("page"), QString::number(child.Page));
        xml.writeAttribute(QStringLiteral("top"), NumberText(child.Top));
        writeOutline(xml, child);
        xml.writeEndElement();
    }
}

// The element's name carries the kind, the attributes the look, and the character content the
// picture or text. Attributes must all be written before the content, since the stream writer
// closes the start tag with the first characters.
void writeObject(QXmlStreamWriter& xml, const TPreparedObject& o)
{
    xml.writeStartElement(ObjectKindName(o.Kind));
    WriteText(xml, QStringLiteral("name"), o.Name);
    WriteRect(xml, o.Rect);
    switch (o.Kind) {
    // A default font is left out of the file; the same test guards the font of bar codes.
    case TReportObjectKind::Text:
        if (!(o.Font == TReportFont()))
            xml.writeAttribute(QStringLiteral("font"), FontToText(o.Font));
        WriteText(xml, QStringLiteral("align"), HAlignToText(o.HAlign), QStringLiteral("left"));
        WriteText(xml, QStringLiteral("valign"), VAlignToText(o.VAlign), QStringLiteral("top"));
        WriteFlag(xml, QStringLiteral("wordWrap"), o.WordWrap, true);
        break;
    case TReportObjectKind::Line:
    case TReportObjectKind::Shape:
        WriteLinePen(xml, o.LineWidth, o.LineColor, o.LineStyle);
        WriteNumber(xml, QStringLiteral("shape"), int(o.Shape), 0);
        WriteFlag(xml, QStringLiteral("diagonal"), o.Diagonal, false);
        break;
    case TReportObjectKind::Picture:
        WriteFlag(xml, QStringLiteral("keepAspect"), o.KeepAspect, true);
        WriteFlag(xml, QStringLiteral("stretch"), o.Stretch, true);
        WriteFlag(xml, QStringLiteral("center"), o.Center, true);
        break;
    case TReportObjectKind::CheckBox:
        WriteFlag(xml, QStringLiteral("checked"), o.Checked, false);
        break;
    case TReportObjectKind::BarCode:
        xml.writeAttribute(QStringLiteral("type"), o.BarcodeType);
        WriteFlag(xml, QStringLiteral("showText"), o.ShowText, true);
        if (!(o.Font == TReportFont()))
            xml.writeAttribute(QStringLiteral("font"), FontToText(o.Font));
        break;
    case TReportObjectKind::RichText:
        break;
    }
    WriteText(xml, QStringLiteral("fill"), ColorToText(o.Fill));
    WriteFrame(xml, o.Frame);
    WriteText(xml, QStringLiteral("url"), o.Url);
    WriteFlag(xml, QStringLiteral("printable"), o.Printable, true);
    // A picture's bytes go in as base64, since XML text cannot hold raw binary; readObject picks
    // the decoding by kind in the same way.
    if (o.Kind == TReportObjectKind::Picture)
        xml.writeCharacters(QString::fromLatin1(o.Image.toBase64()));
    else if (!o.Text.isEmpty())
        xml.writeCharacters(o.Text);
    xml.writeEndElement();
}

// A pull parser over one document, used for a single read. Errors of the XML itself are not tested
// at each step: after one, readNextStartElement returns false, every loop runs out, and the test
// at the end of read reports it. Errors of content throw at once through fail.
class Reader {
public:
    explicit Reader(const QByteArray& data) : xml_(data) {}

    void read(std::vector<TPreparedPage>& pages, TPreparedOutlineItem& outline)
    {
        if (!xml_.readNextStartElement() || xml_.name() != QLatin1String("prepared"))
            fail(QStringLiteral("очікувався елемент <prepared>"));
        while (xml_.readNextStartElement()) {
            if (xml_.name() == QLatin1String("outline"))
                readOutline(outline);
            else if (xml_.name() == QLatin1String("page"))
                pages.push_back(readPage());
            else
                fail(QStringLiteral("невідомий елемент <%1>").arg(xml_.name().toString()));
        }
        // The loop ends in the same way at the closing tag and at broken XML; only this test tells
        // them apart, and without it a cut-off file would load as a shorter report.
        if (xml_.hasError())
            fail(xml_.errorString());
        // The outline stands before the pages in a saved file, so its page numbers can be checked
        // only when all pages have been counted.
        checkOutline(outline, int(pages.size()));
    }

private:
    void readOutline(TPreparedOutlineItem& parent, int depth = 1)
    {
        // Each level is a call: a depth without bound would end the program on its stack.
        if (depth > kMaxOutlineDepth)
            fail(QStringLiteral("пункти дерева вкладено глибше за %1 рівнів").arg(kMaxOutlineDepth));
        while (xml_.readNextStartElement()) {
            if (xml_.name() != QLatin1String("item"))
                fail(QStringLiteral("невідомий елемент <%1>").arg(xml_.name().toString()));
            // The attributes are taken before the nested call, which moves the reader on to other
            // elements.
            const QXmlStreamAttributes a = xml_.attributes();
            TPreparedOutlineItem item;
            item.Text = TextAttribute(a, QStringLiteral("text"));
            item.Page = numbers_.Whole(a, QStringLiteral("page"), 0);
            item.Top = numbers_.Measure(a, QStringLiteral("top"), 0);
            // Called for an item without children too: the call reads up to the item's end tag,
            // which leaves this loop ready for the next sibling.
            readOutline(item, depth + 1);
            parent.Children.push_back(std::move(item));
        }
    }

    // Keeps the rule that every item points at an existing page: with 3 pages, 0 to 2 pass and 3
    // fails. A file without pages can therefore hold no outline items. The root's own page is not
    // looked at.
    void checkOutline(const TPreparedOutlineItem& item, int pageCount)
    {
        for (const TPreparedOutlineItem& child : item.Children) {
            if (child.Page < 0 || child.Page >= pageCount)
                fail(QStringLiteral("пункт дерева вказує на відсутню сторінку"));
            checkOutline(child, pageCount);
        }
    }

    TPreparedPage readPage()
    {
        const QXmlStreamAttributes a = xml_.attributes();
        TPreparedPage page;
        // Both sizes fall back to 0, so a page without them is refused by the test below, as is
        // one with a negative size.
        page.Width = numbers_.Measure(a, QStringLiteral("width"), 0);
        page.Height = numbers_.Measure(a, QStringLiteral("height"), 0);
        numbers_.CheckPaper(a);
        ReadPaper(a, page);
        if (page.Width <= 0 || page.Height <= 0)
            fail(QStringLiteral("розмір сторінки має бути більшим за нуль"));
        while (xml_.readNextStartElement()) {
            TReportObjectKind kind;
            if (!ObjectKindFromName(xml_.name(), kind))
                fail(QStringLiteral("невідомий елемент <%1>").arg(xml_.name().toString()));
            page.Objects.push_back(readObject(kind));
        }
        return page;
    }

    // Reads the same attributes whatever the kind, unlike writeObject, which writes only those
    // that matter to it.
    TPreparedObject readObject(TReportObjectKind kind)
    {
        const QXmlStreamAttributes a = xml_.attributes();
        TPreparedObject o;
        o.Kind = kind;
        ReadObjectLook(a, numbers_, o);
        // Clamped before the cast so that the value stays within the range 0 to 2: a 7 in the file
        // becomes 2, a -1 becomes 0.
        o.Shape = TShapeKind(std::clamp(numbers_.Whole(a, QStringLiteral("shape"), 0), 0, 2));
        o.Checked = FlagAttribute(a, QStringLiteral("checked"), false);
        o.BarcodeType = TextAttribute(a, QStringLiteral("type"));
        // Moves the reader to the object's end tag, so the attributes had to be copied first. A
        // child element inside an object sets the reader's error, which read reports after its
        // loops have run out.
        const QString content = xml_.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (kind == TReportObjectKind::Picture)
            o.Image = QByteArray::fromBase64(content.toLatin1());
        else
            o.Text = content;
        return o;
    }

    // Adds the line and column the reader has reached, which may lie past the faulty element's
    // start. Never returns, so callers go on without a branch for the failure.
    [[noreturn]] void fail(const QString& message)
    {
        throw EReportError(ReportResourceText(QStringLiteral("ErrPrepared"))
                               .arg(QStringLiteral("%1 (%2:%3)").arg(message).arg(xml_.lineNumber()).arg(xml_.columnNumber())));
    }

    QXmlStreamReader xml_;
    // The number checks report through fail and so give the position as well. The lambda holds
    // this object's address, so it is valid only as long as the reader itself.
    const TNumberChecks numbers_{[this](const QString& message) { fail(message); }};
};

// Moves the page numbers from fromPage on by delta, at all levels. A child is visited even when
// its parent stays, since each item has its own page.
void shiftOutline(TPreparedOutlineItem& item, int fromPage, int delta)
{
    for (TPreparedOutlineItem& child : item.Children) {
        if (child.Page >= fromPage)
            child.Page += delta;
        shiftOutline(child, fromPage, delta);
    }
}

// An item on the page goes with its whole subtree, even when children point at other pages. Only
// the items that remain are searched further down.
void dropOutlineOfPage(TPreparedOutlineItem& item, int page)
{
    auto& children = item.Children;
    children.erase(std::remove_if(children.begin(), children.end(),
                                  [page](const TPreparedOutlineItem& c) { return c.Page == page; }),
                   children.end());
    for (TPreparedOutlineItem& child : children)
        dropOutlineOfPage(child, page);
}

} // namespace

TPreparedReport::TPreparedReport(QObject* parent) : QObject(parent) {}
TPreparedReport::~TPreparedReport() = default;

void TPreparedReport::Clear()
{
    pages_.clear();
    outline_ = {};
    emit Reset();
}

void TPreparedReport::AddPage(TPreparedPage page)
{
    pages_.push_back(std::move(page));
    emit PageAdded(Count() - 1);
}

void TPreparedReport::InsertEmptyPage(int afterIndex)
{
    TPreparedPage page;
    if (!pages_.empty()) {
        // The new page copies paper, size and margins from its neighbour and drops the objects. It
        // is a full copy, so the insertion below may move the vector's storage without harm.
        const TPreparedPage& model = pages_[std::size_t(std::clamp(afterIndex, 0, Count() - 1))];
        page = model;
        page.Objects.clear();
    } else {
        TReportPage a4;
        page.Width = a4.WidthPixels();
        page.Height = a4.HeightPixels();
    }
    // With 4 pages and afterIndex 1 the page lands at 2, and outline items on pages 2 and 3 move
    // to 3 and 4. An afterIndex of -1 puts it in front of the first page; one past the end appends
    // it.
    const int at = std::clamp(afterIndex + 1, 0, Count());
    shiftOutline(outline_, at, 1);
    pages_.insert(pages_.begin() + at, std::move(page));
    emit Reset();
}

void TPreparedReport::DeletePage(int index)
{
    // An index outside the report changes nothing and sends no signal.
    if (index < 0 || index >= Count())
        return;
    // Dropping comes before shifting: when page 1 goes, items of page 2 become items of page 1,
    // and a later drop would take them too.
    dropOutlineOfPage(outline_, index);
    shiftOutline(outline_, index + 1, -1);
    pages_.erase(pages_.begin() + index);
    emit Reset();
}

void TPreparedReport::NotifyPageChanged(int index)
{
    emit PageChanged(index);
}

QByteArray TPreparedReport::SaveToBytes() const
{
    QByteArray data;
    QXmlStreamWriter xml(&data);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("prepared"));
    xml.writeStartElement(QStringLiteral("outline"));
    writeOutline(xml, outline_);
    xml.writeEndElement();
    for (const TPreparedPage& page : pages_) {
        xml.writeStartElement(QStringLiteral("page"));
        xml.writeAttribute(QStringLiteral("width"), NumberText(page.Width));
        xml.writeAttribute(QStringLiteral("height"), NumberText(page.Height));
        WritePaper(xml, page);
        for (const TPreparedObject& o : page.Objects)
            writeObject(xml, o);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return GzipCompress(data);
}

// Plain XML is accepted as well as gzip'd. Everything is parsed into locals, so an exception
// leaves the old pages and outline in place and no Reset is sent.
void TPreparedReport::LoadFromBytes(const QByteArray& data)
{
    QByteArray xml = data;
    if (IsGzip(data) && !GzipUncompress(data, xml, kMaxPreparedBytes))
        throw EReportError(ReportResourceText(QStringLiteral("ErrPrepared")).arg(QStringLiteral("стиснені дані пошкоджено")));
    std::vector<TPreparedPage> pages;
    TPreparedOutlineItem outline;
    Reader(xml).read(pages, outline);
    pages_ = std::move(pages);
    outline_ = std::move(outline);
    emit Reset();
}

void TPreparedReport::SaveToFile(const QString& fileName) const
{
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failure at
    // any step leaves an earlier file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(SaveToBytes()) < 0 || !file.commit())
        throw EReportError(ReportResourceText(QStringLiteral("ErrWrite")).arg(fileName, file.errorString()));
}

void TPreparedReport::LoadFromFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EReportError(ReportResourceText(QStringLiteral("ErrRead")).arg(fileName, file.errorString()));
    // The file is read whole: one past the bound is refused before it costs the memory.
    if (file.size() > kMaxPreparedBytes)
        throw EReportError(ReportResourceText(QStringLiteral("ErrPrepared"))
                               .arg(QStringLiteral("файл більший за %1 МБ").arg(kMaxPreparedBytes >> 20)));
    LoadFromBytes(file.readAll());
}
