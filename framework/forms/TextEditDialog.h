#pragma once
// The base of the one- and two-text dialogs: the row of four buttons with their actions bound to
// closing, help and personification, the closing through the heir's close query, and the store
// of the entries into a record that asks before it changes a stored one.
#include <QDialog>
#include <QString>

#include <functional>

class QAction;
class QPushButton;
class TBaseIdData;
class TControlAnchors;

class TTextEditDialog : public QDialog {
public:
    int HelpContext() const { return helpContext_; }

    // Made by CreateButtons in the heir's constructor.
    QPushButton* PersonificationButton;
    QPushButton* OkButton;
    QPushButton* CancelButton;
    QPushButton* HelpButton;

    QAction* acCommit;
    QAction* acCancel;
    QAction* acHelp;
    QAction* acPersonification;

    // Closes with the modal result when the close query allows it (1 OK, 2 cancel).
    void CloseWith(int modalResult);
    void reject() override;

protected:
    TTextEditDialog(QWidget* owner, const QString& name, int clientWidth, int clientHeight);

    // The four buttons at the given top, anchored to the bottom right.
    void CreateButtons(TControlAnchors* anchors, int top);
    // Shows Help for a topic and Personification for a handler; the minimum width follows.
    void ArrangeButtons(int helpTopic, bool personification);

    // The modal result to close with, 0 to stay open.
    virtual int CloseQuery(int modalResult) = 0;
    virtual void Personify() = 0;

    // Puts the focus on the control a validation refused (1 the first, 2 the second; a null
    // second takes none) and answers whether it refused.
    static bool Refused(int answer, QWidget* first, QWidget* second);
    // Writes the entries into the record through `store`. A changed stored record is asked about
    // first: yes accepts (1), no closes with the record as it was (2), cancel stays (0) with it.
    int StoreEntries(TBaseIdData& data, bool confirmChanges, int modalResult, const std::function<void()>& store);

    int helpContext_ = 0;
    int minWidth_ = 0;
};
