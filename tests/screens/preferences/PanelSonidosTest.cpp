// The sounds frame and the binaural list on the preferences screen, wired on the offscreen
// platform: the boxes and what they take, the metronome, the beeps and the preview's clicks,
// the slider on a sound value, the binaural loop and its stop. Nothing sounds: the sound
// layer describes every call instead.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "VentanaPrueba.h"
#include "platform/Numeros.h"
#include "platform/interfaz/CuadroImagen.h"
#include "platform/sonido/Sonido.h"
#include "preferences/FicherosPreferencias.h"
#include "preferences/GuardaPreferencias.h"
#include "preferences/Sonidos.h"
#include "shell/Arranque.h"
#include "suite/Comunes.h"

namespace {

const QColor kAmarillo(255, 255, 192);

class PanelSonidosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Numeros::fijaSeparadorMaquina('.');
    v.escribePreferencias();
    v.s.escribe("Binaural/lluvia.sonido.mp3", "no es un mp3");
    v.s.escribe("Binaural/mar.wav", "tampoco");
    Sonido::fijaRegistro([this](const QString& e) {
      eventos << e;
      if (e.startsWith("pita "))
        amarillos << (boton(ultimoPitido)->palette().color(QPalette::Button) == kAmarillo);
    });
    v.arranca();
    v.clic("CmdMenu(1)");
    v.teclea("Clave(0)", "1234");
    ASSERT_TRUE(v.hijo("FrmPrefe")->isVisible());
  }
  void TearDown() override {
    Sonido::quitaRegistro();
    Numeros::usaSeparadorDelSistema();
  }
  Preferencias& p() { return v.e().Preferencias.Valores; }
  QLineEdit* soni(int i) { return v.hijo<QLineEdit>(QStringLiteral("Soni(%1)").arg(i)); }
  QPushButton* boton(const QString& n) { return v.hijo<QPushButton>(n); }
  QTimer* metro() { return v.hijo<QTimer>("Metro"); }
  bool visible(const QString& n) { return v.hijo(n)->isVisible(); }
  void abreSonidos() {
    v.clic("CmdMetro");
    ASSERT_TRUE(visible("FrmSonidos"));
  }
  // Typed into a box and left for the next one.
  void escribe(int i, const QString& texto) {
    soni(i)->setFocus();
    soni(i)->setText(texto);
    soni((i + 1) % 5)->setFocus();
  }
  QStringList textos() {
    QStringList t;
    for (int i = 0; i < 5; ++i) t << soni(i)->text();
    return t;
  }
  void pulsa(const QString& n) {
    ultimoPitido = n;
    v.clic(n);
  }

  VentanaPrueba v;
  QStringList eventos;
  QString ultimoPitido;
  QList<bool> amarillos;
};

}  // namespace

TEST_F(PanelSonidosTest, BotonDeSonidosMuestraLosValoresYSeCierra) {
  EXPECT_FALSE(visible("FrmSonidos"));
  p().PulsosMetro = 72;
  abreSonidos();
  EXPECT_EQ(textos(), QStringList({"72", "1", "50", "900", "500"}));
  EXPECT_EQ(v.hijo<QLabel>("Label4(0)")->text(), QString::fromUtf8("Pulsos por minuto del metrónomo"));
  v.clic("CmdMetro");
  EXPECT_FALSE(visible("FrmSonidos"));
  // Shown again it takes the values anew and closes the binaural list.
  v.clic("CmdBinaural");
  EXPECT_TRUE(visible("Binaurales"));
  abreSonidos();
  EXPECT_FALSE(visible("Binaurales"));
}

