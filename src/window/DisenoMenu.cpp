/*
 * Computes the menu screen's layout as plain arithmetic on the window size and a few sizes the
 * form measures. MuestraMenu fills a Disposicion from an Entrada. Escudo, TamanoLetra and Divide
 * serve it, while Rejilla, SeSolapan, TamanoAyuda and CentraRotulo are there for the form. Halving
 * and thirds go through Divide, so they round to whole twips and then drop the remainder.
 */
#include "window/DisenoMenu.h"

#include <algorithm>
#include <cmath>

#include "platform/Numeros.h"

namespace DisenoMenu {

// Integer division truncates toward zero, so a negative value moves up. For example, -7 / 2 gives
// -3, and 450 / 2 gives 225.
long long Divide(double valor, long long divisor) { return Numeros::redondeaEntero(valor) / divisor; }

// When TamBoton is zero the size is 16, whatever the text-size bar holds.
double TamanoLetra(int TamBoton, int valorHSTexto) { return TamBoton != 0 ? valorHSTexto : 16; }

double CentraRotulo(double leftBarra, double leftBoton, double anchoBoton, double anchoRotulo) {
  return leftBarra + leftBoton + static_cast<double>(Divide(anchoBoton - anchoRotulo, 2));
}

// CmdMenu[0] is the top-left button and CmdMenu[9] the bottom-right one, as MuestraMenu lays them
// out. The width is therefore x2 + w - x1.
Rect Rejilla(const Disposicion& d) {
  const Rect& primera = d.CmdMenu[0];
  const Rect& ultima = d.CmdMenu[9];
  return {primera.Left, primera.Top, ultima.Left + ultima.Width - primera.Left,
          ultima.Top + ultima.Height - primera.Top};
}

// The strict comparisons are what make rectangles that only share an edge not overlap.
bool SeSolapan(const Rect& a, const Rect& b) {
  return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
         b.Top < a.Top + a.Height;
}

// escala is capped at 1, so a picture is never enlarged. A picture 20000 wide on a window 12240
// wide gives (12240 - 240) / 20000 = 0.6 for both sides, and the results are floored.
Rect TamanoAyuda(double anchoImagen, double altoImagen, double AnchoForm, double AltoForm) {
  if (anchoImagen <= 0 || altoImagen <= 0) return {0, 0, anchoImagen, altoImagen};
  const double escala = std::min(
      {1.0, (AnchoForm - 2 * kMargenAyuda) / anchoImagen, (AltoForm - 2 * kMargenAyuda) / altoImagen});
  if (escala >= 1) return {0, 0, anchoImagen, altoImagen};
  return {0, 0, std::floor(anchoImagen * escala), std::floor(altoImagen * escala)};
}

// For AnchoForm 12000, the logo is 2000 by 2000 at left 5000, and its top is 5% of the height.
Rect Escudo(double AnchoForm, double AltoForm) {
  const double ancho = static_cast<double>(Divide(AnchoForm, 6));
  const double alto = static_cast<double>(Divide(ancho * kProporcionEscudo, 1));
  return {static_cast<double>(Divide(AnchoForm - ancho, 2)),
          static_cast<double>(Numeros::redondeaEntero(0.05 * AltoForm)), ancho, alto};
}

Disposicion MuestraMenu(const Entrada& e) {
  using Numeros::redondeaEntero;
  Disposicion d;

  d.FrmID = {40, 860, kAnchoFrmID, 0};
  d.TopBotones = 240;
  d.LeftBotones1 = static_cast<double>(Divide(kAnchoFrmID - kAnchoBotones1, 2));
  d.LeftBotones2 = static_cast<double>(Divide(kAnchoFrmID - kAnchoBotones2, 2));
  d.LeftBotones3 = static_cast<double>(Divide(kAnchoFrmID - kAnchoBotones3, 2));
  d.Gestion = {80, 240, 0, 0};
  d.TopFrmPrefe = 120;
  d.LeftFrmPrefe = d.FrmID.Left + d.FrmID.Width + 120;

  const double A = e.AnchoForm, H = e.AltoForm;
  d.AnchoForm = A;
  d.AltoForm = H;
  d.FrmMenu = {0, 0, A, H};
  d.TopFrmDesliza = d.TopFrmPrefe + 8520;
  d.LeftFrmDesliza = d.LeftFrmPrefe + 120;

  d.FrmClave = {0, 0, A, H};
  // The keypad keeps 120 twips from the right edge and is centred in height without going through
  // Divide.
  d.Teclado = {A - kTeclado.Width - 120, (H - kTeclado.Height) / 2, kTeclado.Width, kTeclado.Height};
  d.ConClave = {static_cast<double>(Divide(A - kConClave.Width, 2)),
                static_cast<double>(Divide(H - kConClave.Height, 2)), kConClave.Width, kConClave.Height};
  d.LeftLblClave = d.ConClave.Left;
  d.TopLblClave = d.ConClave.Top - 1.4 * d.ConClave.Height;

  d.Escudo = Escudo(A, H);

  d.Mensaje = {static_cast<double>(Divide(A - kMensaje.Width, 2)), static_cast<double>(Divide(H, 3)),
               kMensaje.Width, kMensaje.Height};
  // Entra sits 10 twips beyond the window's right and bottom edges.
  d.Entra = {A + 10, H + 10, kEntra.Width, kEntra.Height};

  d.TopFrmSonidos = d.FrmID.Top + d.TopBotones + kAltoBotones + 240;
  d.LeftFrmSonidos = d.FrmID.Left;
  d.TopRotulos = static_cast<double>(redondeaEntero(d.TopBotones + kAltoBotones));

  d.LeftNuevoPaciente = 60;
  d.TopNuevoPaciente = kNuevo.Top + 1.2 * kNuevo.Height;

  d.LeftAyuda = (A - e.AnchoAyuda) / 2;
  d.TopAyuda = (H - e.AltoAyuda) / 1.6;

  // Take A = 12000 with the wide button (6750): 12000 - 13500 falls below 600, so w =
  // Divide(11400, 2) = 5700.
  const Rect boton = kBAzul[e.TamBoton != 0 ? 1 : 0];
  const double w =
      A - 2 * boton.Width < kLibreMinimo ? static_cast<double>(Divide(A - kLibreMinimo, 2)) : boton.Width;
  const double h = boton.Height;
  d.TamLetra = TamanoLetra(e.TamBoton, e.ValorHSTexto);
  // This centres the caption inside the button, then moves it 240 twips to the left.
  d.LeftRotulo = static_cast<double>(Divide(w - e.AnchoRotulo, 2)) - 240;
  d.TopRotulo = static_cast<double>(Divide(h - e.AltoRotulo, 2));

  d.CmdAyuda3 = {A - 3 * kCmdAyuda3.Width, static_cast<double>(Divide(A, 34) + 100), kCmdAyuda3.Width,
                 kCmdAyuda3.Height};
  d.Titulo = {d.CmdAyuda3.Left + (d.CmdAyuda3.Width - kTitulo.Width) / 2, 0.01 * H, kTitulo.Width,
              kTitulo.Height};
  // On a narrow window the help button's rule would put it under the title: it keeps below.
  d.CmdAyuda3.Top = std::max(d.CmdAyuda3.Top, d.Titulo.Top + d.Titulo.Height);
  d.PTexto = {d.Titulo.Left - kPTexto.Width, d.Titulo.Top, kPTexto.Width, kPTexto.Height};
  d.CFecha = {d.CmdAyuda3.Left - static_cast<double>(Divide(kCFecha.Width - d.CmdAyuda3.Width, 2)),
              d.CmdAyuda3.Top + d.CmdAyuda3.Height + 80, kCFecha.Width, kCFecha.Height};

  const double alto = static_cast<double>(redondeaEntero(h));
  // Both outer margins equal x1, 40% of the free width, and the gap between columns takes the
  // remaining 20%. With A = 12000 and w = 5700, x1 = 240, x2 = 6060 and the gap is 120.
  const double x1 = static_cast<double>(redondeaEntero(0.4 * (A - 2 * w)));
  const double x2 = static_cast<double>(redondeaEntero(A - x1 - w));
  // The rows keep below the doctor's name and above the window's bottom.
  double y = static_cast<double>(Divide(A, 17) * 4);
  y = std::max(y, kTopTdoctor + e.AltoDoctor);
  // The lower bound is applied last, so when both bounds cannot hold, the rows stay above the
  // bottom.
  y = std::min(y, H - 5 * alto - kMargenInferior);
  // When the rows are pulled up, the doctor's name moves up with them and stays above them.
  d.TopTdoctor = std::min(kTopTdoctor, y - e.AltoDoctor);
  // There are five rows: even indices form the left column and odd indices the right one.
  for (int k = 0; k <= 4; ++k) {
    d.CmdMenu[2 * k] = {x1, y, w, h};
    d.CmdMenu[2 * k + 1] = {x2, y, w, h};
    y += alto;
  }
  return d;
}

}  // namespace DisenoMenu
