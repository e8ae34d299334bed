/*
 * Pure transition function for the report board. From an event, whether the board is open, the
 * page shown and the page count, it returns the next state of the board and its buttons.
 */
#include "patients/EstadoPizarra.h"

namespace EstadoPizarra {

Estado Avanza(Evento e, bool abierta, int pagina, int numPaginas) {
  Estado s;
  s.Abierta = abierta;
  s.Pagina = pagina;
  // Pages count from 1, so on page 3 of 3 there is no next page and Pagina or OtroBoton close the
  // board.
  const bool hayOtra = pagina < numPaginas;
  switch (e) {
    case Evento::Informe:
      if (!abierta) {
        s = {true, 1, kSinCambio, 1, true, true};
      } else {
        s = {false, pagina, kSinCambio, 0, false, false};
      }
      break;
    case Evento::Pagina:
      if (hayOtra)
        s = {true, pagina + 1, kSinCambio, 1, true, false};
      else
        s = {false, 1, 0, 0, false, false};
      break;
    case Evento::BotonDerecho:
      s = {false, 1, kSinCambio, kSinCambio, false, false};
      break;
    case Evento::OtroBoton:
      if (hayOtra)
        s = {true, pagina + 1, kSinCambio, kSinCambio, true, false};
      else
        s = {false, 1, 1, 0, false, false};
      break;
  }
  return s;
}

}  // namespace EstadoPizarra
