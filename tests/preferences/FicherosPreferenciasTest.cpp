/*
 * Tests the reading and writing of the preference files in a temporary Pref folder: PrefeZELV,
 * ColorZV, ColorNormal, ColorSyntonic, Color0 and Comunes. deFabrica gives the preferences of a
 * first run, and propias moves every saved item away from its default, so a round trip proves each
 * item is written and read back. PrefeZELV is read in two steps, LeePrefeZELV into
 * ValoresPrefeZELV and then AplicaValores, which the fixture's lee chains; the other files are
 * read and written by single calls. Each test starts with '.' as the decimal separator and
 * restores the system's afterwards, and some tests switch separators to check files carried
 * between machines.
 */
#include <gtest/gtest.h>

#include "SuiteTemporal.h"
#include "platform/Numeros.h"
#include "preferences/FicherosPreferencias.h"
#include "suite/Comunes.h"

namespace {

// Preferences as a first run leaves them.
Preferencias deFabrica() {
  Preferencias p;
  p.PonPreferenciasDefecto();
  // Ranges, palette and Syntonic tables have their own defaults, which PonPreferenciasDefecto
  // leaves alone, as DefectoNoTocaRangosNiTablas shows.
  p.PonRangosDefecto();
  p.PonPaletaDefecto();
  p.PonSyntonicDefecto();
  return p;
}

// Nothing the defaults hold: every item differs from its default and from zero.
Preferencias propias() {
  Preferencias p = deFabrica();
  p.AnchoPantalla = 102.5f;
  p.AltoPantalla = 57.25f;
  p.Pulgadas = true;
  p.NIdioma = 1;
  p.PulsosMetro = 72;
  p.VariacionPulsos = 5;
  p.DuracionPitido = 1.5f;
  p.SonidoAlto = 1200;
  p.SonidoBajo = 300;
  p.ConstantePrefe = 3.7f;
  p.TamTexto = 24;
  p.TamTextoEntero = 22;
  p.ReservaPrefe = 7;
  p.TituloInforme = "Cl\xEDnica, Norte";
  // These values become the min,max lines at the end of PrefeZELV: 2,100 up to 7,600.
  for (int k = 0; k < Preferencias::kRangosUsados; ++k) {
    p.MinDesliza[k] = static_cast<qint16>(k + 2);
    p.MaxDesliza[k] = static_cast<qint16>(100 * (k + 1));
  }
  // Boxes 4 to 39 take multiples of six, 24 up to 234. ColorZV, written along with PrefeZELV,
  // starts with box 13's 78 because the additive colours come first.
  for (int b = 4; b <= 39; ++b) p.Prefe[b] = QByteArray::number(b * 6);
  return p;
}

class FicherosPreferenciasTest : public ::testing::Test {
 protected:
  void SetUp() override { Numeros::fijaSeparadorMaquina('.'); }
  void TearDown() override { Numeros::usaSeparadorDelSistema(); }
  // The trailing slash lets file names be appended straight to the path.
  QString pref() const { return s.ruta("Pref/"); }
  Numeros::Separadores separadores() const { return Numeros::decideSeparadores(); }

  // PrefeZELV read in its two steps.
  Resultado lee(Preferencias& p) {
    FicherosPreferencias::ValoresPrefeZELV v;
    // When the first step fails nothing is applied, so p keeps what it held;
    // FormatoAntiguoTomaLosRangosPorDefecto relies on this.
    if (Resultado r = FicherosPreferencias::LeePrefeZELV(pref(), separadores(), p, v); !r) return r;
    return FicherosPreferencias::AplicaValores(v, p);
  }

  SuiteTemporal s;
};

}  // namespace

