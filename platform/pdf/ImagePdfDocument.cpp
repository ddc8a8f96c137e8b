#include "platform/pdf/ImagePdfDocument.h"

#include "platform/imaging/ImageFiles.h"

#include <QBuffer>
#include <QIODevice>

#include <vector>

#include <zlib.h>

namespace pdf {

namespace {

// The text as a PDF string in UTF-16BE with its byte-order mark, in hex.
QByteArray textString(const QString& text)
{
    QByteArray bytes("<FEFF");
    for (QChar c : text)
        bytes += QByteArray::number(c.unicode() | 0x10000, 16).mid(1).toUpper();
    return bytes + '>';
}

QByteArray number(double value)
{
    return QByteArray::number(value, 'f', 3);
}

QByteArray deflate(const QByteArray& data)
{
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.constData()),
                  uLong(data.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        return {};
    out.resize(qsizetype(size));
    return out;
}

}

struct TImagePdfDocument::State {
    QIODevice* out = nullptr;
    qint64 written = 0;
    bool failed = false;
    std::vector<qint64> offsets{0};   // by object number; object 0 is the free head
    std::vector<int> pages;           // page object numbers
    int pageWidth = 0, pageHeight = 0;
    QByteArray content;
    QByteArray resources;
    int imageCount = 0;
    bool pageOpen = false;

