/*
 * Flashes a label and a combo box by swapping their palette colours on a timer, and counts the
 * earlier appeals that a question may repeat. Each timeout runs Toggle, which decides by the
 * colour last set; an event filter on the box's list stops the timer while the list shows and
 * restarts it afterwards. The count works apart from the flashing: the caller asks it and starts
 * or stops the timer accordingly.
 */
#include "appeals/question/QuestionRepeatedState.h"

#include "framework/foundation/Dsqlservice.h"
#include "platform/IBField.h"
#include "platform/IBQuery.h"
#include "shell/Appealrecords.h"
#include "shell/ApplicationSettings.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPalette>
#include <QTimer>

// The timer is only set up here; flashing begins when someone starts it through Timer(). The
// filter sits on the view the box has now, so a view given to the box later would not pause the
// flashing.
TRepeatedStateFlash::TRepeatedStateFlash(QLabel* label, QComboBox* box, QObject* owner)
    : QObject(owner), label_(label), box_(box), timer_(new QTimer(owner))
{
    timer_->setObjectName(QStringLiteral("RepeatedlyFlashTimer"));
    timer_->setInterval(500);
    connect(timer_, &QTimer::timeout, this, &TRepeatedStateFlash::Toggle);
    box_->view()->installEventFilter(this);
}

void TRepeatedStateFlash::setColor(const QColor& color)
{
    color_ = color;
    for (QWidget* w : std::initializer_list<QWidget*>{label_, box_}) {
        // Label and box may draw their text with different palette roles, so all three are set.
        QPalette palette = w->palette();
        palette.setColor(QPalette::WindowText, color);
        palette.setColor(QPalette::Text, color);
        palette.setColor(QPalette::ButtonText, color);
        w->setPalette(palette);
    }
    box_->update();
}

void TRepeatedStateFlash::Stop()
{
    timer_->stop();
    setColor(QPalette().color(QPalette::WindowText));
}

void TRepeatedStateFlash::Toggle()
{
    // Any colour other than the text colour turns into the text colour, and that one into red. An
    // unset color_ therefore gives the text colour first and red on the next step.
    const QColor text = QPalette().color(QPalette::WindowText);
    setColor(color_ == text ? QColor(Qt::red) : text);
}

void TRepeatedStateFlash::Pause()
{
    // Remembered so that closing the list does not start a flashing that was not running when it
    // opened.
    wasActive_ = timer_->isActive();
    timer_->stop();
}

void TRepeatedStateFlash::Resume()
{
    if (wasActive_)
        timer_->start();
}

bool TRepeatedStateFlash::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == box_->view()) {
        if (event->type() == QEvent::Show)
            Pause();
        else if (event->type() == QEvent::Hide)
            Resume();
    }
    // The show and hide events are only observed; the view still gets them.
    return QObject::eventFilter(watched, event);
}

bool EarlierAppealsExist(TIBQuery& query, const TComplaintData& complaint, const TComplQuestionData& question)
{
    TIBQuery* q = &query;
    const TApplicationSettings& settings = GetApplicationSettings();
    QString name = complaint.DECLARANT_NAME;
    // A name "A B" becomes "A%B%", so further text between the words or after them still matches.
    // With an empty name the condition is left out and appeals of any declarant count.
    name.replace(u' ', u'%');
    const QString declarant =
        complaint.DECLARANT_NAME.isEmpty()
            ? QString()
            : MakeSearchCondition(QStringLiteral(" AND "), QStringLiteral("C.DECLARANT_NAME"), name + u'%',
                                  TSqlCaseMode::Global, TSqlWildcardMode::Global, TSqlTrimMode::Both,
                                  TWordSplit::Whole, settings.MultiSearchLeftDelimiter,
                                  settings.MultiSearchRightDelimiter, TSplitFlags());
    const bool withQuestion = question.QUESTION_ID.HasValue();
    // The lower bound is built from the registration's year: for 15.05.2023 it is 01.01.2023. The
    // EXISTS bracket stays open here because the question condition, when there is one, belongs
    // inside it.
    QString sql = QStringLiteral(
        "SELECT COUNT(*) AS RESULT FROM RORADOZURO_VIEW C WHERE C.REG_JOURNAL_ID=:REGJOURNALID AND "
        "C.COMPLAINT_ID!=:COMPLAINTID AND C.COMPLAINT_DATE>='01.01.'||EXTRACT(YEAR FROM CAST(:COMPLAINTDATE AS "
        "DATE)) AND C.COMPLAINT_DATE<=:COMPLAINTDATE AND C.COMPLAINT_TALLY_NUM=0 AND EXISTS(SELECT * FROM "
        "COMPLAINT_QUESTIONS_VIEW CQ WHERE CQ.COMPLAINT_ID=C.COMPLAINT_ID AND CQ.REPEATEDLY=0");
    if (withQuestion)
        sql += QStringLiteral(" AND CQ.QUESTION_ID=:QUESTIONID");
    sql += QLatin1Char(')') + declarant;
    q->Close();
    q->SetSQLText(sql);
    q->ParamByName(QStringLiteral("REGJOURNALID")).SetValue(complaint.RegJournalParams.Id);
    q->ParamByName(QStringLiteral("COMPLAINTID")).SetValue(complaint.Id);
    q->ParamByName(QStringLiteral("COMPLAINTDATE")).SetAsDateTime(complaint.COMPLAINT_DATE);
    // Bound under the same test that put :QUESTIONID into the text; without a base question the
    // parameter does not exist.
    if (withQuestion)
        q->ParamByName(QStringLiteral("QUESTIONID")).SetValue(question.QUESTION_ID.Key);
    q->Open();
    const bool found = q->FieldByName(QStringLiteral("RESULT")).AsInteger() != 0;
    q->Close();
    return found;
}