TEST_F(PanelSonidosTest, MetronomoAlternaDesdeMetro2YSigueLosPulsos) {
  abreSonidos();
  escribe(0, "240");
  EXPECT_EQ(p().PulsosMetro, 240);
  EXPECT_EQ(metro()->interval(), 250);
  v.clic("CmdMetronomo");
  ASSERT_TRUE(metro()->isActive());
  EXPECT_EQ(boton("CmdMetronomo")->palette().color(QPalette::Button), kAmarillo);
  v.sonidos.clear();
  ASSERT_TRUE(espera([&] { return v.sonidos.size() >= 3; }, 3000));
  const QString m1 = p().SonidosMetro[0], m2 = p().SonidosMetro[1];
  EXPECT_TRUE(m2.endsWith("Sonidos/Metro2.wav"));
  EXPECT_EQ(v.sonidos.mid(0, 3), QStringList({m2, m1, m2}));
  // A new rate takes at once, while it runs.
  escribe(0, "7");
  EXPECT_EQ(metro()->interval(), 8571);
  EXPECT_TRUE(metro()->isActive());
  v.clic("CmdMetronomo");
  EXPECT_FALSE(metro()->isActive());
  EXPECT_NE(boton("CmdMetronomo")->palette().color(QPalette::Button), kAmarillo);

  // Started again it begins with Metro2 once more.
  escribe(0, "240");
  v.clic("CmdMetronomo");
  v.sonidos.clear();
  ASSERT_TRUE(espera([&] { return !v.sonidos.isEmpty(); }, 3000));
  EXPECT_EQ(v.sonidos.first(), m2);
  // A click on the frame itself closes it and stops the metronome.
  QTest::mouseClick(v.hijo("FrmSonidos"), Qt::LeftButton, {}, QPoint(4, 4));
  EXPECT_FALSE(visible("FrmSonidos"));
  EXPECT_FALSE(metro()->isActive());

  // So does leaving the screen.
  abreSonidos();
  v.clic("CmdMetronomo");
  ASSERT_TRUE(metro()->isActive());
  v.clic("CmdValeP");
  EXPECT_FALSE(metro()->isActive());
  EXPECT_FALSE(visible("FrmSonidos"));
}

TEST_F(PanelSonidosTest, PitidosASusTonosYLosDelCampo) {
  abreSonidos();
  escribe(3, "1200");
  escribe(4, "300");
  escribe(2, "1.5");
  pulsa("CmdAlto");
  pulsa("CmdBajo");
  EXPECT_EQ(eventos, QStringList({"pita 1200 2", "pita 300 2"}));
  EXPECT_EQ(amarillos, QList<bool>({true, true})) << "yellow while the beep sounds";
  EXPECT_NE(boton("CmdAlto")->palette().color(QPalette::Button), kAmarillo);

  // Silent after a start that read the files, as the defaults were not applied.
  eventos.clear();
  QWidget* campo = v.hijo("Campo");
  QTest::mouseClick(campo, Qt::LeftButton, {}, QPoint(20, 1));
  EXPECT_TRUE(eventos.isEmpty());
  // Once they are, the preview beeps at its own two pitches, whatever the tones are.
  p().PitidoCampo = true;
  const int h = campo->height();
  for (int y : {1, (h - 1) / 2, (h + 1) / 2, h - 2})
    QTest::mouseClick(campo, Qt::LeftButton, {}, QPoint(20, y));
  EXPECT_EQ(eventos, QStringList({"pita 900 2", "pita 900 2", "pita 200 2", "pita 200 2"}));
}

