/*
 * Defines Mardel's description, builds its header texts from the language files and turns the
 * last-read CSF record into one fixed-width list line. cargaTextos must run before lineasCabecera,
 * whose two lines are Cabecera[10] and Cabecera[11]. leeRegistro fills Dato, which lineaFichero
 * formats and anotaFichero copies into the listing's tables.
 */
#include "viewers/contrast/ModeloMardel.h"

#include "platform/CitaTexto.h"
#include "platform/Idioma.h"
#include "platform/Numeros.h"
#include "suite/PruebasSuite.h"
#include "suite/RegistroTexto.h"
#include "viewers/common/CamposFijos.h"
#include "viewers/common/LineaCampos.h"
#include "viewers/common/TextosIdioma.h"

namespace {

// A header text that must fit its column.
const QByteArray& Cabe(const QByteArray& texto, int ancho, const QString& que) {
  // An exact fit passes: a 35-character title fits width 35, and a 36-character one raises
  // ErrorRegistro naming the item, the text and the width.
  if (texto.size() > ancho)
    throw ErrorRegistro(
        Idioma::Elige("%1 \"%2\" tiene más de %3 caracteres", "%1 \"%2\" has more than %3 characters")
            .arg(que, CitaTexto(texto))
            .arg(ancho));
  return texto;
}

DescripcionVisor descripcionMardel() {
  DescripcionVisor d;
  d.nombreVentana = "FormMardel";
  d.carpetaPrueba = PruebasSuite::kPruebas[PruebasSuite::CSF].carpeta;
  d.prefijoLibro = "DCSF(";
  d.textoTitulo = 120;
  d.captionDiseno = "Lectura de datos del programa Corvanta y creaci\xf3n de fichero Excel";
  d.etiquetaDiseno = "CSF";
  d.nombreDiseno = "DatosCSF";
  return d;
}

}  // namespace

ModeloMardel::ModeloMardel() : ModeloVisor(descripcionMardel()) {}

void ModeloMardel::cargaTextos(const TextosIdioma& t, const QByteArray& titulo) {
  std::array<QByteArray, 21> c{};
  c[0] = t.General(298);
  c[1] = t.General(287);
  c[2] = t.General(288);
  const QByteArray valorFinal = t.Idioma(64);
  if (valorFinal.size() < 6)
    throw ErrorRegistro(Idioma::Elige("el texto 64 de Idioma \"%1\" es demasiado corto",
                                      "text 64 of Idioma \"%1\" is too short")
                            .arg(CitaTexto(valorFinal)));
  // The last five characters of text 64 are dropped, and at least six are required, so c[3] is
  // never empty; for example, a 12-character text leaves 7. c[3] is then split at its first blank:
  // c[4] goes in the first header line and c[5] in the second.
  c[3] = valorFinal.left(valorFinal.size() - 5);
  const qsizetype blanco = c[3].indexOf(' ');
  if (blanco < 0)
    throw ErrorRegistro(Idioma::Elige("el texto 64 de Idioma \"%1\" no tiene dos palabras",
                                      "text 64 of Idioma \"%1\" has not two words")
                            .arg(CitaTexto(valorFinal)));
  c[4] = c[3].left(blanco);
  c[5] = c[3].mid(blanco + 1);
  // Language number 1 writes the first frequency label with a point, and every other language
  // writes it with a comma.
  c[6] = t.nIdioma() == 1 ? "1.5" : "1,5";

  using CamposFijos::Izquierda;
  const QString valor = Idioma::Elige("El valor final", "The final value");
  c[10] = Izquierda(Cabe(titulo, 35, Idioma::Elige("El título", "The title")), 35) +
          Izquierda(Cabe(c[4], 14, valor), 14) + "------- " + c[0] + " -------";
  c[11] = " ID" + QByteArray(10, ' ') + Izquierda(Cabe(c[1], 11, Idioma::Elige("La fecha", "The date")), 11) +
          Izquierda(Cabe(c[2], 11, Idioma::Elige("La hora", "The time")), 11) +
          Izquierda(Cabe(c[5], 15, valor), 15) + c[6] + "     3      6      12     18";
  Cabecera = c;
}

void ModeloMardel::leeRegistro(LectorRegistro& r) {
  // Dato is cleared first, so if Lee raises ErrorRegistro, Dato holds default values and not the
  // previous file's record.
  Dato = {};
  Dato = ResultadoCSF::Lee(r);
}

QList<QByteArray> ModeloMardel::lineasCabecera(bool) const { return {Cabecera[10], Cabecera[11]}; }

QByteArray ModeloMardel::lineaFichero(const NombreFichero& n, bool) const {
  const auto sensibilidad = [](float v) { return Numeros::formateaEnSitio(v, "##0"); };
  LineaCampos l("  ");
  l.izquierda(n.IdFichero, 8).izquierda(n.FechaFichero, 13).izquierda(n.HoraFichero, 9);
  l.derecha(Numeros::formateaEnSitio(Dato.ValorEntero(), "###0").vista(), 9)
      .derecha(sensibilidad(Dato.Sensib[1]).vista(), 12);
  for (int j = 2; j <= ResultadoCSF::kFrecuencias; ++j) l.derecha(sensibilidad(Dato.Sensib[j]).vista(), 7);
  return std::move(l).texto();
}
