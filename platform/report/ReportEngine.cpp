/*
 * Builds the pages of a report from its template. A compiler turns the template into a parallel
 * tree of bands and objects with parsed expressions, links the bands and gives the aggregates
 * their slots; a pass walks that tree, evaluates and places band after band and hands finished
 * pages to the prepared report. Expressions ask the engine for fields, variables, functions and
 * aggregates, and it answers from the current pass and the data sets' current rows. So the order
 * of moving a data set, accumulating and placing decides what is printed.
 */
#include "platform/report/ReportEngine.h"

#include "platform/report/PreparedReport.h"
#include "platform/report/Report.h"
#include "platform/report/ReportDataSet.h"
#include "platform/report/ReportPainter.h"
#include "platform/report/ReportResources.h"

#include <QCoreApplication>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace {

// A report is refused past this many pages, far past any real one, before its pages use up
// the memory or its preparation the user's afternoon.
constexpr int kMaxPreparedPages = 100000;

QString text(const char* key)
{
    return ReportResourceText(QString::fromLatin1(key));
}

// Thrown by finishPage to unwind a stopped build and caught in TReportEngine::Run. It has no base
// class, so the handlers for EReportError on the way let it through and a stop is not taken for an
// error.
struct Terminated {};

// A value that is no boolean counts as true: the object stays visible, the box checked.
bool truth(const Variant& value)
{
    try {
        return rzreport::ValueIsTrue(value);
    } catch (const Exception&) {
        return true;
    }
}

bool isZero(const Variant& value)
{
    return value.IsNumeric() && value.ToDouble() == 0;
}

} // namespace

// ---- The compiled template ----------------------------------------------------------------------

struct CObject {
    // Points into the report's template, as def does in bands and pages too, so the template must
    // not be replaced or changed while a build runs.
    const TReportObject* def = nullptr;
    std::unique_ptr<TReportTextTemplate> text;
    std::unique_ptr<TReportExpression> expression;
    std::unique_ptr<TReportExpression> visible;
    std::unique_ptr<TReportExpression> url;
    std::unique_ptr<TReportExpression> outline;
    std::unique_ptr<TReportExpression> offsetLeft, offsetTop, fontName, fontSize, fontStyle;
};

struct CBand {
    const TReportBand* def = nullptr;
    std::vector<CObject> objects;
    std::unique_ptr<TReportExpression> outline;
    std::unique_ptr<TReportExpression> condition;
    std::vector<CBand> children;
    // Data bands.
    CBand* header = nullptr;
    CBand* footer = nullptr;
    std::vector<CBand*> groupHeaders;   // outer to inner; each holds its group footer
    std::vector<CBand*> details;
    // Null for a band that names no data set; such a band prints def->RowCount rows instead.
    TReportDataSet* dataSet = nullptr;
    // Both lists hold indexes into Compiled::aggregates. A row of this band feeds the slots in
    // accumulating, while own holds the slots that are reset together with this band. The sum in a
    // group footer is thus in the footer's own list and in the data band's accumulating list.
    std::vector<int> accumulating;      // aggregate aggregates that count this band's rows
    std::vector<int> own;               // aggregate aggregates of this band's objects
    int line = 0;

    // Asked of group headers: a group's footer is a child of its header. Null when the group has
    // none, which reset accepts.
    CBand* groupFooter() const
    {
        for (const CBand& child : children)
            if (child.def->Kind == TBandKind::GroupFooter)
                return const_cast<CBand*>(&child);
        return nullptr;
    }
};

struct CPage {
    const TReportPage* def = nullptr;
    std::vector<CBand> bands;
    CBand* pageHeader = nullptr;
    CBand* pageFooter = nullptr;
};

// The running state of one aggregate. An empty min or max means that no value has come yet;
// accumulate leaves out empty and null values, so neither is ever stored there as a result.
struct AggregateSlot {
    QString function;
    TReportAggregate aggregate;
    double sum = 0;
    int count = 0;
    Variant min;
    Variant max;

    void Reset()
    {
        sum = 0;
        count = 0;
        min = Variant();
        max = Variant();
    }
};

// Shared by both passes of a build, so each pass has to reset the slots before it starts.
struct TReportEngine::Compiled {
    std::vector<CPage> pages;
    std::vector<AggregateSlot> aggregates;
    bool usesTotalPages = false;
};

namespace {

// A blank source gives a null pointer, which the passes take as "nothing set"; the callers test
// for it before evaluating.
template <class T>
std::unique_ptr<T> compileOptional(const QString& source)
{
    return source.trimmed().isEmpty() ? nullptr : std::make_unique<T>(source);
}

// Works in three rounds: compile the tree, link its bands, place the aggregates. The links are
// plain pointers to elements of the band vectors, so they may be made only when no band is added
// or moved any more.
class Compiler {
public:
    Compiler(TReport& report, TReportEngine::Compiled& out) : report_(report), out_(out) {}

