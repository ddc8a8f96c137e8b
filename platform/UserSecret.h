#pragma once
// A random secret of the current user, in place of the platform's per-user protected storage:
// key material that must be the same at every start of the user's programs yet is neither
// built into the program nor kept in the settings hives. Each named secret is a file of its
// own (mode 0600, in a folder of mode 0700): $RZ_USER_SECRETS when set (an absolute path),
// else <user data home>/veltrano/secrets. It is made on first use from the system's random
// source; two processes making it at once agree on one. When the file can be neither read nor
// made, the secret lives only as long as the process (what it protects cannot be read back
// after a restart). Nothing here logs or shows a secret.
#include <QByteArray>
#include <QString>

namespace platform {

// The secret of that name (letters, digits, "-" and "_"), 64 hexadecimal digits; empty for a
// name of other characters.
QByteArray UserSecret(const QString& name);

// The folder the secrets are kept in.
QString UserSecretsFolder();

}
