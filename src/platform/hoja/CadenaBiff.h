#pragma once

#include <QByteArray>
#include <QString>

// The Unicode strings of the workbook format. A string is stored "compressed" (one byte
// a character, which means Latin-1, not Windows-1252) when every character fits, and as
// UTF-16 otherwise; Windows-1252 texts are turned into Unicode first so that "€" or "“"
// are stored as what they are.
namespace CadenaBiff {

bool cabeEnUnByte(const QString& texto);
// The characters alone, one or two bytes each.
QByteArray caracteres(const QString& texto, bool anchos);

// One-byte count, flags, characters (sheet and font names).
QByteArray corta(const QString& texto);
// Two-byte count, flags, characters (number formats, cell texts).
QByteArray larga(const QString& texto);

// Read from data at pos, moving pos past the string; throw ErrorHoja past the end.
QString leeCorta(const QByteArray& datos, qsizetype& pos);
QString leeLarga(const QByteArray& datos, qsizetype& pos);
QString leeCaracteres(const QByteArray& datos, qsizetype& pos, int cuenta, bool anchos);

}  // namespace CadenaBiff