    void run(const TReportTemplate& tpl)
    {
        out_.pages.reserve(tpl.Pages.size());
        for (const TReportPage& page : tpl.Pages) {
            CPage cpage;
            cpage.def = &page;
            cpage.bands.reserve(page.Bands.size());
            for (const TReportBand& band : page.Bands)
                cpage.bands.push_back(compileBand(band));
            out_.pages.push_back(std::move(cpage));
        }
        // The tree stands; now the links between its bands.
        for (CPage& page : out_.pages) {
            for (CBand& band : page.bands) {
                link(band);
                if (band.def->Kind == TBandKind::PageHeader)
                    page.pageHeader = &band;
                else if (band.def->Kind == TBandKind::PageFooter)
                    page.pageFooter = &band;
            }
        }
        // A round of its own after all pages are compiled, since an aggregate may name a data band
        // of a later page.
        for (CPage& page : out_.pages)
            for (CBand& band : page.bands)
                placeAggregates(page, band, nullptr);
    }

private:
    CBand compileBand(const TReportBand& band)
    {
        CBand c;
        c.def = &band;
        try {
            c.outline = compileOptional<TReportExpression>(band.Outline);
            c.condition = compileOptional<TReportExpression>(band.Condition);
            noteNames(c.outline.get());
            noteNames(c.condition.get());
        } catch (const EReportError& e) {
            throw EReportError(text("ErrObject").arg(band.Name, e.Message()));
        }
        // An unknown data set ends the build here, before the first page is made. The name is
        // looked up for data bands only.
        if (band.Kind == TBandKind::Data && !band.DataSet.isEmpty()) {
            c.dataSet = report_.FindDataSet(band.DataSet);
            if (!c.dataSet)
                throw EReportError(text("ErrObject").arg(band.Name, text("ErrUnknownDataSet").arg(band.DataSet)));
        }
        c.objects.reserve(band.Objects.size());
        for (const TReportObject& object : band.Objects)
            c.objects.push_back(compileObject(object));
        c.children.reserve(band.Bands.size());
        for (const TReportBand& child : band.Bands)
            c.children.push_back(compileBand(child));
        return c;
    }

    CObject compileObject(const TReportObject& object)
    {
        CObject c;
        c.def = &object;
        try {
            switch (object.Kind) {
            case TReportObjectKind::Text:
            case TReportObjectKind::RichText:
                // Made even for an empty text, because evaluate uses it without a test for null.
                c.text = std::make_unique<TReportTextTemplate>(object.Text);
                if (c.text->UsesName(QStringLiteral("TotalPages")) || c.text->UsesName(QStringLiteral("TotalPages#")))
                    out_.usesTotalPages = true;
                break;
            case TReportObjectKind::CheckBox:
            case TReportObjectKind::BarCode:
            case TReportObjectKind::Picture:
                c.expression = compileOptional<TReportExpression>(object.Text);
                noteNames(c.expression.get());
                break;
            default:
                break;
            }
            c.visible = compileOptional<TReportExpression>(object.Visible);
            c.url = compileOptional<TReportExpression>(object.Url);
            c.outline = compileOptional<TReportExpression>(object.Outline);
            c.offsetLeft = compileOptional<TReportExpression>(object.OffsetLeft);
            c.offsetTop = compileOptional<TReportExpression>(object.OffsetTop);
            c.fontName = compileOptional<TReportExpression>(object.FontName);
            c.fontSize = compileOptional<TReportExpression>(object.FontSize);
            c.fontStyle = compileOptional<TReportExpression>(object.FontStyle);
            noteNames(c.visible.get());
            noteNames(c.url.get());
        } catch (const EReportError& e) {
            throw EReportError(text("ErrObject").arg(object.Name, e.Message()));
        }
        return c;
    }

    // Accepts null. One expression that uses the total of pages is enough to make the engine run
    // two passes.
    void noteNames(const TReportExpression* e)
    {
        if (e && (e->UsesName(QStringLiteral("TotalPages")) || e->UsesName(QStringLiteral("TotalPages#"))))
            out_.usesTotalPages = true;
    }

    // Group headers and details keep the template's order, so the first group header is the
    // outermost. The recursion links the details of details in the same way.
    void link(CBand& band)
    {
        for (CBand& child : band.children) {
            switch (child.def->Kind) {
            case TBandKind::Header: band.header = &child; break;
            case TBandKind::Footer: band.footer = &child; break;
            case TBandKind::GroupHeader: band.groupHeaders.push_back(&child); break;
            case TBandKind::Data: band.details.push_back(&child); break;
            default: break;
            }
            link(child);
        }
    }

    // Searches the whole template depth first, not just one page, and ignores letter case; with
    // two data bands of one name the first found counts.
    CBand* findDataBand(const QString& name)
    {
        for (CPage& page : out_.pages)
            for (CBand& band : page.bands)
                if (CBand* found = findIn(band, name))
                    return found;
        return nullptr;
    }

    static CBand* findIn(CBand& band, const QString& name)
    {
        if (band.def->Kind == TBandKind::Data && band.def->Name.compare(name, Qt::CaseInsensitive) == 0)
            return &band;
        for (CBand& child : band.children)
            if (CBand* found = findIn(child, name))
                return found;
        return nullptr;
    }

    // Looks at the page's top-level bands only; null when none of them is a data band.
    static CBand* firstDataBand(CPage& page)
    {
        for (CBand& band : page.bands)
            if (band.def->Kind == TBandKind::Data)
                return &band;
        return nullptr;
    }