// What the boxes do not take leaves the value as it was and shows it again; the metronome
// never divides by zero, and the files the suite's test programs read stay readable.
TEST_F(PanelSonidosTest, ValoresFueraDeRangoNoSeTomanYLosFicherosSeLeen) {
  abreSonidos();
  struct Caso {
    int caja;
    const char* texto;
  };
  const Caso casos[] = {{0, "0"},     {0, "-60"},    {0, "40000"}, {0, "sesenta"}, {0, ""},
                        {1, "32768"}, {2, "-1"},     {2, "1e40"},  {2, "x"},       {3, "99999"},
                        {3, "9e9"},   {4, "-40000"}, {4, "diez"}};
  const QStringList antes = textos();
  for (const Caso& c : casos) {
    escribe(c.caja, QString::fromLatin1(c.texto));
    EXPECT_EQ(textos(), antes) << c.texto;
    EXPECT_EQ(metro()->interval(), 1000) << c.texto;
  }
  // Enter with text in a box is swallowed and opens no slider.
  soni(0)->setFocus();
  soni(0)->setText("abc");
  QTest::keyClick(soni(0), Qt::Key_Return);
  EXPECT_EQ(soni(0)->text(), "abc");
  EXPECT_FALSE(visible("FrmDesliza"));
  soni(1)->setFocus();
  EXPECT_EQ(soni(0)->text(), "60");
  v.clic("CmdMetronomo");
  EXPECT_TRUE(metro()->isActive());
  v.clic("CmdMetronomo");

  // Saved as the save button does, the files read back with the values kept.
  const QString pref = v.s.ruta("Pref/");
  ASSERT_TRUE(GuardaPreferencias::GuardaTodo(pref, p(), v.e().Actual.CodigoDoctor, "2026-12-16").grabado());
  Comunes leidos;
  ASSERT_TRUE(leidos.LeeComunes(pref));
  EXPECT_EQ(leidos.PulsosMetro, 60);
  EXPECT_EQ(leidos.VariacionPulsos, 1);
  EXPECT_FLOAT_EQ(leidos.DuracionPitido, 50);
  EXPECT_EQ(leidos.SonidoAlto, 900);
  EXPECT_EQ(leidos.SonidoBajo, 500);
  const QList<QByteArray> linea2 = v.lee("Pref/Comunes").split('\n').value(1).trimmed().split(',');
  EXPECT_EQ(linea2.mid(1, 5), QList<QByteArray>({"60", "1", "50", "900", "500"}));
  Preferencias l;
  FicherosPreferencias::ValoresPrefeZELV valores;
  ASSERT_TRUE(FicherosPreferencias::LeePrefeZELV(pref, v.e().Suite.Separadores, l, valores));
  ASSERT_TRUE(FicherosPreferencias::AplicaValores(valores, l));
  EXPECT_EQ(Sonidos::TextosSonidos(l), Sonidos::TextosSonidos(p()));
}

TEST_F(PanelSonidosTest, DeslizadorEnUnSonidoMueveCajaValorYMetronomo) {
  abreSonidos();
  v.clic("Soni(0)");
  QWidget* desliza = v.hijo("FrmDesliza");
  ASSERT_TRUE(desliza->isVisible());
  QWidget* frm = v.hijo("FrmSonidos");
  EXPECT_NEAR(desliza->y(), frm->geometry().bottom() + 1, 1) << "just below the sounds frame";
  EXPECT_NEAR(desliza->geometry().center().x(), frm->geometry().center().x(), 1);
  EXPECT_EQ(v.hijo<QLabel>("Label14")->text(), v.hijo<QLabel>("Label4(0)")->text());
  EXPECT_EQ(v.hijo<QLabel>("TexMax(1)")->text(), "240");
  v.clic("CmdMetronomo");
  v.clic("DatMas");
  EXPECT_EQ(soni(0)->text(), "61");
  EXPECT_EQ(p().PulsosMetro, 61);
  EXPECT_EQ(metro()->interval(), 983);
  EXPECT_TRUE(metro()->isActive());

  // Dragged past the right end: the limit, and the metronome follows.
  QWidget* k = v.hijo("Deslizador");
  QTest::mousePress(k, Qt::LeftButton, {}, k->rect().center());
  for (int i = 0; i < 10; ++i) QTest::mouseMove(k, k->rect().center() + QPoint(300, 0));
  QTest::mouseRelease(k, Qt::LeftButton, {}, k->rect().center());
  EXPECT_EQ(soni(0)->text(), "240");
  EXPECT_EQ(metro()->interval(), 250);
  v.clic("DatMas");
  EXPECT_EQ(soni(0)->text(), "240");
  v.clic("DatMenos");
  EXPECT_EQ(soni(0)->text(), "239");
  EXPECT_EQ(metro()->interval(), 251);
  v.clic("CmdMetronomo");

  // A value typed after the slider opened is the one it steps from.
  escribe(3, "1000");
  v.clic("Label4(3)");
  EXPECT_EQ(v.hijo<QLabel>("Label14")->text(), v.hijo<QLabel>("Label4(3)")->text());
  v.clic("DatMenos");
  EXPECT_EQ(soni(3)->text(), "999");
  EXPECT_EQ(p().SonidoAlto, 999);

  // Enter in a box with a number written the other way rewrites it and opens the slider.
  v.clic("CmdMetro");
  abreSonidos();
  desliza->hide();
  soni(2)->setFocus();
  soni(2)->setText("12,5");
  QTest::keyClick(soni(2), Qt::Key_Return);
  EXPECT_EQ(soni(2)->text(), "12.5");
  EXPECT_FLOAT_EQ(p().DuracionPitido, 12.5f);
  EXPECT_TRUE(desliza->isVisible());
  EXPECT_EQ(v.hijo<QLabel>("Label14")->text(), v.hijo<QLabel>("Label4(2)")->text());
}

