#pragma once

#include <QByteArray>
#include <QSizeF>
#include <functional>

#include "platform/Dibujo.h"
#include "preferences/EscalaPantalla.h"
#include "preferences/Preferencias.h"

// The preview of the examination screen on the picture box Campo: where it lies, the
// colours of the active mode, and every figure of it (the digit and letter rows in their
// frames, the fixation cross with its two arrows, the two discs and the 1 cm ruler), in
// twips of the window.
namespace DisenoCampo {

struct Lugar {
  double izquierda = 0, arriba = 0, ancho = 0, alto = 0;
};

// Campo under the top of the left panel FrmID, as wide as its patient list and down to the
// bottom of the window.
Lugar ColocaCampo(double izquierdaFrmID, double arribaFrmID, double anchoListaID, double altoVentana);

struct Colores {
  int fondo = 0, texto = 0, marco = 0;
  bool fusion = false;  // additive anaglyph: shapes are ORed onto what lies below
};

// Normal mode: boxes 22-24, 25-27, 28-30. Anaglyph: additive 13-15, 16-18, 19-21;
// subtractive 4-6, 7-9, 10-12.
Colores ColoresCampo(const Preferencias& p, bool aditivo);

// Width and height in twips of a text in the preview's font.
using MideTexto = std::function<QSizeF(const QByteArray& texto)>;

struct Entradas {
  double anchoForm = 0, altoForm = 0;  // the window, twips
  double izquierdaFrmID = 0, arribaFrmID = 0, anchoListaID = 0;
  bool aditivo = false;  // OptAna(0) selected
};

struct Campo {
  Lugar lugar;
  EscalaPantalla escala;
  Colores colores;
  Dibujo dibujo;
  int celdas = 0;  // 1 cm cells of the ruler
};

constexpr int kGrosor = 3;

// The whole preview anew; nothing while SinDibujar is set. FactorHV is set to 1.
bool DibujaCampo(Preferencias& p, const Entradas& en, const MideTexto& mide, Campo& campo);

}  // namespace DisenoCampo