    // Each aggregate of an object counts the rows of its named band, else of the data band the
    // object's band belongs to, else of the page's first data band.
    void placeAggregates(CPage& page, CBand& band, CBand* dataParent)
    {
        // A data band counts its own rows. Its headers, footers and groups inherit it through
        // dataParent, until a nested data band takes its place for everything below it.
        CBand* over = band.def->Kind == TBandKind::Data ? &band : dataParent;
        for (CObject& object : band.objects) {
            std::vector<TReportAggregate> aggregates;
            if (object.text)
                aggregates = object.text->Aggregates();
            for (const TReportExpression* e : {object.expression.get(), object.visible.get()})
                if (e) {
                    auto more = e->Aggregates();
                    aggregates.insert(aggregates.end(), more.begin(), more.end());
                }
            for (TReportAggregate& a : aggregates) {
                CBand* target = over ? over : firstDataBand(page);
                if (!a.Band.isEmpty()) {
                    target = findDataBand(a.Band);
                    if (!target)
                        throw EReportError(text("ErrObject").arg(object.def->Name, text("ErrUnknownBand").arg(a.Band)));
                }
                // The size before push_back is the index the new entry gets. Written through
                // a.Slot, it is the number AggregateValue takes later, so entries must not be
                // removed or reordered.
                const int slot = int(out_.aggregates.size());
                *a.Slot = slot;
                out_.aggregates.push_back({a.Function, a, 0, 0, {}, {}});
                band.own.push_back(slot);
                // Without a target no row feeds the slot, and it keeps its reset values: a SUM
                // gives 0, a MIN null.
                if (target)
                    target->accumulating.push_back(slot);
            }
        }
        for (CBand& child : band.children)
            placeAggregates(page, child, over);
    }

    TReport& report_;
    TReportEngine::Compiled& out_;
};

} // namespace

// ---- One pass -----------------------------------------------------------------------------------

class TReportEngine::Pass {
public:
    // totalPages is 0 in the first of two passes, where the total is not known yet, and in a build
    // that needs one pass only.
    Pass(TReportEngine& engine, TReport& report, Compiled& compiled, int totalPages)
        : engine_(engine), report_(report), compiled_(compiled), totalPages_(totalPages)
    {
    }

    int PageNo() const { return pageNo_; }
    int TotalPages() const { return totalPages_; }
    // The row number of the innermost data band at work. A band's header and footer are placed
    // while the band is not on the stack, so they get the line of the band around it, or 0.
    int Line() const { return lines_.empty() ? 0 : lines_.back()->line; }
    // Field values of a data set frozen while its group footers print.
    std::map<TReportDataSet*, std::map<QString, Variant>> frozen;

    void Run()
    {
        // The slots outlive a pass; without this the final pass would start from the sums of the
        // first.
        for (AggregateSlot& slot : compiled_.aggregates)
            slot.Reset();
        TPreparedReport* prepared = report_.PreparedPages();
        outline_.clear();
        outline_.push_back(&prepared->Outline());
        for (std::size_t i = 0; i < compiled_.pages.size(); ++i) {
            page_ = &compiled_.pages[i];
            // The first sheet shows the report's title above the page's header.
            startPage(true);
            for (CBand& band : page_->bands) {
                // The title bands before this point have been placed, so the header held back by
                // startPage now comes below them.
                if (band.def->Kind == TBandKind::Data || band.def->Kind == TBandKind::ReportSummary)
                    placePendingHeader();
                switch (band.def->Kind) {
                case TBandKind::ReportTitle:
                case TBandKind::ReportSummary:
                    printBand(band);
                    break;
                case TBandKind::Data:
                    printDataBand(band);
                    break;
                default:
                    break;
                }
            }
            // A page with neither a data nor a summary band gets its header only here.
            placePendingHeader();
            finishPage(true);
        }
    }

private:
    QRectF area() const
    {
        return page_->def->PrintableRect();
    }

    // The lowest place for content. The footer's template height is kept free on every sheet, also
    // on one where the footer is not printed.
    double contentBottom() const
    {
        const double footer = page_->pageFooter ? page_->pageFooter->def->Height : 0;
        return area().bottom() - footer;
    }

    void startPage(bool deferHeader = false)
    {
        // Checked before the page is made: with 100000 pages started, the next one raises the
        // error.
        if (pageNo_ >= kMaxPreparedPages)
            throw EReportError(text("ErrTooManyPages").arg(kMaxPreparedPages));
        current_ = TPreparedPage();
        const TReportPage& def = *page_->def;
        current_.Width = def.WidthPixels();
        current_.Height = def.HeightPixels();
        current_.Landscape = def.Landscape;
        current_.PaperSize = def.PaperSize;
        current_.LeftMargin = def.LeftMargin;
        current_.TopMargin = def.TopMargin;
        current_.RightMargin = def.RightMargin;
        current_.BottomMargin = def.BottomMargin;
        ++pageNo_;
        cursor_ = area().top();
        headerPending_ = false;
        // pageNo_ counts over the whole pass, so PrintOnFirstPage concerns the report's first
        // sheet and not the first sheet of every template page.
        if (page_->pageHeader && (pageNo_ > 1 || page_->pageHeader->def->PrintOnFirstPage)) {
            if (deferHeader)
                headerPending_ = true;
            else
                place(*page_->pageHeader, false);
        }
        // Headers of the data bands and groups still open are repeated in the order they were
        // opened, outer before inner.
        for (CBand* header : reprint_)
            place(*header, false);
        // Headers do not count as content. The next band therefore stays on this sheet even if it
        // is too tall for it; otherwise such a band would ask for a new page again and again.
        fresh_ = true;
    }

    // The page header held back for the report's title, placed below it.
    void placePendingHeader()
    {
        if (!headerPending_)
            return;
        headerPending_ = false;
        const bool wasFresh = fresh_;
        place(*page_->pageHeader, false);
        fresh_ = wasFresh;
    }

