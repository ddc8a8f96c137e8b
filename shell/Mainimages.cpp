#include "shell/Mainimages.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QHash>

#include <algorithm>
#include <map>
#include <utility>

// The pictures live in this library's resources, which a static library must register. The
// macro declares the resource's own function, so it stands outside any namespace.
static void initPictures()
{
    Q_INIT_RESOURCE(Pictures);
}

namespace {

struct Picture {
    const char* action;
    const char* picture;
};

// One picture per command; commands of one kind share theirs (the six recoding commands, the
// eight category trees, the five additional classifiers).
constexpr Picture kActionPictures[] = {
    {"acExit", "exit"},
    {"acReLogon", "logon"},
    {"acActiveUsers", "users"},
    {"acChangePassword", "password"},
    {"acTasksScheduler", "scheduler"},
    {"acWindowNext", "window-next"},
    {"acWindowPrevious", "window-prior"},
    {"acWindowClose", "window-close"},
    {"acWindowCloseAll", "windows-close"},
    {"acStandardToolBar", "toolbar"},
    {"acRecordToolBar", "toolbar"},
    {"acWindowToolBar", "toolbar"},
    {"acDataToolBar", "toolbar"},
    {"acStatusBar", "statusbar"},
    {"acHelpContents", "help-contents"},
    {"acHelpContext", "help"},
    {"acAbout", "about"},
    {"acCut", "cut"},
    {"acCopy", "copy"},
    {"acPaste", "paste"},
    {"acDelete", "edit-delete"},
    {"acSelectAll", "select-all"},
    {"acUndo", "undo"},
    {"acFirstRecord", "record-first"},
    {"acPriorRecord", "record-prior"},
    {"acNextRecord", "record-next"},
    {"acLastRecord", "record-last"},
    {"acPrint", "print"},
    {"acPrintPreview", "print-preview"},
    {"acModifyReport", "report-design"},
    {"acClearFilters", "filter-clear"},
    {"acRefreshRecords", "refresh"},
    {"acAdvFiltering", "filter"},
    {"acAddRecord", "record-add"},
    {"acDuplicateRecord", "record-duplicate"},
    {"acEditRecord", "record-edit"},
    {"acDeleteRecord", "record-delete"},
    {"acRecordsCount", "records-count"},
    {"acRecordActionsList", "record-state"},
    {"acSaveSettings", "window-save"},
    {"acResetSettings", "window-reset"},
    {"acSaveSettingsAsTemplate", "template-save"},
    {"acFormTemplates", "templates"},
    {"acMainButtonsState", "main-buttons"},
    {"acMaximizedFormSize", "maximize"},
    {"acSorting", "sort"},
    {"acVisibleColumns", "columns"},
    {"acSelRowsCount", "selected-count"},
    {"acColManager", "column-manager"},
    {"acSortManager", "sort-manager"},
    {"acDataExport", "export"},
    {"acDataAggregate", "analysis"},
    {"acRelDirectory", "directory"},
    {"acUpperCase", "upper-case"},
    {"acLowerCase", "lower-case"},
    {"acChangeCase", "change-case"},
    {"acDecodeEngToUkr", "decode"},
    {"acDecodeEngToRus", "decode"},
    {"acDecodeRusToUkr", "decode"},
    {"acDecodeRusToEng", "decode"},
    {"acDecodeUkrToEng", "decode"},
    {"acDecodeUkrToRus", "decode"},
    // The client actions, by their menu items.
    {"mnuQuestionsCount", "questions-count"},
    {"mnuDeclarantsCount", "declarants-count"},
    {"mnuSelMainRegJournal", "journal"},
    {"mnuSelAddRegJournals", "journals-more"},
    {"mnuChangeDocRegJournal", "journal-move"},
    {"mnuCommonDocumentInfo", "document-info"},
    {"mnuDocumentsRegistry", "documents-registry"},
    // The commands that open windows.
    {"acRoradozuroAccounting", "register-appeals"},
    {"acPrerecordRoradozuroAcc", "register-prerecord"},
    {"acStatReportsAccounting", "register-statistics"},
    {"acIncomingDocumentsAcc", "register-incoming"},
    {"acOutgoingDocumentsAcc", "register-outgoing"},
    {"acDispositiveDocumentsAcc", "register-dispositive"},
    {"acTasksAcc", "register-tasks"},
    {"acReceptionCategories", "categories"},
    {"acExecutiveCategories", "categories"},
    {"acQuestionCategories", "categories"},
    {"acAccountableOrgsCategories", "categories"},
    {"acAdminUnitCategories", "categories"},
    {"acHighOrgCategories", "categories"},
    {"acNomAffairCategories", "categories"},
    {"acDocTypeCategories", "categories"},
    {"acCategoryItems", "category-items"},
    {"acDeclarantCategories", "declarant-categories"},
    {"acDeclarantSocialStatus", "social-status"},
    {"acAddresses", "addresses"},
    {"acAddressTypes", "address-types"},
    {"acObtainingTypes", "obtaining-types"},
    {"acPosts", "posts"},
    {"acResolutionTemplates", "resolutions"},
    {"acDispMailingListTemplates", "mailing-lists"},
    {"acComplControlTypes", "control-types"},
    {"acConsiderationResults", "consideration-results"},
    {"acAddPropertiesInfo", "classifiers"},
    {"acAddComplClassify", "classifiers"},
    {"acAddComplQuestClassify", "classifiers"},
    {"acAddIncomingDocClassify", "classifiers"},
    {"acAddOutgoingDocClassify", "classifiers"},
    {"acAddDispositiveDocClassify", "classifiers"},
    {"acCategoryItemHBRep", "report-handbook"},
    {"acFreeNumbersRep", "free-numbers"},
    {"acRoradozuroBreach", "overdue-appeals"},
    {"acIncomingDocsBreach", "overdue-documents"},
    {"acReceptionList", "reception-lists"},
    {"acTaskAnalysis", "tasks-analysis"},
    {"acStatReportPrint", "statistics-print"},
    {"acStatReportExport", "statistics-export"},
    {"acStatReportEMail", "statistics-mail"},
    {"acRoradozuroDataExport", "data-export-appeals"},
    {"acIncomingDocsDataExport", "data-export-incoming"},
    {"acDepartmentInfo", "department"},
    {"acRegJournals", "journals"},
    {"acStatReportSettings", "report-settings"},
    {"acParamReportSettings", "param-reports"},
    {"acSelectionGroupPacks", "group-packs"},
    {"acSettings", "settings"},
    {"acSystemGlobalParams", "global-settings"},
    {"acDocOriginalFormats", "originals"},
};

// An image list of that length whose named places hold their pictures and the rest the filler.
rz::forms::TImageList imageList(int count, const char* filler,
                                std::initializer_list<std::pair<int, const char*>> named)
{
    rz::forms::TImageList list;
    const QIcon plain = ShellPicture(QString::fromLatin1(filler));
    for (int i = 0; i < count; ++i)
        list << plain;
    for (const auto& [index, picture] : named)
        list[index] = ShellPicture(QString::fromLatin1(picture));
    return list;
}

} // namespace

