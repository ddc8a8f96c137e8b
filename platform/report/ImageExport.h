#pragma once
// The image exports: each exported page drawn at the filter's resolution and written as BMP,
// JPEG, TIFF (through Qt's image writers) or GIF (through giflib, its palette made from the
// page). One page goes into the chosen file; several go into "name_1.ext", "name_2.ext" … .
#include "platform/report/ReportExportFilter.h"

#include <QImage>

class TImageExportFilter : public TReportExportFilter {
    Q_OBJECT
public:
    using TReportExportFilter::TReportExportFilter;

    int Resolution = 96;     // dots per inch
    int JpegQuality = 90;

    bool Start() override;
    void StartPage(const TPreparedPage& page, int index) override;
    void FinishPage(const TPreparedPage& page, int index) override;
    void Finish() override;

    // The files written by the last export.
    const QStringList& WrittenFiles() const { return written_; }

protected:
    // Writes one image; raises EReportError when it cannot.
    virtual void WriteImage(const QImage& image, const QString& fileName) = 0;

private:
    std::vector<TPreparedPage> pages_;
    QStringList written_;
};

// The formats Qt's image writers write.
enum class TQtImageFormat { Bmp, Jpeg, Tiff };

// An export through Qt's image writer of its format: the page as drawn, in 24-bit colour for
// BMP, at the JPEG quality for JPEG.
class TQtImageExportFilter : public TImageExportFilter {
    Q_OBJECT
public:
    TQtImageExportFilter(QObject* owner, TQtImageFormat format);

protected:
    void WriteImage(const QImage& image, const QString& fileName) override;

private:
    TQtImageFormat format_;
};

class TBmpExportFilter : public TQtImageExportFilter { public: explicit TBmpExportFilter(QObject* owner = nullptr); };
class TJpegExportFilter : public TQtImageExportFilter { public: explicit TJpegExportFilter(QObject* owner = nullptr); };
class TTiffExportFilter : public TQtImageExportFilter { public: explicit TTiffExportFilter(QObject* owner = nullptr); };

class TGifExportFilter : public TImageExportFilter {
    Q_OBJECT
public:
    explicit TGifExportFilter(QObject* owner = nullptr);

protected:
    void WriteImage(const QImage& image, const QString& fileName) override;
};