TEST_F(FicherosPreferenciasTest, PrefeZELVYColorZVVuelvenComoSeEscribieron) {
  s.creaCarpeta("Pref");
  const Preferencias p = propias();
  // The date is passed in, so the file can be compared exactly.
  ASSERT_TRUE(FicherosPreferencias::GrabaPreferencias(pref(), p, "2024-03-05"));
  // Sizes and ConstantePrefe are written quoted with the machine's separator, booleans as #TRUE#
  // or #FALSE#, and every line ends in CR LF. The leading 0 on line two is the marker that
  // promises the range lines.
  EXPECT_EQ(s.lee("Pref/PrefeZELV"),
            "\"102.5\",\"57.25\",#TRUE#,1,\"2024-03-05\"\r\n0,72,5,1.5,1200,300\r\n\"3.7\",24,22,7\r\n"
            "\"Cl\xEDnica, Norte\"\r\n2,100\r\n3,200\r\n4,300\r\n5,400\r\n6,500\r\n7,600\r\n");

  Preferencias l;
  ASSERT_TRUE(lee(l));
  ASSERT_TRUE(FicherosPreferencias::LeeColorZV(pref(), l));
  EXPECT_FLOAT_EQ(l.AnchoPantalla, 102.5f);
  EXPECT_FLOAT_EQ(l.AltoPantalla, 57.25f);
  EXPECT_TRUE(l.Pulgadas);
  EXPECT_EQ(l.NIdioma, 1);
  EXPECT_EQ(l.PulsosMetro, 72);
  EXPECT_EQ(l.VariacionPulsos, 5);
  EXPECT_FLOAT_EQ(l.DuracionPitido, 1.5f);
  EXPECT_EQ(l.SonidoAlto, 1200);
  EXPECT_EQ(l.SonidoBajo, 300);
  EXPECT_FLOAT_EQ(l.ConstantePrefe, 3.7f);
  EXPECT_FLOAT_EQ(l.TamTexto, 24);
  EXPECT_EQ(l.TamTextoEntero, 22);
  EXPECT_EQ(l.ReservaPrefe, 7);
  // The title keeps its comma because it is written quoted.
  EXPECT_EQ(l.TituloInforme, p.TituloInforme);
  EXPECT_EQ(l.MinDesliza, p.MinDesliza);
  EXPECT_EQ(l.MaxDesliza, p.MaxDesliza);
  for (int b = 4; b <= 39; ++b) EXPECT_EQ(l.Prefe[b], p.Prefe[b]) << "box " << b;

  // The twelve lines go additive, subtractive, normal, Syntonic.
  EXPECT_TRUE(s.lee("Pref/ColorZV").startsWith("78,84,90\r\n96,102,108\r\n114,120,126\r\n24,30,36\r\n"));
}

TEST_F(FicherosPreferenciasTest, TablasDeColoresVuelvenComoSeEscribieron) {
  s.creaCarpeta("Pref");
  Preferencias p = deFabrica();
  p.UltColorNormal = 20;
  p.ColoresNormal[20] = {1, 2, 3};
  p.ColoresNormal[21] = {9, 9, 9};  // a Color0 row: never written
  p.UltColorSyn = 2;
  p.NombresSyn[2] = "x, y";
  ASSERT_TRUE(FicherosPreferencias::GrabaColorNormal(pref(), p, "2024-03-05"));
  ASSERT_TRUE(FicherosPreferencias::GrabaColorSyntonic(pref(), p, "2024-03-05"));
  // One header line plus rows 0 to 20 make 22 line ends.
  EXPECT_EQ(s.lee("Pref/ColorNormal").count("\r\n"), 22);
  EXPECT_TRUE(s.lee("Pref/ColorNormal").endsWith("\r\n1,2,3\r\n"));
  // UltColorSyn and the date come first, then a quoted name and three components for each entry up
  // to UltColorSyn; a quoted name with a comma reads back whole.
  EXPECT_EQ(s.lee("Pref/ColorSyntonic"),
            "2,\"2024-03-05\"\r\n\"a\",255,0,0\r\n\"d\",255,204,0\r\n\"x, y\",255,255,102\r\n");

  Preferencias l = deFabrica();
  ASSERT_TRUE(FicherosPreferencias::LeeColorNormal(pref(), l));
  ASSERT_TRUE(FicherosPreferencias::LeeColorSyntonic(pref(), l));
  EXPECT_EQ(l.UltColorNormal, 20);
  EXPECT_EQ(l.ColoresNormal[20], (ColorRGB{1, 2, 3}));
  EXPECT_EQ(l.ColoresNormal[21], (ColorRGB{0, 255, 255})) << "rows beyond the file keep what they held";
  EXPECT_EQ(l.UltColorSyn, 2);
  EXPECT_EQ(l.NombresSyn[2], "x, y");
}

