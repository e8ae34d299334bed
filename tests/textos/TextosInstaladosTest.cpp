// The language tables as the build generates them for the preferences folder, read the way
// ZEL_Test and the viewers read them.

#include <gtest/gtest.h>

#include <QFile>

#include "suite/TablaTextos.h"

namespace {

QString rutaGenerada(const QString& nombre) { return QStringLiteral(ZEL_TEXTOS_GENERADOS "/") + nombre; }

QByteArray leeBytes(const QString& nombre) {
  QFile f(rutaGenerada(nombre));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

TablaTextos cargaTabla(const QString& nombre) {
  TablaTextos t;
  const Resultado r = t.carga(rutaGenerada(nombre));
  EXPECT_TRUE(r) << r.mensaje.toStdString();
  return t;
}

const char* const kLenguas[] = {"0", "1"};

QString conLengua(const char* base, const char* n) { return QString::fromLatin1(base) + QLatin1String(n); }

// ---- The record form of every generated table ----

TEST(TextosInstalados, CadaTablaEsUnaCuentaYUnTextoEntreComillasPorLineaCrLf) {
  const QStringList nombres = {"Idiomas", "General0", "General1", "Idioma0", "Idioma1", "Grupos0", "Grupos1"};
  for (const QString& nombre : nombres) {
    SCOPED_TRACE(nombre.toStdString());
    const QByteArray datos = leeBytes(nombre);
    ASSERT_FALSE(datos.isEmpty());
    ASSERT_TRUE(datos.endsWith("\r\n"));
    QList<QByteArray> lineas = datos.chopped(2).split('\n');
    for (QByteArray& l : lineas) {
      ASSERT_TRUE(l.endsWith('\r') || &l == &lineas.back()) << "salto de línea sin CR";
      if (l.endsWith('\r')) l.chop(1);
      ASSERT_FALSE(l.contains('\r')) << "CR suelto";
    }
    bool ok = false;
    const int cuenta = lineas.front().toInt(&ok);
    ASSERT_TRUE(ok) << "el primer registro es la cuenta";
    ASSERT_EQ(lineas.size(), cuenta + 1);
    for (qsizetype i = 1; i < lineas.size(); ++i) {
      const QByteArray& l = lineas[i];
      ASSERT_TRUE(l.size() >= 2 && l.startsWith('"') && l.endsWith('"')) << "registro " << i;
      ASSERT_FALSE(l.mid(1, l.size() - 2).contains('"')) << "registro " << i;
    }
    for (const char c : datos) {
      const auto b = static_cast<unsigned char>(c);
      // Control codes other than the line ends, and the five codes Windows-1252 leaves
      // undefined, never appear in a text.
      ASSERT_FALSE((b < 0x20 && b != '\r' && b != '\n') || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F ||
                   b == 0x90 || b == 0x9D)
          << "byte " << int(b);
    }
  }
}

TEST(TextosInstalados, LasCuentasCompletanElMapaDeZelTestYLasDeLosVisores) {
  EXPECT_EQ(cargaTabla("Idiomas").cuenta(), 2);
  for (const char* n : kLenguas) {
    SCOPED_TRACE(n);
    // ZEL_Test's map runs to text 309, and the texts of failed file operations to 341;
    // with exactly 342 texts every text of the file is used.
    EXPECT_EQ(cargaTabla(conLengua("General", n)).cuenta(), 342);
    // Solvane takes Idioma texts up to 508, counted from 1.
    EXPECT_GE(cargaTabla(conLengua("Idioma", n)).cuenta(), 508);
    EXPECT_GE(cargaTabla(conLengua("Grupos", n)).cuenta(), 1);
  }
}

TEST(TextosInstalados, ElNombreDeCadaIdiomaYSuCarpetaDeAyuda) {
  const TablaTextos idiomas = cargaTabla("Idiomas");
  EXPECT_EQ(idiomas.texto(0), "Espa\xF1ol");  // Windows-1252, not UTF-8
  EXPECT_EQ(idiomas.texto(1), "English");
  const char* const carpetas[] = {"Ayuda", "Help"};
  for (int n = 0; n < 2; ++n) {
    const TablaTextos g = cargaTabla(conLengua("General", kLenguas[n]));
    EXPECT_EQ(g.texto(0), idiomas.texto(n)) << "General" << n;
    EXPECT_EQ(g.texto(1), carpetas[n]) << "General" << n;
  }
}

// ---- Every index that a program shows has a text ----

struct Papel {
  int indice;
  const char* papel;
};

// ZEL_Test's numbering; a viewer's General text k is the entry k - 1 here.
const Papel kPapelesGeneral[] = {
    {0, "nombre del idioma"},
    {1, "carpeta de ayuda"},
    {9, "LbM(3) ayuda"},
    {16, "Men(6)"},
    {17, "Men(7)"},
    {18, "Men(17)"},
    {19, "Men(18)"},
    {20, "Label10, FrmNuevo, LbM(7)"},
    {26, "Men(26) clave errónea"},
    {46, "CmdCancelN, CmdCancelC"},
    {48, "LblClave(0)"},
    {54, "CmdIncluye"},
    {55, "Lbl(6), Lbl(0)"},
    {62, "Label11"},
    {64, "Label8(1)"},
    {65, "Label8(2)"},
    {66, "visores: fichero ilegible"},
    {71, "LblS(0)"},
    {72, "LblS(1)"},
    {73, "LblS(2)"},
    {74, "LblS(3)"},
    {75, "LblS(4)"},
    {76, "LblS(5)"},
    {77, "LblS(6)"},
    {78, "Meses(1)"},
    {79, "Meses(2)"},
    {80, "Meses(3)"},
    {81, "Meses(4)"},
    {82, "Meses(5)"},
    {83, "Meses(6)"},
    {84, "Meses(7)"},
    {85, "Meses(8)"},
    {86, "Meses(9)"},
    {87, "Meses(10)"},
    {88, "Meses(11)"},
    {89, "Meses(12)"},
    {90, "LabelGestion, Etiqueta(0)"},
    {115, "Men(30)"},
    {118, "Cabe(0), Etiqueta(2), título de Ruvalo"},
    {119, "Cabe(2), Etiqueta(6), título de Mardel"},
    {120, "Cabe(1)"},
    {121, "Cabe(3), Etiqueta(3), título de Quintar"},
    {122, "Cabe(4), Etiqueta(5), título de Solvane"},
    {123, "Cabe(5), Etiqueta(7)"},
    {124, "Cabe(6), Etiqueta(8)"},
    {162, "Men(1)"},
    {163, "Men(2)"},
    {164, "Men(3)"},
    {165, "Men(4)"},
    {166, "Men(5)"},
    {167, "Men(8) pulgadas"},
    {168, "Men(9)"},
    {169, "Men(10)"},
    {170, "Men(11)"},
    {171, "Men(12)"},
    {172, "Men(13)"},
    {173, "Men(14)"},
    {174, "Men(15)"},
    {175, "Men(16)"},
    {176, "LbM(16)"},
    {177, "LbM(12)"},
    {178, "Men(19)"},
    {179, "Men(20), visores tras imprimir"},
    {180, "Men(21), visores tras imprimir"},
    {190, "visores: ficheros de idioma ilegibles"},
    {193, "visores: Excel fallido"},
    {194, "CmdGuardaPrefe"},
    {195, "CmdDefecto"},
    {196, "OptColor(1)"},
    {197, "OptColor(2), ColorSyntonic"},
    {198, "OptAna(0)"},
    {199, "OptAna(1)"},
    {200, "LabelPrefe, Etiqueta(1)"},
    {201, "Label1(0)"},
    {202, "Label1(1)"},
    {206, "Label80"},
    {207, "Label81"},
    {208, "Label82"},
    {210, "Label84"},
    {211, "Label85"},
    {213, "CmdCambio(0), Lbl(1)"},
    {214, "CmdCambio(1), Lbl(2)"},
    {216, "FrmLetra"},
    {217, "Frame6(0), Frame6(3), FrmColNor(1)"},
    {218, "Frame6(1), Frame6(2)"},
    {219, "Frame6(4), Frame6(5)"},
    {220, "FrmColNor(2)"},
    {221, "FrmColNor(3)"},
    {222, "FrmAnaglifo"},
    {223, "FrmAnaSuma"},
    {224, "FrmColorNormal, FrmNormal"},
    {225, "CmdVerNor"},
    {226, "CmdOKNorm"},
    {227, "CmdCambia"},
    {228, "Label7"},
    {229, "Label4(0)"},
    {230, "Label4(1)"},
    {231, "Label4(2)"},
    {232, "Label4(3)"},
    {233, "Label4(4)"},
    {234, "FrmSonidos, LbM(10)"},
    {237, "Etiqueta(4)"},
    {243, "Etiqueta(9)"},
    {245, "LbM(4)"},
    {249, "LbM(0)"},
    {250, "LbM(1)"},
    {251, "LbM(15)"},
    {252, "LbM(2)"},
    {253, "LbM(5)"},
    {254, "LbM(6)"},
    {255, "LbM(8)"},
    {256, "LbM(9)"},
    {257, "LbM(11)"},
    {260, "LbM(14)"},
    {281, "visores: Mensajes(1)"},
    {282, "visores: Mensajes(2)"},
    {283, "visores: Mensajes(3)"},
    {284, "visores: Mensajes(4)"},
    {285, "visores: Label1"},
    {286, "visores: título de fecha"},
    {287, "visores: título de hora"},
    {289, "Ruvalo: rótulo del fichero impreso"},
    {293, "LbM(13)"},
    {297, "Mardel: título de sensibilidades"},
    {298, "Quintar: ChkSigno"},
    {308, "TextosImprime(0)"},
    {309, "TextosImprime(1)"},
    {330, "fallo: leer"},
    {331, "fallo: escribir"},
    {332, "fallo: crear carpeta"},
    {333, "fallo: renombrar"},
    {334, "fallo: borrar"},
    {335, "causa: sin espacio"},
    {336, "causa: sin permiso"},
    {337, "causa: solo lectura"},
    {338, "causa: falta la carpeta"},
    {339, "causa: falta el fichero"},
    {340, "causa: el destino existe"},
    {341, "causa: otra"},
};

// The viewers' numbering, from 1.
const Papel kPapelesIdioma[] = {
    {32, "Ruvalo: medida 1"},
    {33, "Ruvalo: medida 2"},
    {34, "Ruvalo: medida 3"},
    {64, "Mardel: valor final"},
    {68, "TexCmd(0)"},
    {73, "TexCmd(2), título de ventana"},
    {74, "TexCmd(3)"},
    {80, "Quintar: disparidad"},
    {130, "TexCmd(4)"},
    {150, "TexCmd(1)"},
    {267, "Quintar: base vertical 1"},
    {268, "Quintar: base vertical 0"},
    {270, "Quintar: base horizontal 1"},
    {271, "Quintar: base horizontal 0"},
    {277, "Solvane: vista horizontal"},
    {278, "Solvane: vista vertical; Quintar: grupo vertical"},
    {410, "Quintar: valor"},
    {497, "Solvane: valor 1"},
    {498, "Solvane: valor 2"},
    {499, "Solvane: valor 3"},
    {503, "Solvane: grupo 0"},
    {504, "Solvane: grupo 1"},
    {505, "Solvane: grupo 2"},
    {506, "Solvane: grupo 3"},
    {507, "Solvane: título horizontal"},
    {508, "Solvane: título vertical, ChkSigno"},
};

TEST(TextosInstalados, CadaPapelTieneSuTextoEnCadaIdioma) {
  for (const char* n : kLenguas) {
    const TablaTextos g = cargaTabla(conLengua("General", n));
    const TablaTextos i = cargaTabla(conLengua("Idioma", n));
    for (const Papel& p : kPapelesGeneral)
      EXPECT_FALSE(g.texto(p.indice).trimmed().isEmpty())
          << "General" << n << " " << p.indice << ": " << p.papel;
    for (const Papel& p : kPapelesIdioma)
      EXPECT_FALSE(i.texto(p.indice - 1).trimmed().isEmpty())
          << "Idioma" << n << " " << p.indice << ": " << p.papel;
  }
}

TEST(TextosInstalados, ElNumeroDePaginaNoSePegaALaPalabra) {
  // ZEL_Test shows text 179 followed directly by the page number.
  for (const char* n : kLenguas)
    EXPECT_TRUE(cargaTabla(conLengua("General", n)).texto(179).endsWith(' ')) << n;
}

// ---- Texts of the viewers' fixed-width lists keep within their columns ----

class AnchurasVisores : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    general_ = cargaTabla(conLengua("General", GetParam()));
    idioma_ = cargaTabla(conLengua("Idioma", GetParam()));
  }
  // The viewers' numbering of both files, from 1.
  QByteArray general(int k) const { return general_.texto(k - 1); }
  QByteArray idioma(int k) const { return idioma_.texto(k - 1); }

