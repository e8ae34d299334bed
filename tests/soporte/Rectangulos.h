#pragma once

#include <string>
#include <vector>

#include "window/DisenoMenu.h"

// The rectangles of a layout by name, checked as the examiner needs them: each inside its
// container, none over another. Each check returns what is wrong, one line each, or "".
namespace Rectangulos {

struct Nombrado {
  std::string nombre;
  DisenoMenu::Rect r;
};

inline std::string Texto(const DisenoMenu::Rect& r) {
  return std::to_string(static_cast<long long>(r.Left)) + "," +
         std::to_string(static_cast<long long>(r.Top)) + " " +
         std::to_string(static_cast<long long>(r.Width)) + "x" +
         std::to_string(static_cast<long long>(r.Height));
}

inline bool Dentro(const DisenoMenu::Rect& fuera, const DisenoMenu::Rect& r) {
  return r.Width >= 0 && r.Height >= 0 && r.Left >= fuera.Left && r.Top >= fuera.Top &&
         r.Left + r.Width <= fuera.Left + fuera.Width && r.Top + r.Height <= fuera.Top + fuera.Height;
}

inline std::string FueraDe(const DisenoMenu::Rect& fuera, const std::vector<Nombrado>& rs) {
  std::string m;
  for (const Nombrado& n : rs)
    if (!Dentro(fuera, n.r)) m += n.nombre + " at " + Texto(n.r) + " outside " + Texto(fuera) + "\n";
  return m;
}

inline std::string Solapados(const std::vector<Nombrado>& rs) {
  std::string m;
  for (size_t i = 0; i < rs.size(); ++i)
    for (size_t j = i + 1; j < rs.size(); ++j)
      if (DisenoMenu::SeSolapan(rs[i].r, rs[j].r))
        m += rs[i].nombre + " " + Texto(rs[i].r) + " over " + rs[j].nombre + " " + Texto(rs[j].r) + "\n";
  return m;
}

// A rectangle given inside its container, in the container's coordinates.
inline DisenoMenu::Rect En(const DisenoMenu::Rect& contenedor, const DisenoMenu::Rect& r) {
  return {contenedor.Left + r.Left, contenedor.Top + r.Top, r.Width, r.Height};
}

// The window sizes the suite runs on, in pixels, at 15 twips a pixel.
struct Ventana {
  int ancho, alto;
  double Ancho() const { return ancho * 15.0; }
  double Alto() const { return alto * 15.0; }
  DisenoMenu::Rect Rect() const { return {0, 0, Ancho(), Alto()}; }
};
inline const std::vector<Ventana> kVentanas = {
    {800, 600}, {1024, 768}, {1280, 720}, {1366, 768}, {1920, 1080}};

}  // namespace Rectangulos
