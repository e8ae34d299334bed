/*
 * Checks how ComandoMultimedia::Analiza splits a player command string into verb, alias, file,
 * repeat, volume and all. It also checks how Sonido answers such commands when a recorder is set
 * instead of a device.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>

#include "SuiteTemporal.h"
#include "platform/Ficheros.h"
#include "platform/sonido/ComandoMultimedia.h"
#include "platform/sonido/Sonido.h"

using V = ComandoMultimedia::Verbo;

TEST(ComandoMultimedia, AnalizaLosComandosDelReproductor) {
  struct Caso {
    QString texto;
    V verbo;
    QString alias, fichero;
    bool repite = false;
    int volumen = 0;
    bool todos = false;
  };
  // Verbs ignore case while the alias keeps it. A file name runs up to the TYPE or alias word,
  // spaces included, quotes dropped, and becomes the alias when none is given. A volume of 3000, a
  // missing alias or file, and an unknown verb give Desconocido with every field empty or zero.
  const Caso casos[] = {
      {"open /s/Binaural/lluvia.wav TYPE MPEGVideo alias music1", V::Abre, "music1",
       "/s/Binaural/lluvia.wav"},
      {"open /mis sonidos/mar en calma.wav TYPE MPEGVideo alias music1", V::Abre, "music1",
       "/mis sonidos/mar en calma.wav"},
      {"OPEN \"/a b/c.wav\" alias m2", V::Abre, "m2", "/a b/c.wav"},
      {"open /a/type.wav type waveaudio", V::Abre, "/a/type.wav", "/a/type.wav"},
      {"play music1 repeat", V::Reproduce, "music1", "", true},
      {"  Play Music1  ", V::Reproduce, "Music1", ""},
      {"set music1 volume to 300", V::Volumen, "music1", "", false, 300},
      {"close music1 ", V::Cierra, "music1", ""},
      {"close all", V::Cierra, "all", "", false, 0, true},
      {"set music1 volume to 3000", V::Desconocido, "", ""},
      {"play", V::Desconocido, "", ""},
      {"open ", V::Desconocido, "", ""},
      {"seek music1 to start", V::Desconocido, "", ""},
      {"", V::Desconocido, "", ""},
  };
  for (const Caso& c : casos) {
    const ComandoMultimedia m = ComandoMultimedia::Analiza(c.texto);
    EXPECT_EQ(m.verbo, c.verbo) << c.texto.toStdString();
    EXPECT_EQ(m.alias, c.alias) << c.texto.toStdString();
    EXPECT_EQ(m.fichero, c.fichero) << c.texto.toStdString();
    EXPECT_EQ(m.repite, c.repite) << c.texto.toStdString();
    EXPECT_EQ(m.volumen, c.volumen) << c.texto.toStdString();
    EXPECT_EQ(m.todos, c.todos) << c.texto.toStdString();
  }
}

// With the recorder set nothing sounds, but the commands are answered as a device would.
TEST(ComandoMultimedia, RespuestasSinDispositivo) {
  SuiteTemporal s;
  // Open succeeds for this four-byte file, and the two opens below differ only in whether the
  // named file exists.
  s.escribe("lluvia.wav", "RIFF");
  QStringList eventos;
  Sonido::fijaRegistro([&](const QString& e) { eventos << e; });
  EXPECT_EQ(Sonido::enviaComando("open " + s.ruta("lluvia.wav") + " TYPE MPEGVideo alias music1"), 0);
  EXPECT_NE(Sonido::enviaComando("open " + s.ruta("falta.wav") + " TYPE MPEGVideo alias music1"), 0);
  EXPECT_NE(Sonido::enviaComando("rewind music1"), 0);
  EXPECT_EQ(Sonido::enviaComando("close all"), 0);
  Sonido::pita(900, 50);
  Sonido::reproduceEnBucle(s.ruta("lluvia.wav"));
  Sonido::paraBucle();
  // The recorder is removed before the checks, since the lambda refers to eventos, which ends with
  // the test.
  Sonido::quitaRegistro();
  // There are seven events in all, and the last three come from pita, reproduceEnBucle and
  // paraBucle, in that order.
  EXPECT_EQ(eventos.size(), 7);
  EXPECT_EQ(eventos[4], "pita 900 50");
  EXPECT_EQ(eventos[5], "bucle " + s.ruta("lluvia.wav"));
  EXPECT_EQ(eventos[6], "para");

  // rutaCorta gives the path back for an existing file, and an empty string for a missing file or
  // a folder.
  EXPECT_EQ(Ficheros::rutaCorta(s.ruta("lluvia.wav")), s.ruta("lluvia.wav"));
  EXPECT_EQ(Ficheros::rutaCorta(s.ruta("falta.wav")), "");
  EXPECT_EQ(Ficheros::rutaCorta(s.raiz()), "");
}
