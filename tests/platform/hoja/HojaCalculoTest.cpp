// The object model: what a sheet holds after the operations the viewers call, read back
// through the layer's own reader.
#include <gtest/gtest.h>

#include <QDir>

#include "LibroDePrueba.h"
#include "SuiteTemporal.h"
#include "platform/Ficheros.h"
#include "platform/hoja/AplicacionHoja.h"
#include "platform/hoja/BytesLE.h"
#include "platform/hoja/CodigosBiff.h"
#include "platform/hoja/ContenidoLibro.h"
#include "platform/hoja/ErrorHoja.h"
#include "platform/hoja/HojaCalculo.h"
#include "platform/hoja/LibroHoja.h"

namespace {

// Each test gets a fresh application holding one new workbook and that workbook's first sheet. The
// references `libro` and `hoja` rely on member initialisation order, so they must stay declared
// after `app`.
class HojaNueva : public ::testing::Test {
 protected:
  AplicacionHoja app;
  // WorkbooksAdd returns a reference owned by `app`, so `libro` and `hoja` are valid only while
  // `app` lives and the workbook stays open.
  LibroHoja& libro = app.WorkbooksAdd();
  HojaCalculo& hoja = libro.Worksheets(1);

  // Saves, then reads the file back in a second application.
  HojaCalculo& releida(const QString& nombre = QStringLiteral("libro")) {
    // SaveAs takes the path without extension; the file lands as nombre plus ".xls", which is what
    // the tests pass to s.lee and s.existe.
    libro.SaveAs(s.ruta(nombre));
    // The second application reopens the saved file, so the checks see what was written to disk
    // rather than the in-memory workbook.
    return otra.WorkbooksOpen(s.ruta(nombre)).Worksheets(1);
  }