QIcon ShellPicture(const QString& name)
{
    // One icon per picture while the application runs: each window made anew takes the icons
    // of the last one, and with them the pixmaps Qt's pixmap cache keeps for each icon, instead
    // of reading the pictures and drawing them again, each time into new entries of that cache.
    // The icons go with the application, before the icon engine's plugin is let go.
    static QHash<QString, QIcon> pictures;
    if (const auto it = pictures.constFind(name); it != pictures.constEnd())
        return *it;
    initPictures();
    const QString path = QStringLiteral(":/pictures/%1.svg").arg(name);
    // Qt's SVG icon engine draws the picture at whatever size is asked for.
    const QIcon icon = QFile::exists(path) ? QIcon(path) : QIcon();
    if (pictures.isEmpty())
        qAddPostRoutine([] { pictures.clear(); });
    pictures.insert(name, icon);
    return icon;
}

QIcon ActionPicture(const QString& actionName)
{
    for (const Picture& p : kActionPictures)
        if (actionName == QLatin1String(p.action))
            return ShellPicture(QString::fromLatin1(p.picture));
    return QIcon();
}

QStringList PicturedActions()
{
    QStringList names;
    for (const Picture& p : kActionPictures)
        names << QString::fromLatin1(p.action);
    return names;
}

rz::forms::TImageList MainEnabledImages()
{
    return imageList(40, "document",
                     {{12, "journal"}, {16, "journal"}, {18, "filter"}, {19, "filter-active"}, {34, "journal"}});
}

void SetRecordCommandPictures(QAction* add, QAction* edit, QAction* remove)
{
    for (auto [action, name] : {std::pair{add, "acAddRecord"}, std::pair{edit, "acEditRecord"},
                                std::pair{remove, "acDeleteRecord"}})
        if (action)
            action->setIcon(ActionPicture(QString::fromLatin1(name)));
}

void SetSearchCommandPictures(TDBFRefreshRecords* refresh, TDBFClearFilters* clear, TDBFAdvFiltering* extended)
{
    if (refresh)
        refresh->setIcon(ActionPicture(QStringLiteral("acRefreshRecords")));
    if (clear)
        clear->setIcon(ActionPicture(QStringLiteral("acClearFilters")));
    if (extended) {
        // The action refers to its list for as long as it lives: one list serves every window.
        static const rz::forms::TImageList* const images = new rz::forms::TImageList(MainEnabledImages());
        extended->Images = images;
        extended->PassiveImageIndex = 18;
        extended->ActiveImageIndex = 19;
    }
}

rz::forms::TImageList MainWindowImages()
{
    return imageList(60, "card",
                     {{23, "handbook"},     {39, "message"},       {41, "register-statistics"}, {44, "export"},
                      {56, "document"},     {57, "document"},      {24, "node-used"},           {25, "node-unused"},
                      {26, "node-used"},    {27, "node-unused"},   {28, "node-used"},           {29, "node-unused"},
                      {36, "node-used"},    {37, "node-unused"},   {46, "node-used"},           {47, "node-unused"},
                      {49, "node-used"},    {50, "node-unused"},   {53, "node-used"},           {54, "node-unused"},
                      {58, "node-used"},    {59, "node-unused"}});
}

rz::forms::TImageList CommonGridImages()
{
    // The grids' marks come first; the category trees' nodes keep the places the main window's
    // list gives them, two a kind (in use, passive).
    return imageList(60, "mark-check",
                     {{0, "mark-check"},      {1, "mark-cross"},       {2, "mark-overdue"},   {3, "stage-formed"},
                      {4, "stage-executing"}, {5, "stage-done"},       {6, "stage-closed"},   {7, "mark-originals"},
                      {8, "task-stage-0"},    {9, "task-stage-1"},     {10, "task-stage-2"},  {11, "task-stage-3"},
                      {12, "task-stage-4"},   {13, "task-stage-5"},    {14, "task-stage-6"},  {15, "mark-locked"},
                      {24, "node-used"},      {25, "node-unused"},     {26, "node-used"},     {27, "node-unused"},
                      {28, "node-used"},      {29, "node-unused"},     {36, "node-used"},     {37, "node-unused"},
                      {46, "node-used"},      {47, "node-unused"},     {49, "node-used"},     {50, "node-unused"},
                      {53, "node-used"},      {54, "node-unused"},     {58, "node-used"},     {59, "node-unused"}});
}
