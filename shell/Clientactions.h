#pragma once
// The client's own generic actions for the registers of appeals and documents: the counts of
// questions and citizens over a register's current selection, the choice of the current and of
// the additional registration journals, the move of documents into another journal, and the
// two document reports. Each carries only its texts; it is enabled exactly on a window that
// lists its class among its supported actions, and running it calls that window's hook of the
// action's family. The main window holds one of each for its menus; a register that uses them
// makes its own for its own menus.
#include "framework/forms/DBExtActions.h"

class TDBFQuestionsCount : public TDBFCustomLocalReportAction {
    Q_OBJECT
public:
    explicit TDBFQuestionsCount(QObject* owner = nullptr);
};

class TDBFDeclarantsCount : public TDBFCustomLocalReportAction {
    Q_OBJECT
public:
    explicit TDBFDeclarantsCount(QObject* owner = nullptr);
};

class TDBFRegJournals : public TDBFCustomOtherAction {
    Q_OBJECT
public:
    explicit TDBFRegJournals(QObject* owner = nullptr);
};

class TDBFAddRegJournals : public TDBFCustomOtherAction {
    Q_OBJECT
public:
    explicit TDBFAddRegJournals(QObject* owner = nullptr);
};

class TDBFChangeDocRegJournal : public TDBFCustomOtherAction {
    Q_OBJECT
public:
    explicit TDBFChangeDocRegJournal(QObject* owner = nullptr);
};

class TDBFDocumentsRegistry : public TDBFCustomReportAction {
    Q_OBJECT
public:
    explicit TDBFDocumentsRegistry(QObject* owner = nullptr);
};

class TDBFCommonDocInfo : public TDBFCustomReportAction {
    Q_OBJECT
public:
    explicit TDBFCommonDocInfo(QObject* owner = nullptr);
};
