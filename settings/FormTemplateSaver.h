#pragma once
// Saving a data window's current state as a form-layout template: the template editor asks for
// the name, type and elements, the template's row is recorded (a new one through
// SYS$INSFORMTEMPLATE, or the row of the same name the user chose to replace), and the window
// writes its state for those elements under the template's key of the database settings store,
// which is made anew. A window without a template code saves nothing.
class TDBExtForm;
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
