#pragma once

#include <QFrame>

#include "shell/DisenoPreferencias.h"
#include "shell/PreferenciasZEL.h"
#include "shell/TextosZEL.h"

// The value slider FrmDesliza of the preferences: a track with a knob and plus and minus
// buttons that edit one number at a time (a sound value, a colour component or group, the
// screen's width or height). Hidden until a box opens it; its parts come with their own
// work.
class PanelDeslizador : public QFrame {
  Q_OBJECT

 public:
  PanelDeslizador(PreferenciasZEL& preferencias, const TextosZEL& textos, QWidget* pantalla);

  // Placed below the anaglyph frames and hidden, as the screen opens.
  void Abre(const DisenoPreferencias::Disposicion& d);

 private:
  PreferenciasZEL& preferencias_;
  const TextosZEL& textos_;
};
