/*
 * Keeps the value slider hidden: it is built hidden, and each Abre moves it to the layout's
 * FrmDesliza place without showing it.
 */
#include "shell/ui/PanelDeslizador.h"

#include "shell/ui/Colocacion.h"

using namespace Colocacion;

PanelDeslizador::PanelDeslizador(PreferenciasZEL& preferencias, const TextosZEL& textos, QWidget* pantalla)
    : QFrame(pantalla), preferencias_(preferencias), textos_(textos) {
  setObjectName("FrmDesliza");
  setAutoFillBackground(true);
  hide();
}

void PanelDeslizador::Abre(const DisenoPreferencias::Disposicion& d) {
  hide();
  ponRect(this, d.FrmDesliza);
}
