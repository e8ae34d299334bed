/*
 * Ruvalo's model describes the viewer to ModeloVisor. It loads its column titles from the language
 * texts and builds two fixed-width header lines from them. It reads each record into Dato through
 * ResultadoAV::Lee and formats Dato as one list line. lineasCabecera and cabeceraImpresion only
 * return Cabecera entries that cargaTextos fills.
 */
#include "viewers/acuity/ModeloRuvalo.h"

#include "platform/CitaTexto.h"
#include "platform/Idioma.h"
#include "suite/PruebasSuite.h"
#include "suite/RegistroTexto.h"
#include "viewers/common/CamposFijos.h"
#include "viewers/common/LineaCampos.h"
#include "viewers/common/TextosIdioma.h"

using CamposFijos::Izquierda;

namespace {

// Measures the text in bytes; a text over maximo raises ErrorRegistro naming the title, the text
// and the limit.
void compruebaLargo(const QByteArray& texto, int maximo, const QString& que) {
  if (texto.size() > maximo)
    throw ErrorRegistro(
        Idioma::Elige("%1 \"%2\" tiene más de %3 caracteres", "%1 \"%2\" has more than %3 characters")
            .arg(que, CitaTexto(texto))
            .arg(maximo));
}

// The test folder comes from the AV entry of PruebasSuite, the same name ZEL_Test takes from
// there.
DescripcionVisor descripcionRuvalo() {
  DescripcionVisor d;
  d.nombreVentana = "FormRuvalo";
  d.carpetaPrueba = PruebasSuite::kPruebas[PruebasSuite::AV].carpeta;
  d.prefijoLibro = "DAV(";
  d.textoTitulo = 119;
  d.captionDiseno = "Lectura de datos de Agudeza Visual y creaci\xf3n de fichero Excel";
  d.lecturaEnDosLineas = true;
  d.ayudaConIdioma = true;
  return d;
}

}  // namespace

// The separators are decided once, here, and every leeRegistro uses them.
ModeloRuvalo::ModeloRuvalo() : ModeloVisor(descripcionRuvalo()), Separa(Numeros::decideSeparadores()) {}

void ModeloRuvalo::cargaTextos(const TextosIdioma& t, const QByteArray& titulo) {
  TituloHoja = titulo;
  // Resets all 21 entries, so the entries not set below stay empty.
  Cabecera = {};
  Cabecera[1] = "ID";
  Cabecera[2] = t.General(287);
  Cabecera[3] = t.General(288);
  Cabecera[4] = t.Idioma(32);
  Cabecera[5] = t.Idioma(33);
  Cabecera[6] = t.Idioma(34);
  // The header lines are laid over fixed columns: titles wider than them do not fit.
  compruebaLargo(titulo, kLargoTitulo, Idioma::Elige("El título", "The title"));
  compruebaLargo(Cabecera[2], kLargoFecha, Idioma::Elige("El título de la fecha", "The title of the date"));
  compruebaLargo(Cabecera[3], kLargoHora, Idioma::Elige("El título de la hora", "The title of the time"));
  Cabecera[7] = Izquierda(QByteArray(44, ' ') + "--- " + titulo + " ---", 71) + "------- logMAR -------";
  const QByteArray blancos5(5, ' ');
  Cabecera[8] = "  ID           " + Izquierda(Cabecera[2], kLargoFecha) + Izquierda(Cabecera[3], kLargoHora) +
                "D(cm)" + QByteArray(4, ' ') + Cabecera[4] + blancos5 + Cabecera[5] + blancos5 + Cabecera[6] +
                blancos5 + Cabecera[4] + blancos5 + Cabecera[5] + blancos5 + Cabecera[6];
  Cabecera[11] = t.General(290);
}

// Uses Separa for the rows' numbers; any ErrorRegistro from the record passes on to the caller.
void ModeloRuvalo::leeRegistro(LectorRegistro& r) { Dato = ResultadoAV::Lee(r, Separa); }

QList<QByteArray> ModeloRuvalo::lineasCabecera(bool) const { return {Cabecera[7], Cabecera[8]}; }

QByteArray ModeloRuvalo::lineaFichero(const NombreFichero& n, bool) const {
  const ResultadoAV& d = Dato;
  LineaCampos l(" ");
  // ID, date and time go left-aligned in fields of 12, 12 and 6; the distance and the six values
  // go right-aligned in fields of 8 and 9.
  l.izquierda(n.IdFichero, 12).izquierda(n.FechaFichero, 12).izquierda(n.HoraFichero, 6);
  l.derecha(Numeros::formateaEnSitio(d.Distancia, "###0").vista(), 8);
  for (float av : {d.AvDec1, d.AvDec2, d.AvDec3})
    l.derecha(Numeros::formateaEnSitio(av, "##0.00").vista(), 9);
  // No logMAR value without an acuity.
  const std::pair<float, float> logmar[3] = {
      {d.AvDec1, d.LogMar1}, {d.AvDec2, d.LogMar2}, {d.AvDec3, d.LogMar3}};
  // An acuity of 0 or below leaves its logMAR column blank.
  for (const auto& [av, v] : logmar)
    l.derecha(av > 0 ? Numeros::formateaEnSitio(v, "##0.000").vista() : QByteArrayView(), 9);
  return std::move(l).texto();
}

QByteArray ModeloRuvalo::cabeceraImpresion(const QByteArray& titulo, const QByteArray& nombre) const {
  // Print header: 10 blanks, the title, 5 blanks, Cabecera[11], then the name.
  return QByteArray(10, ' ') + titulo + QByteArray(5, ' ') + Cabecera[11] + nombre;
}
