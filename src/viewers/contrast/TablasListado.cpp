#include "viewers/contrast/TablasListado.h"

// Appends to all five lists together, so their sizes stay equal and Leidos stays the row count.
void TablasListado::anade(const NombreFichero& nombre, const ResultadoCSF& dato) {
  TablaID.append(nombre.IdFichero);
  TablaFecha.append(nombre.FechaFichero);
  TablaHora.append(nombre.HoraFichero);
  TablaValor.append(dato.ValorEntero());
  TablaCSF.append(dato.Sensib);
}
