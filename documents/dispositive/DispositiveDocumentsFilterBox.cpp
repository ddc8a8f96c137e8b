/*
 * Builds the filter box and carries its values between the edits and the filter object. The
 * constructor only creates and lays out the widgets; Bind then ties the type and official lookups
 * to the filter, after which Read and Show move the remaining values in either direction. The
 * document type is missing from Read because its edit works on the filter's own lookup. The three
 * state boxes travel as one bit mask, which the toggle handler keeps from becoming empty while the
 * user clicks.
 */
#include "documents/dispositive/DispositiveDocumentsFilterBox.h"

#include "filters/Localfilters.h"
#include "framework/forms/DBExtForm.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/LookUpEdit.h"
#include "lookups/CategoryLookUps.h"
#include "platform/ResourceString.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

#include <memory>
#include <utility>

namespace {

#define RS(text) ResourceString("DispositiveDocAccounting", text)
const ResourceString _strDispFilterBox = RS("Фільтр");
const ResourceString _strDispSignTypes = RS("Будь-який\r\nЗасвідчив\r\nПідготував\r\nУзгодив\r\nКонтроль");
#undef RS

constexpr int kDocTypesKind = 7;

} // namespace

// The filter is reached through a function because it does not exist yet, so nothing may call that
// function during construction. The base is initialised first and its lambda takes a copy of the
// function; only afterwards is the function moved into filter_.
TDispositiveDocumentsFilterBox::TDispositiveDocumentsFilterBox(TDBExtForm& window,
                                                               std::function<TDispositiveDocFilter&()> filter)
    : TSignedDocumentsFilterBox(window, [filter]() -> TTerm& { return filter().DocRegTerm; }), filter_(std::move(filter))
{
    build();
}

void TDispositiveDocumentsFilterBox::build()
{
    QGridLayout* grid = makeBox(_strDispFilterBox);
    makeTermEdits();
    DocTypeEdit = makeLookUpEdit("DocTypeEdit", QStringLiteral("Тип"));
    DocTypeEdit->SetButtonWidth(window_.ScaleValue(15));
    makeOfficialEdit();
    makeSignTypeBox(_strDispSignTypes.Lines());
    makeContentEdit();

    // The three states, each beside the picture of its state in a raised frame.
    auto* states = new QFrame(Box);
    states->setObjectName(QStringLiteral("StatesFrame"));
    states->setFrameShape(QFrame::StyledPanel);
    states->setFrameShadow(QFrame::Raised);
    auto* row = new QHBoxLayout(states);
    row->setContentsMargins(4, 0, 4, 0);
    // The check box has no caption, so the hint is set on both the box and its picture.
    const auto state = [&](const char* name, const QString& hint, QStyle::StandardPixmap icon) {
        auto* picture = new QLabel(states);
        // The style's pictures are read from their files once, not with every window.
        picture->setPixmap(StandardCommandIcon(Box, icon).pixmap(window_.ScaleValue(16)));
        picture->setToolTip(hint);
        auto* box = new QCheckBox(states);
        box->setObjectName(QString::fromLatin1(name));
        box->setToolTip(hint);
        row->addWidget(box);
        row->addWidget(picture);
        return box;
    };
    NotInureBox = state("NotInureBox", QStringLiteral("Не набрали чинності"), QStyle::SP_MessageBoxInformation);
    InureBox = state("InureBox", QStringLiteral("Чинні"), QStyle::SP_DialogApplyButton);
    ExpireBox = state("ExpireBox", QStringLiteral("Втратили чинність"), QStyle::SP_DialogCancelButton);
    // Only unticking needs attention, as ticking a box cannot empty the set. The signal also comes
    // from setChecked in code, which is why Show blocks it.
    for (QCheckBox* b : {NotInureBox, InureBox, ExpireBox})
        QObject::connect(b, &QCheckBox::toggled, Box, [this, b](bool on) {
            if (!on)
                keepOneState(b);
        });

    addTermRow(grid);
    addLabelled(grid, QStringLiteral("Тип"), DocTypeEdit, 0, 6);
    addOfficialRow(grid, 1);
    grid->addWidget(makeLabel(QStringLiteral("Зміст")), 2, 0);
    auto* content = new QHBoxLayout;
    content->addWidget(ContentEdit, 1);
    content->addWidget(states);
    // Columns 1 to 7 are spanned so that the content edit widens with column 7, which takes the
    // spare width; the buttons stay at the right in column 8.
    grid->addLayout(content, 2, 1, 1, 7);

    makeTools();
    auto* tools = new QHBoxLayout;
    for (QToolButton* b : {FindButton, ClearFilterButton, AdvFilteringButton})
        tools->addWidget(b);
    grid->addLayout(tools, 0, 8, 1, 1, Qt::AlignTop | Qt::AlignRight);
    grid->setColumnStretch(7, 1);
    bindTermChecks();
}

