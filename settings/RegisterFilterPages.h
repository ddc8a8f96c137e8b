#pragma once
// The pages of the system settings dialog that hold the default filters of the registers
// (appeals, pre-records, data by categories, incoming, outgoing and dispositive documents,
// tasks), each bound to its filter of the dialog's working copy. Enter in the first box of a
// state group goes to the next box rather than accepting the dialog.
#include "settings/ApplicationSettingsEditorForm.h"

#include <QMap>
#include <QObject>

#include <initializer_list>
#include <utility>

class TRegisterFilterPages : public QObject {
public:
    using TStep = TApplicationSettingsEditorForm::TStep;

    explicit TRegisterFilterPages(TApplicationSettingsEditorForm& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A group of check boxes over the bits of a state set, the first box the lowest bit.
    template <class Bits>
    QGroupBox* bits(int page, const QString& group, std::initializer_list<std::pair<const char*, QString>> boxes,
                    TStep step, Bits& field, const QStringList& hints = {});

    TApplicationSettingsEditorForm& w_;
    QMap<QObject*, QWidget*> enterMoves_;   // Enter in the first box of a state group
};
