#include "settings/DefaultFormTemplate.h"

#include "framework/foundation/DBExtFBRegistry.h"
#include "platform/IBQuery.h"
#include "shell/Csr.h"

std::unique_ptr<TBaseRegistryController> OpenDefaultFormTemplate(TIBQuery& query, TIBDatabase* database,
                                                                 const QString& templateCode, QSize screen)
{
    query.Close();
    query.SetSQLText(QStringLiteral("SELECT * FROM SYS$GETDEFTEMPLATEID(:CODE, :WIDTH, :HEIGHT)"));
    query.ParamByName(QStringLiteral("CODE")).SetValue(Variant(templateCode));
    query.ParamByName(QStringLiteral("WIDTH")).SetValue(Variant(screen.width()));
    query.ParamByName(QStringLiteral("HEIGHT")).SetValue(Variant(screen.height()));
    query.Open();
    TField* id = query.IsEmpty() ? nullptr : query.FindField(QStringLiteral("FORM_TEMPLATE_ID"));
    const QString key = id && !id->IsNull() ? QString::number(id->AsInt64()) : QString();
    query.Close();
    if (key.isEmpty() || !database)
        return nullptr;
    auto store = std::make_unique<TFBRegistryController>(database);
    store->SetShowWaitCursor(false);
    if (!store->OpenKey(QString(Csr::_strRegistryClientDBPath) + QStringLiteral("\\FormTemplates\\") + templateCode + u'\\'
                            + key,
                        true))
        return nullptr;
    return store;
}
