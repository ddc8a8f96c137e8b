#pragma once
// Saving a data window's current state as a form-layout template: the template editor asks for
// the name, type and elements, the template's row is recorded (a new one through
// SYS$INSFORMTEMPLATE, or the row of the same name the user chose to replace), and the window
// writes its state for those elements under the template's key of the database settings store,
// which is made anew. A window without a template code saves nothing.
#include "framework/grid/DBExtFwd.h"

#include <memory>

class QString;
class TIBDatabase;
class TIBTransaction;

class TFormTemplateSaver {
public:
    // Does all its work here.
    TFormTemplateSaver(TDBExtForm* form, TIBTransaction* transaction, TIBDatabase* database);
};

// The body of the registers' "Зберегти стан вікна як шаблон": the saver between the window's
// BeforeAction and AfterAction.
void SaveFormTemplate(TDBExtForm* form, TIBDatabase* database, TIBTransaction* transaction);

// The store of the database's default template for the window's screen (SYS$GETDEFTEMPLATEID
// over the window's template code and the screen's size, on query, whose transaction it
// commits): a window without settings of its own loads from it. The template's key is opened,
// never made; none without a template or its key. Database errors pass to the caller.
std::unique_ptr<TBaseRegistryController> OpenDefaultFormTemplate(TDBExtForm& form, TEXIBQuery& query,
                                                                const QString& templatesName);