TEST_F(FicherosPreferenciasTest, Color0VaTrasLaPaletaYSeEscribeDeLasCajas) {
  // Only the first three triples reach the palette, at rows 21 to 23 right after UltColorNormal
  // 20; row 24 does not take the fourth.
  s.escribe("Pref/Color0", "1,2,3\r\n4,5,6\r\n7,8,9\r\n10,11,12\r\n13,14,15\r\n16,17,18\r\n");
  // ColorNormal is read first because Color0 lands after the last palette row it sets.
  s.escribe("Pref/ColorNormal", "20,\"2024-01-01\"\r\n" + QByteArray("0,0,0\r\n").repeated(21));
  Preferencias p = deFabrica();
  ASSERT_TRUE(FicherosPreferencias::LeeColorNormal(pref(), p));
  ASSERT_TRUE(FicherosPreferencias::LeeColor0(pref(), p));
  EXPECT_EQ(p.ColoresNormal[21], (ColorRGB{1, 2, 3}));
  EXPECT_EQ(p.ColoresNormal[22], (ColorRGB{4, 5, 6}));
  EXPECT_EQ(p.ColoresNormal[23], (ColorRGB{7, 8, 9}));
  EXPECT_EQ(p.ColoresNormal[24], (ColorRGB{128, 128, 128}));

  // Written from boxes 4 to 21: subtractive first, then additive.
  ASSERT_TRUE(FicherosPreferencias::GrabaColor0(pref(), p));
  // What was read from Color0 into the palette plays no part in what is written.
  EXPECT_EQ(s.lee("Pref/Color0"),
            "86,86,86\r\n180,82,82\r\n70,140,140\r\n30,30,30\r\n140,26,26\r\n0,80,80\r\n");
}

TEST_F(FicherosPreferenciasTest, FormatoAntiguoTomaLosRangosPorDefecto) {
  s.escribe(
      "Pref/PrefeZELV",
      "\"80\",\"45\",#FALSE#,1,\"2010-05-01\"\r\n1.2,90,2,40,800,400\r\n\"14.33\",16,16,0\r\n\"Viejo\"\r\n");
  Preferencias p;
  ASSERT_TRUE(lee(p));
  EXPECT_FLOAT_EQ(p.AnchoPantalla, 80);
  EXPECT_EQ(p.PulsosMetro, 90);
  EXPECT_EQ(p.TituloInforme, "Viejo");
  Preferencias d;
  d.PonRangosDefecto();
  EXPECT_EQ(p.MinDesliza, d.MinDesliza);
  EXPECT_EQ(p.MaxDesliza, d.MaxDesliza);

  // Marker 0 promises the range lines: without them the file is short.
  s.escribe(
      "Pref/PrefeZELV",
      "\"80\",\"45\",#FALSE#,1,\"2010-05-01\"\r\n0,90,2,40,800,400\r\n\"14.33\",16,16,0\r\n\"Viejo\"\r\n");
  Preferencias q;
  const Resultado r = lee(q);
  EXPECT_FALSE(r);
  // The error names the file that failed.
  EXPECT_TRUE(r.mensaje.contains("PrefeZELV"));
  EXPECT_FLOAT_EQ(q.AnchoPantalla, 0) << "nothing taken from a file that was not read whole";
}

