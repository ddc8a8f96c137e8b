/*
 * Finds a report's template and loads it into the engine. LoadTemplate reads the report's row,
 * derives a local file path from it, and takes the template from the file, the user's blob or the
 * delivered blob, as the mode allows. The path is put together by LocalTemplatePath, which answers
 * an empty string for names that would lead out of the common folder. The outcome is left in
 * ErrorCode, and the transaction parameter lists are shared with the list windows.
 */
#include "reports/engine/Reportsengine.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "platform/IBError.h"
#include "platform/report/Report.h"
#include "shell/ApplicationSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

// Stands in when a caller passes source mode 3. Mode 0 takes the delivered template only, 1 tries
// the user's first, and 2 tries the local file before both.
std::int32_t DefaultTemplateMode = 2;

namespace {


// Expects forward slashes, so backslashes must be converted before the call. Only a whole part of
// ".." is refused: "a..b/c" passes, "a/../c" does not.
bool unsafeComponent(const QString& path)
{
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    if (path.startsWith(QLatin1Char('/')) || drive.match(path).hasMatch())
        return true;
    for (const QString& part : path.split(QLatin1Char('/')))
        if (part == QLatin1String(".."))
            return true;
    return false;
}

} // namespace

namespace rzreports {

const QStringList& ReadTransactionParams()
{
    static const QStringList params{QStringLiteral("read"), QStringLiteral("read_committed"),
                                    QStringLiteral("rec_version"), QStringLiteral("nowait")};
    return params;
}

const QStringList& NoWaitWriteTransactionParams()
{
    // In Firebird "concurrency" is snapshot isolation, and with "nowait" a lock conflict is
    // reported at once.
    static const QStringList params{QStringLiteral("write"), QStringLiteral("concurrency"), QStringLiteral("nowait")};
    return params;
}

// For the folder "C:/Common/Reports", the relative folder "reports\bills", the file "act.rpt" and
// the suffix "EN" the answer is "C:/Common/Reports/bills/act_EN.rpt".
QString LocalTemplatePath(const QString& commonFolder, const QString& relativeFolder, const QString& fileName,
                          const QString& suffix)
{
    QString name = QString(fileName).replace(QLatin1Char('\\'), QLatin1Char('/')).trimmed();
    if (name.isEmpty() || commonFolder.isEmpty())
        return {};
    if (!suffix.isEmpty()) {
        const int slash = int(name.lastIndexOf(QLatin1Char('/')));
        const int dot = int(name.lastIndexOf(QLatin1Char('.')));
        // A dot in a folder's name is not an extension: "v1.2/act" becomes "v1.2/act_EN". The
        // suffix goes in before the checks below, so they cover it too.
        if (dot > slash)
            name.insert(dot, QLatin1Char('_') + suffix);
        else
            name += QLatin1Char('_') + suffix;
    }
    const QString relative = QString(relativeFolder).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (unsafeComponent(name) || unsafeComponent(relative))
        return {};
    QStringList parts = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QString base = QDir::cleanPath(commonFolder);
    const QString last = QFileInfo(base).fileName();
    // A relative folder that repeats the common folder's own name would otherwise double it; one
    // leading part is dropped, whatever its case.
    if (!parts.isEmpty() && parts.first().compare(last, Qt::CaseInsensitive) == 0)
        parts.removeFirst();
    parts << name;
    const QString full = QDir::cleanPath(base + QLatin1Char('/') + parts.join(QLatin1Char('/')));
    // The cleaned path must lie below the base. A name of "." cleans to the base itself and is
    // refused here.
    if (!full.startsWith(base + QLatin1Char('/')))
        return {};
    return full;
}

}

TRoradozuroReportEngine::TRoradozuroReportEngine(QObject* owner, TIBDatabase* database, TIBTransaction* transaction,
                                                 std::uint32_t exportMask)
    : TDBReportEngine(owner, database, transaction, GetApplicationSettings().GetReportPreviewSettingsPath(true),
                      GetApplicationSettings().GetReportPreviewSettingsPath(false),
                      GetApplicationSettings().GetReportDesignerSettingsPath(false),
                      TApplicationSettings::GetCommonReportsFolder(), TApplicationSettings::GetReportsFolder(), exportMask)
{
}

TRoradozuroReportEngine::~TRoradozuroReportEngine() = default;

