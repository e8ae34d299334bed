#include "platform/impresora/FuentesImpresora.h"

#include "platform/fuentes/FuentesSuite.h"

namespace FuentesImpresora {

QFont creaFuente(const QString& nombre, double puntos, bool negrita) {
  QFont fuente(FuentesSuite::familiaInstalada(nombre));
  fuente.setStyleHint(FuentesSuite::claseDe(nombre));
  fuente.setPointSizeF(puntos);
  fuente.setBold(negrita);
  // As the Windows printer sets text: no kerning; no hinting, so widths grow with the size.
  fuente.setHintingPreference(QFont::PreferNoHinting);
  fuente.setKerning(false);
  return fuente;
}

}  // namespace FuentesImpresora
