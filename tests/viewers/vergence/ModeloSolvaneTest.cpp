/*
 * Tests ModeloSolvane's text output: the language files it asks for, its header texts, the three
 * header lines of the listing, single value cells, and one results file's line in both views. b
 * and g build runs of blanks and dashes, so expected lines can be written by width. The fixture's
 * linea writes a FicheroVergencias under a fixed name, reads it through visor and formats the
 * loaded Fichero. Each line test therefore runs the whole path from file to text.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>

#include "SuiteSolvane.h"
#include "VisorCargadoPrueba.h"
#include "platform/Numeros.h"
#include "viewers/common/Visor.h"
#include "viewers/vergence/ModeloSolvane.h"

namespace {

QByteArray b(int n) { return QByteArray(n, ' '); }
QByteArray g(int n) { return QByteArray(n, '-'); }

class ModeloSolvaneTest : public VisorCargadoPrueba<ModeloSolvane, SuiteSolvane> {
 protected:
  QByteArray linea(const FicheroVergencias& f, bool vertical) {
    suite.escribeVergencias("1234(2021-07-22)10h15m", f.datos());
    // EXPECT rather than ASSERT because a helper that returns a value cannot use ASSERT; a failed
    // read still marks the test failed.
    EXPECT_TRUE(visor.LeeFichero("1234(2021-07-22)10h15m"));
    return modelo.lineaFichero(visor.Fichero, vertical);
  }
};

}  // namespace

TEST_F(ModeloSolvaneTest, TextosYFicherosDeIdioma) {
  EXPECT_EQ(modelo.descripcion().ficherosIdioma, (QList<QByteArray>{"General", "Grupos", "Idioma"}));
  EXPECT_EQ(visor.Etiqueta, "G123");
  EXPECT_EQ(modelo.TituloHoja, "G123");
  EXPECT_EQ(modelo.captionSigno(), "I508");
  EXPECT_EQ(visor.NombreDefecto(), "Dvergen(" + visor.Hoy + ")");
  EXPECT_TRUE(visor.DirResultados.endsWith("Resultados/Vergencias")) << visor.DirResultados.toStdString();
  // Header slots 1 to 13 hold the text keys loaded from the language files.
  const std::pair<int, const char*> textos[] = {
      {1, "G287"}, {2, "G288"}, {3, "I497"},  {4, "I498"},  {5, "I499"},  {6, "I507"}, {7, "I508"},
      {8, "I277"}, {9, "I278"}, {10, "I503"}, {11, "I504"}, {12, "I505"}, {13, "I506"}};
  for (const auto& [k, t] : textos) EXPECT_EQ(modelo.Cabecera[k], t) << k;
}

TEST_F(ModeloSolvaneTest, SinGruposNoArranca) {
  // Without Grupos0 the language number still reads, but the texts fail to load and the failure
  // text is G191.
  ASSERT_TRUE(QFile::remove(suite.ruta("Pref/Grupos0")));
  ModeloSolvane otro;
  Visor v{otro};
  v.CargaCarpetas(suite.carpetaPrograma());
  ASSERT_TRUE(v.LeeNIdioma());
  EXPECT_FALSE(v.CargaIdioma());
  EXPECT_EQ(v.TextoFalloIdioma(), "G191");
}

TEST_F(ModeloSolvaneTest, LineasDeCabecera) {
  const QByteArray valores = "I497" + b(10) + "I498" + b(9) + "I499";
  const QByteArray linea3 =
      "  ID" + b(11) + "G287" + b(7) + "G288" + b(5) + "D(cm)" + b(7) + valores + b(10) + valores;
  // Even titles of 4 characters: blocks of 2h + 1.
  const QList<QByteArray> h = modelo.lineasCabecera(false);
  ASSERT_EQ(h.size(), 3);
  EXPECT_EQ(h[0], "I507");
  EXPECT_EQ(h[1], b(45) + g(16) + " I503" + g(16) + b(5) + g(16) + " I504" + g(16));
  EXPECT_EQ(h[2], linea3);
  const QList<QByteArray> v = modelo.lineasCabecera(true);
  EXPECT_EQ(v[0], "I508");
  EXPECT_EQ(v[1], b(45) + g(14) + " I505" + g(14) + b(5) + g(14) + " I506" + g(14));
  EXPECT_EQ(v[2], linea3);

  // Odd titles make blocks of 2h + 3; the value titles centre over their 14-character fields.
  modelo.Cabecera[10] = "Vergencia fusional positiva";  // 27
  modelo.Cabecera[11] = "abc";
  const QByteArray l2 = modelo.lineasCabecera(false)[1];
  // Each block here is 39 characters. The 27-character title gets 5 dashes, a blank, the title and
  // 6 dashes. abc gets 17, a blank, 3 and 18, so the odd dash goes to the right.
  EXPECT_EQ(l2, b(45) + g(5) + " Vergencia fusional positiva" + g(6) + b(5) + g(17) + " abc" + g(18));
  EXPECT_EQ(l2.size(), 45 + 39 + 5 + 39);

  // Titles too long for their room leave no gap, and the line is still built.
  modelo.Cabecera[10] = QByteArray(40, 'T');
  modelo.Cabecera[1] = "Fecha del examen";
  modelo.Cabecera[3] = QByteArray(30, 'X');
  const QList<QByteArray> largo = modelo.lineasCabecera(false);
  EXPECT_TRUE(largo[1].startsWith(b(45) + " " + QByteArray(40, 'T') + b(5)));
  EXPECT_TRUE(largo[2].startsWith("  ID" + b(11) + "Fecha del examenG288" + b(5) + "D(cm)" +
                                  QByteArray(30, 'X') + "I498"));
}

// The magnitude is shown with one decimal, followed by the P label for positive values and Q for
// negative ones. Zero, 0.00 and text show only "-   ". Values that round to 0.0 but are not zero,
// such as 0.04 and -0.04, take the Q label.
TEST_F(ModeloSolvaneTest, CeldasConEtiquetasDeBase) {
  struct Caso {
    const char* valor;  // as Rdecimal writes it
    const char* celda;  // with P = "+", Q = "-"
  };
  const Caso casos[] = {{"12.5", "12.5+"}, {"-12.5", "12.5-"},       {"0", "-   "},     {"0.00", "-   "},
                        {"abc", "-   "},   {"0.04", "0.0-"},         {"-0.04", "0.0-"}, {"0.25", "0.2+"},
                        {"0.75", "0.8+"},  {"-3.25", "3.2-"},        {"1.23", "1.2+"},  {"0.05", "0.0-"},
                        {"0.15", "0.2+"},  {"1000000", "1000000.0+"}};
  for (const Caso& c : casos)
    EXPECT_EQ(ModeloSolvane::CeldaHorizontal(c.valor, "+", "-"), c.celda) << c.valor;
  // A vertical cell keeps the sign, shows one decimal and adds three blanks; zero shows "-   ".
  EXPECT_EQ(ModeloSolvane::CeldaVertical("-3.25"), "-3.2   ");
  EXPECT_EQ(ModeloSolvane::CeldaVertical("4.5"), "4.5   ");
  EXPECT_EQ(ModeloSolvane::CeldaVertical("0"), "-   ");
  // With a comma as the machine separator, the cell keeps the comma as written.
  Numeros::fijaSeparadorMaquina(',');
  EXPECT_EQ(ModeloSolvane::CeldaHorizontal("12,5", "+", "-"), "12,5+");
}

TEST_F(ModeloSolvaneTest, LineaDeFicheroYCambioDeEtiquetas) {
  FicheroVergencias f;  // group 0: 12.5, -12.5, 0; group 1: 8, -4.25, 1.234
  // ID, date with slashes, time and distance fill 39 characters before the value cells.
  const QByteArray comienzo = " 1234        2021/07/22  10h15m      40";
  const QByteArray conSigno = linea(f, false);
  // With signo 1, group 0 labels a positive value B Ext and a negative one B Int, and group 1 does
  // the opposite. Signo 0 swaps every label.
  EXPECT_EQ(conSigno, comienzo + "    12.5 B Ext    12.5 B Int          -   " +
                          "     8.0 B Int     4.2 B Ext     1.2 B Int");
  // 39 characters of the start plus six 14-character cells: 39 + 84 = 123.
  EXPECT_EQ(conSigno.size(), 123);
  f.signo = "0";
  EXPECT_EQ(linea(f, false), comienzo + "    12.5 B Int    12.5 B Ext          -   " +
                                 "     8.0 B Ext     4.2 B Int     1.2 B Ext");
  // The vertical view: groups 2 and 3 with their sign.
  EXPECT_EQ(linea(f, true), comienzo + b(8) + "2.0   " + b(7) + "-1.5   " + b(8) + "0.8   " + b(7) +
                                "-3.0   " + b(8) + "4.5   " + b(10) + "-   ");
}

TEST_F(ModeloSolvaneTest, FicheroAntiguoEnVistaVertical) {
  FicheroVergencias f;
  f.lineas = {"corta"};
  f.N = "1";
  // An older file has no vertical groups, so all six cells show the zero mark.
  EXPECT_EQ(linea(f, true), " 1234        2021/07/22  10h15m      40" + (b(10) + "-   ").repeated(6));
}

TEST_F(ModeloSolvaneTest, SeparadorDecimalDeLaMaquina) {
  // The separators are decided when the texts are loaded.
  Numeros::fijaSeparadorMaquina(',');
  ASSERT_TRUE(visor.CargaIdioma());
  EXPECT_EQ(modelo.Separadores.SepDec, ',');
  EXPECT_EQ(modelo.Separadores.SepOtro, '.');
  FicheroVergencias f;
  // The values mix separators, and each one comes out with the machine's comma. Valor2 keeps two
  // decimals while the cell shows one: -1,25 becomes 1,2.
  f.valores[0] = {"\"12.5\"", "\"-1,25\"", "\"0.04\""};
  const QByteArray l = linea(f, false);
  EXPECT_TRUE(l.contains("    12,5 B Ext     1,2 B Int     0,0 B Int")) << l.constData();
  EXPECT_EQ(modelo.Dato.Valor2[0], "-1,25");
}

TEST_F(ModeloSolvaneTest, CamposDemasiadoLargos) {
  FicheroVergencias f;
  f.valores[0] = {"\"12345678\"", "\"1\"", "\"1\""};
  // A 14-character ID and an 8-digit value are both wider than their fields.
  suite.escribeVergencias("ABCDEFGHIJKLMN(2021-07-22)10h15m", f.datos());
  ASSERT_TRUE(visor.LeeFichero("ABCDEFGHIJKLMN(2021-07-22)10h15m"));
  const QByteArray l = modelo.lineaFichero(visor.Fichero, false);
  // Whole values, one blank apart, the fields after them back in their columns.
  EXPECT_TRUE(l.startsWith(" ABCDEFGHIJKLMN 2021/07/22 10h15m    40 12345678.0 B Ext")) << l.constData();
}

TEST_F(ModeloSolvaneTest, ListadoConFiltroYCuenta) {
  suite.escribeVergencias("12(2024-03-05)10h00m", FicheroVergencias{}.datos());
  suite.escribeVergencias("123(2024-03-05)10h01m", FicheroVergencias{}.datos());
  suite.escribeVergencias("1A(2024-03-05)10h02m", FicheroVergencias{}.datos());
  FicheroVergencias doce;
  doce.N = "12";
  doce.lineas = QList<QByteArray>(12, "linea de texto larga");
  // This file declares 12 text lines, more than a file may have, so it cannot be read.
  suite.escribeVergencias("125(2024-03-05)10h03m", doce.datos());
  suite.escribeVergencias("12sinparentesis", FicheroVergencias{}.datos());

  QList<QByteArray> avisos;
  const auto aviso = [&](const QByteArray& n, const Resultado&) { avisos.append(n); };
  // Four names begin with 12. Files 125 and 12sinparentesis are reported through the callback, so
  // only 12 and 123 give lines.
  QList<QByteArray> l = visor.LlenaListado("12", false, aviso);
  EXPECT_EQ(l.size(), 3 + 2);
  EXPECT_EQ(visor.NumFicheros, 4);  // every passing file, read or not
  EXPECT_EQ(visor.LargoID, 2);
  std::sort(avisos.begin(), avisos.end());
  EXPECT_EQ(avisos, (QList<QByteArray>{"125(2024-03-05)10h03m", "12sinparentesis"}));

  avisos.clear();
  // An empty filter passes all five files; three of them are read.
  l = visor.LlenaListado("", true, aviso);
  EXPECT_EQ(l.size(), 3 + 3);
  EXPECT_EQ(visor.NumFicheros, 5);
  EXPECT_EQ(l[0], "I508");
  // No ID begins with ab: only the header lines remain and the count is zero.
  EXPECT_EQ(visor.LlenaListado("ab", false, aviso).size(), 3);
  EXPECT_EQ(visor.NumFicheros, 0);
}
