/*
 * Checks that the printer's font factory gives each Windows font name the same installed family
 * the screen resolves, including a lowercase spelling. It also checks that the requested
 * fractional point size and the bold flag come through unchanged.
 */
#include <gtest/gtest.h>

#include <QFontInfo>

#include "platform/fuentes/FuentesSuite.h"
#include "platform/impresora/FuentesImpresora.h"

namespace {

// The printer takes the family the screen shows for each Windows name, fixed width for
// the listings.
TEST(FuentesImpresora, LosMismosSustitutosQueLaPantalla) {
  struct Caso {
    const char* nombre;
    bool fija;
  };
  for (const Caso& c :
       {Caso{"Courier New", true}, Caso{"courier new", true}, Caso{"Tahoma", false}, Caso{"Arial", false}}) {
    SCOPED_TRACE(c.nombre);
    // fromLatin1 is enough here because every case name is plain ASCII.
    const QString nombre = QString::fromLatin1(c.nombre);
    const QFont f = FuentesImpresora::creaFuente(nombre, 10, false);
    EXPECT_EQ(f.family(), FuentesSuite::familiaInstalada(nombre));
    // QFontInfo reports the family actually matched after substitution, so this compares what
    // printer and screen really get rather than the requested name.
    EXPECT_EQ(QFontInfo(f).family(), QFontInfo(QFont(nombre)).family()) << "as on screen";
    EXPECT_EQ(QFontInfo(f).fixedPitch(), c.fija);
  }
}

TEST(FuentesImpresora, CreaFuenteConTamanoYNegrita) {
  const QFont f = FuentesImpresora::creaFuente(QStringLiteral("Courier New"), 11.25, true);
  EXPECT_EQ(f.family(), FuentesSuite::familiaInstalada(QStringLiteral("Courier New")));
  // An exact comparison catches any rounding of 11.25 to a whole point size.
  EXPECT_DOUBLE_EQ(f.pointSizeF(), 11.25);
  EXPECT_TRUE(f.bold());
  EXPECT_FALSE(FuentesImpresora::creaFuente(QStringLiteral("Tahoma"), 10, false).bold());
}

}  // namespace
