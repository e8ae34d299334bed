#pragma once

#include <QByteArray>
#include <QList>
#include <array>
#include <optional>

#include "preferences/NombresColor.h"
#include "preferences/Preferencias.h"

// The value slider FrmDesliza as numbers: its target (a sound value, a colour component, an
// anaglyph colour group or the screen width or height), the limits, the knob's place on the
// track in twips, and what a drag of the knob or a step of the plus and minus buttons
// writes into the target's boxes. The form moves the knob and copies the boxes.
class DeslizadorValores {
 public:
  enum class Objetivo { Sonido, Componente, Grupo, Pantalla };
  // The texts of the sound boxes Soni(0) to Soni(4).
  using CajasSonido = std::array<QByteArray, 5>;

  // The track LinTrab and the knob Deslizador, in twips.
  struct Pista {
    double LeftLinTrab = 0;
    double AnchoLinTrab = 0;
    double AnchoDeslizador = 0;
  };

  // What a drag or a step changed, and where the knob goes.
  struct Cambio {
    QList<int> CajasPrefe;  // boxes of Prefe rewritten
    bool Sonido = false;    // Soni(IndiceSonido) rewritten: the sounds follow
    bool Redibuja = false;  // colour or screen target: swatches and preview follow
    double LeftDeslizador = 0;
  };

  // The openers: Soni Click, Label4 Click and Enter in Soni (sound value i); LblJuntos Click
  // (group g); Label1 Click (0 width, 1 height); Prefe Click and LblP Click (box i).
  void AbreSonido(int i);
  void AbreGrupo(int g);
  void AbreTamano(int i);
  void AbrePrefe(int i);

  Objetivo objetivo() const;
  // The box of Prefe whose number the knob shows (the group's own box for a group); -1 for a
  // sound value, whose box is Soni(IndiceSonido).
  int CajaSeguida() const;
  // The boxes of Prefe that a drag or a step may rewrite.
  QList<int> CajasMovidas() const;

  // Limits, scale and origin of the target, and the knob's left for the number in its box.
  // Ends any drag.
  double PreparaDeslizador(const Preferencias& p, const CajasSonido& Soni, const Pista& pista);
  // Label14: the caption of the sound or size label, or the colour's title.
  QByteArray Titulo(const NombresColor& n, const std::array<QByteArray, 5>& Label4,
                    const std::array<QByteArray, 2>& Label1) const;

  // Value to the knob's left and back, at the current scale.
  double LeftDeValor(double v) const;
  double ValorDeLeft(double left) const;

  // The drag: `x` is the mouse position inside the knob and `left` the knob's left, twips.
  void MouseDown(double x);
  // Nothing while no drag runs.
  std::optional<Cambio> MouseMove(double left, double x, Preferencias& p, CajasSonido& Soni);
  void MouseUp();

  Cambio DatMas(Preferencias& p, CajasSonido& Soni) { return Paso(+1, p, Soni); }
  Cambio DatMenos(Preferencias& p, CajasSonido& Soni) { return Paso(-1, p, Soni); }

  bool DeslizaSonido = false;
  qint16 IndiceSonido = 0;
  bool DeslizaColor = false;
  bool DeslizaJuntos = false;
  qint16 IndicePrefe = 0;
  float LimiteMin = 0;
  float LimiteMax = 0;
  float EscalaDesliza = 0;
  float OrigenDesliza = 0;
  bool Arrastrando = false;
  qint32 XInicial = 0;

 private:
  Cambio Paso(int paso, Preferencias& p, CajasSonido& Soni);
  QByteArray& CajaObjetivo(Preferencias& p, CajasSonido& Soni) const;
  const QByteArray& CajaObjetivo(const Preferencias& p, const CajasSonido& Soni) const;
  double Acota(double v) const;
  double ValorDeCaja(const QByteArray& texto) const;
};
