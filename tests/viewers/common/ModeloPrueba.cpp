/*
 * Implements the tests' smallest viewer model on the shared skeleton. The description sets the
 * window name, the results folder, the workbook prefix and title text 121, and has the model count
 * every file. cargaTextos keeps the sheet title and two header texts. leeRegistro stores one
 * record in Dato, and lineaFichero prints the distance stored last after the file's name parts.
 */
#include "ModeloPrueba.h"

#include "suite/RegistroTexto.h"
#include "viewers/common/LecturaResultado.h"
#include "viewers/common/LineaCampos.h"
#include "viewers/common/TextosIdioma.h"

namespace {

DescripcionVisor descripcionPrueba() {
  DescripcionVisor d;
  d.nombreVentana = "FormModelo";
  d.carpetaPrueba = ModeloPrueba::kCarpeta;
  d.prefijoLibro = "Modelo(";
  d.textoTitulo = 121;
  d.captionDiseno = "Visor de prueba";
  d.cuentaTodosLosFicheros = true;
  return d;
}

}  // namespace

ModeloPrueba::ModeloPrueba() : ModeloVisor(descripcionPrueba()) {}

void ModeloPrueba::cargaTextos(const TextosIdioma& t, const QByteArray& titulo) {
  TituloHoja = titulo;
  Cabecera = {t.General(299), t.Idioma(410)};
}

void ModeloPrueba::leeRegistro(LectorRegistro& r) {
  using namespace LecturaResultado;
  r.saltaTextos(2);
  // n is the head's third item, the count of text lines that SaltaTextoResultado skips before the
  // distance.
  const int n = Entero16(r.leeVista());
  SaltaTextoResultado(r, n, 11);
  DatoPrueba d;
  d.Distancia = QByteArray::number(Entero16(r.leeVista()));
  d.Valor = Simple(r);
  Dato = d;
}

QList<QByteArray> ModeloPrueba::lineasCabecera(bool) const { return Cabecera; }

QByteArray ModeloPrueba::lineaFichero(const NombreFichero& n, bool) const {
  LineaCampos l(" ");
  l.izquierda(n.IdFichero, 12).izquierda(n.FechaFichero, 12).izquierda(n.HoraFichero, 8);
  l.derecha(Dato.Distancia, 6);
  return std::move(l).texto();
}
