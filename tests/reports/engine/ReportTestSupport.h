#pragma once
// What the report engine's tests share: small templates as XML, running outside programs,
// closing the modal window that comes up next, and answering file dialogs.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace reporttest {

// A template of one A4 page: a title with the text given, a data band of rows with the row
// number and the variable "Who", and a page footer "Сторінка N з M". With a data set name, the
// data band runs over it and prints its field NAME.
QByteArray SampleTemplate(const QString& title, int rows = 3, const QString& dataSet = {}, bool compressed = false);

// Runs a program; answers its standard output and error (UTF-8); the exit code goes to code.
QString Run(const QString& program, const QStringList& arguments, int* code = nullptr);

// Calls the action when the next modal window is up (with that window), from a timer; the
// window is closed afterwards when the action leaves it open.
void OnNextModal(std::function<void(QWidget*)> action);

// The file dialogs of the report layer answer with these names ("" cancels), in turn.
class FileDialogAnswers {
public:
    explicit FileDialogAnswers(QStringList answers);
    ~FileDialogAnswers();
    // The start folders or files the dialogs were opened with.
    QStringList Starts;

private:
    QStringList answers_;
};

}
