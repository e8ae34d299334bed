#include "window/DisenoMenu.h"

#include "platform/Numeros.h"

namespace DisenoMenu {

long long Divide(double valor, long long divisor) { return Numeros::redondeaEntero(valor) / divisor; }

double TamanoLetra(int TamBoton, int valorHSTexto) { return TamBoton != 0 ? valorHSTexto : 16; }

double CentraRotulo(double leftBarra, double leftBoton, double anchoBoton, double anchoRotulo) {
  return leftBarra + leftBoton + static_cast<double>(Divide(anchoBoton - anchoRotulo, 2));
}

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
  d.Teclado = {A - kTeclado.Width - 120, (H - kTeclado.Height) / 2, kTeclado.Width, kTeclado.Height};
  d.ConClave = {static_cast<double>(Divide(A - kConClave.Width, 2)),
                static_cast<double>(Divide(H - kConClave.Height, 2)), kConClave.Width, kConClave.Height};
  d.LeftLblClave = d.ConClave.Left;
  d.TopLblClave = d.ConClave.Top - 1.4 * d.ConClave.Height;

  d.Escudo = Escudo(A, H);

  d.Mensaje = {static_cast<double>(Divide(A - kMensaje.Width, 2)), static_cast<double>(Divide(H, 3)),
               kMensaje.Width, kMensaje.Height};
  d.Entra = {A + 10, H + 10, kEntra.Width, kEntra.Height};

  d.TopFrmSonidos = d.FrmID.Top + d.TopBotones + kAltoBotones + 240;
  d.LeftFrmSonidos = d.FrmID.Left;
  d.TopRotulos = static_cast<double>(redondeaEntero(d.TopBotones + kAltoBotones));

  d.LeftNuevoPaciente = 60;
  d.TopNuevoPaciente = kNuevo.Top + 1.2 * kNuevo.Height;

  d.LeftAyuda = (A - e.AnchoAyuda) / 2;
  d.TopAyuda = (H - e.AltoAyuda) / 1.6;

  const Rect boton = kBAzul[e.TamBoton != 0 ? 1 : 0];
  const double w = boton.Width, h = boton.Height;
  d.TamLetra = TamanoLetra(e.TamBoton, e.ValorHSTexto);
  d.LeftRotulo = static_cast<double>(Divide(w - e.AnchoRotulo, 2)) - 240;
  d.TopRotulo = static_cast<double>(Divide(h - e.AltoRotulo, 2));

  d.CmdAyuda3 = {A - 3 * kCmdAyuda3.Width, static_cast<double>(Divide(A, 34) + 100), kCmdAyuda3.Width,
                 kCmdAyuda3.Height};
  d.Titulo = {d.CmdAyuda3.Left + (d.CmdAyuda3.Width - kTitulo.Width) / 2, 0.01 * H, kTitulo.Width,
              kTitulo.Height};
  d.PTexto = {d.Titulo.Left - kPTexto.Width, d.Titulo.Top, kPTexto.Width, kPTexto.Height};
  d.CFecha = {d.CmdAyuda3.Left - static_cast<double>(Divide(kCFecha.Width - d.CmdAyuda3.Width, 2)),
              d.CmdAyuda3.Top + d.CmdAyuda3.Height + 80, kCFecha.Width, kCFecha.Height};

  const double alto = static_cast<double>(redondeaEntero(h));
  const double x1 = static_cast<double>(redondeaEntero(0.4 * (A - 2 * w)));
  const double x2 = static_cast<double>(redondeaEntero(A - x1 - w));
  double y = static_cast<double>(Divide(A, 17) * 4);
  for (int k = 0; k <= 4; ++k) {
    d.CmdMenu[2 * k] = {x1, y, w, h};
    d.CmdMenu[2 * k + 1] = {x2, y, w, h};
    y += alto;
  }
  return d;
}

}  // namespace DisenoMenu