    void finishPage(bool last)
    {
        if (CBand* footer = page_->pageFooter) {
            // last is true for the final sheet of each template page, so PrintOnLastPage applies
            // once per template page.
            if ((pageNo_ > 1 || footer->def->PrintOnFirstPage) && (!last || footer->def->PrintOnLastPage)) {
                cursor_ = contentBottom();
                place(*footer, false);
            }
            // Reset whether or not the footer was printed, so that a hidden footer does not leave
            // its rows to the total of the next sheet.
            for (int slot : footer->own)
                compiled_.aggregates[std::size_t(slot)].Reset();
        }
        // current_ is moved away here; startPage gives it a new value before anything is placed
        // again.
        report_.PreparedPages()->AddPage(std::move(current_));
        if (report_.OnProgress)
            report_.OnProgress(&report_, TProgressType::Running, pageNo_);
        // The event loop runs between pages: the preview shows them and "stop" can be pressed.
        QCoreApplication::processEvents();
        // Asked after the page was added, so a stopped build keeps the page it was on.
        if (report_.Terminated())
            throw Terminated();
    }

    void newPage()
    {
        finishPage(false);
        startPage();
    }

    // The offsets (millimetres, 96 report pixels to the inch) and the font the expressions give.
    void applyPlaceAndFont(CObject& c, TPreparedObject& p)
    {
        // An offset of 10 mm moves the object by about 37.8 pixels.
        constexpr double kPixelsPerMm = 96.0 / 25.4;
        if (c.offsetLeft)
            p.Rect.translate(c.offsetLeft->Evaluate(engine_).ToDouble() * kPixelsPerMm, 0);
        if (c.offsetTop)
            p.Rect.translate(0, c.offsetTop->Evaluate(engine_).ToDouble() * kPixelsPerMm);
        if (c.fontName) {
            // A blank name, like a size of zero or less below, keeps the template's font.
            const QString family = rzreport::ValueToReportText(c.fontName->Evaluate(engine_)).trimmed();
            if (!family.isEmpty())
                p.Font.Family = family;
        }
        if (c.fontSize) {
            const double size = c.fontSize->Evaluate(engine_).ToDouble();
            if (size > 0)
                p.Font.Size = size;
        }
        if (c.fontStyle) {
            // The style is a sum of bits: 5 is bold (1) and underline (4). It replaces all four
            // settings of the template, so 0 turns them all off.
            const int style = int(c.fontStyle->Evaluate(engine_).ToDouble());
            p.Font.Bold = style & 1;
            p.Font.Italic = style & 2;
            p.Font.Underline = style & 4;
            p.Font.StrikeOut = style & 8;
        }
    }