TEST_F(FicherosPreferenciasTest, ConComaDecimalLosTamanosPasanDeUnaMaquinaAOtra) {
  s.creaCarpeta("Pref");
  // With ',' the comma sits inside the quoted sizes, so each size stays a single field.
  Numeros::fijaSeparadorMaquina(',');
  Preferencias p = deFabrica();
  p.AnchoPantalla = 102.5f;
  p.AltoPantalla = 57.25f;
  ASSERT_TRUE(FicherosPreferencias::GrabaPreferencias(pref(), p, "2024-03-05"));
  EXPECT_TRUE(
      s.lee("Pref/PrefeZELV")
          .startsWith(
              "\"102,5\",\"57,25\",#FALSE#,0,\"2024-03-05\"\r\n0,60,1,50,900,500\r\n\"14,33\",18,18,0\r\n"));

  Preferencias mismo;
  ASSERT_TRUE(lee(mismo));
  EXPECT_FLOAT_EQ(mismo.AnchoPantalla, 102.5f);
  EXPECT_FLOAT_EQ(mismo.ConstantePrefe, 14.33f);

  // Read with '.', the same file keeps its fractions, so a quoted number is read with either
  // separator.
  Numeros::fijaSeparadorMaquina('.');
  Preferencias otra;
  ASSERT_TRUE(lee(otra));
  EXPECT_FLOAT_EQ(otra.AnchoPantalla, 102.5f);
  EXPECT_FLOAT_EQ(otra.AltoPantalla, 57.25f);

  // Now written with '.' and read back with ','.
  ASSERT_TRUE(FicherosPreferencias::GrabaPreferencias(pref(), p, "2024-03-05"));
  Numeros::fijaSeparadorMaquina(',');
  Preferencias vuelta;
  ASSERT_TRUE(lee(vuelta));
  EXPECT_FLOAT_EQ(vuelta.AnchoPantalla, 102.5f);
}

TEST_F(FicherosPreferenciasTest, ValoresQueNoSeConviertenOSeRedondean) {
  struct Caso {
    const char* linea2;
    const char* linea3;
    bool bien;
    int pulsos;
    float tamTexto;
  };
  // Whole-number fields round halves to even: 18.5 gives 18, 19.5 gives 20, 60.5 gives 60, 61.5
  // gives 62. A word where a number belongs, 40000 for a sound, or a word as the quoted constant
  // fails the whole read.
  const Caso casos[] = {
      {"0,60,1,50,900,500", "\"14.33\",18.5,18,0", true, 60, 18},  // a half goes to even
      {"0,60,1,50,900,500", "\"14.33\",19.5,18,0", true, 60, 20},
      {"0,60.5,1,50,900,500", "\"14.33\",18,18,0", true, 60, 18},
      {"0,61.5,1,50,900,500", "\"14.33\",18,18,0", true, 62, 18},
      {"0,sesenta,1,50,900,500", "\"14.33\",18,18,0", false, 0, 0},
      {"0,60,1,50,40000,500", "\"14.33\",18,18,0", false, 0, 0},
      {"0,60,1,50,900,500", "\"catorce\",18,18,0", false, 0, 0},
  };
  for (const Caso& c : casos) {
    // Every case carries the six range lines, so only lines two and three change.
    s.escribe("Pref/PrefeZELV", QByteArray("\"102\",\"57\",#FALSE#,0,\"2024-03-05\"\r\n") + c.linea2 +
                                    "\r\n" + c.linea3 + "\r\n\"T\"\r\n" + QByteArray("1,2\r\n").repeated(6));
    Preferencias p;
    const Resultado r = lee(p);
    EXPECT_EQ(r.ok(), c.bien) << c.linea2 << " / " << c.linea3 << ": " << r.mensaje.toStdString();
    if (!c.bien) continue;
    EXPECT_EQ(p.PulsosMetro, c.pulsos) << c.linea2;
    EXPECT_FLOAT_EQ(p.TamTexto, c.tamTexto) << c.linea3;
  }
}

