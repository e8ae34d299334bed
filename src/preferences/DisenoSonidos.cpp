/*
 * Rows step down 615 twips from 420, and the box and button rise 30 and 60 twips so that all three
 * controls share one centre line.
 */
#include "preferences/DisenoSonidos.h"

namespace DisenoSonidos {

namespace {
constexpr double kTopPrimera = 420, kPasoFila = 615;
}  // namespace

Rect Etiqueta(int i) { return {180, kTopPrimera + i * kPasoFila, 4260, 375}; }
Rect Caja(int i) { return {4560, kTopPrimera - 30 + i * kPasoFila, 1155, 435}; }
Rect Boton(int i) { return {5835, kTopPrimera - 60 + i * kPasoFila, 960, 495}; }

}  // namespace DisenoSonidos
