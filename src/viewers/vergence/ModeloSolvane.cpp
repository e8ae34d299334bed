#include "viewers/vergence/ModeloSolvane.h"

#include <cmath>
#include <tuple>

#include "suite/PruebasSuite.h"
#include "viewers/common/CamposFijos.h"
#include "viewers/common/LineaCampos.h"
#include "viewers/common/TextosIdioma.h"

using CamposFijos::Izquierda;

namespace {

// Blanks for a header gap; a title too long for its room leaves no gap rather than
// shifting what follows to the left.
QByteArray blancos(qsizetype n) { return QByteArray(std::max<qsizetype>(n, 0), ' '); }

// " ----- title ------": the group title centred over its three columns.
QByteArray bloqueGrupo(const QByteArray& titulo, int h) {
  const qsizetype d = h - titulo.size() / 2;
  const qsizetype e = titulo.size() % 2;
  return QByteArray(std::max<qsizetype>(d, 0), '-') + ' ' + titulo +
         QByteArray(std::max<qsizetype>(d + e, 0), '-');
}

// The value text read back as a number, rounded to one decimal, halves to even.
std::optional<float> unDecimal(const QByteArray& valor) {
  const auto x = Numeros::convierte(valor);
  if (!x || *x == 0) return std::nullopt;
  return static_cast<float>(Numeros::redondea(*x * 10) / 10);
}

DescripcionVisor descripcionSolvane() {
  DescripcionVisor d;
  d.nombreVentana = "FormSolvane";
  d.carpetaPrueba = PruebasSuite::kPruebas[PruebasSuite::Vergencias].carpeta;
  d.prefijoLibro = "Dvergen(";
  d.textoTitulo = 123;
  d.captionDiseno = "Lectura de datos de Vergencias de Fusi\xf3n y creaci\xf3n de fichero Excel";
  d.tieneSigno = true;
  d.marcoID = "Frame3";
  // Grupos<n> must be readable, though none of its texts is used.
  d.ficherosIdioma = {"General", "Grupos", "Idioma"};
  return d;
}

}  // namespace

ModeloSolvane::ModeloSolvane() : ModeloVisor(descripcionSolvane()) {}

void ModeloSolvane::cargaTextos(const TextosIdioma& t, const QByteArray& titulo) {
  TituloHoja = titulo;
  Cabecera = {};
  Cabecera[1] = t.General(287);
  Cabecera[2] = t.General(288);
  Cabecera[3] = t.Idioma(497);
  Cabecera[4] = t.Idioma(498);
  Cabecera[5] = t.Idioma(499);
  Cabecera[6] = t.Idioma(507);
  Cabecera[7] = t.Idioma(508);
  Cabecera[8] = t.Idioma(277);
  Cabecera[9] = t.Idioma(278);
  Cabecera[10] = t.Idioma(503);
  Cabecera[11] = t.Idioma(504);
  Cabecera[12] = t.Idioma(505);
  Cabecera[13] = t.Idioma(506);
  CaptionSigno = Cabecera[7];
  // The texts are loaded in the start-up stage, before the first listing.
  Separadores = Numeros::decideSeparadores();
}

void ModeloSolvane::leeRegistro(LectorRegistro& r) {
  Dato = ResultadoVergencias::Lee(r, Separadores);
  Celdas = {};
  // Group 1 always takes the opposite labels of group 0; Signo 0 swaps both.
  QByteArray p = " B Ext", q = " B Int";
  if (Dato.Signo == 0) std::swap(p, q);
  for (int g = 0; g < 2; ++g) {
    if (g == 1) std::swap(p, q);
    Celdas[3 * g] = CeldaHorizontal(Dato.Valor1[g], p, q);
    Celdas[3 * g + 1] = CeldaHorizontal(Dato.Valor2[g], p, q);
    Celdas[3 * g + 2] = CeldaHorizontal(Dato.Valor3[g], p, q);
  }
  for (int g = 2; g < 4; ++g) {
    Celdas[6 + 3 * (g - 2)] = CeldaVertical(Dato.Valor1[g]);
    Celdas[7 + 3 * (g - 2)] = CeldaVertical(Dato.Valor2[g]);
    Celdas[8 + 3 * (g - 2)] = CeldaVertical(Dato.Valor3[g]);
  }
}

void ModeloSolvane::recuperaRegistro(const std::any& r) {
  std::tie(Dato, Celdas) = std::any_cast<const RegistroConCeldas&>(r);
}

QByteArray ModeloSolvane::CeldaHorizontal(const QByteArray& valor, const QByteArray& p, const QByteArray& q) {
  const auto v = unDecimal(valor);
  if (!v) return "-   ";
  return Numeros::formatea(std::abs(*v), QByteArrayLiteral("##0.0")) + (*v > 0 ? p : q);
}

QByteArray ModeloSolvane::CeldaVertical(const QByteArray& valor) {
  const auto v = unDecimal(valor);
  if (!v) return "-   ";
  // The trailing blanks put the last digit where the zero cell has its dash.
  return Numeros::formatea(*v, QByteArrayLiteral("##0.0")) + "   ";
}

QList<QByteArray> ModeloSolvane::lineasCabecera(bool signo) const {
  const QByteArray& titulo = signo ? Cabecera[7] : Cabecera[6];
  const QByteArray& g1 = signo ? Cabecera[12] : Cabecera[10];
  const QByteArray& g2 = signo ? Cabecera[13] : Cabecera[11];
  const int h = signo ? 16 : 18;
  const QByteArray linea2 =
      QByteArray(45, ' ') + bloqueGrupo(g1, h) + QByteArray(5, ' ') + bloqueGrupo(g2, h);

  const QByteArray& C1 = Cabecera[1];
  const QByteArray& C2 = Cabecera[2];
  const QByteArray& C3 = Cabecera[3];
  const QByteArray& C4 = Cabecera[4];
  const QByteArray& C5 = Cabecera[5];
  const qsizetype m3 = C3.size() / 2, m4 = C4.size() / 2, m5 = C5.size() / 2;
  const QByteArray valores = C3 + blancos(14 - m3 - m4) + C4 + blancos(13 - m4 - m5) + C5;
  const QByteArray linea3 = "  ID" + blancos(11) + C1 + blancos(11 - C1.size()) + C2 +
                            blancos(9 - C2.size()) + "D(cm)" + blancos(9 - m3) + valores +
                            blancos(14 - m5 - m3) + valores;
  return {titulo, linea2, linea3};
}

QByteArray ModeloSolvane::lineaFichero(const NombreFichero& n, bool signo) const {
  LineaCampos l(" ");
  l.izquierda(n.IdFichero, 12).izquierda(n.FechaFichero, 12).izquierda(n.HoraFichero, 8);
  l.derecha(Dato.Distancia, 6);
  const int primera = signo ? 6 : 0;
  for (int i = primera; i < primera + 6; ++i) l.derecha(Celdas[i], 14);
  return std::move(l).texto();
}
