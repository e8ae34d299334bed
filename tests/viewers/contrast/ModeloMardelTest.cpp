/*
 * Tests the contrast-sensitivity viewer model through a Visor. Each test loads the program folders
 * and language texts with carga, writes result files into a SuiteMardel folder, and then checks
 * the header texts, the listed lines and the tables the model fills. The fixture sets the machine
 * decimal separator to '.' for every test and puts the system separator back afterwards, so the
 * expected strings do not depend on the host locale. lista clears the collected warnings before
 * each listing, and the listing callback adds the name of every file that could not be read.
 */
#include <gtest/gtest.h>

#include "FicheroCSF.h"
#include "platform/Numeros.h"
#include "viewers/common/Visor.h"
#include "viewers/contrast/ModeloMardel.h"

namespace {

class ModeloMardelTest : public ::testing::Test {
 protected:
  // The separator is set here so sensitivities and frequency labels format the same on any host;
  // TearDown undoes it so the next test starts from the system separator.
  void SetUp() override { Numeros::fijaSeparadorMaquina('.'); }
  void TearDown() override { Numeros::usaSeparadorDelSistema(); }

  // The steps run in order: folders, then the language number, then the texts. The first failing
  // Resultado is returned, so a failure in LeeNIdioma is reported instead of being hidden behind
  // CargaIdioma.
  Resultado carga(const SuiteMardel& s) {
    visor.CargaCarpetas(s.carpetaPrograma());
    if (Resultado r = visor.LeeNIdioma(); !r) return r;
    return visor.CargaIdioma();
  }
  // The empty default ID0 lets every file through the filter, and false is the sign argument.
  // avisos is emptied first so each call records only the files its own listing could not read.
  QList<QByteArray> lista(const QByteArray& ID0 = "") {
    avisos.clear();
    return visor.LlenaListado(ID0, false,
                              [this](const QByteArray& n, const Resultado&) { avisos.append(n); });
  }

