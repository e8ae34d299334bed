/*
 * Describes Quintar, with the sign check box and every file counted, loads its header and base
 * texts, reads the disparity record into Dato and formats it as a list line. lineasCabecera and
 * lineaFichero take the same signo, so the chosen header pair matches the columns of each file
 * line.
 */
#include "viewers/disparity/ModeloQuintar.h"

#include <cmath>

#include "platform/Numeros.h"
#include "suite/PruebasSuite.h"
#include "viewers/common/CamposFijos.h"
#include "viewers/common/LineaCampos.h"
#include "viewers/common/TextosIdioma.h"

using CamposFijos::Izquierda;

namespace {

DescripcionVisor descripcionQuintar() {
  DescripcionVisor d;
  d.nombreVentana = "FormQuintar";
  d.carpetaPrueba = PruebasSuite::kPruebas[PruebasSuite::Dispar].carpeta;
  d.prefijoLibro = "Dispar(";
  d.textoTitulo = 122;
  d.captionDiseno = "Lectura de datos de Disparidad de Fijaci\xf3n y creaci\xf3n de fichero Excel";
  d.tieneSigno = true;
  d.cuentaTodosLosFicheros = true;
  return d;
}

}  // namespace

ModeloQuintar::ModeloQuintar() : ModeloVisor(descripcionQuintar()) {}

void ModeloQuintar::cargaTextos(const TextosIdioma& t, const QByteArray& titulo) {
  TituloHoja = titulo;
  CaptionSigno = t.General(299);
  // The third base text is empty: ResultadoDispar sets base 2 for a zero disparity, and IndiceBase
  // maps any out-of-range base to 2, so those rows show no base.
  TextosBaseH = {t.Idioma(271), t.Idioma(270), QByteArray()};
  TextosBaseV = {t.Idioma(268), t.Idioma(267), QByteArray()};
  Cabecera = {};
  Cabecera[1] = t.Idioma(278);
  Cabecera[2] = t.General(287);
  Cabecera[3] = t.General(288);
  Cabecera[4] = "D(cm)";
  Cabecera[5] = t.Idioma(410);
  Cabecera[6] = t.Idioma(80);
  Cabecera[7] = "Base";
  // Cabecera[19] and [21] are the signed headers, and [20] and [22] are the magnitude ones. The 44
  // blanks span the start text (16) plus date (10), time (9) and distance (9), so the direction
  // titles begin over the value columns.
  Cabecera[19] = QByteArray(44, ' ') + "---- Horizontal ----     ----- Vertical -----";
  Cabecera[20] = QByteArray(44, ' ') + "------ Horizontal ------     ------- Vertical -------";
  const QByteArray& C2 = Cabecera[2];
  const QByteArray& C3 = Cabecera[3];
  const QByteArray& C4 = Cabecera[4];
  const QByteArray& C5 = Cabecera[5];
  const QByteArray& C6 = Cabecera[6];
  const QByteArray& C7 = Cabecera[7];
  const QByteArray comienzo = "  ID            ";
  Cabecera[21] = comienzo + Izquierda(C2, 10) + Izquierda(C3, 9) + Izquierda(C4, 9) + Izquierda(C5, 11) +
                 Izquierda(C6, 14) + Izquierda(C5, 11) + C6;
  Cabecera[22] = comienzo + Izquierda(C2, 10) + Izquierda(C3, 9) + Izquierda(C4, 9) + Izquierda(C5, 8) +
                 Izquierda(C6, 12) + Izquierda(C7, 9) + Izquierda(C5, 8) + Izquierda(C6, 12) + C7;
}

void ModeloQuintar::leeRegistro(LectorRegistro& r) { Dato = ResultadoDispar::Lee(r); }

QList<QByteArray> ModeloQuintar::lineasCabecera(bool signo) const {
  if (signo) return {Cabecera[19], Cabecera[21]};
  return {Cabecera[20], Cabecera[22]};
}

QByteArray ModeloQuintar::lineaFichero(const NombreFichero& n, bool signo) const {
  const auto entero = [](qint16 v) { return Numeros::formateaEnSitio(v, "####0"); };
  const auto disparidad = [](float v) { return Numeros::formateaEnSitio(v, "####0.00"); };
  LineaCampos l(" ");
  l.izquierda(n.IdFichero, 12).izquierda(n.FechaFichero, 12).izquierda(n.HoraFichero, 8);
  l.derecha(Dato.Distancia, 6).derecha(entero(Dato.ValorH).vista(), 9);
  if (signo) {
    // In the signed layout, three blank columns separate the horizontal disparity from the
    // vertical value.
    l.derecha(disparidad(Dato.DisparH).vista(), 13).izquierda({}, 3).derecha(entero(Dato.ValorV).vista(), 9);
    l.derecha(disparidad(Dato.DisparV).vista(), 13);
  } else {
    // The unsigned layout shows magnitudes, so a disparity of -1.25 is listed as 1.25 and followed
    // by its base text.
    l.derecha(disparidad(std::abs(Dato.DisparH)).vista(), 11).derecha(TextoBaseH(Dato.BaseH), 9);
    l.derecha(entero(Dato.ValorV).vista(), 9).derecha(disparidad(std::abs(Dato.DisparV)).vista(), 11);
    l.derecha(TextoBaseV(Dato.BaseV), 9);
  }
  return std::move(l).texto();
}