  TablaTextos general_;
  TablaTextos idioma_;
};

// A column of width w keeps a blank before the next one: at most w - 1 characters.
TEST_P(AnchurasVisores, FechaYHoraCabenEnLasColumnasMasEstrechas) {
  // Quintar gives the date 10 and the time 9 characters; the other viewers give more.
  EXPECT_LE(general(287).size(), 9) << general(287).constData();
  EXPECT_LE(general(288).size(), 8) << general(288).constData();
}

TEST_P(AnchurasVisores, Quintar) {
  // Magnitude header: the value title in 8, the disparity title in 12 (the signed header
  // gives 11 and 14); the base texts right-justified in 9.
  EXPECT_LE(idioma(410).size(), 7);
  EXPECT_LE(idioma(80).size(), 11);
  for (int k : {267, 268, 270, 271}) EXPECT_LE(idioma(k).size(), 8) << k;
}

TEST_P(AnchurasVisores, SolvaneLineaDeTitulosDeValores) {
  const qsizetype l3 = idioma(497).size(), l4 = idioma(498).size(), l5 = idioma(499).size();
  // The blanks between the centred value titles of line 3: none may be missing.
  EXPECT_GE(9 - l3 / 2, 1);
  EXPECT_GE(14 - l3 / 2 - l4 / 2, 1);
  EXPECT_GE(13 - l4 / 2 - l5 / 2, 1);
  EXPECT_GE(14 - l5 / 2 - l3 / 2, 1);
  // A group title fits its dashes: half-width 18 in the horizontal view, 16 in the vertical.
  for (int k : {503, 504}) EXPECT_LE(idioma(k).size(), 37) << k;
  for (int k : {505, 506}) EXPECT_LE(idioma(k).size(), 33) << k;
}

