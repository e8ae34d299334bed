// Qt's own words in the window (the buttons of a message box, the text boxes' context menu)
// follow the program's language: Spanish from the start, English once another language is
// chosen on the preferences screen, and the message of ZEL_Test's own says what happened
// and what to do in the same language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

#include "VentanaPrueba.h"
#include "platform/interfaz/CuadroMensaje.h"
#include "suite/RegistroTexto.h"

namespace {

struct Caja {
  QString texto;
  QStringList botones;
};

// Chooses a test for patient "0" whose program is not installed, and reads the real message
// box it opens before pressing its button.
Caja PruebaSinPrograma(VentanaPrueba& v) {
  Caja c;
  CuadroMensaje::quitaRespondedor();
  QTimer::singleShot(0, [&c] {
    auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!caja) return;
    c.texto = caja->text();
    for (QAbstractButton* b : caja->buttons()) c.botones << b->text().remove('&');
    caja->buttons().constFirst()->click();
  });
  v.hijo<QLineEdit>("TDNI2")->setText("0");
  v.tecla("Entra", Qt::Key_5);
  return c;
}

QStringList MenuDeTexto(QLineEdit* caja) {
  std::unique_ptr<QMenu> m(caja->createStandardContextMenu());
  QStringList r;
  for (const QAction* a : m->actions())
    if (!a->isSeparator()) r << a->text().section('\t', 0, 0).remove('&');
  return r;
}

}  // namespace

TEST(TraduccionQt, CajasYMenusEnElIdiomaDelPrograma) {
  VentanaPrueba v({.textos = true});
  EscritorRegistro g;
  g.entero(310).finRegistro();
  for (int k = 0; k < 310; ++k)
    g.texto(k == 1 ? "Help" : k == 178 ? "" : "E" + QByteArray::number(k)).finRegistro();
  v.s.escribe("Pref/General1", g.datos());
  v.escribePreferencias();
  v.arranca();

  const Caja es = PruebaSinPrograma(v);
  EXPECT_EQ(es.botones, QStringList{"Aceptar"});
  EXPECT_TRUE(es.texto.contains("no está instalado.\nInstale ese programa")) << es.texto.toStdString();
  const QStringList menuEs = MenuDeTexto(v.hijo<QLineEdit>("TDNI2"));
  EXPECT_TRUE(menuEs.contains("Deshacer")) << menuEs.join(", ").toStdString();
  EXPECT_TRUE(menuEs.contains("Pegar")) << menuEs.join(", ").toStdString();
  EXPECT_FALSE(menuEs.contains("Paste"));

  // English chosen on the preferences screen, as the examiner does it.
  v.clic("CmdMenu(1)");
  v.teclea("Clave(0)", "1234");
  ASSERT_TRUE(v.hijo("PantallaPreferencias")->isVisible());
  v.clic("LblIdioma");
  auto* lista = v.hijo<QListWidget>("ListIdioma");
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(1)).center());
  ASSERT_EQ(v.e().Preferencias.Valores.NIdioma, 1);
  v.clic("CmdValeP");

  const Caja en = PruebaSinPrograma(v);
  EXPECT_EQ(en.botones, QStringList{"OK"});
  // The language file has no text 178 here: the built-in English words, then the reason.
  EXPECT_TRUE(en.texto.startsWith("The program could not be started.\n\nThe program "))
      << en.texto.toStdString();
  EXPECT_TRUE(en.texto.contains("it is not installed.\nInstall that program")) << en.texto.toStdString();
  const QStringList menuEn = MenuDeTexto(v.hijo<QLineEdit>("TDNI2"));
  EXPECT_TRUE(menuEn.contains("Paste")) << menuEn.join(", ").toStdString();
}