bool TRoradozuroReportEngine::LoadTemplate(const QString& reportCode, const Variant& suffix, std::int32_t sourceMode)
{
    std::int32_t mode = sourceMode == 3 ? DefaultTemplateMode : sourceMode;
    // The default can be set to 3 itself, which would leave the mode unresolved.
    if (mode == 3)
        mode = 2;
    // Cleared first, so that a failed load does not keep the codes of the previous template.
    ReportCode.clear();
    LocalFileName.clear();
    LoadedRowCode.clear();
    const QString suffixText = suffix.IsEmptyOrNull() ? QString() : VarToStr(suffix);
    const bool withSuffix = !suffixText.isEmpty();

    TEXIBQuery* holder = QueryPool->AddQuery(false, false, 0);
    TIBTransaction* transaction = holder->Transaction();
    transaction->Params() = rzreports::ReadTransactionParams();
    TIBQueryEx* query = holder->Query();
    bool loaded = false;
    try {
        query->SetSQLText(QStringLiteral("SELECT * FROM REPORTS WHERE REPORT_SYS_CODE=:CODE"));
        QString rowCode = withSuffix ? reportCode + QLatin1Char('_') + suffixText : reportCode;
        query->ParamByName(QStringLiteral("CODE")).SetAsString(rowCode);
        query->Open();
        // The suffixed row is preferred: for "BILL" and "EN" the query asks for "BILL_EN", then
        // for "BILL". LoadedRowCode later tells which row served, while ReportCode keeps the
        // suffixed form in both cases.
        if (withSuffix && query->IsEmpty()) {
            query->Close();
            rowCode = reportCode;
            query->ParamByName(QStringLiteral("CODE")).SetAsString(rowCode);
            query->Open();
        }
        if (query->IsEmpty()) {
            ErrorCode = 1;
            transaction->Commit();
            QueryPool->RemoveQuery(holder);
            return false;
        }
        const TField* localName = query->FindField(QStringLiteral("LOCAL_FILE_NAME"));
        const TField* relative = query->FindField(QStringLiteral("RELATIVE_PATH_NAME"));
        // Missing or null fields count as empty text. Without a file name the path is empty, and
        // the local file is passed over below. The suffix is in the path even when the plain row
        // was found.
        LocalFileName = rzreports::LocalTemplatePath(CommonTemplatesFolder, relative && !relative->IsNull() ? relative->AsString() : QString(),
                                                     localName && !localName->IsNull() ? localName->AsString() : QString(),
                                                     suffixText);
        const TField* user = query->FindField(QStringLiteral("USER_REPORT_TEMPLATE"));
        const TField* delivered = query->FindField(QStringLiteral("REPORT_TEMPLATE"));
        // Each source is tried only while nothing is loaded. A source that is absent or empty
        // passes the turn to the next, but one that raises a report error ends the search with
        // code 3. Code 2 means that the delivered template, the last resort, is empty.
        try {
            if (mode == 2 && !LocalFileName.isEmpty() && QFileInfo::exists(LocalFileName))
                loaded = Report()->LoadFromFile(LocalFileName, false);
            if ((mode == 1 || mode == 2) && !loaded && user && !user->IsNull()) {
                const QByteArray bytes = user->AsBytes();
                if (!bytes.isEmpty()) {
                    Report()->LoadFromBytes(bytes);
                    Report()->FileName = LocalFileName;
                    ErrorCode = 0;
                    loaded = true;
                }
            }
            if ((mode == 0 || mode == 1 || mode == 2) && !loaded) {
                const QByteArray bytes = delivered && !delivered->IsNull() ? delivered->AsBytes() : QByteArray();
                if (!bytes.isEmpty()) {
                    Report()->LoadFromBytes(bytes);
                    Report()->FileName = LocalFileName;
                    ErrorCode = 0;
                    loaded = true;
                } else {
                    ErrorCode = 2;
                }
            } else {
                ErrorCode = 0;
            }
        } catch (const EReportError&) {
            // A damaged file or blob: the template cannot be read.
            ErrorCode = 3;
            loaded = false;
        }
        if (loaded)
            LoadedRowCode = rowCode;
        // The blobs have been read by now, while the transaction was open. Report errors are
        // caught above, so an unreadable template also gets here and the query leaves the pool.
        transaction->Commit();
        QueryPool->RemoveQuery(holder);
    } catch (const EIBError& e) {
        // The error may have come before the transaction started or after it ended, so its state
        // is asked first.
        if (transaction->InTransaction())
            transaction->Rollback();
        QueryPool->RemoveQuery(holder);
        ErrorText = e.Message();
        ErrorCode = -1;
        // Logged by the handler and not shown here: the caller shows the text. Without an
        // installed handler the framework raises the error again; the text is kept all the same.
        try {
            ProcessDatabaseError(QueryPool, e, WindowCode, nullptr, [](const QString&) {}, false);
        } catch (const EIBError&) {
        }
        return false;
    }
    if (!loaded)
        return false;
    // Set on success only; after a failure it stays empty.
    ReportCode = withSuffix ? reportCode + QLatin1Char('_') + suffixText : reportCode;
    return true;
}