TEST_P(AnchurasVisores, RuvaloCabeceraDe93Caracteres) {
  const QByteArray t = general(119);
  ASSERT_LE(t.size(), 19) << "el título cabe entre los guiones";
  // Second header line: each measure title ends over the last digit of its 9-character
  // column, which makes the line exactly as long as a list line.
  auto izquierda = [](const QByteArray& x, int w) {
    return x + QByteArray(std::max<qsizetype>(0, w - x.size()), ' ');
  };
  QByteArray linea =
      "  ID           " + izquierda(general(287), 11) + izquierda(general(288), 9) + "D(cm)    ";
  for (int j = 0; j < 6; ++j) {
    if (j > 0) linea += "     ";
    linea += idioma(32 + j % 3);
  }
  EXPECT_EQ(linea.size(), 93) << linea.constData();
  for (int k : {32, 33, 34}) EXPECT_EQ(idioma(k).size(), 4) << k;
}

TEST_P(AnchurasVisores, MardelTitulosDelValorFinalYDeLasSensibilidades) {
  const QByteArray titulo = general(120);
  EXPECT_LE(titulo.size(), 34);
  const QByteArray t64 = idioma(64);
  ASSERT_GE(t64.size(), 6);
  const QByteArray c3 = t64.left(t64.size() - 5);
  const qsizetype blanco = c3.indexOf(' ');
  ASSERT_GT(blanco, 0) << "el valor final se parte en dos líneas por su primer blanco";
  EXPECT_LE(blanco, 13);                  // first word, left-justified in 14
  EXPECT_LE(c3.size() - blanco - 1, 14);  // the rest, left-justified in 15
  EXPECT_FALSE(c3.endsWith(' ')) << "el título del libro no acaba en blanco";
  // First header line no longer than a list line (81 characters).
  EXPECT_LE(35 + 14 + 8 + general(298).size() + 8, 81);
}

TEST_P(AnchurasVisores, LosTitulosQueNombranHojasSonNombresDeHojaValidos) {
  // Quintar, Solvane and Ruvalo name the worksheet after their title.
  for (int k : {122, 123, 119}) {
    const QByteArray t = general(k);
    EXPECT_LE(t.size(), 31) << k;
    for (const char c : QByteArray("[]:*?/\\")) EXPECT_FALSE(c && t.contains(c)) << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Lenguas, AnchurasVisores, ::testing::Values("0", "1"),
                         [](const auto& info) { return std::string("Idioma") + info.param; });

}  // namespace
