// The configurator program: the interface language, the application's title and help file,
// the focus colour of the data-entry controls and the one settings window. Whatever fails
// ends in the standard exception box, never in a crash.
#include "configurator/Cfsr.h"
#include "configurator/Settingsform.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/Windowservice.h"
#include "platform/GroupBoxFrameStyle.h"
#include "platform/SysUtils.h"
#include "shell/ApplicationIcon.h"
#include "shell/Localization.h"
#include "shell/Regsettingspaths.h"

#include <QApplication>
#include <QMessageBox>
#include <QPalette>

#include <exception>

namespace {

void ShowException(const QString& message)
{
    QMessageBox::critical(nullptr, qApp->property("ApplicationTitle").toString(), message);
}

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Mirovast"));
    platform::UseWidgetStyle(platform::WidgetStyleName());
    const int language = GetDefaultLocale();
    try {
        SwitchInterfaceLanguage(language, QStringLiteral("Locales"));
        app.setProperty("ApplicationTitle", QString(Cfsr::_strApplicationTitle));
        app.setWindowIcon(ConfiguratorIcon());
        app.setProperty("HelpFile", QStringLiteral("Mirovast.chm"));
        SetActiveEditorColor(QPalette().color(QPalette::ToolTipBase));
        SetMarkActiveEditor(true);

        TSettingsForm form;
        SetMainForm(&form);
        form.show();
        app.exec();
        SetMainForm(nullptr);
    } catch (const Exception& e) {
        ShowException(e.Message());
    } catch (const std::exception& e) {
        ShowException(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        ShowException(QString());
    }
    return 0;
}
