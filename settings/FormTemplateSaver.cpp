/*
 * Saves a window's state as a template and opens the store of a default one. Saving is one pass
 * through the constructor: the editor fills the template data, the row is written and committed,
 * and the window then saves its settings under a key built from the template code and the row's
 * id. The order is fixed, because a new row gets its id from the database and the key cannot be
 * named without it.
 */
#include "settings/FormTemplateSaver.h"

#include "settings/DefaultFormTemplate.h"

#include "framework/foundation/DBExtFBRegistry.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Windowservice.h"
#include "framework/forms/DBExtForm.h"
#include "settings/TemplateData.h"
#include "settings/TemplateEditorForm.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "shell/Csr.h"

#include <QScreen>

TFormTemplateSaver::TFormTemplateSaver(TDBExtForm* form, TIBTransaction* transaction, TIBDatabase* database)
{
    if (!form || !database)
        return;
    const QString code = form->GetTemplatesName();
    if (code.isEmpty())
        return;
    TLocalDataModule dataModule(database, transaction, nullptr);
    TEXIBQuery* query = dataModule.AddQuery(false, false, 0);
    query->Transaction()->Params() = {QStringLiteral("write"), QStringLiteral("read_committed"),
                                      QStringLiteral("rec_version"), QStringLiteral("nowait")};
    TTemplateData data;
    data.Form = form;
    // Any result but 1 ends the work before the database is written to.
    if (ShowTemplateEditor(&data, form, database, nullptr) != 1)
        return;
    form->repaint();

    TIBQuery* sql = query->Query();
    // Taken before the insert below fills in the id, so it tells a replaced row from a new one.
    const bool replacing = data.HasId();
    sql->SetSQLText(replacing ? QStringLiteral("UPDATE SYS_FORM_TEMPLATES SET FORM_TEMPLATE_NAME=:NAME,SCREEN_WIDTH=:WIDTH,"
                                               "SCREEN_HEIGHT=:HEIGHT,TEMPLATE_TYPE=:TYPE,TEMPLATE_ELEMENTS=:ELEMENTS "
                                               "WHERE FORM_TEMPLATE_ID=:ID")
                              : QStringLiteral("SELECT * FROM SYS$INSFORMTEMPLATE(:NAME,:CODE,:WIDTH,:HEIGHT,:TYPE,:ELEMENTS)"));
    if (replacing)
        sql->ParamByName(QStringLiteral("ID")).SetValue(data.Id);
    else
        sql->ParamByName(QStringLiteral("CODE")).SetAsString(code);
    sql->ParamByName(QStringLiteral("NAME")).SetAsString(data.TemplateName);
    sql->ParamByName(QStringLiteral("WIDTH")).SetAsInteger(CurrentScreenWidth());
    sql->ParamByName(QStringLiteral("HEIGHT")).SetAsInteger(CurrentScreenHeight());
    sql->ParamByName(QStringLiteral("TYPE")).SetAsInteger(data.TemplateType);
    sql->ParamByName(QStringLiteral("ELEMENTS")).SetAsInteger(data.Elements & TemplateElementsMask);
    if (replacing) {
        sql->ExecSQL();
    } else {
        // The insert is a procedure read with SELECT, so it is opened like a query and its one
        // needed result, the new id, is fetched before closing.
        sql->Open();
        data.Id = sql->FieldByName(QStringLiteral("FORM_TEMPLATE_ID")).AsVariant();
        sql->Close();
    }
    query->Transaction()->Commit();

    TFBRegistryController store(database);
    TWaitCursor wait;
    const QString path = FormTemplateSettingsPath(code, data.Id);
    // Without the deletion, values of elements no longer chosen would stay: a template first saved
    // with its position and then replaced without it would still hold the old position.
    store.DeleteKey(path);
    store.OpenKey(path, true);
    store.SetShowWaitCursor(false);
    form->SaveSettings(data.Elements, &store);
}

void SaveFormTemplate(TDBExtForm* form, TIBDatabase* database, TIBTransaction* transaction)
{
    RunBetweenActions(form, [&] { TFormTemplateSaver saver(form, transaction, database); });
}

std::unique_ptr<TBaseRegistryController> OpenDefaultFormTemplate(TDBExtForm& form, TEXIBQuery& query,
                                                                const QString& templatesName)
{
    // A form that has no screen yet is matched as if it stood on one of 1024 by 768.
    const QSize screen = form.screen() ? form.screen()->size() : QSize(1024, 768);
    auto store = OpenDefaultFormTemplate(*query.Query(), form.Database, templatesName, screen);
    // An exception while opening the store skips this commit and goes to the caller.
    query.Transaction()->Commit();
    return store;
}
