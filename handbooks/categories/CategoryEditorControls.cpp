#include "handbooks/categories/CategoryEditorControls.h"

#include "framework/forms/DBLazyEdit.h"
#include "framework/pickers/LookUpEdit.h"
#include "handbooks/categories/Hcsr.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

namespace rz::handbooks {

TLookUpEdit* NewLookUpEdit(QWidget* parent, const char* name, const QString& hint)
{
    auto* edit = new TLookUpEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setToolTip(hint);
    edit->SetDefaultText(QStringLiteral("%"));
    edit->SetDataNeeded(true);
    return edit;
}

TLazyEdit* NewTextEdit(QWidget* parent, const char* name, const QString& hint, int maxLength)
{
    auto* edit = new TLazyEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty())
        edit->setToolTip(hint);
    edit->setMaxLength(maxLength);
    return edit;
}

int CheckedPosition(const QRadioButton* left, const QRadioButton* right)
{
    return left->isChecked() ? 0 : right->isChecked() ? 1 : 2;
}

TPositionButtons BuildPositionBox(QWidget* parent, const QString& caption, const QString& hint)
{
    TPositionButtons p;
    p.Box = new QGroupBox(caption, parent);
    p.Box->setObjectName(QStringLiteral("PositionBox"));
    p.Box->setToolTip(hint);
    auto* row = new QHBoxLayout(p.Box);
    p.Left = new QRadioButton(Hcsr::_strLeft, p.Box);
    p.Right = new QRadioButton(Hcsr::_strRight, p.Box);
    p.None = new QRadioButton(Hcsr::_strNone, p.Box);
    p.Left->setObjectName(QStringLiteral("LeftButton"));
    p.Right->setObjectName(QStringLiteral("RightButton"));
    p.None->setObjectName(QStringLiteral("NoneButton"));
    for (QRadioButton* b : {p.Left, p.Right, p.None})
        row->addWidget(b);
    p.Left->setChecked(true);
    return p;
}

} // namespace rz::handbooks