    void raw(const QByteArray& bytes)
    {
        if (out->write(bytes) != bytes.size())
            failed = true;
        written += bytes.size();
    }
    int reserve()
    {
        offsets.push_back(0);
        return int(offsets.size()) - 1;
    }
    void begin(int object)
    {
        offsets[size_t(object)] = written;
        raw(QByteArray::number(object) + " 0 obj\n");
    }
    void object(int object, const QByteArray& body)
    {
        begin(object);
        raw(body + "\nendobj\n");
    }
    void stream(int object, const QByteArray& dictionary, const QByteArray& data)
    {
        begin(object);
        raw("<<" + dictionary + "/Length " + QByteArray::number(data.size()) + ">>\nstream\n");
        raw(data);
        raw("\nendstream\nendobj\n");
    }
    void finishPage(int resolution)
    {
        State& s = *this;
        const int content = s.reserve();
        s.stream(content, "/Filter/FlateDecode", deflate(s.content));
        const int page = s.reserve();
        const double k = 72.0 / resolution;
        s.object(page, "<</Type/Page/Parent 2 0 R/MediaBox[0 0 " + number(s.pageWidth * k) + " "
                           + number(s.pageHeight * k) + "]/Resources<</XObject<<" + s.resources
                           + ">>>>/Contents " + QByteArray::number(content) + " 0 R>>");
        s.pages.push_back(page);
        s.content.clear();
        s.resources.clear();
    }
};

TImagePdfDocument::TImagePdfDocument(QIODevice& output) : state_(std::make_unique<State>())
{
    state_->out = &output;
}

TImagePdfDocument::~TImagePdfDocument() = default;

void TImagePdfDocument::BeginDoc()
{
    State& s = *state_;
    s.raw("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    s.reserve();   // 1 catalog
    s.reserve();   // 2 pages
    s.reserve();   // 3 information
    s.pageOpen = true;
    s.pageWidth = (210 * Resolution * 10 + 253) / 254;
    s.pageHeight = (297 * Resolution * 10 + 253) / 254;
}

void TImagePdfDocument::SetPageWidth(int width)
{
    state_->pageWidth = width;
}

void TImagePdfDocument::SetPageHeight(int height)
{
    state_->pageHeight = height;
}

int TImagePdfDocument::PageWidth() const
{
    return state_->pageWidth;
}

int TImagePdfDocument::PageHeight() const
{
    return state_->pageHeight;
}

void TImagePdfDocument::SetLandscape()
{
    if (state_->pageHeight > state_->pageWidth)
        std::swap(state_->pageWidth, state_->pageHeight);
}

int TImagePdfDocument::PageCount() const
{
    return int(state_->pages.size()) + (state_->pageOpen ? 1 : 0);
}

bool TImagePdfDocument::DrawImage(const QRect& rect, const imaging::TImageData& image)
{
    using namespace imaging;
    State& s = *state_;
    if (!s.pageOpen || !TestImage(image))
        return false;
    QByteArray dictionary = "/Type/XObject/Subtype/Image/Width " + QByteArray::number(image.Width())
        + "/Height " + QByteArray::number(image.Height());
    QByteArray data;
    if (image.Format == ifBinary) {
        // Ours is 1 white, which is what DeviceGray at one bit reads.
        dictionary += "/ColorSpace/DeviceGray/BitsPerComponent 1/Filter/FlateDecode";
        data = deflate(PackedBits(image));
    } else {
        TImageData work = image;
        const bool gray = IsGrayFormat(image.Format);
        if (!ConvertImage(work, gray ? ifGray8 : ifR8G8B8))
            return false;
        dictionary += gray ? "/ColorSpace/DeviceGray/BitsPerComponent 8" : "/ColorSpace/DeviceRGB/BitsPerComponent 8";
        if (ImagesAsJPEG) {
            QBuffer buffer(&data);
            buffer.open(QIODevice::WriteOnly);
            TSaveOptions options;
            options.JpegQuality = JPEGQuality;
            if (!SaveImagesToStream(buffer, QStringLiteral("jpg"), {{&work, 72, 72}}, options))
                return false;
            dictionary += "/Filter/DCTDecode";
        } else {
            dictionary += "/Filter/FlateDecode";
            data = deflate(PackedBits(work));
        }
    }
    if (data.isEmpty())
        return false;
    const int object = s.reserve();
    s.stream(object, dictionary, data);
    const QByteArray name = "Im" + QByteArray::number(++s.imageCount);
    s.resources += "/" + name + " " + QByteArray::number(object) + " 0 R";
    const double k = 72.0 / Resolution;
    const double w = rect.width() * k, h = rect.height() * k;
    const double x = rect.left() * k, y = (s.pageHeight - rect.top() - rect.height()) * k;
    s.content += "q " + number(w) + " 0 0 " + number(h) + " " + number(x) + " " + number(y) + " cm /" + name
        + " Do Q\n";
    return true;
}

void TImagePdfDocument::NewPage()
{
    State& s = *state_;
    if (s.pageOpen)
        s.finishPage(Resolution);
    s.pageOpen = true;
}

bool TImagePdfDocument::EndDoc()
{
    State& s = *state_;
    if (s.pageOpen)
        s.finishPage(Resolution);
    s.pageOpen = false;
    s.object(1, "<</Type/Catalog/Pages 2 0 R>>");
    QByteArray kids;
    for (int page : s.pages)
        kids += QByteArray::number(page) + " 0 R ";
    s.object(2, "<</Type/Pages/Kids[" + kids.trimmed() + "]/Count " + QByteArray::number(qsizetype(s.pages.size())) + ">>");
    s.object(3, "<</Title" + textString(Info.Title) + "/Author" + textString(Info.Author) + "/Creator"
                    + textString(Info.Creator) + "/Producer" + textString(Info.Producer) + "/Keywords"
                    + textString(Info.Keywords) + "/Subject" + textString(Info.Subject) + ">>");
    const qint64 xref = s.written;
    QByteArray table = "xref\n0 " + QByteArray::number(qsizetype(s.offsets.size())) + "\n0000000000 65535 f \n";
    for (size_t i = 1; i < s.offsets.size(); ++i)
        table += QByteArray::number(s.offsets[i]).rightJustified(10, '0') + " 00000 n \n";
    s.raw(table);
    s.raw("trailer\n<</Size " + QByteArray::number(qsizetype(s.offsets.size())) + "/Root 1 0 R/Info 3 0 R>>\nstartxref\n"
          + QByteArray::number(xref) + "\n%%EOF\n");
    return !s.failed;
}

}