  SuiteMardel suite;
  ModeloMardel modelo;
  // visor is built from modelo, so modelo must stay declared above it; members are initialised in
  // declaration order.
  Visor visor{modelo};
  QList<QByteArray> avisos;
};

// With the default suite the results folder ends in Resultados/CSF, and Cabecera keeps its header
// texts in fixed slots 0 to 6; slot 6 is the first frequency label, written with a comma.
TEST_F(ModeloMardelTest, CarpetaYTextos) {
  ASSERT_TRUE(carga(suite));
  EXPECT_TRUE(visor.DirResultados.endsWith("/Resultados/CSF"));
  EXPECT_EQ(visor.Etiqueta, "Sensibilidad al contraste");
  // The default file name wraps the date held in Hoy in DCSF(...).
  EXPECT_EQ(visor.NombreDefecto(), "DCSF(" + visor.Hoy + ")");
  EXPECT_EQ(modelo.Cabecera[0], "Sensibilidad");
  EXPECT_EQ(modelo.Cabecera[1], "Fecha");
  EXPECT_EQ(modelo.Cabecera[2], "Hora");
  EXPECT_EQ(modelo.Cabecera[3], "Valor final");
  EXPECT_EQ(modelo.Cabecera[4], "Valor");
  EXPECT_EQ(modelo.Cabecera[5], "final");
  EXPECT_EQ(modelo.Cabecera[6], "1,5");
}

// The first two listed lines are the header rows, so they come first even when the folder holds no
// files. The second one is exactly 81 characters, the same width the data row has in the next
// test.
TEST_F(ModeloMardelTest, LineasDeCabecera) {
  ASSERT_TRUE(carga(suite));
  const QList<QByteArray> l = lista();
  ASSERT_GE(l.size(), 2);
  EXPECT_EQ(l[0], "Sensibilidad al contraste          Valor         ------- Sensibilidad -------");
  EXPECT_EQ(l[1], " ID          Fecha      Hora       final          1,5     3      6      12     18");
  EXPECT_EQ(l[1].size(), 81);
}

// Language 1 writes the first frequency label with a point, both in slot 6 and inside the full
// header line in slot 11. Loading another suite, language 2, into the same visor brings the comma
// back.
TEST_F(ModeloMardelTest, ElIdiomaUnoTitulaConPunto) {
  SuiteMardel ingles(1);
  ASSERT_TRUE(carga(ingles));
  EXPECT_EQ(modelo.Cabecera[6], "1.5");
  EXPECT_TRUE(modelo.Cabecera[11].contains(" 1.5     3 "));
  SuiteMardel otro(2);
  ASSERT_TRUE(carga(otro));
  EXPECT_EQ(modelo.Cabecera[6], "1,5");
}

TEST_F(ModeloMardelTest, LineaDeUnFicheroConSusColumnas) {
  ASSERT_TRUE(carga(suite));
  suite.escribeCSF("1234(2021-07-22)10h15m", FicheroCSF{}.datos());
  const QList<QByteArray> l = lista();
  ASSERT_EQ(l.size(), 3);
  const QByteArray& linea = l[2];
  EXPECT_EQ(linea, "  1234    2021/07/22   10h15m          17          20     45     60     30     13");
  EXPECT_EQ(linea.size(), 81);
  // The values end under the frequency labels 1,5, 12 and 18.
  const QByteArray& cab = l[1];
  for (const QByteArray& etiqueta : {QByteArray("1,5"), QByteArray(" 12"), QByteArray(" 18")}) {
    // fin is the index just past each label in the header row. The row must have a non-blank
    // character just before fin and a blank or the line's end at fin, so each value is
    // right-aligned under its label.
    const qsizetype fin = cab.indexOf(etiqueta) + etiqueta.size();
    EXPECT_NE(linea[fin - 1], ' ') << etiqueta.constData();
    EXPECT_TRUE(fin == linea.size() || linea[fin] == ' ') << etiqueta.constData();
  }
  // The tables keep what was listed, the sensitivities unrounded.
  ASSERT_EQ(modelo.Tablas.Leidos(), 1);
  // The tables count from 1, and entry 1 is the one file read; TablaCSF's second index 5 is the
  // fifth sensitivity.
  EXPECT_EQ(modelo.Tablas.TablaID[1], "1234");
  EXPECT_EQ(modelo.Tablas.TablaFecha[1], "2021/07/22");
  EXPECT_EQ(modelo.Tablas.TablaHora[1], "10h15m");
  EXPECT_EQ(modelo.Tablas.TablaValor[1], 17);
  EXPECT_FLOAT_EQ(modelo.Tablas.TablaCSF[1][5], 12.6f);
  EXPECT_EQ(visor.NumFicheros, 1);
}

// File A has R = 3, so only three sensitivities, and G1 = 0, which makes its final value read as
// 0. File B has R = 0 and no sensitivities but keeps the final value 17. Sensitivities that are
// missing print as 0.
TEST_F(ModeloMardelTest, TresFilasYNingunaFila) {
  ASSERT_TRUE(carga(suite));
  FicheroCSF tres;
  tres.R = "3";
  tres.sensib = tres.sensib.mid(0, 3);
  tres.G1 = 0;
  suite.escribeCSF("A(2021-07-22)10h15m", tres.datos());
  FicheroCSF ninguna;
  ninguna.R = "0";
  ninguna.sensib.clear();
  suite.escribeCSF("B(2021-07-22)10h16m", ninguna.datos());
  QList<QByteArray> l = lista();
  ASSERT_EQ(l.size(), 4);
  // The tests do not rely on the order files are listed in, so only the two data rows are sorted;
  // the header rows stay at 0 and 1.
  std::sort(l.begin() + 2, l.end());
  EXPECT_TRUE(l[2].endsWith("0          20     45     60      0      0")) << l[2].constData();
  EXPECT_TRUE(l[3].endsWith("17           0      0      0      0      0")) << l[3].constData();
}

// Three files cannot be read: one with six rows, one whose name has no parentheses, and an empty
// one. Each is reported by name through the callback, and the only row listed is file 2's.
TEST_F(ModeloMardelTest, FicherosIlegiblesSeSaltanYElRestoSeLista) {
  ASSERT_TRUE(carga(suite));
  FicheroCSF seis;
  seis.R = "6";
  seis.sensib.append("\"9\"");
  suite.escribeCSF("1(2021-07-22)10h00m", seis.datos());
  suite.escribeCSF("2(2021-07-22)10h00m", FicheroCSF{}.datos());
  suite.escribeCSF("sinparentesis", FicheroCSF{}.datos());
  suite.escribeCSF("3(2021-07-22)10h00m", "");
  const QList<QByteArray> l = lista();
  ASSERT_EQ(l.size(), 3);
  EXPECT_TRUE(l[2].startsWith("  2 "));
  QList<QByteArray> a = avisos;
  std::sort(a.begin(), a.end());
  EXPECT_EQ(a, (QList<QByteArray>{"1(2021-07-22)10h00m", "3(2021-07-22)10h00m", "sinparentesis"}));
  // Every file passing the filter is counted, read or not.
  EXPECT_EQ(visor.NumFicheros, 4);
  EXPECT_EQ(modelo.Tablas.Leidos(), 1);
  EXPECT_EQ(modelo.Tablas.TablaID[1], "2");
}

// Every listing rebuilds the tables. The empty filter reads all three files, "12" keeps 12 and 123
// and drops 1A, and LargoID comes out as 2. With "9" nothing matches, which leaves the tables and
// the file count at zero.
TEST_F(ModeloMardelTest, FiltroYTablasRehechasEnCadaListado) {
  ASSERT_TRUE(carga(suite));
  for (const char* n : {"12(2021-07-22)10h00m", "123(2021-07-22)10h00m", "1A(2021-07-22)10h00m"})
    suite.escribeCSF(n, FicheroCSF{}.datos());
  lista();
  EXPECT_EQ(modelo.Tablas.Leidos(), 3);
  lista("12");
  EXPECT_EQ(modelo.Tablas.Leidos(), 2);
  EXPECT_EQ(visor.NumFicheros, 2);
  EXPECT_EQ(visor.LargoID, 2);
  lista("9");
  EXPECT_EQ(modelo.Tablas.Leidos(), 0);
  EXPECT_EQ(visor.NumFicheros, 0);
}

TEST_F(ModeloMardelTest, CamposMasAnchosQueSuColumna) {
  ASSERT_TRUE(carga(suite));
  FicheroCSF f;
  f.sensib[1] = "\"12345678\"";
  f.valorFinal = "-32768";
  suite.escribeCSF("123456789(2021-07-22)10h15m", f.datos());
  const QList<QByteArray> l = lista();
  ASSERT_EQ(l.size(), 3);
  // Whole values, kept apart from their neighbours; a 9-character ID (the longest the ID
  // rule allows) moves only the date, and the columns after it stay where they are.
  EXPECT_TRUE(l[2].startsWith("  123456789 2021/07/22 10h15m      -32768          20 12345678   60"))
      << l[2].constData();
  // A one-character ID file is written beside the nine-character one. Both rows have the time at
  // the same index and the same length, so only the date column moves to make room for the longer
  // ID.
  suite.escribeCSF("1(2021-07-22)10h15m", f.datos());
  const QList<QByteArray> m = lista();
  ASSERT_EQ(m.size(), 4);
  // Which row comes first is not fixed, so the short one is picked by its "  1 " prefix.
  const QByteArray& corto = m[2].startsWith("  1 ") ? m[2] : m[3];
  const QByteArray& largo = m[2].startsWith("  1 ") ? m[3] : m[2];
  EXPECT_EQ(corto.indexOf("10h15m"), largo.indexOf("10h15m"));
  EXPECT_EQ(corto.size(), largo.size());
}

// Each case writes one text into a fresh suite. It goes either into a 310-entry General0 table,
// next to the other header texts it needs, or into entry 64 of a 508-entry Idioma0. Loading must
// fail when the text cannot fit its header column. Going by these cases, Idioma 64 needs an inner
// blank, a first word of at most 14 characters and a remainder of at most 15. General 120 may
// reach 35 characters, and 288 may reach 11, while a 12-character 287 fails.
TEST_F(ModeloMardelTest, TextosQueNoCabenEnLaCabecera) {
  struct Caso {
    const char* que;
    int general;  // 0: Idioma 64
    QByteArray texto;
    bool bien;
  } casos[] = {
      {"valor final corto", 0, "Val X", false},
      {"sin blanco", 0, "Valorfinal, CSF", false},
      {"blanco solo en la cola", 0, "Valor, CSF", false},
      {"primera palabra de 15", 0, "ABCDEFGHIJKLMNO x, CSF", false},
      {"primera palabra de 14", 0, "ABCDEFGHIJKLMN x, CSF", true},
      {"resto de 16", 0, "V ABCDEFGHIJKLMNOP, CSF", false},
      {"resto de 15", 0, "V ABCDEFGHIJKLMNO, CSF", true},
      {"título de 36", 120, QByteArray(36, 'T'), false},
      {"título de 35", 120, QByteArray(35, 'T'), true},
      {"fecha de 12", 287, QByteArray(12, 'F'), false},
      {"hora de 12", 288, QByteArray(12, 'H'), false},
      {"hora de 11", 288, QByteArray(11, 'H'), true},
  };
  for (const Caso& c : casos) {
    SuiteMardel s;
    if (c.general)
      s.escribeTextos("General0", 310, "G",
                      {{120, "Sensibilidad al contraste"},
                       {287, "Fecha"},
                       {288, "Hora"},
                       {298, "Sensibilidad"},
                       {c.general, c.texto}});
    else
      s.escribeTextos("Idioma0", 508, "I", {{64, c.texto}});
    EXPECT_EQ(static_cast<bool>(carga(s)), c.bien) << c.que;
  }
}

// The language files are shortened to the given sizes. Loading succeeds with General at 298 and
// Idioma at 150, but fails with 297 and 508 or with 298 and 149.
TEST_F(ModeloMardelTest, FicherosDeIdiomaCortos) {
  for (auto [general, idioma, bien] : {std::tuple{297, 508, false}, {298, 149, false}, {298, 150, true}}) {
    SuiteMardel s(0, general, idioma);
    EXPECT_EQ(static_cast<bool>(carga(s)), bien) << general << ' ' << idioma;
  }
}

}  // namespace
