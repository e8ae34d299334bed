/*
 * Lays out Ruvalo's sheet. preparaHoja clears and formats the columns and writes two title rows
 * from the model's texts. escribeFila then writes, on one row, a file's name parts, its distance,
 * three acuities and three logMAR values, taken from the model's last record.
 */
#include "viewers/acuity/LibroRuvalo.h"

#include "platform/hoja/HojaCalculo.h"
#include "platform/hoja/RangoHoja.h"
#include "viewers/acuity/ModeloRuvalo.h"
#include "viewers/common/PreparaHoja.h"

namespace {

// Columns as numbers counted from 1, so A is 1 and J is 10.
enum Columna { A = 1, B, C, D, E, F, G, H, I, J };

}  // namespace

void LibroRuvalo::preparaHoja(HojaCalculo& hoja, bool, int numFicheros) const {
  const ModeloRuvalo& m = modelo_;
  hoja.Range("A1:L2").setFontBold(true);
  hoja.setName(m.TituloHoja);
  RangoHoja columnas = hoja.Range("A:N");
  columnas.ClearContents();
  columnas.setHorizontalAlignment(RangoHoja::kCentro);
  columnas.setVerticalAlignment(RangoHoja::kCentro);

  // Number formats reach from row 3 down to the row FilaFinalFormatos gives for numFicheros.
  const QByteArray hasta = PreparaHoja::FilaFinalFormatos(numFicheros);
  hoja.Range("D3:D" + hasta).setNumberFormat("###0");
  hoja.Range("E3:G" + hasta).setNumberFormat("##0.00");
  hoja.Range("H3:J" + hasta).setNumberFormat("##0.000");

  hoja.setCells(1, E, m.TituloHoja);
  hoja.setCells(1, H, QByteArray("LogMAR"));
  hoja.Range("A1:A1").setFontSize(14);
  hoja.setCells(2, A, m.Cabecera[1]);
  hoja.setCells(2, B, m.Cabecera[2]);
  hoja.setCells(2, C, m.Cabecera[3]);
  hoja.setCells(2, D, QByteArray("D(cm)"));
  // E to G and H to J get the same three measure titles, Cabecera[4] to [6]: once for the decimal
  // acuities, once for logMAR.
  for (int i = 0; i < 3; ++i) {
    hoja.setCells(2, E + i, m.Cabecera[4 + i]);
    hoja.setCells(2, H + i, m.Cabecera[4 + i]);
  }
  // Merging runs after the titles are written: the title at E1 spans E1:G1, and "LogMAR" at H1
  // spans H1:J1.
  hoja.Range("A1:B1").Merge();
  hoja.Range("E1:G1").Merge();
  hoja.Range("H1:J1").Merge();
}

void LibroRuvalo::escribeFila(HojaCalculo& hoja, int fila, const NombreFichero& n, bool) const {
  const ResultadoAV& d = modelo_.Dato;
  hoja.setCells(fila, A, n.IdFichero);
  hoja.setCells(fila, B, n.FechaFichero);
  hoja.setCells(fila, C, n.HoraFichero);
  hoja.setCells(fila, D, d.Distancia);
  // Acuities 1 to 3 go to E to G and logMAR 1 to 3 to H to J. A zero acuity still writes its
  // logMAR, which logMar in ResultadoAV makes 0.
  const float valores[6] = {d.AvDec1, d.AvDec2, d.AvDec3, d.LogMar1, d.LogMar2, d.LogMar3};
  for (int i = 0; i < 6; ++i) hoja.setCells(fila, E + i, valores[i]);
}
