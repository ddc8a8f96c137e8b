#pragma once
// The report engine every print path of the client constructs: the database engine with the
// user's folders and settings paths, and the loader that finds a template by its report code in
// table REPORTS (a code followed by "_" and a suffix first) and takes it from the local file or
// from one of the row's two template columns, by a source mode:
//   0 the delivered template; 1 the users' template, else the delivered one; 2 the local file,
//   else as 1; 3 the default mode (DefaultTemplateMode; 3 there counts as 2); others nothing.
// The local file is the row's relative folder and file name under the common reports folder; a
// name that would lead outside that folder is not used (the template then comes from the row).
#include "reports/engine/FRDBReportEngine.h"

#include "platform/Variants.h"

// The template source mode of the print paths; 2 (local file, users' template, delivered one).
extern std::int32_t DefaultTemplateMode;

class TRoradozuroReportEngine : public TDBReportEngine {
    Q_OBJECT
public:
    TRoradozuroReportEngine(QObject* owner, TIBDatabase* database, TIBTransaction* transaction, std::uint32_t exportMask);
    ~TRoradozuroReportEngine() override;

    // Loads the template into the report; false with ErrorCode and ErrorText set when none was
    // loaded (0 for a mode that loads nothing, so GetErrorText is empty).
    bool LoadTemplate(const QString& reportCode, const Variant& suffix, std::int32_t sourceMode);
};

namespace rzreports {

// The parameters of the read-only transactions the reports read their data in.
const QStringList& ReadTransactionParams();
// The parameters of the short transactions the report settings windows write each change in: a
// snapshot that waits for no lock.
const QStringList& NoWaitWriteTransactionParams();

// The full path of a template's local file under the common folder, from the row's relative
// folder and file name (the suffix, when not empty, goes before the extension); empty when the
// name is empty or would lead outside the common folder (absolute, "..", another drive).
QString LocalTemplatePath(const QString& commonFolder, const QString& relativeFolder, const QString& fileName,
                          const QString& suffix);

}
