#pragma once

#include <QObject>

#include "shell/DisenoPreferencias.h"
#include "shell/PreferenciasZEL.h"
#include "shell/SuiteInstalada.h"
#include "shell/TextosZEL.h"

class QFrame;
class QWidget;

// The colour frames of the preferences panel: the colour-mode frame Frame4 above the
// screen size and the frames of the anaglyph colours below it (the normal and Syntonic
// palettes follow them). They stand apart from each other inside FrmPrefe, so the panel
// is their owner rather than one box. Their options and colour boxes come with their own
// work.
class PanelColores : public QObject {
  Q_OBJECT

 public:
  PanelColores(const SuiteInstalada& suite, PreferenciasZEL& preferencias, const TextosZEL& textos,
               QWidget* frmPrefe);

  // The mode frame shown; the anaglyph frames only in anaglyph mode.
  void Abre(const DisenoPreferencias::Disposicion& d);

 private:
  const SuiteInstalada& suite_;
  PreferenciasZEL& preferencias_;
  const TextosZEL& textos_;

  QFrame* Frame4 = nullptr;
  QFrame* FrmAnaglifo = nullptr;
};
