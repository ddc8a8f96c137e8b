#pragma once
// One form-layout template on its way between the saver or the templates list and the template
// editor: its key (the template's id, empty for a new one), the window it belongs to, its name,
// the elements it stores (the window's save-flag bits, 7 of them), its type (0 general,
// 1 personal, 2 typical), its owner's login and the screen size it was made on. Cleared, it has
// no key, no window, empty texts, no elements, type 0 and the size of the current screen.
#include "shell/Recorddata.h"

#include <QString>

#include <cstdint>

class TDBExtForm;

// The element bits a template may store.
inline constexpr std::uint8_t TemplateElementsMask = 0x7F;

int CurrentScreenWidth();
int CurrentScreenHeight();

class TTemplateData : public TRecordData<TTemplateData, TBaseIdData> {
public:
    TDBExtForm* Form = nullptr;   // not owned
    QString TemplateName;
    std::uint8_t Elements = 0;
    std::int32_t TemplateType = 0;
    QString OwnerSysName;
    std::int32_t ScreenWidth = CurrentScreenWidth();
    std::int32_t ScreenHeight = CurrentScreenHeight();

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        Visit(a, b, f, NotCompared, &Record::Form);
        Visit(a, b, f, Compared, &Record::TemplateName, &Record::Elements, &Record::TemplateType);
        Visit(a, b, f, NotCompared, &Record::OwnerSysName, &Record::ScreenWidth, &Record::ScreenHeight);
    }
};

// The key of the database settings store under which a template's window state lives.
QString FormTemplateSettingsPath(const QString& templateCode, const Variant& templateId);
