/*
 * Declares the message constants that Asr.cpp defines, so that any unit including this header uses
 * the same objects. The extern matters: a const at namespace scope is otherwise local to its unit,
 * and Asr.cpp includes this header to give its definitions external linkage. A new message
 * therefore needs a line in both places.
 */
#pragma once
// Messages of the application: connection, version check, database errors, session end and
// the insert/overwrite marks of the status bar.
#include "platform/ResourceString.h"

namespace Asr {
extern const ResourceString _msgDatabaseFileIsAbsent;
// The line under the message above that names the file looked for.
extern const ResourceString _msgDatabaseFileName;
// Takes the user's name for its %s, as does the next message.
extern const ResourceString _msgNoUser;
extern const ResourceString _msgUserInactive;
extern const ResourceString _msgNotAccesByTime;
extern const ResourceString _msgProgramModuleDontExists;
extern const ResourceString _msgObsoleteProgramVersion;
extern const ResourceString _msgIncorrectProgramVersion;
extern const ResourceString _msgVersionCheckError;
extern const ResourceString _msgModuleFunctionDontExists;
// Needs a table name for its %s; _msgRecordIsLock takes no parameter.
extern const ResourceString _msgRefRecordIsLock;
extern const ResourceString _msgRecordIsLock;
extern const ResourceString _msgNoPermissionForAction;
extern const ResourceString _msgNoPrivilege;
extern const ResourceString _msgDefForeignKeyError;
extern const ResourceString _msgForeignKeyError;
// A question, like _msgReconnectError, which asks again after a failed attempt.
extern const ResourceString _msgNetworkError;
extern const ResourceString _msgReconnectError;
extern const ResourceString _msgUnhandledError;
extern const ResourceString _msgWorkTimeExhaust;
extern const ResourceString _msgSystemQuitConfirm;
extern const ResourceString _msgRecordNotExists;
extern const ResourceString _msgRecordsNotExists;
extern const ResourceString _msgInsert;
extern const ResourceString _msgOverride;
extern const ResourceString _msgStatusHint1;
extern const ResourceString _msgStatusHint2;
extern const ResourceString _msgStatusHint3;
extern const ResourceString _msgStatusHint4;
extern const ResourceString _msgStatusHint5;
extern const ResourceString _msgStatusHint6;
extern const ResourceString _msgStatusHint7;
}
