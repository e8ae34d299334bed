/*
 * Fills the test workbook. preparaHoja writes the model's title in row 1 and five headers in row 2
 * after PreparaHoja::DiezColumnas. escribeFila then writes one file's ID, date and time with the
 * model's distance and value.
 */
#include "LibroPrueba.h"

#include "ModeloPrueba.h"
#include "platform/hoja/HojaCalculo.h"
#include "viewers/common/PreparaHoja.h"

void LibroPrueba::preparaHoja(HojaCalculo& hoja, bool, int) const {
  PreparaHoja::DiezColumnas(hoja, modelo_.TituloHoja);
  hoja.setCells(1, 1, modelo_.TituloHoja);
  const char* cabecera[5] = {"ID", "Fecha", "Hora", "D(cm)", "Valor"};
  for (int c = 0; c < 5; ++c) hoja.setCells(2, c + 1, QByteArray(cabecera[c]));
}

void LibroPrueba::escribeFila(HojaCalculo& hoja, int fila, const NombreFichero& n, bool) const {
  hoja.setCells(fila, 1, n.IdFichero);
  hoja.setCells(fila, 2, n.FechaFichero);
  hoja.setCells(fila, 3, n.HoraFichero);
  hoja.setCells(fila, 4, modelo_.Dato.Distancia);
  hoja.setCells(fila, 5, modelo_.Dato.Valor);
}
