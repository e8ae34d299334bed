/*
 * Screen-size frame inside the preferences form. Unlike the sounds and slider frames, each Abre
 * both places it at the layout's Frame5 rectangle and shows it.
 */
#include "shell/ui/PanelTamano.h"

#include "shell/ui/Colocacion.h"

using namespace Colocacion;

PanelTamano::PanelTamano(const SuiteInstalada& suite, PreferenciasZEL& preferencias, const TextosZEL& textos,
                         QWidget* frmPrefe)
    : QFrame(frmPrefe), suite_(suite), preferencias_(preferencias), textos_(textos) {
  setObjectName("Frame5");
  setAutoFillBackground(true);
}

void PanelTamano::Abre(const DisenoPreferencias::Disposicion& d) {
  ponRect(this, d.Frame5);
  show();
}
