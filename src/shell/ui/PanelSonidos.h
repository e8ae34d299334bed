#pragma once

#include <QFrame>

#include "shell/DisenoPreferencias.h"
#include "shell/PreferenciasZEL.h"
#include "shell/SuiteInstalada.h"
#include "shell/TextosZEL.h"

// The sounds frame FrmSonidos of the preferences, over the left panel below its toolbar:
// metronome, beep and tones with their test buttons. Hidden until the sounds button opens
// it; its boxes come with their own work.
class PanelSonidos : public QFrame {
  Q_OBJECT

 public:
  PanelSonidos(const SuiteInstalada& suite, PreferenciasZEL& preferencias, const TextosZEL& textos,
               QWidget* pantalla);

  void Abre(const DisenoPreferencias::Disposicion& d);

 private:
  const SuiteInstalada& suite_;
  PreferenciasZEL& preferencias_;
  const TextosZEL& textos_;
};
