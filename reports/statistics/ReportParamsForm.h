#pragma once
// The parameters of one report (window 0xB00D): of a statistical report (kind flag 0, by
// STAT_REPORT_ID) or of an ordinary template (by REPORT_ID). "Настроювання" edits the value of
// the current parameter by its kind: the members of an analysis data group in the line or the
// tree selector, a number, date or time in the one-field value dialog with its format and
// bounds, a text in the text editor, a choice from a list of lines. Each write is committed at
// once in a short transaction of its own; a fixed parameter (kind 0) is not edited. A missing
// kind, range flag or section reads as 0. The height of the comment panel is kept with the
// window's size.
#include "filters/Localfilters.h"
#include "reports/engine/ReportListForm.h"
#include "reports/engine/ReportListParts.h"

#include <memory>

class QPlainTextEdit;
class QPushButton;
class QSplitter;
class TEXIBQuery;

class TReportParamsForm : public TReportListForm {
    Q_OBJECT
public:
    TReportParamsForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                      TDBFormFilter* openParams);
    ~TReportParamsForm() override;

    TReportListParts List;
    TDBExtGrid* ParamsGrid = nullptr;
    QPlainTextEdit* CommentMemo = nullptr;
    QSplitter* Splitter = nullptr;
    QPushButton* SettingsButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QAction* acSettings = nullptr;
    QAction* acClose = nullptr;
    std::unique_ptr<TReportParamsSelectFilter> Selection;

    bool ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters) override;
    QString BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions conditions,
                           TJoins joins, const QString& extraCondition) override;
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    void LoadSettings(TBaseRegistryController* store) override;
    void SaveSettings(std::uint8_t flags, TBaseRegistryController* store) override;

    void UpdateSettingsAction();
    void acSettingsExecute();

private:
    int currentInt(const QString& field) const;
    void write(const QString& column, const Variant& value, const Variant& id);

    TEXIBQuery* list_ = nullptr;
    TEXIBQuery* edit_ = nullptr;
    bool writable_ = false;  // the user may set the parameters' values
};
