#pragma once
// The repeated state of a question. While earlier appeals suggest that a new question repeats
// one of them, the state's label and box flash red (half a second each way) until the user
// says the question is repeated or nothing suggests it any more; an open list of the box
// pauses the flashing. The earlier appeals are those of the same journal from the first of
// January of the registration's year up to the registration, not tallies, of a declarant of
// the same name, with a question of the same base question that is not itself repeated.
#include <QColor>
#include <QObject>

class QComboBox;
class QLabel;
class QTimer;
class TComplQuestionData;
class TComplaintData;
class TIBQuery;

class TRepeatedStateFlash : public QObject {
    Q_OBJECT
public:
    // The timer is the owner's child "RepeatedlyFlashTimer".
    TRepeatedStateFlash(QLabel* label, QComboBox* box, QObject* owner);

    QTimer* Timer() const { return timer_; }
    // One step of the flashing: red, then the text colour again.
    void Toggle();
    // The flashing ends and the text colour comes back.
    void Stop();
    // While the box's list is open.
    void Pause();
    void Resume();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setColor(const QColor& color);

    QLabel* label_;
    QComboBox* box_;
    QTimer* timer_;
    QColor color_;
    bool wasActive_ = false;
};

// Whether such earlier appeals exist, counted in the query (left closed); raises the
// database's error.
bool EarlierAppealsExist(TIBQuery& query, const TComplaintData& complaint, const TComplQuestionData& question);
