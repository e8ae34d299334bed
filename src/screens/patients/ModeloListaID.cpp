/*
 * Supplies the patient list's rows on demand: each row's text is taken from the list over the
 * register and turned into Unicode only when drawn.
 */
#include "screens/patients/ModeloListaID.h"

#include "platform/Texto1252.h"

int ModeloListaID::rowCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : lista_.NumFilas; }

QVariant ModeloListaID::data(const QModelIndex& indice, int rol) const {
  // Roles other than display, and rows at or beyond NumFilas, give an empty value.
  if (rol != Qt::DisplayRole || !indice.isValid() || indice.row() >= lista_.NumFilas) return {};
  return Texto1252::aUnicode(lista_.TextoFila(registro_, indice.row()));
}
