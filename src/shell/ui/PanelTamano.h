#pragma once

#include <QFrame>

#include "shell/DisenoPreferencias.h"
#include "shell/PreferenciasZEL.h"
#include "shell/SuiteInstalada.h"
#include "shell/TextosZEL.h"

// The screen-size frame Frame5 of the preferences panel: the examination screen's width
// and height with their unit. Its boxes come with their own work; the preview they size
// is VistaCampo.
class PanelTamano : public QFrame {
  Q_OBJECT

 public:
  PanelTamano(const SuiteInstalada& suite, PreferenciasZEL& preferencias, const TextosZEL& textos,
              QWidget* frmPrefe);

  void Abre(const DisenoPreferencias::Disposicion& d);

 private:
  const SuiteInstalada& suite_;
  PreferenciasZEL& preferencias_;
  const TextosZEL& textos_;
};