    // The band's objects evaluated in the current state, at band-local places; its height.
    std::vector<TPreparedObject> evaluate(CBand& band, double& height,
                                          std::vector<std::pair<QString, double>>& outlines)
    {
        std::vector<TPreparedObject> result;
        result.reserve(band.objects.size());
        std::vector<std::size_t> fitting;
        // Each object's own height in the template and the outline item it made, so that what a
        // grown text pushes down is known after the band is evaluated.
        std::vector<double> ownHeights;
        // These lists hold positions in result, not in band.objects. The two differ as soon as an
        // object is hidden, so each list must be filled only for objects that are kept.
        std::vector<std::pair<std::size_t, std::size_t>> outlineOf;
        height = band.def->Height;
        for (CObject& c : band.objects) {
            const TReportObject& d = *c.def;
            try {
                // A hidden object is left out completely: it takes no space, pushes nothing down
                // and makes no outline item.
                if (c.visible && !truth(c.visible->Evaluate(engine_)))
                    continue;
                TPreparedObject p;
                p.Kind = d.Kind;
                p.Name = d.Name;
                p.Rect = d.Rect;
                p.Font = d.Font;
                applyPlaceAndFont(c, p);
                p.HAlign = d.HAlign;
                p.VAlign = d.VAlign;
                p.WordWrap = d.WordWrap;
                p.Fill = d.Fill;
                p.Frame = d.Frame;
                p.LineWidth = d.LineWidth;
                p.LineColor = d.LineColor;
                p.LineStyle = d.LineStyle;
                p.Shape = d.Shape;
                p.Diagonal = d.Diagonal;
                p.KeepAspect = d.KeepAspect;
                p.Stretch = d.Stretch;
                p.Center = d.Center;
                p.BarcodeType = d.BarcodeType;
                p.ShowText = d.ShowText;
                p.Printable = d.Printable;
                switch (d.Kind) {
                case TReportObjectKind::Text: {
                    // The formatter gets each value put into the text; HideZeros turns a numeric
                    // zero into nothing before the display format is applied.
                    p.Text = c.text->Evaluate(engine_, [&d](const Variant& v) {
                        return d.HideZeros && isZero(v) ? QString() : rzreport::ValueToReportText(v, d.DisplayFormat);
                    });
                    // The measured height only ever enlarges the box: with 20 in the template a
                    // text of 12 keeps 20 and one of 50 gives 50.
                    if (d.AutoHeight)
                        p.Rect.setHeight(std::max(d.Rect.height(), rzreport::MeasureTextHeight(p.Text, p.Font, d.Rect.width(), d.WordWrap)));
                    break;
                }
                case TReportObjectKind::RichText: {
                    // The text itself is HTML but the values are data, so they are escaped: a
                    // field holding "a < b" prints as written instead of being read as markup.
                    p.Text = c.text->Evaluate(engine_, [](const Variant& v) {
                        return rzreport::ValueToReportText(v).toHtmlEscaped();
                    });
                    if (d.AutoHeight) {
                        QTextDocument document;
                        document.setDocumentMargin(rzreport::kTextGapX);
                        document.setDefaultFont(d.Font.ToQFont());
                        document.setHtml(p.Text);
                        document.setTextWidth(d.Rect.width());
                        p.Rect.setHeight(std::max(d.Rect.height(), document.size().height()));
                    }
                    break;
                }
                case TReportObjectKind::CheckBox:
                    p.Checked = c.expression && truth(c.expression->Evaluate(engine_));
                    break;
                case TReportObjectKind::BarCode:
                    p.Text = c.expression ? rzreport::ValueToReportText(c.expression->Evaluate(engine_)) : QString();
                    break;
                case TReportObjectKind::Picture:
                    if (c.expression) {
                        const Variant v = c.expression->Evaluate(engine_);
                        // A null or empty value gives an empty image; the template's own image is
                        // used only when there is no expression.
                        p.Image = v.IsEmptyOrNull() ? QByteArray() : v.ToBytes();
                    } else {
                        p.Image = d.Image;
                    }
                    break;
                default:
                    break;
                }
                if (c.url)
                    p.Url = rzreport::ValueToReportText(c.url->Evaluate(engine_));
                if (c.outline) {
                    // The position is noted because the top stored with the label may change when
                    // texts above the object grow.
                    outlineOf.emplace_back(outlines.size(), result.size());
                    outlines.emplace_back(rzreport::ValueToReportText(c.outline->Evaluate(engine_)), p.Rect.top());
                }
                if (d.FitBand)
                    fitting.push_back(result.size());
                ownHeights.push_back(d.Rect.height());
                result.push_back(std::move(p));
            } catch (const EReportError& e) {
                throw EReportError(text("ErrObject").arg(d.Name, e.Message()));
            }
        }
        // A text that grew with its content pushes down what stands below it in the band, so a
        // long content does not run over the next line; objects beside it stay where they are.
        // Taken from the top down, a push adds up over a chain of grown texts. Most bands grow
        // nothing, and then nothing moves.
        bool grew = false;
        for (std::size_t i = 0; i < result.size() && !grew; ++i)
            grew = result[i].Rect.height() - ownHeights[i] > 0.01;
        // Rows first, then the push. Rows are recognised by equal tops, which the push would
        // change, and a frame that grew with its text must itself count as grown when the objects
        // below are moved.
        if (grew) {
            growRowsOfGrownTexts(result, ownHeights);
            pushDownBelowGrownTexts(result, ownHeights);
        }
        for (const auto& [outline, object] : outlineOf)
            outlines[outline].second = result[object].Rect.top();
        // A band grows with a text grown in it whether or not it stretches, so that the text is
        // printed whole and does not run over the band that follows.
        if (band.def->Stretch || grew)
            for (const TPreparedObject& o : result)
                height = std::max(height, o.Rect.bottom());
        // Done last, when the band's height is final: a FitBand object, such as a vertical line,
        // reaches the bottom of the grown band. An object already longer is not cut.
        for (std::size_t i : fitting)
            if (result[i].Rect.bottom() < height)
                result[i].Rect.setBottom(height);
        return result;
    }

    // The frame of a grown text (an object of its top and its own height whose box holds it
    // across) grows with it, and so does what stands in that frame's row within it (the
    // caption), so that a framed field of a card stays one box around its text. Cells of a row
    // that no frame holds keep their own heights.
    static void growRowsOfGrownTexts(std::vector<TPreparedObject>& result, const std::vector<double>& ownHeights)
    {
        // Tolerance for comparing places in pixels, so that rounding does not split a row.
        constexpr double e = 0.01;
        const auto sameRow = [&](std::size_t a, std::size_t b) {
            return std::abs(result[a].Rect.top() - result[b].Rect.top()) <= e && std::abs(ownHeights[a] - ownHeights[b]) <= e;
        };
        const auto within = [&](std::size_t inner, std::size_t outer) {
            return result[outer].Rect.left() <= result[inner].Rect.left() + e
                   && result[outer].Rect.right() >= result[inner].Rect.right() - e;
        };
        // New heights are gathered apart and written at the end. Written at once, a frame just
        // enlarged would itself pass for a grown text and enlarge its neighbours in turn.
        std::vector<double> heights(result.size());
        for (std::size_t j = 0; j < result.size(); ++j)
            heights[j] = result[j].Rect.height();
        for (std::size_t i = 0; i < result.size(); ++i) {
            if (result[i].Rect.height() - ownHeights[i] <= e)
                continue;
            // Example: a caption from 0 to 100, a text from 100 to 300 and a frame from 0 to 300,
            // all 20 high at the same top. If the text grows to 50, the frame holds it and becomes
            // 50, and so does the caption, which lies within the frame.
            for (std::size_t frame = 0; frame < result.size(); ++frame) {
                if (frame == i || !sameRow(frame, i) || !within(i, frame))
                    continue;
                for (std::size_t j = 0; j < result.size(); ++j)
                    if (sameRow(j, i) && within(j, frame))
                        heights[j] = std::max(heights[j], result[i].Rect.height());
            }
        }
        for (std::size_t j = 0; j < result.size(); ++j)
            result[j].Rect.setHeight(heights[j]);
    }

