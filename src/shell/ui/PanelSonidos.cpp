/*
 * Sounds frame of the preferences. It is built hidden, and each Abre hides it again and moves it
 * to the layout's FrmSonidos place, so opening the screen never leaves it shown.
 */
#include "shell/ui/PanelSonidos.h"

#include "shell/ui/Colocacion.h"

using namespace Colocacion;

PanelSonidos::PanelSonidos(const SuiteInstalada& suite, PreferenciasZEL& preferencias,
                           const TextosZEL& textos, QWidget* pantalla)
    : QFrame(pantalla), suite_(suite), preferencias_(preferencias), textos_(textos) {
  setObjectName("FrmSonidos");
  setAutoFillBackground(true);
  hide();
}

void PanelSonidos::Abre(const DisenoPreferencias::Disposicion& d) {
  hide();
  ponRect(this, d.FrmSonidos);
}
