/*
 * Tests the program start against a temporary suite folder: CargaInicial, then IniciaPrograma, and
 * CargaFinal where the test needs the chosen program. A first start must write every preference
 * file to the byte, and a later start must read back what the user saved. When a reading step
 * fails, the warning must begin with that step's number and the preferences must fall back to the
 * defaults. Each test installs a suite with instala, starts it with arranca and checks the
 * fallback with esperaDefectos. Tests needing a second start first call primeraVez on the
 * fixture's folder.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "PruebaFechaFija.h"
#include "SuiteTemporal.h"
#include "platform/Numeros.h"
#include "platform/Reloj.h"
#include "preferences/ComunesPreferencias.h"
#include "preferences/FicherosPreferencias.h"
#include "shell/Arranque.h"

namespace {

// Color0 as installed. The start never rewrites it, and its first three lines read back as the
// colours that follow the normal palette: indices 45 to 47 when the palette ends at 44.
const QByteArray kColor0 = "1,2,3\r\n4,5,6\r\n7,8,9\r\n30,30,30\r\n140,26,26\r\n0,80,80\r\n";

// Expected PrefeZELV after a first start on a point-decimal machine. The comma-machine test
// changes only the quoted "14.33" in it.
const QByteArray kPrefeZELVPrimeraVez =
    "\"102\",\"57\",#FALSE#,0,\"2024-03-05\"\r\n"
    "0,60,1,50,900,500\r\n"
    "\"14.33\",18,18,0\r\n"
    "\"ZEL Vision\"\r\n"
    "10,5000\r\n10,240\r\n1,100\r\n1,1000\r\n10,3000\r\n10,3000\r\n";

// Expected ColorZV after a first start, twelve colour lines.
const QByteArray kColorZVPrimeraVez =
    "30,30,30\r\n140,26,26\r\n0,80,80\r\n86,86,86\r\n180,82,82\r\n70,140,140\r\n"
    "0,0,100\r\n240,240,180\r\n180,180,255\r\n180,10,40\r\n255,255,102\r\n0,204,102\r\n";

// Expected ColorNormal: a first line whose count 44 is read as UltColorNormal, then 45 colours
// with indices 0 to 44.
const QByteArray kColorNormalPrimeraVez =
    "44,\"2024-03-05\"\r\n"
    "255,255,255\r\n255,192,192\r\n255,224,192\r\n255,255,192\r\n192,255,192\r\n"
    "192,255,255\r\n192,192,255\r\n255,192,255\r\n224,224,224\r\n255,128,128\r\n"
    "255,192,128\r\n255,255,128\r\n128,255,128\r\n128,255,255\r\n128,128,255\r\n"
    "255,128,255\r\n208,208,208\r\n255,0,0\r\n255,128,0\r\n255,255,0\r\n0,255,0\r\n"
    "0,255,255\r\n0,0,255\r\n255,0,255\r\n128,128,128\r\n192,0,0\r\n192,64,0\r\n"
    "192,192,0\r\n0,192,0\r\n0,192,192\r\n0,0,192\r\n192,0,192\r\n64,64,64\r\n"
    "128,0,0\r\n128,64,0\r\n128,128,0\r\n0,128,0\r\n0,128,128\r\n0,0,128\r\n"
    "128,0,128\r\n0,0,0\r\n160,160,160\r\n96,96,96\r\n176,176,176\r\n192,192,192\r\n";

// Expected ColorSyntonic: count 31, then 32 named colours with indices 0 to 31. Index 21 is "w"
// and index 31 is 0,0,0, as the first test checks.
const QByteArray kColorSyntonicPrimeraVez =
    "31,\"2024-03-05\"\r\n"
    "\"a\",255,0,0\r\n\"d\",255,204,0\r\n\"q\",255,255,102\r\n\"p\",0,153,204\r\n"
    "\"w\",124,51,153\r\n\"u\",0,0,204\r\n\"D\",153,204,255\r\n\"S\",255,255,0\r\n"
    "\"N\",204,0,204\r\n\"l\",102,0,204\r\n\"m\",102,255,51\r\n\"aw\",180,10,40\r\n"
    "\"ad\",255,15,0\r\n\"aq\",255,65,9\r\n\"mq\",0,204,0\r\n\"md\",0,255,0\r\n"
    "\"mu\",51,153,51\r\n\"mp\",0,204,102\r\n\"pu\",0,0,255\r\n\"uw\",51,51,255\r\n"
    "\"pw\",44,0,140\r\n\"w\",188,0,255\r\n\"N\",255,255,255\r\n\"\",227,227,227\r\n"
    "\"\",199,199,199\r\n\"\",171,171,171\r\n\"\",143,143,143\r\n\"\",115,115,115\r\n"
    "\"\",87,87,87\r\n\"\",59,59,59\r\n\"\",28,28,28\r\n\"\",0,0,0\r\n";

// A suite as installed: programs folder, preferences folder with Comunes and Color0,
// binaural folder with one sound, installation settings; no results folder yet.
void instala(const SuiteTemporal& s) {
  // Only Programas/Exe is created, yet the sound paths checked later still lie under
  // Programas/Sonidos.
  s.creaCarpeta("Programas/Exe");
  // Comunes holds values other than the first-run ones, so the first test can show the start
  // overwriting it.
  s.escribe("Pref/Comunes", "\"90\",\"50\",#TRUE#,1,\"D9\"\r\n\"1\",70,2,40,800,400\r\n");
  s.escribe("Pref/Color0", kColor0);
  // An empty file is enough to count as a binaural sound; its name without extension becomes the
  // entry in NombresBinaural.
  s.escribe("Binaural/Alfa.wav", "");
  // ClaveInicial is what ClaveFichero holds after the first start, as
  // TrasElFalloLosColoresSeLeenOtraVez expects.
  AjustesInstalacion a;
  a.ClaveInicial = "4821";
  a.ClaveAdmin = "1234";
  a.CodigoDoctor = "D1";
  a.ClaveDoctor = "5678";
  a.NombreDoctor = "Ruiz";
  a.NombrePaciente = "Uno";
  // ASSERT inside a void helper returns only from instala, so a failed save is recorded while the
  // calling test goes on.
  ASSERT_TRUE(a.graba(s.raiz()));
}

Arranque::Inicio arranca(ServiciosZEL& e, const SuiteTemporal& s) {
  // EXPECT rather than ASSERT: a failed CargaInicial is reported, but IniciaPrograma still runs.
  EXPECT_TRUE(Arranque::CargaInicial(e, s.raiz()));
  Arranque::Inicio i = Arranque::IniciaPrograma(e);
  // fatal converts to true while the start may go on; PrimeraVezQueNoPuedeEscribirTermina shows it
  // false when the start must end.
  EXPECT_TRUE(i.fatal) << i.fatal.mensaje.toStdString();
  return i;
}

// The values a start leaves when the defaults are in force, checked in the preferences and again
// in the Comunes record built from them.
void esperaDefectos(const ServiciosZEL& e) {
  const Preferencias& p = e.Preferencias.Valores;
  EXPECT_FLOAT_EQ(p.AnchoPantalla, 102);
  EXPECT_FLOAT_EQ(p.AltoPantalla, 57);
  EXPECT_FALSE(p.Pulgadas);
  EXPECT_EQ(p.NIdioma, 0);
  EXPECT_EQ(p.PulsosMetro, 60);
  EXPECT_EQ(p.TituloInforme, "ZEL Vision");
  EXPECT_EQ(p.Prefe[0], "102");
  // RegistroComunes rebuilds the Comunes fields from the preferences and the doctor code, so they
  // must agree with the preferences.
  const Comunes c = ComunesPreferencias::RegistroComunes(p, e.Actual.CodigoDoctor);
  EXPECT_EQ(c.NIdioma, 0);
  EXPECT_DOUBLE_EQ(c.AnchoPantalla, 102);
  EXPECT_TRUE(p.PitidoCampo);
}

class ArranquePreferenciasTest : public PruebaFechaFija {
 protected:
  // A suite after its first start, ready for a second one.
  void primeraVez() {
    // Leaves s as a first start left it, so the test can overwrite single files before a second
    // start.
    instala(s);
    ServiciosZEL e;
    const Arranque::Inicio i = arranca(e, s);
    // On failure this ASSERT ends only primeraVez, and the caller then runs on a folder that may
    // be incomplete.
    ASSERT_TRUE(i.aviso.isEmpty()) << i.aviso.toStdString();
  }

  SuiteTemporal s;
};

}  // namespace

TEST_F(ArranquePreferenciasTest, PrimeraVezEscribeLosFicherosDePreferencias) {
  instala(s);
  ServiciosZEL e;
  const Arranque::Inicio i = arranca(e, s);
  EXPECT_TRUE(i.aviso.isEmpty()) << i.aviso.toStdString();

  EXPECT_EQ(s.lee("Pref/PrefeZELV"), kPrefeZELVPrimeraVez);
  EXPECT_EQ(s.lee("Pref/ColorZV"), kColorZVPrimeraVez);
  EXPECT_EQ(s.lee("Pref/ColorNormal"), kColorNormalPrimeraVez);
  EXPECT_EQ(s.lee("Pref/ColorSyntonic"), kColorSyntonicPrimeraVez);
  // After a first start, Comunes holds the first-run values and an empty doctor field, although
  // the installation sets CodigoDoctor to "D1".
  EXPECT_EQ(s.lee("Pref/Comunes"), "\"102\",\"57\",#FALSE#,0,\"\"\r\n\"1\",60,1,50,900,500\r\n");
  EXPECT_EQ(s.lee("Pref/Color0"), kColor0) << "Color0 is installed, never written at start";

  // Then read back: 45 palette colours and the three of Color0 after them.
  const Preferencias& p = e.Preferencias.Valores;
  esperaDefectos(e);
  EXPECT_EQ(p.UltColorNormal, 44);
  EXPECT_EQ(p.ColoresNormal[44], (ColorRGB{192, 192, 192}));
  EXPECT_EQ(p.ColoresNormal[45], (ColorRGB{1, 2, 3}));
  EXPECT_EQ(p.ColoresNormal[47], (ColorRGB{7, 8, 9}));
  EXPECT_EQ(p.UltColorSyn, 31);
  EXPECT_EQ(p.NombresSyn[21], "w");
  EXPECT_EQ(p.ColoresSyn[31], (ColorRGB{0, 0, 0}));
  EXPECT_EQ(p.MaxDesliza[0], 5000);
  EXPECT_EQ(p.Prefe[39], "102");
  // Sound paths are built under the suite root even though that folder was never created.
  EXPECT_EQ(p.SonidosMetro[1], s.ruta("Programas/Sonidos/Metro2.wav"));
  EXPECT_EQ(e.Suite.SonidoPlop, s.ruta("Programas/Sonidos/Plop.wav"));
  EXPECT_EQ(p.NombresBinaural, QList<QByteArray>{"Alfa"});
  EXPECT_EQ(p.FicherosBinaural, QList<QString>{s.ruta("Binaural/Alfa.wav")});
  EXPECT_FALSE(p.SinDibujar);
  EXPECT_FALSE(p.ModoAnaglifo);
}

TEST_F(ArranquePreferenciasTest, PrimeraVezConComaDecimal) {
  Numeros::fijaSeparadorMaquina(',');
  instala(s);
  ServiciosZEL e;
  EXPECT_TRUE(arranca(e, s).aviso.isEmpty());
  QByteArray esperado = kPrefeZELVPrimeraVez;
  // Only the quoted decimal follows the machine separator; the value still reads back as 14.33.
  esperado.replace("\"14.33\"", "\"14,33\"");
  EXPECT_EQ(s.lee("Pref/PrefeZELV"), esperado);
  EXPECT_FLOAT_EQ(e.Preferencias.Valores.ConstantePrefe, 14.33f);
}

// A second start must read what was saved, not repeat the first run. The quoted "80,5" comes back
// as 80.5 and is stored in Prefe[0] with a point.
TEST_F(ArranquePreferenciasTest, SegundoArranqueLeeSinPrimeraVezYConservaElPacienteDevuelto) {
  primeraVez();
  // What the user saved and what an outside program handed back.
  s.escribe("Pref/PrefeZELV",
            "\"80,5\",\"45\",#TRUE#,1,\"2024-03-01\"\r\n0,72,3,25,1000,300\r\n\"14.33\",20,20,"
            "0\r\n\"Cl\xEDnica\"\r\n"
            "5,4000\r\n10,240\r\n1,100\r\n1,1000\r\n10,3000\r\n10,2500\r\n");
  // A palette of only two colours makes UltColorNormal 1, so Color0 starts at index 2.
  s.escribe("Pref/ColorNormal", "1,\"2024-03-01\"\r\n1,1,1\r\n2,2,2\r\n");
  // Clave and Programa as an outside program left them; the second start must keep both unchanged.
  s.escribe("Pref/Clave", "\"9999\"\r\n");
  s.escribe("Pref/Programa", "\"A12\",\"\",\"#TRUE#\"\r\n");

  ServiciosZEL e;
  const Arranque::Inicio i = arranca(e, s);
  EXPECT_TRUE(i.aviso.isEmpty()) << i.aviso.toStdString();
  // CargaFinal is what loads Programa, so IDActual is checked only after it.
  ASSERT_TRUE(Arranque::CargaFinal(e));
  EXPECT_EQ(e.Actual.IDActual(), "A12");
  EXPECT_EQ(s.lee("Pref/Programa"), "\"A12\",\"\",\"#TRUE#\"\r\n");
  EXPECT_EQ(s.lee("Pref/Clave"), "\"9999\"\r\n");
  EXPECT_EQ(e.Preferencias.ClaveFichero, "9999");
  EXPECT_EQ(s.lee("Pref/ColorNormal"), "1,\"2024-03-01\"\r\n1,1,1\r\n2,2,2\r\n");

  const Preferencias& p = e.Preferencias.Valores;
  EXPECT_FLOAT_EQ(p.AnchoPantalla, 80.5f);
  EXPECT_EQ(p.Prefe[0], "80.5");
  EXPECT_TRUE(p.Pulgadas);
  EXPECT_EQ(p.NIdioma, 1);
  EXPECT_EQ(p.MinDesliza[0], 5);
  EXPECT_EQ(p.MaxDesliza[5], 2500);
  EXPECT_EQ(p.TituloInforme, "Cl\xEDnica");
  EXPECT_EQ(p.UltColorNormal, 1);
  EXPECT_EQ(p.ColoresNormal[2], (ColorRGB{1, 2, 3})) << "Color0 right after the palette";
  EXPECT_FALSE(p.PitidoCampo) << "only the defaults set it";
  // The values shared with Comunes are those of PrefeZELV.
  const Comunes c = ComunesPreferencias::RegistroComunes(p, e.Actual.CodigoDoctor);
  EXPECT_DOUBLE_EQ(c.AnchoPantalla, 80.5);
  EXPECT_TRUE(c.Pulgadas);
  EXPECT_EQ(c.NIdioma, 1);
  EXPECT_EQ(c.PulsosMetro, 72);
  EXPECT_FLOAT_EQ(c.DuracionPitido, 25);
  EXPECT_EQ(c.SonidoBajo, 300);
}

// Each case damages one file after a first start and names the step whose failure must open the
// warning with "Error: <step>\r". Steps 0 and 1 cover PrefeZELV, step 2 covers Clave, Binaural and
// ColorZV, and step 4 covers ColorSyntonic and Color0.
TEST_F(ArranquePreferenciasTest, FalloAtrapadoDaElPasoYLosDefectos) {
  struct Caso {
    const char* que;
    int paso;
    std::function<void(const SuiteTemporal&)> dana;
  };
  const Caso casos[] = {
      {"damaged PrefeZELV", 0, [](const SuiteTemporal& s) { s.escribe("Pref/PrefeZELV", "basura"); }},
      {"empty PrefeZELV", 0, [](const SuiteTemporal& s) { s.escribe("Pref/PrefeZELV", ""); }},
      {"a sound value that is no number", 1,
       [](const SuiteTemporal& s) {
         QByteArray d = kPrefeZELVPrimeraVez;
         s.escribe("Pref/PrefeZELV", d.replace("0,60,1", "0,sesenta,1"));
       }},
      {"Clave missing", 2, [](const SuiteTemporal& s) { QFile::remove(s.ruta("Pref/Clave")); }},
      {"Binaural missing", 2, [](const SuiteTemporal& s) { QDir(s.ruta("Binaural")).removeRecursively(); }},
      {"short ColorZV", 2, [](const SuiteTemporal& s) { s.escribe("Pref/ColorZV", "1,2,3\r\n"); }},
      {"33 Syntonic colours", 4,
       [](const SuiteTemporal& s) {
         // 33 Syntonic colours, one more than the 32 of the default file, must make step 4 fail.
         s.escribe("Pref/ColorSyntonic", "32,\"x\"\r\n" + QByteArray("\"a\",1,2,3\r\n").repeated(33));
       }},
      {"Color0 missing", 4, [](const SuiteTemporal& s) { QFile::remove(s.ruta("Pref/Color0")); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // A fresh suite for each case; it hides the fixture's s so the cases cannot affect one
    // another.
    SuiteTemporal s;
    instala(s);
    {
      // The first start runs in its own scope, so its services are gone before the second start.
      ServiciosZEL e;
      arranca(e, s);
    }
    // Values of the user's own, so that the defaults show.
    QByteArray propio = kPrefeZELVPrimeraVez;
    // The user's own sizes and language replace the first-run ones, so that esperaDefectos only
    // passes if the failure really restored the defaults.
    s.escribe("Pref/PrefeZELV", propio.replace("\"102\",\"57\",#FALSE#,0", "\"80\",\"45\",#TRUE#,1"));
    c.dana(s);

    ServiciosZEL e;
    const Arranque::Inicio i = arranca(e, s);
    // The step number follows "Error: " and a carriage return ends it; case 2, for example, must
    // start with "Error: 2\r".
    EXPECT_TRUE(i.aviso.startsWith(QStringLiteral("Error: %1\r").arg(c.paso))) << i.aviso.toStdString();
    EXPECT_GT(i.aviso.size(), 10) << "the description follows the step";
    esperaDefectos(e);
    EXPECT_EQ(e.Preferencias.Valores.MaxDesliza[1], 240) << "the slider keeps usable ranges";
    EXPECT_EQ(e.Preferencias.Valores.UltColorSyn, 31);
    EXPECT_EQ(e.Preferencias.Valores.UltColorNormal, 44);
    EXPECT_FALSE(e.Textos.RutaAyuda.isEmpty()) << "step 5 still ran";
  }
}

// After PrefeZELV fails at step 0, the colour files are read again and their contents win over the
// defaults.
TEST_F(ArranquePreferenciasTest, TrasElFalloLosColoresSeLeenOtraVez) {
  primeraVez();
  s.escribe("Pref/PrefeZELV", "basura");
  // Twelve lines of 11,12,13 fill Prefe boxes 4 to 39 three at a time. Box b gets 11 + (b-4)%3, so
  // box 4 is 11 and box 39 is 13.
  s.escribe("Pref/ColorZV", QByteArray("11,12,13\r\n").repeated(12));
  s.escribe("Pref/ColorSyntonic", "0,\"x\"\r\n\"zz\",4,5,6\r\n");
  ServiciosZEL e;
  const Arranque::Inicio i = arranca(e, s);
  EXPECT_TRUE(i.aviso.startsWith("Error: 0\r"));
  EXPECT_FALSE(i.aviso.contains("Tampoco")) << "the second reading went well";
  const Preferencias& p = e.Preferencias.Valores;
  // Each box is checked against the repeating component it should take from ColorZV.
  for (int b = 4; b <= 39; ++b) EXPECT_EQ(p.Prefe[b], QByteArray::number(11 + (b - 4) % 3)) << "box " << b;
  EXPECT_EQ(p.UltColorSyn, 0);
  EXPECT_EQ(p.NombresSyn[0], "zz");
  EXPECT_EQ(p.Prefe[0], "102") << "the sizes are the defaults'";
  EXPECT_EQ(e.Preferencias.ClaveFichero, "4821");
}

// The reading after the failure fails too: Color0 is gone, ColorSyntonic claims index 99, and
// Binaural holds 52 sounds plus a file with no extension.
TEST_F(ArranquePreferenciasTest, SegundaLecturaFallidaUsaDefectosYLoDice) {
  primeraVez();
  QFile::remove(s.ruta("Pref/Color0"));
  s.escribe("Pref/ColorSyntonic", "99,\"x\"\r\n");
  // More binaural files than the list can hold; the list stops at Preferencias::kMaxBinaural.
  for (int k = 0; k < 52; ++k) s.escribe(QStringLiteral("Binaural/b%1.wav").arg(k), "");
  s.escribe("Binaural/sinpunto", "");

  ServiciosZEL e;
  const Arranque::Inicio i = arranca(e, s);
  EXPECT_TRUE(i.aviso.startsWith("Error: 2\r")) << i.aviso.toStdString();
  EXPECT_TRUE(i.aviso.contains("Tampoco")) << i.aviso.toStdString();
  EXPECT_TRUE(i.aviso.contains("Color0")) << i.aviso.toStdString();
  EXPECT_TRUE(i.aviso.contains("ColorSyntonic")) << i.aviso.toStdString();
  EXPECT_TRUE(i.aviso.contains("51")) << i.aviso.toStdString();

  const Preferencias& p = e.Preferencias.Valores;
  EXPECT_EQ(p.NombresBinaural.size(), Preferencias::kMaxBinaural);
  EXPECT_EQ(p.UltColorSyn, 31);
  EXPECT_EQ(p.NombresSyn[0], "a");
  EXPECT_EQ(p.UltColorNormal, 44);
  EXPECT_EQ(p.ColoresNormal[45], (ColorRGB{86, 86, 86})) << "Color0 as installed";
  EXPECT_EQ(p.ColoresNormal[47], (ColorRGB{70, 140, 140}));
  EXPECT_EQ(p.Prefe[4], "86");
}

// Without PrefeZELV, the next start runs the first-run block again. It rewrites ColorNormal and
// resets Programa but leaves Color0 untouched.
TEST_F(ArranquePreferenciasTest, PrefeZELVQueFaltaRepiteLaPrimeraVezSinTocarColor0) {
  primeraVez();
  s.escribe("Pref/ColorNormal", "0,\"x\"\r\n1,1,1\r\n");
  s.escribe("Pref/Programa", "\"A12\",\"\",\"#TRUE#\"\r\n");
  QFile::remove(s.ruta("Pref/PrefeZELV"));
  ServiciosZEL e;
  EXPECT_TRUE(arranca(e, s).aviso.isEmpty());
  ASSERT_TRUE(Arranque::CargaFinal(e));
  // The shortened palette written before the start is replaced by the first-run one.
  EXPECT_EQ(s.lee("Pref/ColorNormal"), kColorNormalPrimeraVez);
  EXPECT_EQ(s.lee("Pref/PrefeZELV"), kPrefeZELVPrimeraVez);
  EXPECT_EQ(s.lee("Pref/Color0"), kColor0);
  EXPECT_EQ(e.Actual.IDActual(), "") << "the first run resets Programa";
}

TEST_F(ArranquePreferenciasTest, PrimeraVezQueNoPuedeEscribirTermina) {
  instala(s);
  // A folder where PrefeZELV should be: the file cannot be written.
  s.creaCarpeta("Pref/PrefeZELV/x");
  ServiciosZEL e;
  ASSERT_TRUE(Arranque::CargaInicial(e, s.raiz()));
  const Arranque::Inicio i = Arranque::IniciaPrograma(e);
  // A first run that cannot write PrefeZELV ends the start, and the message names the file.
  EXPECT_FALSE(i.fatal);
  EXPECT_TRUE(i.fatal.mensaje.contains("PrefeZELV")) << i.fatal.mensaje.toStdString();
  // PrefeZELV is written last, as the mark of a finished first run: the other files are
  // there whole, and the next start runs the block again.
  for (const char* f : {"Pref/Clave", "Pref/ColorZV", "Pref/Comunes", "Pref/ColorSyntonic",
                        "Pref/ColorNormal", "Pref/Programa", "Pref/CUE"})
    EXPECT_TRUE(s.existe(QString::fromLatin1(f))) << f;
}
