/*
 * Right panel of patient management. For now the constructor only names it and fills its
 * background, and Abre places it at the layout's FrmGestion rectangle and shows it.
 */
#include "shell/ui/PanelSesiones.h"

#include "shell/ui/Colocacion.h"

using namespace Colocacion;

PanelSesiones::PanelSesiones(const SuiteInstalada& suite, PacientesYDiario& registro, PacienteYDoctor& actual,
                             const TextosZEL& textos, QWidget* padre)
    : QFrame(padre), suite_(suite), registro_(registro), actual_(actual), textos_(textos) {
  setObjectName("FrmGestion");
  setAutoFillBackground(true);
}

void PanelSesiones::Abre(const DisenoGestion::Disposicion& d) {
  ponRect(this, d.FrmGestion);
  show();
}