    static void pushDownBelowGrownTexts(std::vector<TPreparedObject>& result, const std::vector<double>& ownHeights)
    {
        std::vector<std::size_t> order(result.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        // From the top down, so that the shift of an object is final before those below it add to
        // it.
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return result[a].Rect.top() < result[b].Rect.top(); });
        std::vector<double> shifts(result.size(), 0.0);
        for (std::size_t n = 0; n < order.size(); ++n) {
            const std::size_t j = order[n];
            for (std::size_t m = 0; m < n; ++m) {
                const std::size_t i = order[m];
                const double grown = result[i].Rect.height() - ownHeights[i];
                // Example: A at 0 and B at 20, both 20 high, grow by 30 and 10; C stands at 40. B
                // moves by 30. C gets 30 from A and 30 + 10 from B, and the larger, 40, counts.
                // The comparison needs the template's tops, so nothing is moved before all shifts
                // are known.
                if (grown > 0.01 && result[i].Rect.top() + ownHeights[i] <= result[j].Rect.top() + 0.01)
                    shifts[j] = std::max(shifts[j], shifts[i] + grown);
            }
        }
        for (std::size_t j = 0; j < result.size(); ++j)
            if (shifts[j] > 0)
                result[j].Rect.translate(0, shifts[j]);
    }

    // Puts the band on the page at the cursor, on a new page when it does not fit (unless the
    // page holds nothing but its headers). Answers the outline item the band made, if any.
    TPreparedOutlineItem* place(CBand& band, bool breakable = true)
    {
        std::vector<std::pair<QString, double>> outlines;
        double height = 0;
        std::vector<TPreparedObject> objects = evaluate(band, height, outlines);
        // With the content ending at 1000, a band 30 high at 980 goes to a new page. Page headers
        // and footers come with breakable false: a break from within startPage or finishPage would
        // start pages inside one another.
        if (breakable && !fresh_ && cursor_ + height > contentBottom() + 0.01) {
            newPage();
            // Evaluated again, since the new page changes the page number and the page footer's
            // aggregates, and with them perhaps the text and height. The outlines are emptied, or
            // each item would be made twice.
            objects = evaluate(band, height, outlines = {});
        }
        const double left = area().left();
        for (TPreparedObject& o : objects) {
            o.Rect.translate(left, cursor_);
            current_.Objects.push_back(std::move(o));
        }
        TPreparedOutlineItem* item = nullptr;
        // The page in work is not yet among the prepared ones, so their count is its index from 0.
        const int pageIndex = report_.PreparedPages()->Count();
        // Evaluated after a possible page break, so that the item points to the page the band
        // really stands on.
        if (band.outline) {
            try {
                item = addOutline(rzreport::ValueToReportText(band.outline->Evaluate(engine_)), pageIndex, cursor_);
            } catch (const EReportError& e) {
                throw EReportError(text("ErrObject").arg(band.def->Name, e.Message()));
            }
        }
        for (const auto& [label, top] : outlines)
            addOutline(label, pageIndex, cursor_ + top);
        cursor_ += height;
        if (breakable)
            fresh_ = false;
        return item;
    }

    TPreparedOutlineItem* addOutline(const QString& label, int pageIndex, double top)
    {
        // New items go under the innermost open item; printDataBand opens one for the details of a
        // row.
        TPreparedOutlineItem* parent = outline_.back();
        parent->Children.push_back({label, pageIndex, top, {}});
        return &parent->Children.back();
    }

    void printBand(CBand& band)
    {
        place(band);
    }

    // Adds the data set's current row to the slots this band feeds; called once for each row,
    // before the band is placed.
    void accumulate(CBand& band)
    {
        for (int index : band.accumulating) {
            AggregateSlot& slot = compiled_.aggregates[std::size_t(index)];
            const Variant value = TReportExpression::EvaluateArgument(slot.aggregate, engine_);
            // COUNT counts every row, also one without a value. The others leave such rows out, so
            // the AVG of 10, null and 20 is 30 / 2 = 15.
            if (slot.function != QLatin1String("COUNT") && value.IsEmptyOrNull())
                continue;
            ++slot.count;
            if (slot.function == QLatin1String("SUM") || slot.function == QLatin1String("AVG")) {
                slot.sum += value.ToDouble();
            } else if (slot.function == QLatin1String("MIN")) {
                if (slot.min.IsEmpty() || VarCompareValue(value, slot.min) == TVariantRelationship::vrLessThan)
                    slot.min = value;
            } else if (slot.function == QLatin1String("MAX")) {
                if (slot.max.IsEmpty() || VarCompareValue(value, slot.max) == TVariantRelationship::vrGreaterThan)
                    slot.max = value;
            }
        }
    }

    void reset(const CBand* band)
    {
        if (!band)
            return;
        for (int slot : band->own)
            compiled_.aggregates[std::size_t(slot)].Reset();
    }

    // One value per group, outer to inner, from the data set's current row. A group without a
    // condition gives an empty value each time, so by itself it never ends before the data does.
    std::vector<Variant> groupValues(CBand& band)
    {
        std::vector<Variant> values;
        for (CBand* group : band.groupHeaders) {
            try {
                values.push_back(group->condition ? group->condition->Evaluate(engine_) : Variant());
            } catch (const EReportError& e) {
                throw EReportError(text("ErrObject").arg(group->def->Name, e.Message()));
            }
        }
        return values;
    }

    // Keys are in upper case because TReportEngine::FieldValue looks them up that way.
    std::map<QString, Variant> snapshot(TReportDataSet* dataSet)
    {
        std::map<QString, Variant> values;
        for (const QString& name : dataSet->FieldNames()) {
            Variant value;
            if (dataSet->FieldValue(name, value))
                values[name.toUpper()] = value;
        }
        return values;
    }

    // Prints all rows of a data band with its header, groups, details and footer. For each row it
    // opens the groups that are due, accumulates, places the band and prints its details, then
    // moves on and closes the groups that the next row ends. It calls itself for the details,
    // which start anew for every row of this band.
    void printDataBand(CBand& band)
    {
        TReportDataSet* ds = band.dataSet;
        int rows = 0;
        if (ds) {
            // A data set that follows a master answers Active even while its query is closed, so
            // First is reached and can open it for the master's current row.
            if (ds->Active())
                ds->First();
        } else {
            rows = std::max(0, band.def->RowCount);
        }
        const auto atEnd = [&](int line) { return ds ? (!ds->Active() || ds->Eof()) : line >= rows; };
        const bool empty = atEnd(0);
        // Without rows nothing is printed, not even header and footer, unless PrintIfEmpty is set.
        if (empty && !band.def->PrintIfEmpty)
            return;
        reset(band.footer);
        if (band.header) {
            place(*band.header);
            // Added after it was placed. If the header itself moves to a new page, startPage would
            // otherwise place it there first and it would stand twice.
            if (band.header->def->ReprintOnNewPage)
                reprint_.push_back(band.header);
        }
        band.line = 0;
        lines_.push_back(&band);
        const std::size_t groups = band.groupHeaders.size();
        // The outermost group to open at the next row: 0 opens all, groups opens none.
        std::size_t openFrom = 0;
        while (!atEnd(band.line)) {
            ++band.line;
            const std::vector<Variant> values = groupValues(band);
            for (std::size_t i = openFrom; i < groups; ++i) {
                CBand* group = band.groupHeaders[i];
                // The footer's sums start anew before the first row of the group is accumulated,
                // so they cover exactly the rows of the group.
                reset(group->groupFooter());
                place(*group);
                if (group->def->ReprintOnNewPage)
                    reprint_.push_back(group);
            }
            // Before the band is placed, so that a running sum shown in it includes its own row;
            // and outside place, which may evaluate the band twice but must not count the row
            // twice.
            accumulate(band);
            // The first row stays below its header; a sheet that holds only headers is not left
            // for another.
            if (band.def->StartNewPage && band.line > 1 && !fresh_)
                newPage();
            TPreparedOutlineItem* item = place(band);
            // Items made by the details go under this row's item until it is popped again.
            if (item)
                outline_.push_back(item);
            for (CBand* detail : band.details)
                printDataBand(*detail);
            if (item)
                outline_.pop_back();

            std::map<QString, Variant> previous;
            // The end of a group shows only after moving to the next row, but its footers must
            // still print the fields of the last row, so those are kept first.
            if (groups && ds)
                previous = snapshot(ds);
            if (ds)
                ds->Next();
            std::size_t changed = groups;
            if (groups) {
                if (atEnd(band.line)) {
                    changed = 0;
                } else {
                    const std::vector<Variant> next = groupValues(band);
                    // The outermost changed group counts, and those inside it end too. With three
                    // groups and a change in the second, changed is 1: the footers of the third
                    // and the second print, and the next row opens these two again. A change of
                    // type alone is a change as well.
                    for (std::size_t i = 0; i < groups; ++i)
                        if (!(next[i] == values[i]) || next[i].VarType() != values[i].VarType()) {
                            changed = i;
                            break;
                        }
                }
                if (changed < groups) {
                    // From here FieldValue answers from the kept row, until the footers are
                    // placed.
                    if (ds)
                        frozen[ds] = std::move(previous);
                    // Footers close from the inside out, the reverse of the order in which the
                    // headers were opened.
                    for (std::size_t i = groups; i-- > changed;) {
                        if (CBand* footer = band.groupHeaders[i]->groupFooter())
                            place(*footer);
                        // Only after the footer, so that a footer moved to a new page still gets
                        // its group header above it.
                        std::erase(reprint_, band.groupHeaders[i]);
                    }
                    if (ds)
                        frozen.erase(ds);
                }
            }
            openFrom = changed;
        }
        lines_.pop_back();
        // Taken off before the footer is placed: a footer that moves to a new page does not bring
        // this header along.
        if (band.header)
            std::erase(reprint_, band.header);
        if (band.footer)
            place(*band.footer);
    }

    TReportEngine& engine_;
    TReport& report_;
    Compiled& compiled_;
    CPage* page_ = nullptr;
    TPreparedPage current_;
    double cursor_ = 0;
    // True while the sheet holds nothing but headers; place clears it with the first band that may
    // break.
    bool fresh_ = true;
    bool headerPending_ = false;
    int pageNo_ = 0;
    int totalPages_ = 0;
    // The data bands at work, outer to inner; Line reads the last.
    std::vector<CBand*> lines_;
    // Headers to repeat on each new sheet as long as their band or group is open.
    std::vector<CBand*> reprint_;
    // The open outline items, the root first; new items go under the last.
    std::vector<TPreparedOutlineItem*> outline_;
};

