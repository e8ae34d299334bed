/*
 * Writes Solvane's workbook from the model's last-read record: preparaHoja lays out ten columns,
 * with two groups of three under merged headers, and escribeFila fills one row with the distance
 * and the six values.
 */
#include "viewers/vergence/LibroSolvane.h"

#include "platform/hoja/HojaCalculo.h"
#include "platform/hoja/RangoHoja.h"
#include "viewers/common/PreparaHoja.h"
#include "viewers/vergence/ModeloSolvane.h"

namespace {

enum Columna { A = 1, B, C, D, E, F, G, H, I, J };

}  // namespace

void LibroSolvane::preparaHoja(HojaCalculo& hoja, bool signo, int numFicheros) const {
  const ModeloSolvane& m = modelo_;
  PreparaHoja::DiezColumnas(hoja, m.TituloHoja);
  const QByteArray hasta = PreparaHoja::FilaFinalFormatos(numFicheros);
  hoja.Range("E3:J" + hasta).setNumberFormat("###0.00");

  // a shifts both the header texts and the value entries: unchecked uses Cabecera[10] and [11] and
  // entries 0 and 1 of each Valor array, and checked uses Cabecera[12] and [13] and entries 2 and
  // 3.
  const int a = signo ? 2 : 0;
  hoja.setCells(1, A, m.TituloHoja + ' ' + (signo ? m.Cabecera[9] : m.Cabecera[8]));
  hoja.setCells(1, E, m.Cabecera[10 + a]);
  hoja.setCells(1, H, m.Cabecera[11 + a]);
  hoja.setCells(2, A, QByteArray("ID"));
  hoja.setCells(2, B, m.Cabecera[1]);
  hoja.setCells(2, C, m.Cabecera[2]);
  hoja.setCells(2, D, QByteArray("D(cm)"));
  for (int i = 0; i < 3; ++i) {
    hoja.setCells(2, E + i, m.Cabecera[3 + i]);
    hoja.setCells(2, H + i, m.Cabecera[3 + i]);
  }
  hoja.Range("E1").setWrapText(true);
  hoja.Range("E1:G1").Merge();
  hoja.Range("H1").setWrapText(true);
  hoja.Range("H1:J1").Merge();
}

void LibroSolvane::escribeFila(HojaCalculo& hoja, int fila, const NombreFichero& n, bool signo) const {
  const ResultadoVergencias& d = modelo_.Dato;
  const int a = signo ? 2 : 0;
  hoja.setCells(fila, A, n.IdFichero);
  hoja.setCells(fila, B, n.FechaFichero);
  hoja.setCells(fila, C, n.HoraFichero);
  hoja.setCells(fila, D, d.Distancia);
  // k = 0 fills E to G and k = 1 fills H to J; for example, when checked, k = 1 writes Valor1[3]
  // to column H.
  for (int k = 0; k < 2; ++k) {
    hoja.setCells(fila, E + 3 * k, d.Valor1[a + k]);
    hoja.setCells(fila, F + 3 * k, d.Valor2[a + k]);
    hoja.setCells(fila, G + 3 * k, d.Valor3[a + k]);
  }
}
