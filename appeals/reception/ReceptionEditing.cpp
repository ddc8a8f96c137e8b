#include "appeals/reception/ReceptionEditing.h"

#include "framework/foundation/Variantservice.h"

#include <QAction>
#include <QKeyEvent>

namespace rz::reception {

QString TrimmedRight(const QString& text)
{
    auto end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

bool MemoKeyLeavesCard(QEvent* event, QAction* cancel, QWidget* back)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) {
        cancel->trigger();
        return true;
    }
    if (key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier))) {
        back->setFocus();
        return true;
    }
    return false;
}

Variant KeyOrNull(const Variant& key) { return key.IsEmptyOrNull() ? Variant::Null() : Variant(VarToId(key)); }

Variant TextOrNull(const QString& text) { return text.isEmpty() ? Variant::Null() : Variant(text); }

} // namespace rz::reception
