/*
 * Turns a ten-character date in either layout into a yyyymmdd key once it is checked to name a
 * calendar day, and orders such keys newest first. Anything else keeps its own text as the key,
 * with EsFecha false.
 */
#include "patients/ClaveFecha.h"

#include <QDate>

namespace {

bool esCifra(char c) { return c >= '0' && c <= '9'; }
bool esSeparador(char c) { return c == '-' || c == '/' || c == '.'; }

// Whether the ten characters follow the pattern, where '9' stands for a digit and 's' for
// the separator, the same one both times.
bool siguePatron(const QByteArray& f, const char* patron) {
  char separador = 0;
  for (int i = 0; i < 10; ++i) {
    const char c = f[i];
    if (patron[i] == '9') {
      if (!esCifra(c)) return false;
    } else {
      // The first separator seen fixes the one the second must match, so a text that mixes '-' and
      // '/' fails.
      if (!esSeparador(c) || (separador != 0 && c != separador)) return false;
      separador = c;
    }
  }
  return true;
}

}  // namespace

ClaveFecha ClaveFecha::de(const QByteArray& fecha) {
  ClaveFecha c;
  c.Clave = fecha;
  // siguePatron reads ten characters by index, so only ten-character texts may reach it.
  if (fecha.size() != 10) return c;
  QByteArray clave;
  if (siguePatron(fecha, "9999s99s99"))
    clave = fecha.mid(0, 4) + fecha.mid(5, 2) + fecha.mid(8, 2);
  else if (siguePatron(fecha, "99s99s9999"))
    clave = fecha.mid(6, 4) + fecha.mid(3, 2) + fecha.mid(0, 2);
  else
    return c;
  if (!QDate(clave.left(4).toInt(), clave.mid(4, 2).toInt(), clave.mid(6, 2).toInt()).isValid()) return c;
  c.EsFecha = true;
  c.Clave = clave;
  return c;
}

bool ClaveFecha::antes(const ClaveFecha& a, const ClaveFecha& b) {
  if (a.EsFecha != b.EsFecha) return a.EsFecha;
  return a.Clave > b.Clave;
}
