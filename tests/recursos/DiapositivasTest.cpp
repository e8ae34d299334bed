#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>

// The rendered help of each language, in the build's suite layout.
namespace {

struct Idioma {
  const char* nombre;
  QString carpetaAyuda;  // Programas/Ayuda or Programas/Help
  int diapositivas;      // counted from the source by the build
};

const Idioma kIdiomas[] = {
    {"es", QStringLiteral(ZEL_CARPETA_AYUDA_ES), ZEL_NUM_DIAPOSITIVAS_ES},
    {"en", QStringLiteral(ZEL_CARPETA_AYUDA_EN), ZEL_NUM_DIAPOSITIVAS_EN},
};

void PrintTo(const Idioma& idioma, std::ostream* salida) { *salida << idioma.nombre; }

constexpr QSize kTamanoDiapositiva(1200, 675);
constexpr QSize kTamanoAExcel(900, 540);

QImage LeeJpeg(const QString& ruta, QByteArray* formato = nullptr) {
  QImageReader lector(ruta);
  lector.setDecideFormatFromContent(true);
  if (formato) *formato = lector.format();
  return lector.read();
}

// Mean brightness (0..255) of a rectangle.
double Brillo(const QImage& im, const QRect& zona) {
  double suma = 0;
  int n = 0;
  for (int y = zona.top(); y <= zona.bottom(); ++y)
    for (int x = zona.left(); x <= zona.right(); ++x) {
      suma += qGray(im.pixel(x, y));
      ++n;
    }
  return suma / n;
}

class DiapositivasPorIdioma : public ::testing::TestWithParam<Idioma> {};

}  // namespace

// The program counts the files whose names begin with "Diapo" and then loads
// Diapositiva1.jpg up to DiapositivaN.jpg: every one of them must be there and be a JPEG.
TEST_P(DiapositivasPorIdioma, CadaDiapositivaContadaExisteYEsUnJpegDelTamano) {
  const Idioma& idioma = GetParam();
  const QDir carpeta(idioma.carpetaAyuda + QStringLiteral("/ZelVTest4"));
  ASSERT_TRUE(carpeta.exists()) << qPrintable(carpeta.path());

  const QStringList contadas =
      carpeta.entryList(QDir::Files).filter(QRegularExpression(QStringLiteral("^Diapo")));
  EXPECT_EQ(contadas.size(), idioma.diapositivas);
  // The help buttons open slides up to the 17th and the layout reads the size of the 2nd.
  EXPECT_GE(contadas.size(), 17);
  EXPECT_FALSE(carpeta.exists(QStringLiteral("Diapositiva0.jpg")));

  QSet<QByteArray> distintas;
  for (int k = 1; k <= idioma.diapositivas; ++k) {
    const QString nombre = QStringLiteral("Diapositiva%1.jpg").arg(k);
    ASSERT_TRUE(contadas.contains(nombre)) << qPrintable(nombre);
    QByteArray formato;
    const QImage im = LeeJpeg(carpeta.filePath(nombre), &formato);
    ASSERT_FALSE(im.isNull()) << qPrintable(nombre);
    EXPECT_EQ(formato, "jpeg") << qPrintable(nombre);
    EXPECT_EQ(im.size(), kTamanoDiapositiva) << qPrintable(nombre);
    distintas.insert(
        QCryptographicHash::hash(QByteArray(reinterpret_cast<const char*>(im.constBits()), im.sizeInBytes()),
                                 QCryptographicHash::Sha1));
  }
  EXPECT_EQ(distintas.size(), idioma.diapositivas) << "two slides are the same picture";
}

// The page label "k / n" is drawn by the program in the window's text colour (dark), about
// 120 twips from the top and 140 twips a character plus 120 from the right: the slide must
// be light there, or the label cannot be read.
TEST_P(DiapositivasPorIdioma, ElRinconDeLaEtiquetaDePaginaEsClaro) {
  const Idioma& idioma = GetParam();
  for (int k = 1; k <= idioma.diapositivas; ++k) {
    const QImage im = LeeJpeg(idioma.carpetaAyuda + QStringLiteral("/ZelVTest4/Diapositiva%1.jpg").arg(k));
    ASSERT_FALSE(im.isNull());
    // "10 / 19" at 15 twips a pixel: from x = w - 73, 8 to 27 pixels down; wider at 10.
    const QRect etiqueta(im.width() - 112, 6, 100, 30);
    EXPECT_GT(Brillo(im, etiqueta), 200) << "slide " << k;
    // The rest of the header is the dark theme.
    EXPECT_LT(Brillo(im, QRect(im.width() / 2, 10, 200, 30)), 90) << "slide " << k;
  }
}

TEST_P(DiapositivasPorIdioma, LaImagenDeAyudaDeLosVisoresEstaEnLaCarpetaDeAyuda) {
  const Idioma& idioma = GetParam();
  // The viewers load it from the help folder itself, by this exact name.
  const QString ruta = idioma.carpetaAyuda + QStringLiteral("/AExcel.JPG");
  QByteArray formato;
  const QImage im = LeeJpeg(ruta, &formato);
  ASSERT_FALSE(im.isNull()) << qPrintable(ruta);
  EXPECT_EQ(formato, "jpeg");
  EXPECT_EQ(im.size(), kTamanoAExcel);
  EXPECT_FALSE(QFileInfo::exists(idioma.carpetaAyuda + QStringLiteral("/ZelVTest4/AExcel.JPG")));
}

INSTANTIATE_TEST_SUITE_P(Idiomas, DiapositivasPorIdioma, ::testing::ValuesIn(kIdiomas),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The help buttons open fixed slide numbers, so both languages must have the same slides.
TEST(Diapositivas, LosIdiomasTienenLasMismasDiapositivasConTextosDistintos) {
  EXPECT_EQ(ZEL_NUM_DIAPOSITIVAS_ES, ZEL_NUM_DIAPOSITIVAS_EN);
  for (int k = 1; k <= ZEL_NUM_DIAPOSITIVAS_ES; ++k) {
    const QImage es =
        LeeJpeg(kIdiomas[0].carpetaAyuda + QStringLiteral("/ZelVTest4/Diapositiva%1.jpg").arg(k));
    const QImage en =
        LeeJpeg(kIdiomas[1].carpetaAyuda + QStringLiteral("/ZelVTest4/Diapositiva%1.jpg").arg(k));
    ASSERT_FALSE(es.isNull());
    ASSERT_FALSE(en.isNull());
    EXPECT_NE(es, en) << "slide " << k << " is not translated";
  }
}
