#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>

#include "platform/fuentes/FuentesSuite.h"

namespace {

bool instalada(const QString& familia) {
  return QFontDatabase::families().contains(familia, Qt::CaseInsensitive);
}

// With the set-up's fonts each Windows name is shown in its metric-compatible font.
TEST(FuentesSuite, NombresDeWindowsConFuentesDeLasMismasMedidas) {
  FuentesSuite::CargaFuentes();
  const std::pair<const char*, const char*> casos[] = {
      {"Tahoma", "Tahoma"}, {"Arial", "Liberation Sans"}, {"Courier New", "Liberation Mono"}};
  for (const auto& [nombre, familia] : casos) {
    SCOPED_TRACE(nombre);
    const QString n = QString::fromLatin1(nombre);
    ASSERT_TRUE(instalada(QString::fromLatin1(familia)) || n == "Tahoma")
        << "the set-up installs " << familia;
    EXPECT_EQ(FuentesSuite::familiaInstalada(n), QString::fromLatin1(familia));
    EXPECT_EQ(QFontInfo(QFont(n)).family(), QString::fromLatin1(familia)) << "on screen too";
  }
  EXPECT_TRUE(QFontInfo(QFont(QStringLiteral("Courier New"))).fixedPitch());
}

// The Tahoma-metric font is narrower than the sans-serif that would stand in without it:
// a 9-character ID in the menu's ID box needs it.
TEST(FuentesSuite, TahomaEsMasEstrechaQueSuSustituto) {
  FuentesSuite::CargaFuentes();
  ASSERT_TRUE(instalada(QStringLiteral("Tahoma")))
      << "fonts-wine is missing: " << FuentesSuite::carpetasTahoma()[0].toStdString();
  const QString id = QStringLiteral("MWMWMWMWM");
  QFont tahoma(QStringLiteral("Tahoma"), 10), dejavu(QStringLiteral("DejaVu Sans"), 10);
  EXPECT_LT(QFontMetricsF(tahoma).horizontalAdvance(id), QFontMetricsF(dejavu).horizontalAdvance(id));
}

TEST(FuentesSuite, NombreSinSustitutoQuedaComoEsta) {
  EXPECT_EQ(FuentesSuite::familiaInstalada(QStringLiteral("Fuente Que No Existe")),
            QStringLiteral("Fuente Que No Existe"));
  EXPECT_EQ(FuentesSuite::claseDe(QStringLiteral("courier new")), QFont::Monospace);
}

}  // namespace
