#pragma once

// How the report board's events leave the board, its page and the report and print
// buttons: CmdInforme with its pictures ImgClip(0)/(1), CmdPrinter with ImgPrint(0)/(1).
namespace EstadoPizarra {

enum class Evento {
  Informe,       // CmdInforme Click
  Pagina,        // CmdPagina Click
  BotonDerecho,  // Pizarra MouseDown with the right button
  OtroBoton,     // Pizarra MouseDown with any other button
};

inline constexpr int kSinCambio = -1;

struct Estado {
  bool Abierta = false;
  int Pagina = 1;
  // The picture index (0 or 1) CmdInforme takes, enabled; kSinCambio leaves it as it is.
  int CaraInforme = kSinCambio;
  // The picture index CmdPrinter takes, or kSinCambio; and whether it is enabled.
  int CaraImpresora = kSinCambio;
  bool ImpresoraActiva = false;
  // The report is built again and the board opened on page 1.
  bool Construye = false;
  friend bool operator==(const Estado&, const Estado&) = default;
};

// The state after the event, from whether the board is open, the page shown and the
// number of pages.
Estado Avanza(Evento e, bool abierta, int pagina, int numPaginas);

}  // namespace EstadoPizarra