// ---- The engine -----------------------------------------------------------------------------------

TReportEngine::TReportEngine(TReport& report) : report_(report) {}
TReportEngine::~TReportEngine() = default;

// False only when the build was stopped; errors of the template or its data leave as EReportError
// for the caller. Compiling comes before OnProgressStart, so a template that does not compile
// causes no progress events.
bool TReportEngine::Run()
{
    compiled_ = std::make_unique<Compiled>();
    Compiler(report_, *compiled_).run(report_.Template());
    // Its destructor runs on success, stop and error alike, so OnProgressStop follows on each of
    // these ways out. It also clears pass_, which points to a local object of this method.
    struct Guard {
        TReportEngine& engine;
        ~Guard()
        {
            engine.running_ = false;
            engine.pass_ = nullptr;
            if (engine.report_.OnProgressStop)
                engine.report_.OnProgressStop(&engine.report_, TProgressType::Running, engine.report_.PreparedPages()->Count());
        }
    };
    running_ = true;
    if (report_.OnProgressStart)
        report_.OnProgressStart(&report_, TProgressType::Running, 0);
    Guard guard{*this};
    // The total of pages is known only after a whole pass, so a template that uses it gets two
    // passes even when DoublePass is off.
    const bool twoPasses = report_.EngineOptions().DoublePass || compiled_->usesTotalPages;
    try {
        int total = 0;
        if (twoPasses) {
            finalPass_ = false;
            Pass first(*this, report_, *compiled_, 0);
            pass_ = &first;
            first.Run();
            total = report_.PreparedPages()->Count();
            // Only the number of pages is kept; the final pass makes the pages again, now with the
            // total.
            report_.PreparedPages()->Clear();
        }
        finalPass_ = true;
        Pass final(*this, report_, *compiled_, total);
        pass_ = &final;
        final.Run();
    } catch (const Terminated&) {
        return false;
    }
    return true;
}

