#pragma once
// The checks the text dialogs of the short list handbooks run when a field is left with Enter
// and when the dialog is accepted: each text must be there and no other record of the
// handbook may carry it (letter case and surrounding blanks aside). They show the message of
// the first failure and answer which field is at fault. The checks of the classifications and
// of the standard resolutions also insert the new record on acceptance, in the work
// transaction, so that the record's routine only saves it once more with its key and commits.
//
// Two-text dialogs answer 0 (accepted), 1 (the name) or 2 (the code); field is 0 while the
// dialog is being accepted, 1 or 2 for the edit being left, 3 for the check box. The one-text
// check answers 0 or 1, the resolution check true or false.
#include <QString>

class QWidget;
class TLazyCheckBox;
class TLazyEdit;
class TSimpleListHandbooks;
class TCheckedTextData;
class TDoubleTextData;
class TRichTextEditorData;

namespace rz::lists {

int CheckControlTypeTexts(TSimpleListHandbooks& window, QWidget* dialog, TLazyEdit* nameEdit, TLazyEdit* codeEdit,
                          int field, TDoubleTextData* data);
int CheckConsiderationResultTexts(TSimpleListHandbooks& window, QWidget* dialog, TLazyEdit* nameEdit,
                                  TLazyEdit* codeEdit, int field, TDoubleTextData* data);
int CheckPostTexts(TSimpleListHandbooks& window, QWidget* dialog, TLazyEdit* nameEdit, TLazyEdit* codeEdit, int field,
                   TDoubleTextData* data);
int CheckClassifyTexts(TSimpleListHandbooks& window, QWidget* dialog, TLazyEdit* nameEdit, TLazyEdit* codeEdit,
                       int field, TDoubleTextData* data);
int CheckMailingListTemplateName(TSimpleListHandbooks& window, QWidget* dialog, TLazyEdit* edit, TCheckedTextData* data);
int CheckDeptCategoryName(TSimpleListHandbooks& window, QWidget* dialog, TLazyEdit* edit, TCheckedTextData* data);
bool CheckResolutionTemplate(TSimpleListHandbooks& window, QWidget* editor, TRichTextEditorData* data);

} // namespace rz::lists
