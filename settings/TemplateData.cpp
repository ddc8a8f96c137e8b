/*
 * Finds the form template that the server proposes for a window code and the current screen, and
 * opens its key in the database settings store. The screen size is read anew at each call and goes
 * to the server procedure with the code; the id that comes back, joined to the code, gives the
 * path of the key. The two size functions also give a new TTemplateData its initial screen size.
 */
#include "settings/TemplateData.h"

#include "shell/Csr.h"
#include "framework/foundation/DBExtFBRegistry.h"
#include "platform/IBField.h"
#include "platform/IBParam.h"
#include "platform/IBQuery.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

QSize screenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the default QSize is returned, which is invalid, so both public
    // size functions then give -1.
    return screen ? screen->size() : QSize();
}

} // namespace

int CurrentScreenWidth()
{
    return screenSize().width();
}

int CurrentScreenHeight()
{
    return screenSize().height();
}

QString FormTemplateSettingsPath(const QString& templateCode, const Variant& templateId)
{
    return Csr::_strRegistryClientDBPath + QStringLiteral("\\FormTemplates\\") + templateCode + QStringLiteral("\\")
           + templateId.ToString();
}

std::unique_ptr<TBaseRegistryController> OpenDefaultFormTemplate(TIBDatabase* database, TIBQuery& work,
                                                                 const QString& templateCode)
{
    work.Close();
    work.SetSQLText(QStringLiteral("SELECT * FROM SYS$GETDEFTEMPLATEID(:CODE, :WIDTH, :HEIGHT)"));
    work.ParamByName(QStringLiteral("CODE")).SetAsString(templateCode);
    work.ParamByName(QStringLiteral("WIDTH")).SetAsInteger(CurrentScreenWidth());
    work.ParamByName(QStringLiteral("HEIGHT")).SetAsInteger(CurrentScreenHeight());
    work.Open();
    Variant id;
    if (!work.IsEmpty())
        id = work.FieldByName(QStringLiteral("FORM_TEMPLATE_ID")).Value();
    work.Close();
    // A null result means either that no template id came back or that the key of the template did
    // not open.
    if (id.IsEmptyOrNull())
        return nullptr;
    auto store = std::make_unique<TFBRegistryController>(database);
    store->SetShowWaitCursor(false);
    if (!store->OpenKey(FormTemplateSettingsPath(templateCode, id), false))
        return nullptr;
    return store;
}
