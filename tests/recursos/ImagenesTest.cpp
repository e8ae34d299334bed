#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSet>

// The pictures stored with the windows, as a program that links zel_imagenes sees them.
namespace {

QStringList Recursos() {
  QStringList rutas;
  QDirIterator it(QStringLiteral(":/imagenes"), QDir::Files);
  while (it.hasNext()) rutas << it.next();
  rutas.sort();
  return rutas;
}

QSize Tamano(const QString& nombre) { return QImageReader(QStringLiteral(":/imagenes/") + nombre).size(); }

}  // namespace

TEST(Imagenes, CadaRecursoSeCargaComoImagen) {
  const QStringList rutas = Recursos();
  EXPECT_EQ(rutas.size(), ZEL_NUM_IMAGENES);
  for (const QString& ruta : rutas) {
    const QImage im(ruta);
    EXPECT_FALSE(im.isNull()) << qPrintable(ruta);
    // A picture that draws nothing is as broken as one that does not load.
    bool algoPintado = false;
    for (int y = 0; y < im.height() && !algoPintado; ++y)
      for (int x = 0; x < im.width() && !algoPintado; ++x) algoPintado = qAlpha(im.pixel(x, y)) > 0;
    EXPECT_TRUE(algoPintado) << qPrintable(ruta);
  }
}

// Sizes and proportions that the window layout relies on.
TEST(Imagenes, TamanosQueUsaLaDisposicionDeLaVentana) {
  EXPECT_EQ(Tamano(QStringLiteral("Escudo.svg")), QSize(675, 675));
  for (int i = 1; i <= 4; ++i)
    EXPECT_EQ(Tamano(QStringLiteral("LogoPrograma%1.svg").arg(i)), QSize(128, 128)) << i;
  // 5880 x 930 and 6750 x 930 twips at 15 twips a pixel.
  EXPECT_EQ(Tamano(QStringLiteral("BAzul0.svg")), QSize(392, 62));
  EXPECT_EQ(Tamano(QStringLiteral("BAzul1.svg")), QSize(450, 62));
  EXPECT_EQ(Tamano(QStringLiteral("Boton.svg")), Tamano(QStringLiteral("Boton2.svg")));
}

// Button faces are painted stretched over boxes of other proportions (the menu buttons,
// the ID box, the new-patient button): the picture must fill the box it is given.
TEST(Imagenes, LasCarasDeBotonSeEstiranAlTamanoPedido) {
  for (const QString& nombre : {QStringLiteral("Boton.svg"), QStringLiteral("Boton2.svg")}) {
    for (const QSize tamano : {QSize(392, 62), QSize(221, 62), QSize(600, 90)}) {
      QImageReader lector(QStringLiteral(":/imagenes/") + nombre);
      lector.setScaledSize(tamano);
      const QImage im = lector.read();
      ASSERT_EQ(im.size(), tamano) << qPrintable(nombre);
      // Painted right up to both ends.
      EXPECT_GT(qAlpha(im.pixel(tamano.width() / 2, 3)), 0) << qPrintable(nombre);
      EXPECT_GT(qAlpha(im.pixel(4, tamano.height() / 2)), 0) << qPrintable(nombre);
      EXPECT_GT(qAlpha(im.pixel(tamano.width() - 5, tamano.height() / 2)), 0) << qPrintable(nombre);
    }
  }
}

// An image button swaps picture 0 and picture 1 in the same place: both must exist, be of
// one size and look different.
TEST(Imagenes, CadaBotonDeImagenTieneSusDosEstados) {
  const QStringList botones = {
      QStringLiteral("ImgEdit"),     QStringLiteral("ImgSave"),    QStringLiteral("ImgClip"),
      QStringLiteral("ImgPrint"),    QStringLiteral("ImgBina"),    QStringLiteral("ImgAtras"),
      QStringLiteral("ImgCancela"),  QStringLiteral("ImgAyuda"),   QStringLiteral("ImgBusca"),
      QStringLiteral("ImgBuscaNom"), QStringLiteral("ImgListaID"), QStringLiteral("ImgNuevo"),
      QStringLiteral("ImgVale"),     QStringLiteral("ImgBorra"),   QStringLiteral("ImgCambiaID"),
      QStringLiteral("ImgExit"),     QStringLiteral("ImgMetro"),   QStringLiteral("ImgExcel"),
      QStringLiteral("ImgLee"),      QStringLiteral("ImgFin")};
  QSet<QString> vistos;
  for (const QString& b : botones) {
    const QImage cero(QStringLiteral(":/imagenes/%1%2.svg").arg(b).arg(0));
    const QImage uno(QStringLiteral(":/imagenes/%1%2.svg").arg(b).arg(1));
    ASSERT_FALSE(cero.isNull()) << qPrintable(b);
    ASSERT_FALSE(uno.isNull()) << qPrintable(b);
    EXPECT_EQ(cero.size(), uno.size()) << qPrintable(b);
    EXPECT_NE(cero, uno) << qPrintable(b);
    vistos << b + u'0' << b + u'1';
  }
  // No picture in the store is left out of the list above but the single ones.
  const QSet<QString> sueltas = {
      QStringLiteral("Boton"),         QStringLiteral("Boton2"),        QStringLiteral("BAzul0"),
      QStringLiteral("BAzul1"),        QStringLiteral("Escudo"),        QStringLiteral("Deslizador"),
      QStringLiteral("Foto"),          QStringLiteral("LinTrab"),       QStringLiteral("DatMas"),
      QStringLiteral("DatMenos"),      QStringLiteral("MarcoBoton"),    QStringLiteral("LogoPrograma1"),
      QStringLiteral("LogoPrograma2"), QStringLiteral("LogoPrograma3"), QStringLiteral("LogoPrograma4")};
  for (const QString& ruta : Recursos()) {
    const QString nombre = QFileInfo(ruta).completeBaseName();
    EXPECT_TRUE(vistos.contains(nombre) || sueltas.contains(nombre)) << qPrintable(nombre);
  }
}