TEST_F(PanelSonidosTest, BinauralEnBucleHastaQueSePara) {
  auto* lista = v.hijo<QListWidget>("Binaurales");
  v.clic("CmdBinaural");
  ASSERT_TRUE(lista->isVisible());
  ASSERT_EQ(lista->count(), 2);
  const QList<QListWidgetItem*> hallados = lista->findItems("lluvia", Qt::MatchExactly);
  ASSERT_EQ(hallados.size(), 1) << "listed by the name before its first dot";
  const int lluvia = lista->row(hallados[0]);
  const QString ruta = p().FicherosBinaural[lluvia];
  EXPECT_TRUE(ruta.endsWith("Binaural/lluvia.sonido.mp3"));

  auto* cmd = v.hijo<CuadroImagen>("CmdBinaural");
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualItemRect(lista->item(lluvia)).center());
  EXPECT_FALSE(lista->isVisible());
  EXPECT_EQ(cmd->imagen(), "ImgBina0");
  EXPECT_EQ(eventos, QStringList({"para", "comando close music1 ",
                                  "comando open " + ruta + " TYPE MPEGVideo alias music1",
                                  "comando set music1 volume to 300", "comando play music1 repeat"}));

  // One click shows the list and stops the sound; the fallback's loop stops with it.
  eventos.clear();
  v.clic("CmdBinaural");
  EXPECT_TRUE(lista->isVisible());
  EXPECT_EQ(cmd->imagen(), "ImgBina1");
  EXPECT_EQ(eventos, QStringList({"comando close all", "para"}));

  // A file the device cannot open plays through the fallback, which the button stops too.
  const int mar = 1 - lluvia;
  QFile::remove(p().FicherosBinaural[mar]);
  eventos.clear();
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(mar)).center());
  EXPECT_EQ(eventos,
            QStringList({"para", "comando close music1 ", "comando open  TYPE MPEGVideo alias music1",
                         "comando close music1 ", "bucle "}));
  eventos.clear();
  v.clic("CmdBinaural");
  EXPECT_EQ(eventos, QStringList({"comando close all", "para"}));
  // The mouse over the sounds, help or leave button hides the list.
  for (const char* b : {"CmdMetro", "CmdAyudaP", "CmdValeP"}) {
    if (!lista->isVisible()) v.clic("CmdBinaural");
    ASSERT_TRUE(lista->isVisible());
    QTest::mouseMove(v.hijo(b), v.hijo(b)->rect().center());
    EXPECT_TRUE(espera([&] { return !lista->isVisible(); }, 1000)) << b;
  }
  v.clic("CmdBinaural");
  // Closed with nothing playing, nothing is sent.
  eventos.clear();
  v.clic("CmdBinaural");
  EXPECT_FALSE(lista->isVisible());
  EXPECT_TRUE(eventos.isEmpty());
}