  SuiteTemporal s;
  AplicacionHoja otra;
};

// Sheets are numbered from 1, so indices 0 and 2 are both outside a workbook that has only one
// sheet.
TEST_F(HojaNueva, UnLibroNuevoTieneUnaHojaVacia) {
  EXPECT_EQ(libro.CuentaHojas(), 1);
  EXPECT_EQ(hoja.LeeNombre(), "Hoja1");
  EXPECT_EQ(hoja.LeeDato(1, 1).tipo, DatoCelda::Tipo::Vacia);
  EXPECT_NEAR(hoja.LeeAnchoColumna(1), 8.43, 0.001);
  EXPECT_THROW(libro.Worksheets(2), ErrorHoja);
  EXPECT_THROW(libro.Worksheets(0), ErrorHoja);
}

TEST_F(HojaNueva, ElLibroDelVisorSeLeeComoSeEscribio) {
  // With 5 data rows, rows 3 to 7 are filled. In row 3 (i = 0), column E holds i - 3 = -3 and
  // column J gets empty text, so it reads as blank. Row 4 (i = 1) is odd and gets the longer J
  // text.
  llenaComoVisor(hoja, 5);
  HojaCalculo& h = releida();
  EXPECT_EQ(h.LeeNombre(), "Disparidad de fijaci\xF3n");
  EXPECT_EQ(h.LeeDato(1, 1).texto, "Disparidad de fijaci\xF3n");
  EXPECT_EQ(h.LeeDato(4, 10).texto, "Base superior \x80");
  EXPECT_EQ(h.LeeDato(3, 5).tipo, DatoCelda::Tipo::Numero);
  EXPECT_EQ(h.LeeDato(3, 5).numero, -3.0);
  // Row 7 stores disparidadDeFila(7) = -1.25f + 0.7f as a float. Reading it back as exactly the
  // double -0.55 shows the layer keeps the decimal value, not the widened binary float.
  EXPECT_EQ(h.LeeDato(7, 6).numero, -0.55);
  EXPECT_EQ(h.LeeDato(3, 10).tipo, DatoCelda::Tipo::Vacia);

  // A1 is bold from A1:J2 and size 14. It keeps its own horizontal value -4131 over the column's
  // -4108, while its vertical value comes from A:J.
  const PresentacionCelda a1 = h.LeeAspecto(1, 1);
  EXPECT_TRUE(a1.negrita);
  EXPECT_EQ(a1.puntos, 14);
  EXPECT_EQ(a1.horizontal, -4131);
  EXPECT_EQ(a1.vertical, -4108);
  // E1 had wrap text set before E1:G1 was merged, and it keeps it. Its size stays at the default
  // 10.
  const PresentacionCelda e1 = h.LeeAspecto(1, 5);
  EXPECT_TRUE(e1.ajusteTexto);
  EXPECT_EQ(e1.horizontal, -4108);
  EXPECT_EQ(e1.puntos, 10);
  // G has no number format of its own, so it reports "General". Row 5 lies outside A1:J2, so it is
  // not bold.
  EXPECT_EQ(h.LeeAspecto(5, 6).formato, "##0.00");
  EXPECT_EQ(h.LeeAspecto(5, 5).formato, "###0");
  EXPECT_EQ(h.LeeAspecto(5, 7).formato, "General");
  EXPECT_FALSE(h.LeeAspecto(5, 7).negrita);
  // A cell never written in a formatted column shows the column's format.
  EXPECT_EQ(h.LeeAspecto(200, 3).horizontal, -4108);
  // Column K lies outside A:J, so it reports the default horizontal value, 1.
  EXPECT_EQ(h.LeeAspecto(200, 11).horizontal, 1);

  // A:C were set to 12 and D:J to 10. Column K was never set and keeps the default 8.43.
  EXPECT_EQ(h.LeeAnchoColumna(1), 12);
  EXPECT_EQ(h.LeeAnchoColumna(10), 10);
  EXPECT_NEAR(h.LeeAnchoColumna(11), 8.43, 0.001);
  // Merged ranges come back as A1-style text, in the order they were made.
  EXPECT_EQ(h.LeeCombinadas(), (QList<QByteArray>{"E1:G1", "H1:J1"}));
}

// Reading a workbook and saving it unchanged gives the same bytes; doing the same work
// again on it adds no new formats.
TEST_F(HojaNueva, GuardarOtraVezNoCambiaNiAcumulaFormatos) {
  llenaComoVisor(hoja, 5);
  libro.SaveAs(s.ruta("a"));
  const QByteArray primero = s.lee("a.xls");
  // Records how many cell formats the globals hold after the first save. The same layout reapplied
  // later must reuse these formats rather than append new ones.
  const int formatos = libro.contenido().globales.numXF();

  LibroHoja& abierto = otra.WorkbooksOpen(s.ruta("a"));
  abierto.SaveAs(s.ruta("b"));
  // Opening and saving without changes must reproduce the file byte for byte.
  EXPECT_EQ(s.lee("b.xls"), primero);

  // Reapplying the identical layout to the reopened workbook must find every needed format already
  // present. The count is checked in memory and again after a third application reads b.xls.
  llenaComoVisor(abierto.Worksheets(1), 5);
  abierto.Save();
  EXPECT_EQ(abierto.contenido().globales.numXF(), formatos);
  AplicacionHoja tercera;
  EXPECT_EQ(tercera.WorkbooksOpen(s.ruta("b")).contenido().globales.numXF(), formatos);
}

TEST_F(HojaNueva, LasCeldasEscritasTomanElFormatoDeSuColumna) {
  // C4 is formatted before column C is, and cells in B, C and D are written after their columns
  // are formatted.
  hoja.Range("C4").setWrapText(true);
  hoja.Range("C:C").setHorizontalAlignment(-4108);
  hoja.Range("B:B").setFontBold(true);
  hoja.setCells(5, 2, QByteArray("negrita"));
  hoja.setCells(5, 3, static_cast<qint16>(7));
  hoja.setCells(5, 4, QByteArray("normal"));
  HojaCalculo& h = releida();
  EXPECT_TRUE(h.LeeAspecto(5, 2).negrita);
  EXPECT_FALSE(h.LeeAspecto(5, 4).negrita);
  // A cell formatted before its column keeps its own format and takes the column's too.
  EXPECT_TRUE(h.LeeAspecto(4, 3).ajusteTexto);
  EXPECT_EQ(h.LeeAspecto(4, 3).horizontal, -4108);
  // C5 is written after the column format, so it takes only the column's alignment, not C4's wrap.
  EXPECT_FALSE(h.LeeAspecto(5, 3).ajusteTexto);
  EXPECT_EQ(h.LeeAspecto(5, 3).horizontal, -4108);
}

TEST_F(HojaNueva, UnRangoDeCeldasFormateaEsasCeldasAunqueEstenVacias) {
  // The range formats D2 and D3 even though neither holds a value yet. D3 keeps "0.0" when a
  // number is later written into it.
  hoja.Range("D2:D3").setNumberFormat("0.0");
  hoja.setCells(3, 4, 1.5f);
  hoja.Range("D:D").setFontSize(12);
  HojaCalculo& h = releida();
  EXPECT_EQ(h.LeeAspecto(2, 4).formato, "0.0");
  EXPECT_EQ(h.LeeAspecto(3, 4).formato, "0.0");
  EXPECT_EQ(h.LeeAspecto(3, 4).puntos, 12);
  EXPECT_EQ(h.LeeAspecto(4, 4).formato, "General");
  // D4 was never touched, yet the later column size reaches it. Its number format stays General
  // because only D2:D3 had one.
  EXPECT_EQ(h.LeeAspecto(4, 4).puntos, 12);
  EXPECT_EQ(h.LeeDato(3, 4).numero, 1.5);
}

TEST_F(HojaNueva, BorrarContenidoDejaLosFormatos) {
  hoja.Range("A1").setFontBold(true);
  hoja.setCells(1, 1, QByteArray("t\xEDtulo"));
  hoja.setCells(2, 1, static_cast<qint16>(3));
  hoja.setCells(2, 22, static_cast<qint16>(4));
  // Only values go. The bold on A1 survives, and column 22 (V) lies outside the range.
  hoja.Range("A:U").ClearContents();
  HojaCalculo& h = releida();
  EXPECT_EQ(h.LeeDato(1, 1).tipo, DatoCelda::Tipo::Vacia);
  EXPECT_EQ(h.LeeDato(2, 1).tipo, DatoCelda::Tipo::Vacia);
  EXPECT_TRUE(h.LeeAspecto(1, 1).negrita);
  EXPECT_EQ(h.LeeDato(2, 22).numero, 4);  // column V is outside A:U
}

TEST_F(HojaNueva, CombinarUneLosRangosQueToca) {
  hoja.Range("A1").setFontBold(true);
  hoja.setCells(1, 1, QByteArray("x"));
  hoja.setCells(1, 2, QByteArray("y"));
  // Merging keeps only the top-left value. B1 is cleared and takes A1's format at once, before any
  // save.
  hoja.Range("A1:B1").Merge();
  EXPECT_EQ(hoja.LeeDato(1, 2).tipo, DatoCelda::Tipo::Vacia);
  EXPECT_TRUE(hoja.LeeAspecto(1, 2).negrita);
  // B1:C2 overlaps the A1:B1 merge, so the two join into A1:C2. The single cell E5 adds no range,
  // and G1:H1 stays separate.
  hoja.Range("B1:C2").Merge();
  hoja.Range("E5").Merge();  // one cell: nothing to merge
  hoja.Range("G1:H1").Merge();
  HojaCalculo& h = releida();
  EXPECT_EQ(h.LeeCombinadas(), (QList<QByteArray>{"A1:C2", "G1:H1"}));
  EXPECT_EQ(h.LeeDato(1, 1).texto, "x");
  // C2 is bold after reload, so the whole joined range took the top-left cell's format.
  EXPECT_TRUE(h.LeeAspecto(2, 3).negrita);
}

TEST_F(HojaNueva, LosNumerosGuardanSuValorDecimal) {
  // 0.1f must read back as the double 0.1. Also covered: the lowest qint16, the largest finite
  // float, a number overwriting text, and an empty QByteArray emptying a cell.
  hoja.setCells(1, 1, 0.1f);
  hoja.setCells(2, 1, -1.25f);
  hoja.setCells(3, 1, static_cast<qint16>(-32768));
  hoja.setCells(4, 1, 3.4028235e38f);
  hoja.setCells(1, 2, QByteArray("sustituido"));
  hoja.setCells(1, 2, static_cast<qint16>(9));
  hoja.setCells(1, 3, QByteArray("borrado"));
  hoja.setCells(1, 3, QByteArray());
  HojaCalculo& h = releida();
  EXPECT_EQ(h.LeeDato(1, 1).numero, 0.1);
  EXPECT_EQ(h.LeeDato(2, 1).numero, -1.25);
  EXPECT_EQ(h.LeeDato(3, 1).numero, -32768);
  EXPECT_EQ(h.LeeDato(4, 1).numero, 3.4028235e38);
  EXPECT_EQ(h.LeeDato(1, 2).numero, 9);
  EXPECT_EQ(h.LeeDato(1, 3).tipo, DatoCelda::Tipo::Vacia);
}

// Every string shape of the shared string table: one-byte and two-byte texts, long ones
// that go on in CONTINUE records, repeated ones.
TEST_F(HojaNueva, MuchosTextosLargosPasanPorLaTablaDeCadenas) {
  QList<QByteArray> textos;
  // For i % 3 == 0 the text is the index plus 500 high bytes. Otherwise it is the index plus 37 *
  // (i % 11) copies of a letter. For example, i = 4 gives "4" plus 148 'e', and i = 11 gives just
  // "11".
  for (int i = 0; i < 400; ++i) {
    QByteArray t =
        QByteArray::number(i) + (i % 3 ? QByteArray(37 * (i % 11), 'a' + i % 26) : QByteArray(500, '\x80'));
    textos.append(t);
    hoja.setCells(1 + i, 1, t);
    // The same text in 400 cells exercises repeated entries in the string table.
    hoja.setCells(1 + i, 2, QByteArray("repetido"));
  }
  // 32767 bytes is accepted and read back whole, while 32768 bytes throws.
  const QByteArray largo(32767, '\x93');
  hoja.setCells(1, 3, largo);
  HojaCalculo& h = releida();
  for (int i = 0; i < 400; ++i) {
    // ASSERT stops at the first mismatch and prints its index, instead of reporting hundreds of
    // failures.
    ASSERT_EQ(h.LeeDato(1 + i, 1).texto, textos[i]) << i;
    ASSERT_EQ(h.LeeDato(1 + i, 2).texto, "repetido") << i;
  }
  EXPECT_EQ(h.LeeDato(1, 3).texto, largo);
  EXPECT_THROW(hoja.setCells(1, 4, QByteArray(32768, 'x')), ErrorHoja);
}

TEST_F(HojaNueva, CeldasFueraDeLaHojaOValoresImposiblesSonErrores) {
  // Rows run 1 to 65536 and columns 1 to 256. Zero, one past either end, and negative values all
  // throw.
  for (auto [f, c] : {std::pair{0, 1}, {1, 0}, {65537, 1}, {1, 257}, {-1, -1}})
    EXPECT_THROW(hoja.setCells(f, c, static_cast<qint16>(1)), ErrorHoja) << f << "," << c;
  // The far corner is accepted and is checked again after the save.
  hoja.setCells(65536, 256, static_cast<qint16>(1));
  hoja.setCells(255, 1, static_cast<qint16>(1));
  EXPECT_THROW(hoja.setCells(1, 1, std::numeric_limits<float>::quiet_NaN()), ErrorHoja);
  EXPECT_THROW(hoja.setCells(1, 1, std::numeric_limits<float>::infinity()), ErrorHoja);
  // -4131 is accepted as a horizontal value elsewhere but refused here as a vertical one.
  // Out-of-range sizes and widths, formatting every cell of the sheet, and a malformed reference
  // all throw.
  EXPECT_THROW(hoja.Range("A1").setHorizontalAlignment(3), ErrorHoja);
  EXPECT_THROW(hoja.Range("A1").setVerticalAlignment(-4131), ErrorHoja);
  EXPECT_THROW(hoja.Range("A1").setFontSize(0), ErrorHoja);
  EXPECT_THROW(hoja.Range("A1").setFontSize(410), ErrorHoja);
  EXPECT_THROW(hoja.Range("A:A").setColumnWidth(-1), ErrorHoja);
  EXPECT_THROW(hoja.Range("A:A").setColumnWidth(256), ErrorHoja);
  EXPECT_THROW(hoja.Range("A1:IV65536").setFontBold(true), ErrorHoja);
  EXPECT_THROW(hoja.Range("A1!"), ErrorHoja);
  HojaCalculo& h = releida();
  EXPECT_EQ(h.LeeDato(65536, 256).numero, 1);
}

class NombreDeHojaNoValido : public ::testing::TestWithParam<const char*> {};

TEST_P(NombreDeHojaNoValido, EsUnError) {
  AplicacionHoja app;
  // The setter must throw for every name in the list below, on a brand-new sheet.
  EXPECT_THROW(app.WorkbooksAdd().Worksheets(1).setName(GetParam()), ErrorHoja);
}

INSTANTIATE_TEST_SUITE_P(Nombres, NombreDeHojaNoValido,
                         ::testing::Values("", "1234567890123456789012345678901x", "a:b", "a/b", "a\\b",
                                           "a?b", "a*b", "a[b", "a]b", "'a", "a'"));

TEST_F(HojaNueva, UnNombreValidoLlegaAlFichero) {
  hoja.setName("1234567890123456789012345678901");
  // An apostrophe inside the name is accepted.
  hoja.setName("Agudeza \x80 visual's");
  EXPECT_EQ(releida().LeeNombre(), "Agudeza \x80 visual's");
}

TEST(AplicacionHoja, AbrirElLibroYaAbiertoDaElMismo) {
  SuiteTemporal s;
  AplicacionHoja app;
  LibroHoja& nuevo = app.WorkbooksAdd();
  EXPECT_EQ(app.ActiveWorkbook(), &nuevo);
  nuevo.SaveAs(s.ruta("libro"));
  EXPECT_TRUE(s.existe("libro.xls"));
  // Opening a path already open in the same application returns the same object, not a second
  // copy.
  LibroHoja& abierto = app.WorkbooksOpen(s.ruta("libro"));
  EXPECT_EQ(&abierto, &nuevo);
  nuevo.Worksheets(1).setCells(1, 1, QByteArray("dato"));
  // Close(true) saves first, which is why "dato" is read back after reopening. After closing, the
  // old reference throws on use.
  abierto.Close(true);
  EXPECT_EQ(app.ActiveWorkbook(), nullptr);
  EXPECT_THROW(nuevo.Worksheets(1), ErrorHoja);
  EXPECT_THROW(nuevo.Save(), ErrorHoja);
  LibroHoja& otraVez = app.WorkbooksOpen(s.ruta("libro"));
  EXPECT_NE(&otraVez, &nuevo);
  EXPECT_EQ(otraVez.Worksheets(1).LeeDato(1, 1).texto, "dato");
  // After Quit, existing workbooks and the application itself refuse further calls.
  app.Quit();
  EXPECT_EQ(app.ActiveWorkbook(), nullptr);
  EXPECT_THROW(otraVez.Worksheets(1), ErrorHoja);
  EXPECT_THROW(app.WorkbooksAdd(), ErrorHoja);
}

TEST(AplicacionHoja, CerrarSinGuardarNoEscribeYElActivoPasaAlAnterior) {
  SuiteTemporal s;
  AplicacionHoja app;
  LibroHoja& primero = app.WorkbooksAdd();
  LibroHoja& segundo = app.WorkbooksAdd();
  EXPECT_EQ(app.ActiveWorkbook(), &segundo);
  segundo.SaveAs(s.ruta("segundo"));
  const QByteArray antes = s.lee("segundo.xls");
  segundo.Worksheets(1).setCells(1, 1, QByteArray("no guardado"));
  // Close(false) leaves the file's bytes untouched and makes the previously added workbook active.
  segundo.Close(false);
  EXPECT_EQ(s.lee("segundo.xls"), antes);
  EXPECT_EQ(app.ActiveWorkbook(), &primero);
}

TEST(AplicacionHoja, GuardarSinNombreOEnOtroFormatoEsUnError) {
  SuiteTemporal s;
  AplicacionHoja app;
  LibroHoja& libro = app.WorkbooksAdd();
  // Save and Close(true) need a path given by SaveAs first. Format 51 is refused before any file
  // is created.
  EXPECT_THROW(libro.Save(), ErrorHoja);
  EXPECT_THROW(libro.Close(true), ErrorHoja);
  EXPECT_THROW(libro.SaveAs(s.ruta("x"), 51), ErrorHoja);
  EXPECT_FALSE(s.existe("x.xls"));
  EXPECT_THROW(libro.SaveAs(s.ruta("no/existe/x")), ErrorHoja);
  EXPECT_THROW(app.WorkbooksOpen(s.ruta("falta")), ErrorHoja);
}

}  // namespace

