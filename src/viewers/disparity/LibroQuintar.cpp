/*
 * Writes Quintar's workbook: preparaHoja lays out the sheet and its two header rows, and
 * escribeFila writes one file's row from the record the model last read, so the model must read
 * that file first. The signo flag picks between an eight-column layout, with value and signed
 * disparity per direction, and a ten-column one that adds a base text after each direction's pair.
 */
#include "viewers/disparity/LibroQuintar.h"

#include "platform/hoja/HojaCalculo.h"
#include "platform/hoja/RangoHoja.h"
#include "viewers/common/PreparaHoja.h"
#include "viewers/disparity/ModeloQuintar.h"

namespace {

enum Columna { A = 1, B, C, D, E, F, G, H, I, J };

}  // namespace

void LibroQuintar::preparaHoja(HojaCalculo& hoja, bool signo, int numFicheros) const {
  const ModeloQuintar& m = modelo_;
  PreparaHoja::DiezColumnas(hoja, m.TituloHoja);
  // formato builds ranges such as "E3:E" + hasta. Values get an integer format and disparities get
  // two decimals; with signo the vertical pair is G and H, otherwise it is H and I, because G then
  // holds the horizontal base text.
  const QByteArray hasta = PreparaHoja::FilaFinalFormatos(numFicheros);
  const auto formato = [&](char columna, const QByteArray& codigo) {
    hoja.Range(columna + QByteArray("3:") + columna + hasta).setNumberFormat(codigo);
  };
  formato('E', "###0");
  formato('F', "##0.00");
  if (signo) {
    formato('G', "###0");
    formato('H', "##0.00");
  } else {
    formato('H', "###0");
    formato('I', "##0.00");
  }

  hoja.setCells(1, A, m.TituloHoja);
  hoja.setCells(1, E, QByteArray("Horizontal"));
  hoja.setCells(2, A, QByteArray("ID"));
  hoja.setCells(2, B, m.Cabecera[2]);
  hoja.setCells(2, C, m.Cabecera[3]);
  hoja.setCells(2, D, QByteArray("D(cm)"));
  if (signo) {
    hoja.setCells(1, G, m.Cabecera[1]);
    hoja.setCells(2, E, m.Cabecera[5]);
    hoja.setCells(2, F, m.Cabecera[6]);
    hoja.setCells(2, G, m.Cabecera[5]);
    hoja.setCells(2, H, m.Cabecera[6]);
    hoja.Range("E1").setWrapText(true);
    hoja.Range("E1:F1").Merge();
    hoja.Range("G1").setWrapText(true);
    hoja.Range("G1:H1").Merge();
  } else {
    hoja.setCells(1, H, m.Cabecera[1]);
    hoja.setCells(2, E, m.Cabecera[5]);
    hoja.setCells(2, F, m.Cabecera[6]);
    hoja.setCells(2, G, m.Cabecera[7]);
    hoja.setCells(2, H, m.Cabecera[5]);
    hoja.setCells(2, I, m.Cabecera[6]);
    hoja.setCells(2, J, m.Cabecera[7]);
    hoja.Range("E1").setWrapText(true);
    hoja.Range("E1:G1").Merge();
    hoja.Range("H1").setWrapText(true);
    hoja.Range("H1:J1").Merge();
  }
}

void LibroQuintar::escribeFila(HojaCalculo& hoja, int fila, const NombreFichero& n, bool signo) const {
  const ResultadoDispar& d = modelo_.Dato;
  hoja.setCells(fila, A, n.IdFichero);
  hoja.setCells(fila, B, n.FechaFichero);
  hoja.setCells(fila, C, n.HoraFichero);
  hoja.setCells(fila, D, d.Distancia);
  hoja.setCells(fila, E, d.ValorH);
  hoja.setCells(fila, F, d.DisparH);
  if (signo) {
    hoja.setCells(fila, G, d.ValorV);
    hoja.setCells(fila, H, d.DisparV);
  } else {
    // The base columns G and J receive the model's text for the rounded base index, not the stored
    // number.
    hoja.setCells(fila, G, modelo_.TextoBaseH(d.BaseH));
    hoja.setCells(fila, H, d.ValorV);
    hoja.setCells(fila, I, d.DisparV);
    hoja.setCells(fila, J, modelo_.TextoBaseV(d.BaseV));
  }
}
