/*
 * Places and shows the preview from the preferences layout, and reports every mouse press as its
 * height and the widget's height.
 */
#include "shell/ui/VistaCampo.h"

#include <QMouseEvent>

#include "shell/ui/Colocacion.h"

using namespace Colocacion;

VistaCampo::VistaCampo(const PreferenciasZEL& preferencias, QWidget* pantalla)
    : QWidget(pantalla), preferencias_(preferencias) {
  setObjectName("Campo");
}

void VistaCampo::Abre(const DisenoPreferencias::Disposicion& d) {
  ponRect(this, d.Campo);
  show();
}

void VistaCampo::mousePressEvent(QMouseEvent* ev) {
  emit campoPulsado(ev->position().y(), height());
  // The press also reaches QWidget's handler after the signal.
  QWidget::mousePressEvent(ev);
}