// Goes round in a circle: not yet in force, in force, no longer in force, and back to the first.
// If only InureBox was ticked and the user unticks it, ExpireBox becomes ticked. Ticking raises
// the signal again, but the handler ignores a box that went on, so there is no recursion.
void TDispositiveDocumentsFilterBox::keepOneState(QCheckBox* unticked)
{
    if (States() != 0)
        return;
    QCheckBox* next = unticked == NotInureBox ? InureBox : unticked == InureBox ? ExpireBox : NotInureBox;
    next->setChecked(true);
}

// Bit n stands for state code n in the database, which the query relies on when it tests 1 <<
// code. InureBox and ExpireBox ticked together give 2 + 4 = 6.
int TDispositiveDocumentsFilterBox::States() const
{
    return (NotInureBox->isChecked() ? 1 : 0) | (InureBox->isChecked() ? 2 : 0) | (ExpireBox->isChecked() ? 4 : 0);
}

void TDispositiveDocumentsFilterBox::Bind()
{
    TDispositiveDocFilter& f = filter_();
    // The types and the officials of dispositive documents within the user's rights.
    bindHandbookEdit<TDocumentTypesLookUp>(DocTypeEdit, f.DocType, kDocTypesKind, 0x200);
    bindOfficial(f.Official, 0x200);
}

// The term is read last because its outcome is the result. When it returns false, the number, the
// content, the official, the signature type and the states have already been stored in f, so a
// failed reading does not leave the filter as it was.
bool TDispositiveDocumentsFilterBox::Read(TDispositiveDocFilter& f)
{
    readCommon(f.DocNumber, f.DocContent, f.Official, f.SignType);
    f.DocState = std::uint8_t(States());
    return readTerm(f.DocRegTerm);
}

void TDispositiveDocumentsFilterBox::Show(const TDispositiveDocFilter& f)
{
    showCommon(f.DocRegTerm, f.DocNumber, f.DocContent, f.SignType, f.Official);
    DocTypeEdit->UpdateText();
    // Without the blockers, going from state 1 to state 4 would untick NotInureBox first, and
    // keepOneState would tick InureBox in the middle of the update.
    const QSignalBlocker a(NotInureBox), b(InureBox), c(ExpireBox);
    // No state at all is shown as all three, so 0 becomes 7 while 5 stays 5. The query treats 0
    // and 7 alike, as no condition.
    const int states = (f.DocState & 7) == 0 ? 7 : (f.DocState & 7);
    NotInureBox->setChecked(states & 1);
    InureBox->setChecked(states & 2);
    ExpireBox->setChecked(states & 4);
    const TComplexDispDocFilter& e = f.ExtendedFilter;
    DocTypeEdit->setEnabled(!e.DocTypes.HasSelection());
    ContentEdit->setEnabled(!e.DocContent.HasSelection());
    // One edit serves all the kinds of signature, so a selection for any of the four is enough to
    // disable it.
    enableOfficial(!e.Affirmations.HasSelection() && !e.Executives.HasSelection() && !e.Adjustments.HasSelection()
                   && !e.Control.HasSelection());
}
