/*
 * Asks SYS$GETDEFTEMPLATEID for the template id that fits a code and a screen size, then opens the
 * database's settings store at the path built from that code and id.
 */
#include "settings/DefaultFormTemplate.h"

#include "framework/foundation/DBExtFBRegistry.h"
#include "platform/IBQuery.h"
#include "settings/TemplateData.h"

std::unique_ptr<TBaseRegistryController> OpenDefaultFormTemplate(TIBQuery& query, TIBDatabase* database,
                                                                 const QString& templateCode, QSize screen)
{
    query.Close();
    query.SetSQLText(QStringLiteral("SELECT * FROM SYS$GETDEFTEMPLATEID(:CODE, :WIDTH, :HEIGHT)"));
    query.ParamByName(QStringLiteral("CODE")).SetValue(Variant(templateCode));
    query.ParamByName(QStringLiteral("WIDTH")).SetValue(Variant(screen.width()));
    query.ParamByName(QStringLiteral("HEIGHT")).SetValue(Variant(screen.height()));
    query.Open();
    // No row, no such column and a null column all end as an empty id, so the one test below
    // covers the three cases. The id is copied out before the query is closed.
    TField* field = query.IsEmpty() ? nullptr : query.FindField(QStringLiteral("FORM_TEMPLATE_ID"));
    const Variant id = field && !field->IsNull() ? Variant::FromInt64(field->AsInt64()) : Variant();
    query.Close();
    if (id.IsEmptyOrNull() || !database)
        return nullptr;
    auto store = std::make_unique<TFBRegistryController>(database);
    store->SetShowWaitCursor(false);
    // Read only: a template removed meanwhile is not made anew.
    if (!store->OpenKey(FormTemplateSettingsPath(templateCode, id), false))
        return nullptr;
    return store;
}
