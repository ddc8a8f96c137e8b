#pragma once
// The settings of the statistical reports (window 0xB00C): the kinds of reports with, below,
// the signature lines of the current kind. "Підпис" edits the text of the current line (an
// emptied text is stored as NULL) and does nothing without one; "Параметри" opens the
// parameters of the current kind (window 0xB00D). The lists are read in read-only transactions
// of their own; a signature is written in a short one that waits for no lock. The height of the
// signatures panel is kept with the window's size.
#include "reports/engine/ReportListForm.h"
#include "reports/engine/ReportListParts.h"

class QPushButton;
class QSplitter;
class TEXIBQuery;

class TStatReportSettingsForm : public TReportListForm {
    Q_OBJECT
public:
    TStatReportSettingsForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                            TDBFormFilter* openParams);
    ~TStatReportSettingsForm() override;

    TReportListParts Reports;
    TReportListParts Signatures;
    TDBExtGrid* StatReportsGrid = nullptr;
    TDBExtGrid* SignaturesGrid = nullptr;
    QSplitter* Splitter = nullptr;
    QPushButton* ParamsButton = nullptr;
    QPushButton* SignatureButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QAction* acParams = nullptr;
    QAction* acSignature = nullptr;
    QAction* acClose = nullptr;

    QString BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions conditions,
                           TJoins joins, const QString& extraCondition) override;
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    void LoadSettings(TBaseRegistryController* store) override;
    void SaveSettings(std::uint8_t flags, TBaseRegistryController* store) override;

    void acParamsExecute();
    void acSignatureExecute();

protected:
    TQueryKind CountedList() const override;
    void SetCountParams(TIBQuery* query) override;

private:
    bool signaturesFocused() const;
    void updateActions();

    TEXIBQuery* reports_ = nullptr;
    TEXIBQuery* signatures_ = nullptr;
    TEXIBQuery* edit_ = nullptr;
    bool writable_ = false;  // the user may change the signatures
};
