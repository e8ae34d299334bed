#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QMap>

#include "VentanaPrueba.h"
#include "window/TextosZEL.h"

namespace {

// Every caption the texts give names a control of the window that shows a text, so that a
// control renamed in a screen cannot silently lose its caption. Two have captions in the
// texts but are never shown by any operation, so they are not built: the font-choice frame
// FrmLetra and the hint LbM(11).
const char* const kSinControl[] = {"FrmLetra", "LbM(11)"};

bool muestraTexto(const QWidget* w) {
  return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
         qobject_cast<const QGroupBox*>(w);
}

// Each caption names a control that shows a text, but those of sinControl, which must not
// be built.
void compruebaRotulos(const QWidget& ventana, const QMap<QByteArray, QByteArray>& rotulos,
                      const QList<QByteArray>& sinControl) {
  ASSERT_FALSE(rotulos.isEmpty());
  for (auto it = rotulos.cbegin(); it != rotulos.cend(); ++it) {
    const QString nombre = QString::fromLatin1(it.key());
    if (sinControl.contains(it.key())) {
      EXPECT_EQ(ventana.findChild<QWidget*>(nombre), nullptr) << it.key().constData() << " is built now";
      continue;
    }
    const QList<QWidget*> ws = ventana.findChildren<QWidget*>(nombre);
    EXPECT_FALSE(ws.isEmpty()) << it.key().constData() << ": a caption without a control";
    for (const QWidget* w : ws) EXPECT_TRUE(muestraTexto(w)) << it.key().constData() << ": shows no text";
  }
}

class RotulosVentana : public ::testing::TestWithParam<bool> {};

TEST_P(RotulosVentana, CadaRotuloTieneSuControl) {
  VentanaPrueba::Opciones o;
  o.textos = GetParam();
  VentanaPrueba v(o);
  v.arranca();
  compruebaRotulos(v.f(), v.e().Textos.Rotulos, {std::begin(kSinControl), std::end(kSinControl)});
}

// The built-in English texts have one caption more, for a control the window does not build
// either: the factor label Lbl(11).
TEST(RotulosVentanaIngles, CadaRotuloFijoTieneSuControl) {
  VentanaPrueba v;
  v.arranca();
  TextosZEL ingles;
  ingles.PonTextosFijos(v.s.ruta("Programas/"), 1, false);
  QList<QByteArray> sinControl(std::begin(kSinControl), std::end(kSinControl));
  sinControl << "Lbl(11)";
  compruebaRotulos(v.f(), ingles.Rotulos, sinControl);
}

INSTANTIATE_TEST_SUITE_P(TextosFijosYFicheros, RotulosVentana, ::testing::Values(false, true),
                         [](const auto& i) { return i.param ? "ficheros" : "fijos"; });

}  // namespace
