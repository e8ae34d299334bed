/*
 * Builds the paginated report. Empieza clears the entries and restarts the write index i_ at 1.
 * Each Carga method appends one block per result file through AnadeFichero and then calls Pagina.
 * Pagina turns block-opening blank entries into page markers and records their positions in
 * Marcas. LineasDePagina and LineasConSangria read a page back between two consecutive markers.
 */
#include "patients/InformeResultados.h"

#include "patients/CabeceraResultado.h"
#include "patients/SesionesPaciente.h"
#include "platform/Ficheros.h"

namespace {

// Initial size of LineasInforme. Pon grows it by kPaso whenever it writes past the end.
constexpr int kEntradasIniciales = 201;
constexpr int kPaso = 100;

QByteArray marca(int p) { return 'P' + QByteArray::number(p); }

}  // namespace

InformeResultados::InformeResultados() : LineasInforme(kEntradasIniciales) {
  // A fresh report is one empty page: "P0" at entry 0, "P1" at entry 1 and Marcas {0, 1}.
  LineasInforme[0] = marca(0);
  Marcas = {0, 1};
  LineasInforme[1] = marca(1);
}

void InformeResultados::Pon(int i, const QByteArray& texto) {
  while (i >= LineasInforme.size()) LineasInforme.resize(LineasInforme.size() + kPaso);
  LineasInforme[i] = texto;
}

void InformeResultados::Empieza() {
  PaginaActual = 1;
  // Empties the entries but keeps the size, so earlier growth is reused. Marcas is rebuilt only by
  // Pagina.
  std::fill(LineasInforme.begin(), LineasInforme.end(), QByteArray());
  LineasInforme[0] = marca(0);
  i_ = 1;
}

void InformeResultados::AnadeFichero(const QByteArray& datos, bool leido, const QByteArray& nombre,
                                     int prueba, const QByteArray& prefijo, const SesionesPaciente& s) {
  Pon(i_, {});  // every block starts with a blank line
  if (!leido) {
    // An unreadable file takes two entries: the blank and its name followed by TextoIlegible.
    Pon(i_ + 1, prefijo + nombre + TextoIlegible);
    i_ += 2;
    return;
  }
  const CabeceraResultado c = CabeceraResultado::Lee(datos);
  // A file that announces lines and ends before the first shows its folder, as one without.
  if (c.TextoResultado.isEmpty()) {
    // QList::value gives an empty entry for a test index outside CarpetasPrueba.
    Pon(i_ + 1, s.CarpetasPrueba.value(prueba));
    i_ += 2;
    return;
  }
  ++i_;
  // Empty lines after the first are dropped. An empty first line is replaced by the test's Cabe
  // text, so every block keeps a prefixed first line.
  for (qsizetype k = 0; k < c.TextoResultado.size(); ++k) {
    const QByteArray& linea = c.TextoResultado[k];
    if (!linea.isEmpty()) {
      Pon(i_++, (k == 0 ? prefijo : QByteArray()) + linea);
    } else if (k == 0) {
      Pon(i_++, prefijo + s.Cabe.value(prueba));
    }
  }
}

void InformeResultados::CargaInformePrueba(const SesionesPaciente& s) {
  Empieza();
  for (int j = 0; j <= s.UltEnlace; ++j) {
    QByteArray datos;
    // A failed read still adds a block, showing the file as unreadable.
    const bool leido = s.LeeEnlace(j, datos).ok();
    AnadeFichero(datos, leido, s.Enlaces[j], s.PruebaActual, s.FechaEnlace[j] + " - ", s);
  }
  // i_ points past the last written entry.
  UltLinea = i_ - 1;
  Pagina();
}

void InformeResultados::CargaInformeSesion(SesionesPaciente& s, const QByteArray& IDActual) {
  Empieza();
  if (s.SesionActual >= 0 && s.SesionActual < s.NumSesiones) {
    // For example, ID "123" and session "s" give the key "123(s)".
    const QByteArray clave = IDActual + '(' + s.Sesiones[s.SesionActual] + ')';
    for (int j = 0; j <= SesionesPaciente::kUltPrueba; ++j) {
      const QString carpeta = s.CarpetaDe(j);
      s.RecorrePrueba(j, IDActual, [&](QByteArrayView nombre, QByteArrayView sistema, qsizetype) {
        const qsizetype cierre = nombre.indexOf(')');
        // Names without ')' are skipped, as are names whose text up to the first ')' differs from
        // the key.
        if (cierre < 0 || nombre.first(cierre + 1) != clave) return;
        const Ficheros::FicheroCarpeta f{nombre.toByteArray(), sistema.toByteArray()};
        QByteArray datos;
        const bool leido = Ficheros::lee(carpeta, f, datos).ok();
        AnadeFichero(datos, leido, f.Nombre, j, {}, s);
      });
    }
  }
  UltLinea = i_ - 1;
  Pagina();
}

void InformeResultados::Pagina() {
  LineasInforme[0] = marca(0);
  Marcas = {0};
  int p = 1;
  // Example: with UltLinea 130 the first cut is searched backwards from entry 60.
  if (UltLinea > kLineasPagina) {
    int previa = 0;
    int s = kLineasPagina;
    do {
      int e = s;
      while (e > previa + 1 && !LineasInforme[e].isEmpty()) --e;
      if (e <= previa + 1) {
        // One file's block longer than a page: it goes on on the next page, nothing lost.
        LineasInforme.insert(s, QByteArray());
        ++UltLinea;
        e = s;
      }
      LineasInforme[e] = marca(p);
      Marcas.append(e);
      previa = e;
      // Consecutive markers are at most kLineasPagina apart, so a page holds at most 59 lines.
      s = e + kLineasPagina;
      ++p;
    } while (s <= UltLinea);
  }
  // The closing marker follows the last line. With UltLinea at most 60 the report is one page, and
  // "P1" sits here.
  Pon(UltLinea + 1, marca(p));
  Marcas.append(UltLinea + 1);
  NumPaginas = p;
  PaginaActual = 1;
}

QList<QByteArray> InformeResultados::LineasDePagina(int n) const {
  // Valid pages run from 1 to NumPaginas, because Marcas has one entry more than there are pages.
  if (n < 1 || n >= Marcas.size()) return {};
  return LineasInforme.mid(Marcas[n - 1] + 1, Marcas[n] - Marcas[n - 1] - 1);
}

QList<InformeResultados::LineaPagina> InformeResultados::LineasConSangria(int n) const {
  QList<LineaPagina> r;
  bool trasVacia = true;  // the page's first line counts as one
  for (const QByteArray& l : LineasDePagina(n)) {
    r.append(trasVacia ? LineaPagina{"  " + l, true} : LineaPagina{"    " + l, false});
    // An empty entry makes the next line bold with two blanks, so each block's first line stands
    // out.
    trasVacia = l.isEmpty();
  }
  return r;
}

QByteArray InformeResultados::Cabecera(const QByteArray& IDActual, bool porSesiones,
                                       const QByteArray& fechaSesion) {
  QByteArray c = "ID: " + IDActual;
  if (porSesiones)
    c += QByteArray(std::max<qsizetype>(0, 32 - IDActual.size()), ' ') + '(' + fechaSesion + ')';
  return c;
}

QByteArray InformeResultados::RotuloPagina() const {
  return QByteArray::number(PaginaActual) + '/' + QByteArray::number(NumPaginas);
}
