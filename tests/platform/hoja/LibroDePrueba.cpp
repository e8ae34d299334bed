/*
 * Lays out a sheet through the same range and cell calls the object-model tests check. It sets
 * column widths, bold two-row headers, centred alignment, number formats for the value columns and
 * two merged wrapped titles, then fills rows 3 to filas + 2.
 */
#include "LibroDePrueba.h"

#include "platform/hoja/HojaCalculo.h"

// Row 3 gives -0.95 and row 7 gives -0.55, both as floats.
float disparidadDeFila(int fila) { return -1.25f + 0.1f * static_cast<float>(fila); }

void llenaComoVisor(HojaCalculo& h, int filas) {
  h.setName("Disparidad de fijaci\xF3n");
  h.Range("A:U").ClearContents();
  h.Range("A:C").setColumnWidth(12);
  h.Range("D:J").setColumnWidth(10);
  h.Range("A1:J2").setFontBold(true);
  h.Range("A:J").setHorizontalAlignment(-4108);
  h.Range("A:J").setVerticalAlignment(-4108);
  h.Range("A1").setHorizontalAlignment(-4131);
  h.Range("A1").setFontSize(14);
  // The format ranges end at row filas + 4, two rows past the last data row. With filas = 5 that
  // gives E3:E9.
  const QByteArray hasta = QByteArray::number(filas + 4);
  h.Range("E3:E" + hasta).setNumberFormat("###0");
  h.Range("F3:F" + hasta).setNumberFormat("##0.00");
  h.Range("H3:H" + hasta).setNumberFormat("###0");
  h.Range("I3:I" + hasta).setNumberFormat("##0.00");
  h.setCells(1, 1, QByteArray("Disparidad de fijaci\xF3n"));
  h.setCells(1, 5, QByteArray("Horizontal"));
  h.setCells(2, 1, QByteArray("ID"));
  h.setCells(2, 2, QByteArray("Fecha"));
  h.setCells(2, 3, QByteArray("Hora"));
  h.setCells(2, 4, QByteArray("D(cm)"));
  h.setCells(1, 8, QByteArray("Vertical"));
  const char* titulos[] = {"Valor", "Disparidad", "Base", "Valor", "Disparidad", "Base"};
  for (int i = 0; i < 6; ++i) h.setCells(2, 5 + i, QByteArray(titulos[i]));
  // Wrap text is set on the top-left cell before merging, so the merged title keeps it.
  h.Range("E1").setWrapText(true);
  h.Range("E1:G1").Merge();
  h.Range("H1").setWrapText(true);
  h.Range("H1:J1").Merge();
  for (int i = 0; i < filas; ++i) {
    const int f = 3 + i;
    h.setCells(f, 1, QByteArray("\xD1u") + QByteArray::number(i));
    h.setCells(f, 2, QByteArray("2024-03-05"));
    h.setCells(f, 3, QByteArray("10:10"));
    h.setCells(f, 4, QByteArray("40"));
    h.setCells(f, 5, static_cast<qint16>(i - 3));
    h.setCells(f, 6, disparidadDeFila(f));
    h.setCells(f, 7, QByteArray(i % 2 ? "Base interna" : "Base externa"));
    h.setCells(f, 8, static_cast<qint16>(2 * i));
    h.setCells(f, 9, 0.5f * static_cast<float>(i));
    // Even i writes empty text, which leaves the cell blank.
    h.setCells(f, 10, QByteArray(i % 2 ? "Base superior \x80" : ""));
  }
}
