/*
 * Gives each action its owner and its texts: a constructor hands the owner to the base class of
 * its family, then fills in caption and hint through setTexts. The two counting actions also set
 * Message, which the other constructors do not touch. Nothing here reacts to a click; that stays
 * with the base classes.
 */
#include "shell/Clientactions.h"

#include "framework/forms/DBExtStandardActions.h"
#include "shell/Casr.h"

namespace {

// The texts are read when the action is made, so they follow the interface language.
void setTexts(QAction* action, const QString& caption, const QString& hint, const QString& shortCut = {})
{
    action->setText(caption);
    // Set explicitly, because Qt would otherwise derive the tool tip from the caption.
    action->setToolTip(hint);
    action->setStatusTip(hint);
    // Runs for actions without a shortcut too; they pass the empty default through the same
    // conversion.
    action->setShortcut(rz::forms::ShortCutFromText(shortCut));
}

} // namespace

TDBFQuestionsCount::TDBFQuestionsCount(QObject* owner) : TDBFCustomLocalReportAction(owner)
{
    setTexts(this, Casr::_strNumQuestionsCaption, Casr::_strNumQuestionsHint);
    Message = Casr::_strNumQuestionsMessage;
}

TDBFDeclarantsCount::TDBFDeclarantsCount(QObject* owner) : TDBFCustomLocalReportAction(owner)
{
    setTexts(this, Casr::_strNumDeclarantsCaption, Casr::_strNumDeclarantsHint);
    Message = Casr::_strNumDeclarantsMessage;
}

TDBFRegJournals::TDBFRegJournals(QObject* owner) : TDBFCustomOtherAction(owner)
{
    // The fourth text is the shortcut, kept as a resource like the caption, so a translation can
    // change the key.
    setTexts(this, Casr::_strRegJournalsCaption, Casr::_strRegJournalsHint, Casr::_strRegJournalsShortCut);
}

TDBFAddRegJournals::TDBFAddRegJournals(QObject* owner) : TDBFCustomOtherAction(owner)
{
    setTexts(this, Casr::_strAddRegJournalsCaption, Casr::_strAddRegJournalsHint, Casr::_strAddRegJournalsShortCut);
}

TDBFChangeDocRegJournal::TDBFChangeDocRegJournal(QObject* owner) : TDBFCustomOtherAction(owner)
{
    setTexts(this, Casr::_strChangeDocRegJournalCaption, Casr::_strChangeDocRegJournalHint);
}

TDBFDocumentsRegistry::TDBFDocumentsRegistry(QObject* owner) : TDBFCustomReportAction(owner)
{
    setTexts(this, Casr::_strDocumentsRegCaption, Casr::_strDocumentsRegHint);
}

TDBFCommonDocInfo::TDBFCommonDocInfo(QObject* owner) : TDBFCustomReportAction(owner)
{
    setTexts(this, Casr::_strCommonDocInfoCaption, Casr::_strCommonDocInfoHint, Casr::_strCommonDocInfoShortCut);
}
