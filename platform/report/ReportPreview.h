#pragma once
// The preview component: the pages of a report's prepared pages one below the other (or side by
// side in the many-pages mode) at a fixed scale, a whole page or the page width, with the
// outline and the page thumbnails beside them. It follows the report while it is being built,
// pages, searches texts, edits the texts of a page, adds and deletes pages, prints, sets up the
// paper, exports through a filter and saves and loads prepared-report files. Each time it has
// laid its pages out anew (a change of scale, zoom mode or size) it posts a PreviewLayoutEvent to
// its window, so the window can show the new scale.
#include "platform/report/ReportTemplate.h"

#include <QEvent>
#include <QPointer>
#include <QRectF>
#include <QWidget>

class QListWidget;
class QSplitter;
class QStackedWidget;
class QTreeWidget;
class TReport;
class TReportExportFilter;

// The event the preview posts to its window after laying its pages out.
constexpr QEvent::Type PreviewLayoutEvent = QEvent::Type(QEvent::User + 1);

class TReportPreview : public QWidget {
    Q_OBJECT
public:
    explicit TReportPreview(QWidget* parent = nullptr);
    ~TReportPreview() override;

    TReport* Report() const;
    // Shows the report's prepared pages and follows them; null shows nothing.
    void SetReport(TReport* report);
    // The build has ended: the outline and thumbnails are made again.
    void ReportFinished();

    // Scale (1 = 100 %) and zoom mode. Setting a scale switches to zmDefault; scales below 0.25
    // become 0.25.
    double Zoom() const { return zoom_; }
    void SetZoom(double zoom);
    TZoomMode ZoomMode() const { return zoomMode_; }
    void SetZoomMode(TZoomMode mode);

    // Pages, from 1.
    int PageNo() const { return pageNo_; }
    int PageCount() const;
    void SetPageNo(int pageNo);
    void First();
    void Prior();
    void Next();
    void Last();

    bool OutlineVisible() const { return outlineVisible_; }
    void SetOutlineVisible(bool visible);
    bool ThumbnailVisible() const { return thumbnailVisible_; }
    void SetThumbnailVisible(bool visible);
    int OutlineWidth() const;
    void SetOutlineWidth(int width);
    QTreeWidget* OutlineTree() const { return outline_; }
    // The widget the pages are drawn on.
    QWidget* PageArea() const;

    // The search dialog, then the first match from the current page (or the start); F3-like
    // repetition through FindNext. FindText answers whether it found the text and shows it.
    void Find();
    void FindNext();
    bool FindText(const QString& text, bool caseSensitive, bool fromStart);
    // The text of the last match, and its place, for tests and status texts.
    QRectF FoundRect() const { return foundRect_; }

    void Print();
    // The paper dialog; a confirmed change is applied to the report's pages and the report is
    // built again.
    void PageSetupDialog();
    // The editor of the current page's texts.
    void Edit();
    void AddPage();
    void DeletePage();
    void Export(TReportExportFilter* filter);
    // Raise EReportError when the file cannot be written or read.
    void SaveToFile(const QString& fileName);
    void LoadFromFile(const QString& fileName);
    // Stops a running build.
    void Cancel();
    // Scrolls by a wheel's delta, without zooming.
    void ScrollByWheel(int delta);

signals:
    void PageChanged(int pageNo);
    void MessageChanged(const QString& message);
    void Clicked();
    void DoubleClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class PageView;
    friend class PageView;

    void pagesReset();
    void pageAdded(int index);
    void relayout();
    void buildOutline();
    void buildThumbnails();
    void updateSidePanel();
    void setCurrentPage(int pageNo, bool notify);
    void scrollToPage(int pageNo, double top = 0);

    QPointer<TReport> report_;
    QSplitter* splitter_ = nullptr;
    QStackedWidget* side_ = nullptr;
    QTreeWidget* outline_ = nullptr;
    QListWidget* thumbnails_ = nullptr;
    PageView* view_ = nullptr;
    double zoom_ = 1;
    TZoomMode zoomMode_ = zmDefault;
    int pageNo_ = 1;
    bool outlineVisible_ = false;
    bool thumbnailVisible_ = false;
    QString findText_;
    bool findCase_ = false;
    int foundPage_ = -1;
    int foundObject_ = -1;
    QRectF foundRect_;
};
