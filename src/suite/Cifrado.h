#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The suite's text scrambler, used for patient names, doctor codes and names, journal texts
// and PINs in the data files. Scrambled texts keep their length and never hold a double
// quote or a control character, so they can be stored as quoted text items.
namespace Cifrado {

QByteArray CifraTexto(const QByteArray& texto);
// The same scrambled text written to `destino`, which has room for texto.size() bytes.
void CifraEn(QByteArrayView texto, char* destino);
QByteArray DescifraTexto(QByteArray cifrado);
// The same plain text written to `destino`, which has room for cifrado.size() bytes.
void DescifraEn(QByteArrayView cifrado, char* destino);

// The stored form of a four-character PIN: 13 characters, a marker telling where the
// scrambled PIN starts, and random filler around it.
QByteArray EscondeClave(const QByteArray& clave);
// The PIN held in a block; "" for a block that is not one (no typed PIN matches it).
QByteArray ExtraeClave(const QByteArray& bloque);

// True for the characters the scrambler works on (every printable Windows-1252 character
// but the double quote).
bool EsCifrable(unsigned char codigo);

// What the scrambler stores for a character it cannot carry: a double quote becomes an
// apostrophe, a control character a blank, DEL and the five codes that Windows-1252 leaves
// undefined "?". A scrambled text so never holds one of them. Older files may: descrambling
// leaves such a byte as it is, since no scrambled character is one of them.
char SustitutoDe(unsigned char codigo);

}  // namespace Cifrado
