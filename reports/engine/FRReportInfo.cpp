/*
 * Builds a fixed-size, read-only window that shows the descriptive options of a report. The
 * constructor does nearly all the work: it places the labels at scaled coordinates, then fills
 * them from the report's options, with ComposeVersion joining the version parts and dateText
 * formatting the dates. Given no report, it leaves the texts blank and the picture hidden.
 */
#include "reports/engine/FRReportInfo.h"

#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/Windowservice.h"
#include "platform/ResourceString.h"
#include "platform/SysUtils.h"
#include "platform/report/Report.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

#define RS(text) ResourceString("FRReportInfo", text)
const ResourceString _strCaption = RS("Інформація про звіт");
const ResourceString _strName = RS("Назва:");
const ResourceString _strAuthor = RS("Автор:");
const ResourceString _strVersion = RS("Версія:");
const ResourceString _strCreateDate = RS("Дата створення:");
const ResourceString _strModificationDate = RS("Дата модифікації:");
const ResourceString _strComment = RS("Коментар");
const ResourceString _strClose = RS("Зачинити");
#undef RS

QString dateText(TDateTime value)
{
    // A zero date counts as not set and shows as blank instead of as the date that zero stands
    // for.
    return value == 0 ? QString() : DateTimeToStr(value);
}

} // namespace

namespace rzreports {

QString ComposeVersion(const QString& major, const QString& minor, const QString& release, const QString& build)
{
    // The dot goes in only between two non-empty pieces, so "1", "", "3", "" gives "1.3", and an
    // empty major with minor "2" gives "2" without a leading dot.
    QString text = major;
    for (const QString& part : {minor, release, build}) {
        if (!text.isEmpty() && !part.isEmpty())
            text += QLatin1Char('.');
        text += part;
    }
    return text;
}

}

TReportInfoForm::TReportInfoForm(QWidget* owner, TReport* report) : QDialog(owner)
{
    setObjectName(QStringLiteral("ReportInfoForm"));
    setWindowTitle(_strCaption);
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::MSWindowsFixedSizeDialogHint);
    QFont tahoma = SmallFormFont(font());
    setFont(tahoma);
    // Sizes below are written for 96 pixels per inch and pass through this scaling, so a new
    // control must use it too or it will drift from its neighbours on denser screens.
    const auto scaled = [](int v) { return ScaleByScreenPPI(v, 96); };
    setFixedSize(scaled(326), scaled(286));

    const auto label = [this](const char* name, const QString& text, const QRect& geometry, bool wrap) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(geometry);
        l->setWordWrap(wrap);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    };
    const auto R = [&](int x, int y, int w, int h) { return QRect(scaled(x), scaled(y), scaled(w), scaled(h)); };
    NameLabel = label("NameLabel", _strName, R(8, 8, 112, 14), false);
    NameText = label("NameText", QString(), R(122, 8, 196, 28), true);
    AuthorLabel = label("AuthorLabel", _strAuthor, R(8, 40, 112, 14), false);
    AuthorText = label("AuthorText", QString(), R(122, 40, 196, 28), true);
    VersionLabel = label("VersionLabel", _strVersion, R(8, 72, 112, 14), false);
    VersionText = label("VersionText", QString(), R(122, 72, 196, 14), false);
    CreateDateLabel = label("CreateDateLabel", _strCreateDate, R(8, 92, 112, 14), false);
    CreateDateText = label("CreateDateText", QString(), R(122, 92, 196, 14), false);
    ModificationDateLabel = label("ModificationDateLabel", _strModificationDate, R(8, 112, 112, 14), false);
    ModificationDateText = label("ModificationDateText", QString(), R(122, 112, 196, 14), false);
    Image = new QLabel(this);
    Image->setObjectName(QStringLiteral("Image"));
    // The picture covers x 258 to 318 and y 8 to 68, the right end of the name and author rows, so
    // it stays hidden until there is something to show.
    Image->setGeometry(R(258, 8, 60, 60));
    Image->setAlignment(Qt::AlignCenter);
    Image->hide();
    CommentBox = new TLazyGroupBox(this);
    CommentBox->setObjectName(QStringLiteral("CommentBox"));
    CommentBox->setTitle(_strComment);
    CommentBox->setGeometry(R(8, 134, 310, 104));
    // A child of CommentBox, so its coordinates count from the corner of the box, not of the
    // window.
    ComentText = new TLazyMemo(CommentBox);
    ComentText->setObjectName(QStringLiteral("ComentText"));
    ComentText->setReadOnly(true);
    ComentText->setGeometry(R(8, 18, 294, 78));
    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(R(8, 244, 310, 2));
    CloseButton = new QPushButton(_strClose, this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setGeometry(R(243, 253, 75, 25));
    CloseButton->setDefault(true);
    connect(CloseButton, &QPushButton::clicked, this, &TReportInfoForm::CloseButtonClick);

    if (report) {
        const TReportOptions& o = report->ReportOptions();
        NameText->setText(o.Name);
        AuthorText->setText(o.Author);
        VersionText->setText(rzreports::ComposeVersion(o.VersionMajor, o.VersionMinor, o.VersionRelease, o.VersionBuild));
        CreateDateText->setText(dateText(o.CreateDate));
        ModificationDateText->setText(dateText(o.LastChange));
        ComentText->setPlainText(o.Description.join(QLatin1Char('\n')));
        if (!o.Picture.isNull()) {
            // Makes room for the picture: the texts start at 122 and are 196 wide, and 196 - 60 =
            // 136 ends them at 258, where the picture begins. The version row lies below the
            // picture and keeps its width.
            NameText->setFixedWidth(NameText->width() - Image->width());
            AuthorText->setFixedWidth(NameText->width());
            // Scaled to fit the square with its proportions kept: a 120 x 60 image becomes 60 x 30
            // in a 60 x 60 label and is centred there.
            Image->setPixmap(QPixmap::fromImage(o.Picture.scaled(Image->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
            Image->show();
        }
    }
    CloseButton->setFocus();
}

void TReportInfoForm::CloseButtonClick()
{
    // Ends the exec() loop in which the preview runs this window.
    close();
}
