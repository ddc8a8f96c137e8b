#pragma once
// The look-up edits of the system settings dialog's pages: a handbook record kept by its stored
// code (resolved to the record when the page loads, emptied when the code names none, kept as it
// is where the user may not read the handbook), an official kept by name, a record or a typed
// pattern, and the edits whose pick runs only on request (a double click looks up everything,
// Ctrl+Enter what is typed; when nothing is picked the text stays). Each edit is bound to its
// setting in the dialog's steps.
#include "settings/ApplicationSettingsEditorForm.h"

#include <QMap>
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class TDirectoryLookUp;
class TLookUpEditData;
struct TLookUpRequest;

class TSettingsLookUpEdits : public QObject {
public:
    using TStep = TApplicationSettingsEditorForm::TStep;
    using THandbookKind = TApplicationSettingsEditorForm::THandbookKind;
    using TRequestLookUpMaker = std::function<std::unique_ptr<TDirectoryLookUp>(const TLookUpRequest&)>;

    explicit TSettingsLookUpEdits(TApplicationSettingsEditorForm& window);
    ~TSettingsLookUpEdits() override;

    TLookUpEdit* CodeEdit(int page, const char* name, const QString& label, TStep step, THandbookKind kind,
                          QString& field, int valueCount, int textIndex, int codeIndex, std::int32_t complaintKinds = -1);
    TLookUpEdit* OfficialEdit(int page, const char* name, const QString& label, TStep step, QString& field,
                              const QString& condition = QString());
    // The officials' lookup of the filter edits: full or short names, within the condition.
    void BindOfficials(TLookUpEdit* edit, bool fullNames, const QString& condition = QString());
    TLookUpEdit* RecordEdit(int page, const char* name, const QString& label, TStep step, TVariantLookUpData& data,
                            bool pattern);
    // The edit's directory command opens the handbook by categories of the kind on the edit's
    // record (the kind is asked at each command: it may follow another control).
    void OpenCategoryOnKey(TLookUpEdit* edit, TLookUpEditData* data, std::function<std::int32_t()> categoryKind);
    // The data of an official's edit, kept while the dialog lives.
    TCitizenPickUpLUData* NewOfficialData();
    // An edit that holds a picked record or a typed text, looked up on request only.
    void PickOnRequest(TLookUpEdit* edit, TLookUpEditData* data, TRequestLookUpMaker make, bool moveOn);

    // See TApplicationSettingsEditorForm.
    bool ResolveHandbookCode(THandbookKind kind, QString& code, TVariantLookUpData& data);
    bool ResolveOfficialCode(QString& code, TCitizenPickUpLUData& data, bool shortName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void runRequestedPick(TLookUpEdit* edit, bool typedText);

    TApplicationSettingsEditorForm& w_;
    std::vector<std::unique_ptr<TVariantLookUpData>> handbookData_;
    std::vector<std::unique_ptr<TCitizenPickUpLUData>> officialData_;
    struct TRequestedPick {
        TLookUpEditData* data;
        TRequestLookUpMaker make;
        bool moveOn;
    };
    QMap<QObject*, TRequestedPick> requestedPicks_;
};
