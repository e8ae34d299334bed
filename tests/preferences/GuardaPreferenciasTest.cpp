/*
 * Checks how GuardaPreferencias saves one Preferencias into six files of a temporary Pref folder.
 * It covers the exact bytes of each file under both decimal separators, which files the leaving
 * save rewrites, and which write failures are only listed and which stop the save. It also checks
 * that a write cut short, killed or run by two processes at once leaves each file whole. SetUp
 * fixes a point separator and creates the folder, and TearDown returns to the system separator.
 * escribeViejos seeds every file so an untouched one stays recognisable.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QMap>

#include "SuiteTemporal.h"
#include "platform/Numeros.h"
#include "preferences/ComunesPreferencias.h"
#include "preferences/FicherosPreferencias.h"
#include "preferences/GuardaPreferencias.h"

namespace {

// The six file names the tests seed and compare; a file left out of this list is neither seeded
// nor checked by any loop below.
const char* const kFicheros[] = {"Comunes", "PrefeZELV", "ColorZV", "ColorSyntonic", "ColorNormal", "Color0"};

Preferencias deFabrica() {
  Preferencias p;
  p.PonPreferenciasDefecto();
  p.PonRangosDefecto();
  p.PonPaletaDefecto();
  p.PonSyntonicDefecto();
  return p;
}

class GuardaPreferenciasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fixed point keeps the expected byte strings independent of the machine's locale; the first
    // test then overrides it on each pass.
    Numeros::fijaSeparadorMaquina('.');
    s.creaCarpeta("Pref");
  }
  void TearDown() override { Numeros::usaSeparadorDelSistema(); }
  QString pref() const { return s.ruta("Pref/"); }

  void escribeViejos() {
    // Each file gets "viejo " plus its own name, so a later read tells whether the save replaced
    // it.
    for (const char* f : kFicheros) s.escribe(QStringLiteral("Pref/") + f, QByteArray("viejo ") + f);
  }

  SuiteTemporal s;
};

}  // namespace

// The files the suite's test programs read, byte for byte, on both kinds of machine.
TEST_F(GuardaPreferenciasTest, GuardaTodoEscribeCadaFicheroExacto) {
  // The same preferences are saved once with a point and once with a comma as separator; only the
  // quoted screen sizes and the quoted constant in PrefeZELV change, while the unquoted 1.5 keeps
  // its point in both passes.
  for (char maquina : {'.', ','}) {
    Numeros::fijaSeparadorMaquina(maquina);
    Preferencias p = deFabrica();
    p.AnchoPantalla = 52.5f;
    p.AltoPantalla = 29.25f;
    p.NIdioma = 1;
    p.PulsosMetro = 90;
    p.DuracionPitido = 1.5f;
    p.SonidoBajo = 200;
    // Box 13 set to 31 reappears as the first number of ColorZV's first line.
    p.Prefe[13] = "31";
    escribeViejos();
    // Per the expected bytes below, D1 lands only in Comunes, and the date lands in PrefeZELV,
    // ColorNormal and ColorSyntonic.
    const GuardaPreferencias::Informe i = GuardaPreferencias::GuardaTodo(pref(), p, "D1", "2024-03-05");
    ASSERT_TRUE(i.grabado()) << maquina;

    const QByteArray ancho = maquina == '.' ? "52.5" : "52,5";
    const QByteArray alto = maquina == '.' ? "29.25" : "29,25";
    const QByteArray constante = maquina == '.' ? "14.33" : "14,33";
    EXPECT_EQ(s.lee("Pref/Comunes"),
              "\"" + ancho + "\",\"" + alto + "\",#FALSE#,1,\"D1\"\r\n\"1\",90,1,1.5,900,200\r\n");
    EXPECT_EQ(s.lee("Pref/PrefeZELV"), "\"" + ancho + "\",\"" + alto + "\",#FALSE#,1,\"2024-03-05\"\r\n" +
                                           "0,90,1,1.5,900,200\r\n\"" + constante + "\",18,18,0\r\n" +
                                           "\"ZEL Vision\"\r\n10,5000\r\n10,240\r\n1,100\r\n1,1000\r\n" +
                                           "10,3000\r\n10,3000\r\n");
    EXPECT_EQ(s.lee("Pref/ColorZV"),
              "31,30,30\r\n140,26,26\r\n0,80,80\r\n86,86,86\r\n180,82,82\r\n70,140,140\r\n"
              "0,0,100\r\n240,240,180\r\n180,180,255\r\n180,10,40\r\n255,255,102\r\n0,204,102\r\n");
    EXPECT_EQ(s.lee("Pref/Color0"),
              "86,86,86\r\n180,82,82\r\n70,140,140\r\n31,30,30\r\n140,26,26\r\n0,80,80\r\n");
    // ColorNormal and ColorSyntonic are compared with the builder functions' own output, and only
    // their start is pinned, so together the checks tie the file to the builder and the builder to
    // a known heading.
    EXPECT_EQ(s.lee("Pref/ColorNormal"), FicherosPreferencias::DatosColorNormal(p, "2024-03-05"));
    EXPECT_TRUE(s.lee("Pref/ColorNormal").startsWith("44,\"2024-03-05\"\r\n255,255,255\r\n"));
    EXPECT_EQ(s.lee("Pref/ColorSyntonic"), FicherosPreferencias::DatosColorSyntonic(p, "2024-03-05"));
    EXPECT_TRUE(s.lee("Pref/ColorSyntonic").startsWith("31,\"2024-03-05\"\r\n\"a\",255,0,0\r\n"));

    // Leaving writes PrefeZELV and ColorZV only.
    escribeViejos();
    // The leaving save takes no doctor text and rewrites only PrefeZELV and ColorZV, so the other
    // seeded files must keep their old bytes.
    ASSERT_TRUE(GuardaPreferencias::GuardaAlSalir(pref(), p, "2024-03-05").grabado());
    EXPECT_EQ(s.lee("Pref/Comunes"), "viejo Comunes");
    EXPECT_EQ(s.lee("Pref/ColorNormal"), "viejo ColorNormal");
    EXPECT_EQ(s.lee("Pref/Color0"), "viejo Color0");
    EXPECT_TRUE(s.lee("Pref/PrefeZELV").startsWith("\"" + ancho));
    EXPECT_TRUE(s.lee("Pref/ColorZV").startsWith("31,30,30\r\n"));
  }
}

// A file that cannot be written is reported, the others are still written, and the whole is
// never taken for saved.
TEST_F(GuardaPreferenciasTest, CadaFalloSeInformaYLosDemasSeEscriben) {
  const Preferencias p = deFabrica();
  // Each non-fatal file is made unwritable in turn by a non-empty folder at its path, which a file
  // write cannot replace.
  for (const char* malo : {"Comunes", "ColorSyntonic", "ColorNormal", "Color0"}) {
    escribeViejos();
    QFile::remove(s.ruta(QStringLiteral("Pref/") + malo));
    s.creaCarpeta(QStringLiteral("Pref/") + malo + "/dentro");  // a folder where the file goes
    const GuardaPreferencias::Informe i = GuardaPreferencias::GuardaTodo(pref(), p, "", "2024-03-05");
    EXPECT_FALSE(i.grabado()) << malo;
    // The failure goes into fallos with the file's name while fatal stays ok, and all five other
    // files must differ from their seeds, including those saved after the failing one.
    EXPECT_TRUE(i.fatal.ok()) << malo;
    ASSERT_EQ(i.fallos.size(), 1) << malo;
    EXPECT_TRUE(i.fallos[0].mensaje.contains(malo)) << i.fallos[0].mensaje.toStdString();
    for (const char* f : kFicheros)
      if (QByteArray(f) != malo) {
        EXPECT_NE(s.lee(QStringLiteral("Pref/") + f), QByteArray("viejo ") + f) << f;
      }
    // Removing the blocking folder gives the next pass all six paths back.
    QDir(s.ruta(QStringLiteral("Pref/") + malo)).removeRecursively();
  }
}

// PrefeZELV or ColorZV failing ends the save there: the program shows it and ends.
TEST_F(GuardaPreferenciasTest, FalloDePrefeZELVOColorZVEsFatal) {
  // When either file cannot be written, fatal names it and the three colour files after it keep
  // their seeds, so the save stops before reaching them.
  for (const char* malo : {"PrefeZELV", "ColorZV"}) {
    escribeViejos();
    QFile::remove(s.ruta(QStringLiteral("Pref/") + malo));
    s.creaCarpeta(QStringLiteral("Pref/") + malo + "/dentro");
    const Preferencias p = deFabrica();
    const GuardaPreferencias::Informe i = GuardaPreferencias::GuardaTodo(pref(), p, "", "2024-03-05");
    EXPECT_FALSE(i.grabado());
    EXPECT_FALSE(i.fatal.ok());
    EXPECT_TRUE(i.fatal.mensaje.contains(malo));
    for (const char* f : {"ColorSyntonic", "ColorNormal", "Color0"})
      EXPECT_EQ(s.lee(QStringLiteral("Pref/") + f), QByteArray("viejo ") + f);
    // The leaving save writes both of these files, so it reports the same failure as fatal.
    EXPECT_FALSE(GuardaPreferencias::GuardaAlSalir(pref(), p, "2024-03-05").fatal.ok());
    QDir(s.ruta(QStringLiteral("Pref/") + malo)).removeRecursively();
  }
}

// A write that the system refuses half-way (the file-size limit) leaves that file whole as
// it was; Comunes, small enough, is written.
TEST_F(GuardaPreferenciasTest, EscrituraCortadaDejaElFicheroAnterior) {
  escribeViejos();
  const Preferencias p = deFabrica();
  struct rlimit antes;
  // The soft file-size limit drops to 80 bytes with SIGXFSZ ignored, so an oversized write fails
  // with an error instead of killing the test process; both are restored before any assertion that
  // could return early.
  getrlimit(RLIMIT_FSIZE, &antes);
  auto senal = signal(SIGXFSZ, SIG_IGN);
  struct rlimit limite = antes;
  limite.rlim_cur = 80;
  setrlimit(RLIMIT_FSIZE, &limite);
  const GuardaPreferencias::Informe i = GuardaPreferencias::GuardaTodo(pref(), p, "", "2024-03-05");
  setrlimit(RLIMIT_FSIZE, &antes);
  signal(SIGXFSZ, senal);
  // Comunes fits under 80 bytes and is saved; PrefeZELV does not and fails fatally, so every later
  // file keeps its seed.
  EXPECT_FALSE(i.fatal.ok());
  EXPECT_TRUE(i.fatal.mensaje.contains("PrefeZELV"));
  EXPECT_EQ(s.lee("Pref/Comunes"), ComunesPreferencias::RegistroComunes(p, "").datos());
  for (const char* f : {"PrefeZELV", "ColorZV", "ColorSyntonic", "ColorNormal", "Color0"})
    EXPECT_EQ(s.lee(QStringLiteral("Pref/") + f), QByteArray("viejo ") + f);
  // Exactly six regular files remain, so the refused write left no extra file beside them.
  EXPECT_EQ(QDir(pref()).entryList(QDir::Files).size(), 6);
}

// A process killed while saving, and two processes saving at once, leave every file whole:
// one save's bytes or the other's, never a mixture or a part.
TEST_F(GuardaPreferenciasTest, ProcesosMatadosOSimultaneosDejanFicherosEnteros) {
  Preferencias a = deFabrica();
  Preferencias b = deFabrica();
  b.AnchoPantalla = 33;
  b.PulsosMetro = 120;
  b.UltColorNormal = 10;
  b.Prefe[4] = "1";
  // The two saves of a and b record the only contents a file may hold afterwards; a and b differ
  // in screen width, metronome, last normal colour and box 4.
  ASSERT_TRUE(GuardaPreferencias::GuardaTodo(pref(), a, "A", "2024-03-05").grabado());
  QMap<QString, QByteArray> deA, deB;
  for (const char* f : kFicheros) deA[f] = s.lee(QStringLiteral("Pref/") + f);
  ASSERT_TRUE(GuardaPreferencias::GuardaTodo(pref(), b, "B", "2024-03-05").grabado());
  for (const char* f : kFicheros) deB[f] = s.lee(QStringLiteral("Pref/") + f);

  auto guardaSinFin = [&](const Preferencias& p, const QByteArray& doctor) {
    for (;;) GuardaPreferencias::GuardaTodo(pref(), p, doctor, "2024-03-05");
  };
  // Two children save a and b without end while the parent saves a 40 times, each time checking
  // that every file equals one recorded version; the children never return, so only SIGKILL stops
  // them, possibly mid-save.
  const pid_t matado = fork();
  if (matado == 0) guardaSinFin(a, "A");
  const pid_t otro = fork();
  if (otro == 0) guardaSinFin(b, "B");
  for (int vuelta = 0; vuelta < 40; ++vuelta) {
    GuardaPreferencias::GuardaTodo(pref(), a, "A", "2024-03-05");
    for (const char* f : kFicheros) {
      const QByteArray d = s.lee(QStringLiteral("Pref/") + f);
      ASSERT_TRUE(d == deA[f] || d == deB[f]) << f << " " << d.constData();
    }
  }
  kill(matado, SIGKILL);
  kill(otro, SIGKILL);
  // Reaping both children ensures neither is still writing when the final check reads the files.
  waitpid(matado, nullptr, 0);
  waitpid(otro, nullptr, 0);
  for (const char* f : kFicheros) {
    const QByteArray d = s.lee(QStringLiteral("Pref/") + f);
    EXPECT_TRUE(d == deA[f] || d == deB[f]) << f;
  }
}
