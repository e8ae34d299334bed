#pragma once

#include <QFrame>
#include <QList>

#include "preferences/DeslizadorValores.h"
#include "preferences/DisenoPreferencias.h"
#include "preferences/NombresColor.h"
#include "preferences/PreferenciasZEL.h"
#include "window/TextosZEL.h"

class CuadroImagen;
class QLabel;

// The value slider FrmDesliza of the preferences: a track with a knob and plus and minus
// buttons that edit one number at a time (a sound value, a colour component or group, the
// screen's width or height), within that number's limits. What it writes goes straight
// into the preferences' boxes; the screen makes the boxes, swatches, preview and sounds
// follow.
class PanelDeslizador : public QFrame {
  Q_OBJECT

 public:
  using Rect = DisenoMenu::Rect;

  PanelDeslizador(PreferenciasZEL& preferencias, const TextosZEL& textos, const NombresColor& nombres,
                  QWidget* pantalla);

  // Hidden, as the screen opens.
  void Abre(const DisenoPreferencias::Disposicion& d);

  // The openers, each with the place on the window where the slider opens.
  void AbreSonido(int i, const Rect& lugar);
  void AbreGrupo(int g, const Rect& lugar);
  void AbreTamano(int i, const Rect& lugar);
  void AbrePrefe(int i, const Rect& lugar);

  // The texts of Soni(0) to Soni(4) as the sounds panel shows them.
  void PonSoni(const DeslizadorValores::CajasSonido& soni) { Soni = soni; }
  const DeslizadorValores& logica() const { return logica_; }

 signals:
  // Boxes of Prefe rewritten; the swatches and the preview are to follow.
  void prefeEscrita(const QList<int>& cajas);
  // Soni(i) rewritten; the sound values are to follow.
  void soniEscrita(int i, const QByteArray& texto);

 protected:
  bool eventFilter(QObject* objeto, QEvent* ev) override;

 private:
  void PreparaDeslizador(const Rect& lugar);
  void Aplica(const DeslizadorValores::Cambio& c);
  DeslizadorValores::Pista pista() const;

  PreferenciasZEL& preferencias_;
  const TextosZEL& textos_;
  const NombresColor& nombres_;
  DeslizadorValores logica_;
  DeslizadorValores::CajasSonido Soni;

  QLabel* Label14 = nullptr;
  CuadroImagen* LinTrab = nullptr;
  CuadroImagen* Deslizador = nullptr;
  CuadroImagen* DatMas = nullptr;
  CuadroImagen* DatMenos = nullptr;
  QLabel* TexMin[2] = {};
  QLabel* TexMax[2] = {};
};
