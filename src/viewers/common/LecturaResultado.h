#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

class LectorRegistro;

// Pieces that the viewers' readers of result files share. Every failure raises
// ErrorRegistro, which the shell turns into the unreadable-file message.
namespace LecturaResultado {

// A value read as a text (or as a number of any kind) converted to a 16-bit whole number,
// nearest, halves to even. A bare number in a file has "." as decimal point; a text is
// taken by the machine's rules. Not a number, or out of range, is a failure.
qint16 Entero16(QByteArrayView valor);

// A number read where single precision is due; beyond its range is a failure.
float Simple(LectorRegistro& r);

// The text lines of a result file: n of them (none when n is 0 or less); more than
// `maximo` is a failure.
QList<QByteArray> TextoResultado(LectorRegistro& r, int n, int maximo);
// The same lines and checks, for a reader that does not use them.
void SaltaTextoResultado(LectorRegistro& r, int n, int maximo);

}  // namespace LecturaResultado
