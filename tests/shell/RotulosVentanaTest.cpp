#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <algorithm>

#include "VentanaPrueba.h"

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

class RotulosVentana : public ::testing::TestWithParam<bool> {};

TEST_P(RotulosVentana, CadaRotuloTieneSuControl) {
  VentanaPrueba::Opciones o;
  o.textos = GetParam();
  VentanaPrueba v(o);
  v.arranca();
  const auto& rotulos = v.e().Textos.Rotulos;
  ASSERT_FALSE(rotulos.isEmpty());
  for (auto it = rotulos.cbegin(); it != rotulos.cend(); ++it) {
    const QString nombre = QString::fromLatin1(it.key());
    if (std::find(std::begin(kSinControl), std::end(kSinControl), it.key()) != std::end(kSinControl)) {
      EXPECT_EQ(v.f().findChild<QWidget*>(nombre), nullptr) << it.key().constData() << " is built now";
      continue;
    }
    const QList<QWidget*> ws = v.f().findChildren<QWidget*>(nombre);
    EXPECT_FALSE(ws.isEmpty()) << it.key().constData() << ": a caption without a control";
    for (const QWidget* w : ws) EXPECT_TRUE(muestraTexto(w)) << it.key().constData() << ": shows no text";
  }
}

INSTANTIATE_TEST_SUITE_P(TextosFijosYFicheros, RotulosVentana, ::testing::Values(false, true),
                         [](const auto& i) { return i.param ? "ficheros" : "fijos"; });

}  // namespace
