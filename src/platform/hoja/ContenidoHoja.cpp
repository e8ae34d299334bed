/*
 * Resolves the format a cell inherits by checking the row's stored ROW options, then the column's
 * COLINFO, then the sheet default.
 */
#include "platform/hoja/ContenidoHoja.h"

#include "platform/hoja/BytesLE.h"
#include "platform/hoja/TablaEstilos.h"

int ContenidoHoja::estiloHeredado(int fila, int columna, TablaEstilos& estilos) const {
  const auto f = filas.find(fila);
  if (f != filas.end()) {
    const quint32 opciones = BytesLE::u32(f->second, 12);
    const int xf = static_cast<int>((opciones >> 16) & 0x0FFF);
    if ((opciones & 0x80) && estilos.existeXF(xf)) return estilos.deXF(xf);
  }
  if (columnas[columna].definida) return columnas[columna].estilo;
  return estiloPorDefecto;
}
