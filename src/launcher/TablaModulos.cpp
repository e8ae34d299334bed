#include "launcher/TablaModulos.h"

#include "platform/Ejecutables.h"
#include "platform/Numeros.h"

void TablaModulos::llena() {
  ProgramasModulo = {"", "ZEL_Vision", "ZEL_Sport", "ZEL_Neuro", "ZEL_Peri"};
  CodigosModulo = {"", "ZELV", "ZELS", "ZELN", "ZELP"};
  Hallado.fill(false);
}

void TablaModulos::BuscaModulos(const QList<QByteArray>& ficheros) {
  for (int i = 1; i <= kUltModulo; ++i) {
    Hallado[i] = false;
    for (const QByteArray& f : ficheros) {
      const bool exe =
          f.contains(".exe") && (f.startsWith(ProgramasModulo[i]) || f.startsWith(CodigosModulo[i]));
      const bool hallado = exe || (Ejecutables::kSinExtension && f == ProgramasModulo[i]);
      if (hallado) {
        Hallado[i] = true;
        break;
      }
    }
  }
}

QList<TablaModulos::Lugar> TablaModulos::ColocaLogos(double leftNuevo, double topNuevo,
                                                     double altoNuevo) const {
  const double h = static_cast<double>(Numeros::redondeaEntero(altoNuevo));
  double libre = topNuevo + 2 * h;
  QList<Lugar> lugares;
  for (int i = 1; i <= kUltModulo; ++i) {
    if (!Hallado[i]) continue;
    Lugar l;
    l.fila = i;
    l.Left = leftNuevo;
    l.Top = libre;
    l.Lado = h;
    l.LeftNombre = l.Left;
    l.TopNombre = l.Top + h;
    lugares.append(l);
    libre = static_cast<double>(Numeros::redondeaEntero(libre + 1.5 * h));
  }
  return lugares;
}