TEST_F(FicherosPreferenciasTest, FicherosDanadosNoCambianNada) {
  struct Caso {
    const char* fichero;
    QByteArray datos;
    Resultado (*lee)(const QString&, Preferencias&);
  };
  // Too few lines, a non-number, counts the reader rejects, an empty file and a missing one: each
  // must fail, name the file and leave every table as it was.
  const Caso casos[] = {
      {"ColorZV", "1,2,3\r\n4,5,6\r\n", FicherosPreferencias::LeeColorZV},
      {"ColorZV", QByteArray("1,2,x\r\n").repeated(12), FicherosPreferencias::LeeColorZV},
      {"ColorSyntonic", "32,\"2024-03-05\"\r\n" + QByteArray("\"a\",1,2,3\r\n").repeated(33),
       FicherosPreferencias::LeeColorSyntonic},
      {"ColorSyntonic", "3,\"2024-03-05\"\r\n\"a\",1,2,3\r\n", FicherosPreferencias::LeeColorSyntonic},
      {"ColorNormal", "45,\"2024-03-05\"\r\n" + QByteArray("1,2,3\r\n").repeated(46),
       FicherosPreferencias::LeeColorNormal},
      {"ColorNormal", "", FicherosPreferencias::LeeColorNormal},
      {"Color0", "1,2,3\r\n", FicherosPreferencias::LeeColor0},
      {"Color0", nullptr, FicherosPreferencias::LeeColor0},  // missing: it is never created
  };
  for (const Caso& c : casos) {
    const QString ruta = s.ruta("Pref/") + c.fichero;
    // Removing the file first keeps a file from an earlier case from standing in for the missing
    // one.
    QFile::remove(ruta);
    if (!c.datos.isNull()) s.escribe(QStringLiteral("Pref/") + c.fichero, c.datos);
    // The folder must exist even when nothing is written, so that the missing file alone causes
    // the failure.
    s.creaCarpeta("Pref");
    Preferencias p = deFabrica();
    const Preferencias antes = p;
    const Resultado r = c.lee(pref(), p);
    EXPECT_FALSE(r) << c.fichero << " " << c.datos.constData();
    EXPECT_TRUE(r.mensaje.contains(c.fichero)) << r.mensaje.toStdString();
    EXPECT_EQ(p.Prefe, antes.Prefe) << c.fichero;
    EXPECT_EQ(p.ColoresNormal, antes.ColoresNormal) << c.fichero;
    EXPECT_EQ(p.ColoresSyn, antes.ColoresSyn) << c.fichero;
    EXPECT_EQ(p.UltColorNormal, antes.UltColorNormal) << c.fichero;
    EXPECT_EQ(p.UltColorSyn, antes.UltColorSyn) << c.fichero;
  }
}

TEST_F(FicherosPreferenciasTest, CajaQueNoEsNumeroImpideColorZVTrasEscribirPrefeZELV) {
  // A stale ColorZV shows that a failed write leaves it as it was.
  s.escribe("Pref/ColorZV", "viejo");
  Preferencias p = deFabrica();
  p.Prefe[17] = "rojo";
  // Box 17 holds a word: PrefeZELV is still written, and then ColorZV fails.
  const Resultado r = FicherosPreferencias::GrabaPreferencias(pref(), p, "2024-03-05");
  EXPECT_FALSE(r);
  EXPECT_TRUE(r.mensaje.contains("ColorZV")) << r.mensaje.toStdString();
  EXPECT_TRUE(s.existe("Pref/PrefeZELV"));
  EXPECT_EQ(s.lee("Pref/ColorZV"), "viejo");

  // Box texts are taken as whole numbers, halves to even; values out of 0 to 255 stay.
  p.Prefe[17] = "12.5";
  p.Prefe[13] = "300";
  p.Prefe[14] = "-4";
  ASSERT_TRUE(FicherosPreferencias::GrabaPreferencias(pref(), p, "2024-03-05"));
  // Line one holds boxes 13 to 15, 300 and -4 kept as they are; line two holds boxes 16 to 18,
  // with 12.5 rounded to 12.
  EXPECT_TRUE(s.lee("Pref/ColorZV").startsWith("300,-4,30\r\n140,12,26\r\n"));
  // An empty box makes the Color0 write fail too.
  EXPECT_FALSE(FicherosPreferencias::GrabaColor0(pref(), [] {
    Preferencias q = deFabrica();
    q.Prefe[9] = "";
    return q;
  }()));
}

TEST_F(FicherosPreferenciasTest, CarpetaQueNoSePuedeEscribirDaError) {
  const Preferencias p = deFabrica();
  const QString falta = s.ruta("NoExiste/Pref/");
  // The folder is never created: every write fails and NoExiste stays absent.
  EXPECT_FALSE(FicherosPreferencias::GrabaPreferencias(falta, p, "2024-03-05"));
  EXPECT_FALSE(FicherosPreferencias::GrabaColorNormal(falta, p, "2024-03-05"));
  EXPECT_FALSE(FicherosPreferencias::GrabaColorSyntonic(falta, p, "2024-03-05"));
  EXPECT_FALSE(FicherosPreferencias::GrabaColor0(falta, p));
  EXPECT_FALSE(s.existe("NoExiste"));
}

