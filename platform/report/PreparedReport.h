#pragma once
// A prepared report: its pages as drawing records (texts already evaluated, lines, shapes,
// pictures, check boxes, rich texts and bar codes at their places on the page, in pixels at 96
// per inch), and its outline, a tree of items each pointing at a page and a height on it. The
// preview shows it, the printer and the export filters draw it, and it is saved and read back
// as a prepared-report file (".fp3": its XML, gzip'd). It tells its listeners of every page added
// and of every change, so a preview follows a report while it is being built.
#include "platform/report/ReportStyle.h"
#include "platform/report/ReportTemplate.h"

#include <QByteArray>
#include <QObject>
#include <QRectF>
#include <QString>

#include <vector>

struct TPreparedObject {
    TReportObjectKind Kind = TReportObjectKind::Text;
    QString Name;
    QRectF Rect;
    QString Text;        // text; rich text: HTML; bar code: its data
    TReportFont Font;
    THAlign HAlign = THAlign::Left;
    TVAlign VAlign = TVAlign::Top;
    bool WordWrap = true;
    QColor Fill;
    TReportFrame Frame;
    double LineWidth = 1;
    QColor LineColor = Qt::black;
    Qt::PenStyle LineStyle = Qt::SolidLine;
    TShapeKind Shape = TShapeKind::Rectangle;
    bool Diagonal = false;
    QByteArray Image;    // PNG
    bool KeepAspect = true;
    bool Stretch = true;
    bool Center = true;
    bool Checked = false;
    QString BarcodeType;
    bool ShowText = true;
    QString Url;
    bool Printable = true;
};

struct TPreparedPage {
    double Width = 0;    // pixels at 96 per inch
    double Height = 0;
    bool Landscape = false;
    int PaperSize = 9;
    // Margins in millimetres, for printing on paper of the page's size.
    double LeftMargin = 10;
    double TopMargin = 10;
    double RightMargin = 10;
    double BottomMargin = 10;
    std::vector<TPreparedObject> Objects;
};

struct TPreparedOutlineItem {
    QString Text;
    int Page = 0;        // from 0
    double Top = 0;      // pixels from the page's top
    std::vector<TPreparedOutlineItem> Children;
};

class TPreparedReport : public QObject {
    Q_OBJECT
public:
    explicit TPreparedReport(QObject* parent = nullptr);
    ~TPreparedReport() override;

    int Count() const { return int(pages_.size()); }
    bool IsEmpty() const { return pages_.empty(); }
    const TPreparedPage& Page(int index) const { return pages_.at(std::size_t(index)); }
    TPreparedPage& Page(int index) { return pages_.at(std::size_t(index)); }
    const std::vector<TPreparedPage>& Pages() const { return pages_; }

    const TPreparedOutlineItem& Outline() const { return outline_; }
    TPreparedOutlineItem& Outline() { return outline_; }

    void Clear();
    // Appends a page (from the engine while it builds); PageAdded follows.
    void AddPage(TPreparedPage page);
    // An empty page of the size of the page at index (the last one when the index is outside),
    // inserted after it; the outline's later pages move with it.
    void InsertEmptyPage(int afterIndex);
    // Removes the page; outline items on it go with it, those after it move up.
    void DeletePage(int index);
    // A page's records were edited; PageChanged follows.
    void NotifyPageChanged(int index);

    // The whole report as a prepared-report file: gzip'd XML.
    QByteArray SaveToBytes() const;
    // Replaces the content; raises EReportError (the report unchanged) for damaged data.
    void LoadFromBytes(const QByteArray& data);
    // The file forms; they raise EReportError naming the file when it cannot be written or read.
    void SaveToFile(const QString& fileName) const;
    void LoadFromFile(const QString& fileName);

signals:
    void PageAdded(int index);
    void PageChanged(int index);
    // Cleared, loaded, a page inserted or deleted: everything may have changed.
    void Reset();

private:
    std::vector<TPreparedPage> pages_;
    TPreparedOutlineItem outline_;
};
