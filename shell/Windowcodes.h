#pragma once
// The window codes of the client: the 16-bit numbers by which the dispatcher opens a window, the
// main window lists its open windows and the menus, cards and registers ask for one. Every code
// has its name here, and only here: reports 0xA000 to 0xA007, registers and service windows
// 0xB000 to 0xB021, handbooks 0xF000 to 0xF02E. A window opened by a code carries it in its tag.
#include <cstdint>

using TWindowCode = std::uint16_t;

// Reports.
inline constexpr TWindowCode wcCardsSelector = 0xA000;       // choice of the cards to print
inline constexpr TWindowCode wcHBDataRep = 0xA001;           // the report of handbook data
inline constexpr TWindowCode wcFreeNumbers = 0xA002;         // free registration numbers
inline constexpr TWindowCode wcBreachRoradozuroRep = 0xA003; // appeals with overdue terms
inline constexpr TWindowCode wcBreachDocumentsRep = 0xA005;  // incoming documents with overdue terms
inline constexpr TWindowCode wcReceptionListRep = 0xA006;    // lists of personal reception
inline constexpr TWindowCode wcTasksAnalysis = 0xA007;       // analysis of work with tasks

// Registers and service windows.
inline constexpr TWindowCode wcComplaintAccounting = 0xB000;       // register of citizens' appeals
inline constexpr TWindowCode wcDepartmentInfo = 0xB002;            // data about the own organisation
inline constexpr TWindowCode wcUserActions = 0xB003;               // users' actions log
inline constexpr TWindowCode wcStatReportAccounting = 0xB004;      // register of statistical reports
inline constexpr TWindowCode wcRegistredStatRepParams = 0xB005;    // parameter values of a report row
inline constexpr TWindowCode wcFormTemplates = 0xB006;             // layout templates of a window
inline constexpr TWindowCode wcHBDataReport = 0xB009;              // printing of handbook data
inline constexpr TWindowCode wcStatReport = 0xB00A;                // building of statistical reports
inline constexpr TWindowCode wcApplicationSettingsEditor = 0xB00B; // system settings
inline constexpr TWindowCode wcStatReportSettings = 0xB00C;        // settings of statistical reports
inline constexpr TWindowCode wcReportParams = 0xB00D;              // report parameters
inline constexpr TWindowCode wcParamReportSettings = 0xB00E;       // settings of parameterised reports
inline constexpr TWindowCode wcRoradozuroExport = 0xB00F;          // export of appeals data
inline constexpr TWindowCode wcGlobalParamsEditor = 0xB013;        // global parameters
inline constexpr TWindowCode wcIncomingDocumentsAcc = 0xB014;      // register of incoming documents
inline constexpr TWindowCode wcOutgoingDocuments = 0xB015;         // register of outgoing documents
inline constexpr TWindowCode wcIncomingDocExport = 0xB016;         // export of incoming documents data
inline constexpr TWindowCode wcPrerecordComplaintAcc = 0xB01A;     // pre-registration for personal reception
inline constexpr TWindowCode wcDispositiveDocumentsAcc = 0xB01C;   // register of dispositive documents
inline constexpr TWindowCode wcTaskStagesList = 0xB01E;            // stages of a task
inline constexpr TWindowCode wcTasksAcc = 0xB01F;                  // register of tasks
inline constexpr TWindowCode wcTaskDocuments = 0xB020;             // documents of tasks
inline constexpr TWindowCode wcTaskDocumentsRegistry = 0xB021;     // registry of task documents

// The list handbooks, named by the table each one edits.
inline constexpr TWindowCode wcDeclarantCategories = 0xF000;
inline constexpr TWindowCode wcDepartmentCategories = 0xF00D;
inline constexpr TWindowCode wcResolutionTemplates = 0xF00E;
inline constexpr TWindowCode wcAnalysisGroupPacks = 0xF010;
inline constexpr TWindowCode wcAnalysisDataGroups = 0xF011;
inline constexpr TWindowCode wcAddressTypes = 0xF012;
inline constexpr TWindowCode wcAddComplClassify = 0xF015;
inline constexpr TWindowCode wcRegistrationJournals = 0xF017;
inline constexpr TWindowCode wcAddPropertiesInfo = 0xF018;
inline constexpr TWindowCode wcObtainingTypes = 0xF01B;
inline constexpr TWindowCode wcPosts = 0xF01C;
inline constexpr TWindowCode wcAddComplQuestionClassify = 0xF01E;
inline constexpr TWindowCode wcDeclarantSocialStatuses = 0xF01F;
inline constexpr TWindowCode wcComplControlTypes = 0xF020;
inline constexpr TWindowCode wcConsiderationResults = 0xF021;
inline constexpr TWindowCode wcAddIncomingDocClassify = 0xF022;
inline constexpr TWindowCode wcAddOutgoingDocClassify = 0xF023;
inline constexpr TWindowCode wcAddDispositiveDocClassify = 0xF02B;
inline constexpr TWindowCode wcMailingListsTemplates = 0xF02C;
inline constexpr TWindowCode wcDispositiveMailingList = 0xF02D;

// The category trees.
inline constexpr TWindowCode wcExecutiveCategories = 0xF001;
inline constexpr TWindowCode wcAccountableOrgsCategories = 0xF002;
inline constexpr TWindowCode wcReceptionCategories = 0xF003;
inline constexpr TWindowCode wcQuestionCategories = 0xF004;
inline constexpr TWindowCode wcAdminUnitCategories = 0xF014;
inline constexpr TWindowCode wcHighOrgCategories = 0xF016;
inline constexpr TWindowCode wcDocTypeCategories = 0xF01D;
inline constexpr TWindowCode wcNomAffairCategories = 0xF024;

// The handbooks kept by categories.
inline constexpr TWindowCode wcHighOrganizations = 0xF005;
inline constexpr TWindowCode wcAdministrativeUnits = 0xF006;
inline constexpr TWindowCode wcCitizenPickUps = 0xF008;
inline constexpr TWindowCode wcExecutives = 0xF009;
inline constexpr TWindowCode wcAccountableOrgs = 0xF00A;
inline constexpr TWindowCode wcQuestions = 0xF00B;
inline constexpr TWindowCode wcDocumentTypes = 0xF01A;
inline constexpr TWindowCode wcNomenclatureOfAffairs = 0xF025;

// The other handbooks.
inline constexpr TWindowCode wcCategoryItems = 0xF007;                // data by categories
inline constexpr TWindowCode wcObtainWaysAndExtTasksEditor = 0xF00C; // obtaining ways and external tasks
inline constexpr TWindowCode wcAddressesHB = 0xF013;                  // geonyms
inline constexpr TWindowCode wcDocOriginalFormatsHB = 0xF026;         // storage formats of originals
inline constexpr TWindowCode wcDocOriginalsList = 0xF028;             // originals of one document
inline constexpr TWindowCode wcTaskAccomplices = 0xF02E;              // co-executors of a task
