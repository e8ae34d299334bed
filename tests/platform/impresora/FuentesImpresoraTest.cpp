#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include "platform/impresora/FuentesImpresora.h"

namespace {

bool instalada(const QString& familia) {
  return QFontDatabase::families().contains(familia, Qt::CaseInsensitive);
}

// The Windows names stand for installed fonts of the same kind: fixed width for the listings.
TEST(FuentesImpresora, NombresDeWindowsTienenSustitutoDeSuClase) {
  struct Caso {
    const char* nombre;
    bool fija;
  };
  for (const Caso& c :
       {Caso{"Courier New", true}, Caso{"courier new", true}, Caso{"Tahoma", false}, Caso{"Arial", false}}) {
    SCOPED_TRACE(c.nombre);
    const QString familia = FuentesImpresora::familiaInstalada(QString::fromLatin1(c.nombre));
    ASSERT_TRUE(instalada(familia)) << familia.toStdString();
    EXPECT_EQ(QFontDatabase::isFixedPitch(familia), c.fija) << familia.toStdString();
    EXPECT_EQ(QFontInfo(FuentesImpresora::creaFuente(QString::fromLatin1(c.nombre), 10, false)).fixedPitch(),
              c.fija);
  }
}

TEST(FuentesImpresora, FamiliaInstaladaOSinSustitutoQuedaComoEsta) {
  const QString instaladaYa = FuentesImpresora::familiaInstalada(QStringLiteral("Tahoma"));
  EXPECT_EQ(FuentesImpresora::familiaInstalada(instaladaYa), instaladaYa);
  EXPECT_EQ(FuentesImpresora::familiaInstalada(QStringLiteral("Fuente Que No Existe")),
            QStringLiteral("Fuente Que No Existe"));
}

TEST(FuentesImpresora, CreaFuenteConTamanoYNegrita) {
  const QFont f = FuentesImpresora::creaFuente(QStringLiteral("Courier New"), 11.25, true);
  EXPECT_EQ(f.family(), FuentesImpresora::familiaInstalada(QStringLiteral("Courier New")));
  EXPECT_DOUBLE_EQ(f.pointSizeF(), 11.25);
  EXPECT_TRUE(f.bold());
  EXPECT_FALSE(FuentesImpresora::creaFuente(QStringLiteral("Tahoma"), 10, false).bold());
}

}  // namespace