TEST(Preferencias, DefectoNoTocaRangosNiTablas) {
  Preferencias p;
  p.MinDesliza[0] = 3;
  p.UltColorNormal = 7;
  p.NombresSyn[0] = "z";
  p.PonPreferenciasDefecto();
  EXPECT_EQ(p.MinDesliza[0], 3);
  EXPECT_EQ(p.UltColorNormal, 7);
  EXPECT_EQ(p.NombresSyn[0], "z");
  EXPECT_TRUE(p.PitidoCampo);
  EXPECT_TRUE(p.SinDibujar);
  EXPECT_FLOAT_EQ(p.FactorHV, 1.0f);
  EXPECT_EQ(p.Prefe[0], "102");
  EXPECT_EQ(p.Prefe[1], "57");
  EXPECT_EQ(p.Prefe[2], "") << "boxes 2 and 3 hold nothing";
}

// A file written on one kind of machine, started and saved on the other: every number
// stored as text (the sizes, ConstantePrefe, and in Comunes the sizes and FactorHV) is read
// with its fraction and written back in the form of the machine that saves, never off by a
// power of ten, however many saves follow.
TEST_F(FicherosPreferenciasTest, NumerosDeOtraMaquinaNuncaSeCorren) {
  s.creaCarpeta("Pref");
  // Each pass writes with one separator and reads with the other. vez repeats the read and save,
  // so a file saved again on the reading machine still reads right.
  for (char escritora : {'.', ','}) {
    const char lectora = escritora == '.' ? ',' : '.';
    SCOPED_TRACE(std::string("escrito con '") + escritora + "', leído con '" + lectora + "'");
    Numeros::fijaSeparadorMaquina(escritora);
    Preferencias p = deFabrica();
    p.AnchoPantalla = 20.5f;
    p.AltoPantalla = 11.25f;
    ASSERT_TRUE(FicherosPreferencias::GrabaPreferencias(pref(), p, "2024-03-05"));
    Comunes c;
    c.AnchoPantalla = 20.5;
    c.AltoPantalla = 11.25;
    c.FactorHV = 1.5;
    ASSERT_TRUE(c.GrabaComunes(pref()));

    Numeros::fijaSeparadorMaquina(lectora);
    for (int vez = 0; vez < 2; ++vez) {
      Preferencias l;
      ASSERT_TRUE(lee(l));
      ASSERT_TRUE(FicherosPreferencias::LeeColorZV(pref(), l));
      EXPECT_FLOAT_EQ(l.AnchoPantalla, 20.5f);
      EXPECT_FLOAT_EQ(l.AltoPantalla, 11.25f);
      EXPECT_FLOAT_EQ(l.ConstantePrefe, 14.33f);
      Comunes lc;
      ASSERT_TRUE(lc.LeeComunes(pref()));
      EXPECT_DOUBLE_EQ(lc.AnchoPantalla, 20.5);
      EXPECT_DOUBLE_EQ(lc.AltoPantalla, 11.25);
      EXPECT_DOUBLE_EQ(lc.FactorHV, 1.5);
      // Saved here, in this machine's form.
      ASSERT_TRUE(FicherosPreferencias::GrabaPreferencias(pref(), l, "2024-03-05"));
      ASSERT_TRUE(lc.GrabaComunes(pref()));
      const QByteArray d = QByteArray(1, lectora);
      // After the save each quoted number carries this machine's separator.
      EXPECT_TRUE(s.lee("Pref/PrefeZELV").startsWith("\"20" + d + "5\",\"11" + d + "25\","));
      EXPECT_TRUE(s.lee("Pref/PrefeZELV").contains("\r\n\"14" + d + "33\",18,18,0\r\n"));
      EXPECT_TRUE(s.lee("Pref/Comunes").startsWith("\"20" + d + "5\",\"11" + d + "25\","));
    }
  }
}
