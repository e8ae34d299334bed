/*
 * Holds the module programs and codes, marks which ones appear among the root folder's file names,
 * and lays out their logos. llena must run before BuscaModulos, which compares against the names
 * it sets, and ColocaLogos reads only the Hallado flags BuscaModulos leaves. Index 0 is an empty
 * unused entry, so rows run 1 to kUltModulo.
 */
#include "launcher/TablaModulos.h"

#include <algorithm>

#include "platform/Ejecutables.h"
#include "platform/Numeros.h"

void TablaModulos::llena() {
  ProgramasModulo = {"", "ZEL_Vision", "ZEL_Sport", "ZEL_Neuro", "ZEL_Peri"};
  CodigosModulo = {"", "ZELV", "ZELS", "ZELN", "ZELP"};
  Hallado.fill(false);
}

void TablaModulos::BuscaModulos(const QList<QByteArray>& ficheros) {
  for (int i = 1; i <= kUltModulo; ++i) {
    // Each row is reset first, so a later call with fewer files clears modules no longer present.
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
  // The side is the button height rounded to an integer. The column starts two sides below the
  // button's top, and each found logo moves it down 1.5 sides: h 40 and top 100 give tops 180,
  // 240, 300.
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

QList<TablaModulos::Lugar> TablaModulos::ColocaLogos(double leftNuevo, double topNuevo, double altoNuevo,
                                                     const DisenoMenu::Rect& rejilla, double altoForm,
                                                     double altoNombre) const {
  QList<Lugar> lugares = ColocaLogos(leftNuevo, topNuevo, altoNuevo);
  const auto libre = [&](const Lugar& l) {
    // A logo is tested with its name label included, Lado + altoNombre high.
    const DisenoMenu::Rect logo{l.Left, l.Top, l.Lado, l.Lado + altoNombre};
    return !DisenoMenu::SeSolapan(logo, rejilla) && logo.Top + logo.Height <= altoForm;
  };
  if (std::all_of(lugares.cbegin(), lugares.cend(), libre)) return lugares;
  double left = leftNuevo;
  // Otherwise every found logo moves into one row at a fixed gap below the grid, even those that
  // already fitted.
  for (Lugar& l : lugares) {
    l.Left = left;
    l.Top = rejilla.Top + rejilla.Height + kSeparacionFila;
    l.LeftNombre = l.Left;
    l.TopNombre = l.Top + l.Lado;
    left = static_cast<double>(Numeros::redondeaEntero(left + 1.5 * l.Lado));
  }
  return lugares;
}
