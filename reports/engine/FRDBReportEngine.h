#pragma once
// The report engine bound to the application's database: a pool of queries for reading and
// writing templates, the code of the owner window with which database errors are reported, the
// result code and message of the last template operation, the designer's saving of a template
// into its local file or into table REPORTS, and the three report actions of the form
// framework: print, preview and design.
#include "framework/forms/DBExtActions.h"
#include "reports/engine/Frreportengine.h"

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;
class TIBDatabase;
class TIBTransaction;
class TLocalDataModule;

// Whether the preparation drops the pages prepared before; a type of its own, so that the
// flag and the start time of ExecuteAction cannot change places.
enum class TClearLastReport : bool { No, Yes };

class TDBReportEngine : public TFRE {
    Q_OBJECT
public:
    TDBReportEngine(QObject* owner, TIBDatabase* database, TIBTransaction* transaction,
                    const QString& previewReadPath, const QString& previewWritePath,
                    const QString& designerSettingsPath, const QString& commonReportsFolder,
                    const QString& reportsFolder, std::uint32_t exportMask);
    ~TDBReportEngine() override;

    QString LastSaveFolder;
    TLocalDataModule* QueryPool = nullptr;   // owned
    std::int32_t WindowCode = 0;
    QString PreviewReadPath;
    QString PreviewWritePath;
    // 0 none, 1 no template, 2 empty template, 3 template unreadable, -1 database error.
    std::int32_t ErrorCode = 0;
    QString ErrorText;
    QString ReportCode;
    QString LocalFileName;
    QString CommonTemplatesFolder;

    QString GetErrorText() const;

    // Print (prepared anew, then printed: answers whether it was prepared), preview (the
    // preview window) or design (the designer: always true); false for any other class.
    // The start time is what the caller spent on its data, in milliseconds, -1 when not measured.
    bool ExecuteAction(TDBActionClass actionClass, QWidget* ownerForm, TClearLastReport clearLast, double startTime);
    bool ShowPreview(QWidget* ownerForm, TClearLastReport clearLast, double startTime);
    // The print dialog for the report at the page; true when confirmed.
    bool ShowPrintDialog(QObject* owner, TReport* report, int currentPage);
    // The designer's save: into the local file, into REPORTS, or through the save dialog.
    bool SaveTemplate(TReport* report, bool saveAs);

    // The save dialog of templates: (owner, title, filter "A|*.a|B|*.b", filter index from 1 in
    // and out, start file in, chosen file out) -> confirmed. Qt's file dialog unless a test
    // puts its own in.
    using TTemplateSaveDialog = std::function<bool(QWidget* owner, const QString& title, const QString& filter,
                                                   int& filterIndex, QString& fileName)>;
    static TTemplateSaveDialog TemplateSaveDialog;

protected:
    // The code of the REPORTS row the template was read from (the suffixed or the bare code);
    // the database save updates that row.
    QString LoadedRowCode;

private:
    bool saveToDatabase(TReport* report);
    bool saveToFile(TReport* report, const QString& fileName);
    bool saveWithDialog(TReport* report);
};
