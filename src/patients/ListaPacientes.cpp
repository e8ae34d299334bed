/*
 * Maps list rows to register indices through the register's PacientesLista, filled by
 * MuestraPacientes (by ID) or BuscaNombre (by name). Each row's text is built on demand from that
 * map. Both searches first reset the map to -1, the row count and the exact-name flag. Name
 * comparisons lower Windows-1252 text through a lookup table built once.
 */
#include "patients/ListaPacientes.h"

#include <array>

#include "platform/Texto1252.h"

namespace {

const std::array<unsigned char, 256>& tablaMinusculas() {
  // Built on first use and kept from then on. Each byte maps to itself unless its Unicode
  // lowercase converts back to exactly one Windows-1252 byte.
  static const std::array<unsigned char, 256> t = [] {
    std::array<unsigned char, 256> m{};
    for (int c = 0; c < 256; ++c) {
      m[c] = static_cast<unsigned char>(c);
      const QString menor = QString(QChar(Texto1252::unicodeDe(static_cast<unsigned char>(c)))).toLower();
      const QByteArray b = Texto1252::desdeUnicode(menor);
      // Only a lowering that stays one Windows-1252 character counts.
      if (b.size() == 1 && b[0] != '?') m[c] = static_cast<unsigned char>(b[0]);
    }
    return m;
  }();
  return t;
}

}  // namespace

QByteArray ListaPacientes::Minusculas(QByteArrayView texto) {
  const auto& t = tablaMinusculas();
  QByteArray r(texto.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < texto.size(); ++i)
    r[i] = static_cast<char>(t[static_cast<unsigned char>(texto[i])]);
  return r;
}

QByteArray ListaPacientes::Fila(const QByteArray& id, const QByteArray& nombre) {
  QByteArray f = id;
  // Longer IDs are kept whole, not cut. For example, "123" gets six trailing blanks.
  if (f.size() < 9) f.append(9 - f.size(), ' ');
  return f + " - " + nombre;
}

QByteArray ListaPacientes::TextoFila(const RegistroPacientes& r, int fila) const {
  const int i = Indice(r, fila);
  // Rows reset to -1, or past the register's count, give an empty text.
  if (i < 1 || i > r.NumPacientes) return {};
  // After an exact name search every row shows the name as typed, whatever case is stored.
  return Fila(r.IDs[i], exacta_ ? nombreTecleado_ : r.Nombres[i]);
}

void ListaPacientes::limpiaMapa(RegistroPacientes& r) {
  // -1 marks a row that shows no entry.
  r.PacientesLista.fill(-1);
  NumFilas = 0;
  exacta_ = false;
}

void ListaPacientes::MuestraPacientes(RegistroPacientes& r, const QByteArray& idActual) {
  limpiaMapa(r);
  if (!idActual.isEmpty()) {
    PacienteExiste = false;
    NombreHallado.clear();
    for (int i = 1; i <= r.NumPacientes; ++i) {
      if (r.IDs.vista(i) != idActual) continue;
      NombreHallado = r.Nombres[i];
      PacienteExiste = true;
      mapea(r, i);
    }
    // NumHallados is the number of rows shown for that ID.
    NumHallados = NumFilas;
    return;
  }
  // Sorts and cuts the register itself before mapping, so row k shows the (k+1)-th entry in ID
  // order.
  r.OrdenaPorID();
  r.CortaIDs();
  for (int i = 1; i <= r.NumPacientes; ++i) mapea(r, i);
}

void ListaPacientes::BuscaNombre(RegistroPacientes& r, const QByteArray& nombre) {
  limpiaMapa(r);
  IDHallado.clear();
  if (nombre.isEmpty()) {
    r.OrdenaPorNombre();
    for (int i = 1; i <= r.NumPacientes; ++i) mapea(r, i);
    return;
  }
  // The typed name is lowered once, while each stored name is lowered at every comparison.
  const QByteArray buscado = Minusculas(nombre);
  for (int i = 1; i <= r.NumPacientes; ++i) {
    if (Minusculas(r.Nombres.vista(i)) != buscado) continue;
    IDHallado = r.IDs[i];
    mapea(r, i);
  }
  // Exact matches win, and the partial pass runs only when none was found, so IDHallado stays
  // empty then.
  if (NumFilas > 0) {
    exacta_ = true;
    nombreTecleado_ = nombre;
    return;
  }
  for (int i = 1; i <= r.NumPacientes; ++i)
    if (Minusculas(r.Nombres.vista(i)).contains(buscado)) mapea(r, i);
}
