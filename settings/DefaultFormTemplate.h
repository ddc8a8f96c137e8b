#pragma once
// The database's default layout template of a screen: the template the administrators chose for
// a window code at the user's screen size, opened as the settings store a window without a saved
// state of its own reads its layout from.
#include <QSize>
#include <QString>

#include <memory>

class TBaseRegistryController;
class TIBDatabase;
class TIBQuery;

// The template's store, or none when the database has no template for the code and size. The
// statement runs on query (left closed; the caller ends its transaction); database errors pass
// to the caller.
std::unique_ptr<TBaseRegistryController> OpenDefaultFormTemplate(TIBQuery& query, TIBDatabase* database,
                                                                 const QString& templateCode, QSize screen);
