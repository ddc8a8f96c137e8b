#include "appeals/reception/ReceptionEditing.h"

#include "framework/forms/DBLazyEdit.h"

#include <QSignalBlocker>
#include <QTextCursor>

namespace rz::reception {

QString TrimmedRight(const QString& text)
{
    auto end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

void LimitMemoLength(TLazyMemo* memo, int length)
{
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo, length] {
        const QString text = memo->toPlainText();
        if (text.size() <= length)
            return;
        const QSignalBlocker blocker(memo);
        memo->setPlainText(text.left(length));
        memo->moveCursor(QTextCursor::End);
    });
}

} // namespace rz::reception
