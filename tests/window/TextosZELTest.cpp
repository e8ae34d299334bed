/*
 * Tests how TextosZEL loads its interface texts from the Idiomas and General<n> files in a
 * temporary suite's Pref folder. A full table fills menus, labels and captions by index. A short,
 * damaged or missing one sets Respaldo and brings in built-in texts for the language. The helpers
 * write record files with EscritorRegistro: tabla writes a numbered text table and Idiomas writes
 * a two-language list. Later cases check that help folder names leading out of the programs folder
 * are refused, and that file-failure messages follow the loaded texts.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "SuiteTemporal.h"
#include "platform/Ficheros.h"
#include "platform/TextosFallo.h"
#include "shell/ExportaComandos.h"
#include "shell/PaseDiapositivas.h"
#include "suite/RegistroTexto.h"
#include "window/TextosZEL.h"

namespace {

// A table of n texts "T0", "T1" ... as the installed files hold them; the help folder's
// name, text 1, may be given.
QByteArray tabla(int n, int cuenta = -1, const QByteArray& ayuda = "T1") {
  // The first record holds the count. A cuenta different from n gives a header that disagrees with
  // the texts actually written, as the damaged-file cases need.
  EscritorRegistro e;
  e.entero(cuenta < 0 ? n : cuenta).finRegistro();
  // Text k is "Tk" except text 1, which is the help folder's name, so a test can pass a path that
  // leaves the suite.
  for (int k = 0; k < n; ++k) e.texto(k == 1 ? ayuda : "T" + QByteArray::number(k)).finRegistro();
  return e.datos();
}

// Each instance owns its own SuiteTemporal with an Idiomas file listing two languages. pref and
// programas return folder paths with a trailing separator, which is why RutaAyuda can be compared
// as programas() plus a name.
struct Idiomas {
  Idiomas() {
    EscritorRegistro e;
    e.entero(2).finRegistro().texto("Espa\xF1ol").finRegistro().texto("English").finRegistro();
    s.escribe("Pref/Idiomas", e.datos());
  }
  QString pref() const { return s.ruta("Pref/"); }
  QString programas() const { return s.ruta("Programas/"); }
  SuiteTemporal s;
};

}  // namespace

TEST(TextosZEL, IndiceCompleto) {
  Idiomas i;
  i.s.escribe("Pref/General1", tabla(310));
  TextosZEL t;
  t.CargaTextos(i.pref(), i.programas(), 1, false);
  // With all 310 texts present, nothing falls back to the built-in texts.
  EXPECT_FALSE(t.Respaldo);
  EXPECT_EQ(t.ListIdioma, (QList<QByteArray>{"Espa\xF1ol", "English"}));
  EXPECT_EQ(t.NumIdiomas, 2);
  EXPECT_EQ(t.RutaAyuda, i.programas() + "T1");
  EXPECT_EQ(t.rotulo("LblIdioma"), "T0");

  // Men entries map to scattered table indices, so each pair is checked on its own. Men(22) has no
  // entry in the map and stays empty.
  const std::pair<int, const char*> men[] = {{0, "T0"},   {1, "T162"},  {2, "T163"},  {4, "T165"},
                                             {6, "T16"},  {7, "T17"},   {8, "T167"},  {15, "T174"},
                                             {17, "T18"}, {18, "T19"},  {19, "T178"}, {21, "T180"},
                                             {26, "T26"}, {30, "T115"}, {22, ""}};
  for (const auto& [k, texto] : men) EXPECT_EQ(t.Men[k], texto) << "Men(" << k << ")";
  EXPECT_EQ(t.TextosImprime[0], "T308");
  EXPECT_EQ(t.TextosImprime[1], "T309");
  EXPECT_EQ(t.Etiqueta[0], "0. T90");
  EXPECT_EQ(t.Etiqueta[4], "4. T237");
  EXPECT_EQ(t.Etiqueta[9], "9. T243");
  EXPECT_EQ(t.Etiqueta[10], "");
  EXPECT_EQ(t.Cabe[1], "T120");
  EXPECT_EQ(t.Cabe[3], "T121");
  EXPECT_EQ(t.Meses[1], "T78");
  EXPECT_EQ(t.Meses[12], "T89");
  EXPECT_EQ(t.rotulo("LblS(6)"), "T77");
  EXPECT_EQ(t.rotulo("Frame6(0)"), "T217");
  EXPECT_EQ(t.rotulo("FrmColNor(3)"), "T221");
  EXPECT_EQ(t.rotulo("CmdCancelC"), "T46");
  // The LbM hints come padded with a blank on each side.
  EXPECT_EQ(t.rotulo("LbM(0)"), " T249 ");
  EXPECT_EQ(t.rotulo("LbM(14)"), "T260") << "the one hint without blanks";
  EXPECT_EQ(t.rotulo("LbM(16)"), " T176 ");
  EXPECT_EQ(t.rotulo("Lbl(0)"), "T55:");
  EXPECT_EQ(t.rotulo("Label10"), "T20");
  EXPECT_EQ(t.rotulo("LblClave(0)"), "T48");
  EXPECT_EQ(t.rotulo("CmdIncluye"), "T54");
  EXPECT_EQ(t.rotulo("LbInches"), "cm");

  // The last argument switches the size unit to inches. The same table then gives LbInches the
  // text of Men(8) instead of "cm".
  t.CargaTextos(i.pref(), i.programas(), 1, true);
  EXPECT_EQ(t.rotulo("LbInches"), "T167") << "Men(8) when the size is in inches";
}

// The last entry of the table is empty: 309 texts complete the map, the print question's
// title is empty.
TEST(TextosZEL, TrescientosNueveTextosBastan) {
  Idiomas i;
  // The table is one text short. Loading still succeeds and only the print title, the last mapped
  // entry, comes out empty.
  i.s.escribe("Pref/General0", tabla(309));
  TextosZEL t;
  t.CargaTextos(i.pref(), i.programas(), 0, false);
  EXPECT_FALSE(t.Respaldo);
  EXPECT_EQ(t.TextosImprime[0], "T308");
  EXPECT_EQ(t.TextosImprime[1], "");
  EXPECT_EQ(t.rotulo("CmdIncluye"), "T54");
}

// A short file keeps its texts up to the first one it lacks; the built-in texts take their
// own targets; the rest keeps what it had.
TEST(TextosZEL, FicheroCortoDejaSusTextosYRespaldo) {
  Idiomas i;
  // 200 texts stop the map partway. Entries before the first missing index keep their file texts,
  // and Respaldo is set.
  i.s.escribe("Pref/General0", tabla(200));
  TextosZEL t;
  // Preset values show that the fallback does not touch the print texts.
  t.TextosImprime = {"antes", "antes"};
  t.CargaTextos(i.pref(), i.programas(), 0, false);
  EXPECT_TRUE(t.Respaldo);
  EXPECT_EQ(t.rotulo("LblIdioma"), "T0");
  EXPECT_EQ(t.Men[0], "T0");
  EXPECT_EQ(t.Men[4], "T165");
  EXPECT_EQ(t.Men[17], "T18");
  EXPECT_EQ(t.Men[19], "T178");
  EXPECT_EQ(t.Men[30], "T115");
  EXPECT_EQ(t.TextosImprime, (QList<QByteArray>{"antes", "antes"}));
  // These entries lie beyond the short table and have built-in texts, so those texts replace them.
  EXPECT_EQ(t.Men[1], "Debe entrar un I.D.");
  EXPECT_EQ(t.Men[26], "Clave err\xF3nea");
  EXPECT_EQ(t.RutaAyuda, i.programas() + "Ayuda");
  EXPECT_EQ(t.Etiqueta[0], "0. Gesti\xF3n de pacientes");
  EXPECT_EQ(t.rotulo("Label80"), "") << "the map stopped before it, and the fallback leaves it";
}

TEST(TextosZEL, SinFicheroDelIdiomaTextosFijos) {
  struct Caso {
    int idioma;
    const char* ayuda;
    QByteArray men2, etiqueta9, cabe1, lunes, mes9, lbm11, frame6_4, lbl11;
  };
  // Without any General file, language 0 gets the Spanish built-in texts and language 3 the
  // English ones. Lbl(11) has an English text but no Spanish one.
  const Caso casos[] = {
      {0, "Ayuda", "para acceder a otros programas", "9. Terminar", "Estereotest", "Lun", "Septiembre",
       " Cambia clave ", "Verde", ""},
      {3, "Help", "to access a program", "9. End Program", "Stereo Test", "Sun", "September",
       " New password ", "Cyan", "Horizontal / Vertical Factor"},
  };
  for (const Caso& c : casos) {
    Idiomas i;
    TextosZEL t;
    t.CargaTextos(i.pref(), i.programas(), c.idioma, false);
    EXPECT_TRUE(t.Respaldo);
    EXPECT_EQ(t.ListIdioma.size(), 2) << "the list of languages is filled";
    EXPECT_EQ(t.RutaAyuda, i.programas() + c.ayuda);
    EXPECT_EQ(t.Men[2], c.men2);
    EXPECT_EQ(t.Etiqueta[9], c.etiqueta9);
    EXPECT_EQ(t.Cabe[1], c.cabe1);
    EXPECT_EQ(t.rotulo("LblS(0)"), c.lunes);
    EXPECT_EQ(t.Meses[9], c.mes9);
    EXPECT_EQ(t.rotulo("LbM(11)"), c.lbm11);
    EXPECT_EQ(t.rotulo("Frame6(4)"), c.frame6_4);
    EXPECT_EQ(t.rotulo("Lbl(11)"), c.lbl11);
    EXPECT_EQ(t.Men[19], "") << "no built-in text for it";
    EXPECT_EQ(t.Men[17], "");
  }
}

TEST(TextosZEL, FicherosDanadosLlevanAlRespaldo) {
  struct Caso {
    const char* que;
    QByteArray general;
    bool idiomas;
  };
  const Caso casos[] = {
      {"count above the texts present", tabla(310, 311), true},
      {"count beyond 16 bits", tabla(3, 40000), true},
      {"not a table", "\"sin cuenta\"\r\n", true},
      {"no Idiomas, even with a good General0", tabla(310), false},
  };
  for (const Caso& c : casos) {
    Idiomas i;
    // Without the Idiomas file the list of languages stays empty, which the last check relies on.
    if (!c.idiomas) QFile::remove(i.s.ruta("Pref/Idiomas"));
    i.s.escribe("Pref/General0", c.general);
    TextosZEL t;
    t.CargaTextos(i.pref(), i.programas(), 0, false);
    EXPECT_TRUE(t.Respaldo) << c.que;
    EXPECT_EQ(t.Men[0], "") << c.que << ": nothing of the file is used";
    EXPECT_EQ(t.Men[3], "Se han grabado las preferencias") << c.que;
    EXPECT_EQ(t.ListIdioma.isEmpty(), !c.idiomas) << c.que;
  }
}

// After a change of language the built-in texts replace only their own targets.
TEST(TextosZEL, CambioDeIdiomaConservaLoQueElRespaldoNoToca) {
  Idiomas i;
  i.s.escribe("Pref/General1", tabla(310));
  TextosZEL t;
  t.CargaTextos(i.pref(), i.programas(), 1, false);
  // Switching to language 0, which has no General0, keeps the English file's texts wherever no
  // built-in text exists.
  t.CargaTextos(i.pref(), i.programas(), 0, false);
  EXPECT_EQ(t.Men[17], "T18");
  EXPECT_EQ(t.rotulo("Label80"), "T206");
  EXPECT_EQ(t.rotulo("LbM(13)"), " T293 ");
  EXPECT_EQ(t.Men[1], "Debe entrar un I.D.");
  EXPECT_EQ(t.rotulo("Label10"), "Nuevo paciente");
}

// A help folder's name that would lead out of the programs folder is not taken: the slides
// are looked for, and the text export is written, in the built-in help folder.
TEST(TextosZEL, CarpetaDeAyudaFueraDeLaSuiteNoSeToma) {
  // Four kinds of escaping name are tried: parent steps with either separator, a bare "..", and an
  // absolute path.
  for (const QByteArray& ayuda :
       {QByteArray("../../x"), QByteArray("..\\x"), QByteArray(".."), QByteArray("/tmp")}) {
    for (int n : {0, 1}) {
      Idiomas i;
      i.s.escribe("Pref/General" + QString::number(n), tabla(310, -1, ayuda));
      const QString fija = n == 0 ? "Ayuda" : "Help";
      // The built-in help folder holds a ZelVTest4 folder, giving the slide loader and the export
      // something to find.
      i.s.creaCarpeta("Programas/" + fija + "/ZelVTest4");
      TextosZEL t;
      t.CargaTextos(i.pref(), i.programas(), n, false);
      EXPECT_FALSE(t.Respaldo);
      EXPECT_EQ(t.RutaAyuda, i.programas() + fija) << ayuda.constData();
      PaseDiapositivas p;
      p.CargaDiapositivas(t.RutaAyuda);
      ASSERT_TRUE(ExportaComandos::GrabaComandos(t.RutaAyuda, {{"Label10", "x"}}, t));
      // The export lands beside ZelVTest4 in the built-in folder, not wherever the refused name
      // pointed.
      EXPECT_TRUE(i.s.existe("Programas/" + fija + "/ZelVTest4Comandos")) << ayuda.constData();
    }
  }
}

// The texts of failed file operations come from General after the index map; an older
// file without them leaves the built-in texts of its language.
TEST(TextosZEL, TextosDeFallosDeFicheros) {
  Idiomas i;
  const QString falta = i.s.ruta("NoHay/x");
  // Writing into a missing folder fails, and the failure message is built from the loaded texts.
  auto mensaje = [&] { return Ficheros::graba(falta, "x").mensaje; };
  // A 342-text table reaches the failure texts that follow the index map, such as T331 and T338.
  i.s.escribe("Pref/General1", tabla(342));
  TextosZEL t;
  t.CargaTextos(i.pref(), i.programas(), 1, false);
  EXPECT_EQ(mensaje(), "T331 " + falta + ": T338");
  // With only 310 texts the failure texts are absent, so language 1 keeps its built-in English
  // wording.
  i.s.escribe("Pref/General1", tabla(310));
  t.CargaTextos(i.pref(), i.programas(), 1, false);
  EXPECT_EQ(mensaje(), "Cannot write the file " + falta + ": the folder does not exist");
  t.CargaTextos(i.pref(), i.programas(), 0, false);  // no General0: the built-in Spanish texts
  EXPECT_TRUE(t.Respaldo);
  EXPECT_EQ(mensaje(), "No se puede escribir el fichero " + falta + ": la carpeta no existe");
}