Variant TReportEngine::FieldValue(const QString& dataSet, const QString& field)
{
    TReportDataSet* ds = report_.FindDataSet(dataSet);
    if (!ds)
        throw EReportError(text("ErrUnknownDataSet").arg(dataSet));
    // While group footers print, the data set already stands on the next row; the kept values of
    // the row before it go first. A field not kept is read from the data set as usual.
    if (pass_) {
        const auto frozen = pass_->frozen.find(ds);
        if (frozen != pass_->frozen.end()) {
            const auto value = frozen->second.find(field.toUpper());
            if (value != frozen->second.end())
                return value->second;
        }
    }
    if (!ds->Active())
        throw EReportError(text("ErrNotActive").arg(dataSet));
    Variant value;
    if (!ds->FieldValue(field, value))
        throw EReportError(text("ErrUnknownField").arg(dataSet, field));
    return value;
}

// The built-in names come first and ignore letter case, so a report variable called "Page" cannot
// be reached. Outside a pass the page and line numbers are 0. False tells the caller that the name
// is unknown.
bool TReportEngine::VariableValue(const QString& name, Variant& value)
{
    const QString upper = name.toUpper();
    if (upper == QLatin1String("PAGE") || upper == QLatin1String("PAGE#")) {
        value = pass_ ? pass_->PageNo() : 0;
        return true;
    }
    if (upper == QLatin1String("TOTALPAGES") || upper == QLatin1String("TOTALPAGES#")) {
        value = pass_ ? pass_->TotalPages() : 0;
        return true;
    }
    if (upper == QLatin1String("LINE") || upper == QLatin1String("LINE#")) {
        value = pass_ ? pass_->Line() : 0;
        return true;
    }
    if (upper == QLatin1String("DATE")) {
        value = VarFromDateTime(Date());
        return true;
    }
    if (upper == QLatin1String("TIME")) {
        value = VarFromDateTime(Time());
        return true;
    }
    TReportVariables& variables = report_.Variables();
    if (!variables.Contains(name))
        return false;
    value = variables.Value(name);
    // A text is a literal of the template's dialect or a plain value; it is never evaluated.
    if (value.IsStr())
        value = rzreport::UnquoteForDialect(value.ToString(), report_.ScriptLanguage());
    return true;
}

// False when the function was not declared or no handler is set; result is then left as it was.
bool TReportEngine::CallFunction(const QString& upperName, const QList<Variant>& arguments, Variant& result)
{
    if (!report_.HasFunction(upperName) || !report_.OnUserFunction)
        return false;
    result = report_.OnUserFunction(upperName, arguments);
    return true;
}

// The value so far: asked in a band in the middle of the data, a SUM covers the rows accumulated
// up to now. A slot number outside the list gives 0.
Variant TReportEngine::AggregateValue(int slot)
{
    if (!compiled_ || slot < 0 || slot >= int(compiled_->aggregates.size()))
        return 0;
    const AggregateSlot& s = compiled_->aggregates[std::size_t(slot)];
    if (s.function == QLatin1String("COUNT"))
        return s.count;
    if (s.function == QLatin1String("SUM"))
        return s.sum;
    // Without a counted value the average is 0, which also avoids dividing by zero; MIN and MAX
    // answer null in that case.
    if (s.function == QLatin1String("AVG"))
        return s.count ? Variant(s.sum / s.count) : Variant(0);
    if (s.function == QLatin1String("MIN"))
        return s.min.IsEmpty() ? Null() : s.min;
    return s.max.IsEmpty() ? Null() : s.max;
}
