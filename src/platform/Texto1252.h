#pragma once

#include <QByteArray>
#include <QString>

// The logic and every data file keep single-byte Windows-1252 text; these convert at the
// boundary to Qt's Unicode strings (widgets, file names of the system).
namespace Texto1252 {

QString aUnicode(const QByteArray& texto);
// Characters that Windows-1252 cannot hold become "?".
QByteArray desdeUnicode(const QString& texto);
// Unicode of one Windows-1252 code (undefined codes map to their C1 control).
char16_t unicodeDe(unsigned char codigo);

}  // namespace Texto1252