namespace {

// Formula cells as a file from a spreadsheet would hold them: an array formula over
// A1:A2 and a shared formula over B1:B3, each defined at its first cell.
RegistroBiff formula(int fila, int columna, QByteArray fichas) {
  QByteArray d;
  // The fields are row, column and format index as 16-bit little-endian values. They are followed
  // by the cached result 1.0, 16-bit flags, a 32-bit zero and the token length.
  for (int v : {fila, columna, 15}) BytesLE::anade16(d, static_cast<quint16>(v));
  BytesLE::anadeDoble(d, 1.0);
  BytesLE::anade16(d, 0);
  BytesLE::anade32(d, 0);
  BytesLE::anade16(d, static_cast<quint16>(fichas.size()));
  return {CodigosBiff::kFormula, d + fichas};
}

QByteArray referenciaA(int fila, int columna) {
  // A one-byte token followed by the row and column of the first cell of the array or shared group
  // that this cell belongs to.
  QByteArray t("\x01", 1);
  BytesLE::anade16(t, static_cast<quint16>(fila));
  BytesLE::anade16(t, static_cast<quint16>(columna));
  return t;
}

RegistroBiff definicion(quint16 tipo, int fila1, int fila2, int columna) {
  QByteArray d;
  BytesLE::anade16(d, static_cast<quint16>(fila1));
  BytesLE::anade16(d, static_cast<quint16>(fila2));
  // First and last column are the same, so each defined range is one column wide. The range is
  // followed by eight zero bytes.
  BytesLE::anade8(d, static_cast<quint8>(columna));
  BytesLE::anade8(d, static_cast<quint8>(columna));
  d.append(QByteArray(8, '\0'));
  return {tipo, d};
}

class HojaConFormulas : public HojaNueva {
 protected:
  void SetUp() override {
    // The cells go straight into the sheet's map, marked as read from a file with the default
    // style, bypassing setCells. ContenidoHoja::clave takes 0-based row and column, so (0, 0) is
    // A1.
    auto& celdas = libro.contenido().subflujos[0].hoja->celdas;
    auto pon = [&](int f, int c, QList<RegistroBiff> r) {
      CeldaHoja celda;
      celda.tipo = CeldaHoja::Tipo::Leida;
      celda.estilo = libro.contenido().estilos.porDefecto();
      celda.registros = std::move(r);
      celdas[ContenidoHoja::clave(f, c)] = celda;
    };
    // A1 defines an array over A1:A2, and B1 defines a shared formula over B1:B3. The other cells
    // only point back to those first cells.
    pon(0, 0, {formula(0, 0, referenciaA(0, 0)), definicion(CodigosBiff::kArray, 0, 1, 0)});
    pon(1, 0, {formula(1, 0, referenciaA(0, 0))});
    pon(0, 1, {formula(0, 1, referenciaA(0, 1)), definicion(CodigosBiff::kShrFmla, 0, 2, 1)});
    pon(1, 1, {formula(1, 1, referenciaA(0, 1))});
    pon(2, 1, {formula(2, 1, referenciaA(0, 1))});
  }
};

TEST_F(HojaConFormulas, NoSeCambiaParteDeUnaMatrizNiLaDefinicionCompartida) {
  // Clearing or writing a single cell of the array throws, as does a merge touching it. B1:B2
  // holds the definition but not the whole group, so it throws too.
  EXPECT_THROW(hoja.Range("A1").ClearContents(), ErrorHoja);
  EXPECT_THROW(hoja.Range("A2").ClearContents(), ErrorHoja);
  EXPECT_THROW(hoja.setCells(2, 1, static_cast<qint16>(5)), ErrorHoja);
  EXPECT_THROW(hoja.Range("A1:B1").Merge(), ErrorHoja);
  EXPECT_TRUE(hoja.LeeCombinadas().isEmpty());
  EXPECT_THROW(hoja.Range("B1:B2").ClearContents(), ErrorHoja);
  // After the refused write, A2 still shows the cached result 1.0.
  EXPECT_EQ(hoja.LeeDato(2, 1).numero, 1.0);
  // A cell that only uses the shared formula can go; so can a whole array or group.
  hoja.Range("B3").ClearContents();
  EXPECT_EQ(hoja.LeeDato(3, 2).tipo, DatoCelda::Tipo::Vacia);
  // A range covering the whole array, or a whole column covering the whole group, clears it in one
  // call.
  hoja.Range("A1:A2").ClearContents();
  hoja.Range("B:B").ClearContents();
  EXPECT_EQ(hoja.LeeDato(1, 1).tipo, DatoCelda::Tipo::Vacia);
  EXPECT_EQ(hoja.LeeDato(1, 2).tipo, DatoCelda::Tipo::Vacia);
}

}  // namespace
