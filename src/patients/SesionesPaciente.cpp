/*
 * Finds a patient's results by listing each test folder and matching file names against the ID.
 * The results fill tables that grow by kPaso: Sesiones for the distinct dates, and five parallel
 * link tables (name, system name, test, text, date) for the rows of the other lists. RecorrePrueba
 * does the matching for every search, and each search clears its tables and fills rows from 0
 * upward. Sorting builds a stable index order that ReordenaEnlaces applies to every link table at
 * once, so row r means the same file in each; LeeEnlace reads the file of a row.
 */
#include "patients/SesionesPaciente.h"

#include <QSet>
#include <algorithm>
#include <cstring>
#include <numeric>

#include "patients/ClaveFecha.h"
#include "platform/Ficheros.h"
#include "suite/PatronResultado.h"

namespace {

QByteArrayView fechaDe(QByteArrayView nombre) { return PatronResultado::separa(nombre)->Fecha; }
QByteArrayView horaDe(QByteArrayView nombre) { return PatronResultado::separa(nombre)->Hora; }

template <typename T>
void reordena(QList<T>& tabla, const QList<int>& orden) {
  // Rows are moved out in the new order, then back over the first orden.size() rows; rows past
  // those stay as they were. For orden {2, 0, 1}, row 0 gets old row 2.
  QList<T> copia;
  copia.reserve(orden.size());
  for (int i : orden) copia.append(std::move(tabla[i]));
  std::move(copia.begin(), copia.end(), tabla.begin());
}

// The stable order of rows 0 to ultimo under `antes`: rows with equal keys keep their order.
template <typename Antes>
QList<int> ordenEstable(int ultimo, Antes antes) {
  // An ultimo of -1 (no rows) gives an empty order rather than a negative size.
  QList<int> orden(std::max(ultimo + 1, 0));
  std::iota(orden.begin(), orden.end(), 0);
  std::stable_sort(orden.begin(), orden.end(), antes);
  return orden;
}

}  // namespace

// Every table starts with kPaso + 1 entries, so indexes 0 to MaxFicheros and 0 to MaxEnlaces can
// be used.
SesionesPaciente::SesionesPaciente()
    : Sesiones(kPaso + 1),
      Enlaces(kPaso + 1),
      SistemaEnlace(kPaso + 1),
      PruebaEnlace(kPaso + 1),
      TextoEnlace(kPaso + 1),
      FechaEnlace(kPaso + 1) {}

QString SesionesPaciente::CarpetaDe(int prueba) const {
  return Ficheros::ruta(RutaResultados, CarpetasPrueba.value(prueba));
}

void SesionesPaciente::RecorrePrueba(int prueba, const QByteArray& IDActual, const VisitaResultado& visita) {
  const QByteArrayView id(IDActual);
  // A name is the patient's when what stands before its first "(" is the ID. For an ID
  // without "(" (a cleaned one never holds it) that is a name that begins with the ID and
  // "(": one comparison, no search, for each of the thousands of names of a folder.
  const qsizetype largo = id.size();
  const bool sinParentesis = !id.contains('(');
  const Resultado r =
      Ficheros::recorreFicheros(CarpetaDe(prueba), [&](QByteArrayView nombre, QByteArrayView sistema) {
        if (sinParentesis) {
          // With ID "AB" (largo 2), "AB(x" passes, "ABC(x" fails on nombre[2], and "A(" is too
          // short. An empty ID matches names that begin with "(".
          if (nombre.size() <= largo || nombre[largo] != '(' ||
              (largo > 0 && std::memcmp(nombre.data(), id.data(), static_cast<size_t>(largo)) != 0))
            return;
          visita(nombre, sistema, largo);
          return;
        }
        const qsizetype p = nombre.indexOf('(');
        if (p < 0 || nombre.first(p) != id) return;
        visita(nombre, sistema, p);
      });
  // A missing folder simply holds no results.
  if (!r && r.codigo != CodigoError::FicheroNoExiste) Errores.append(r);
}

QList<QByteArray> SesionesPaciente::BuscaSesiones(const QByteArray& IDActual) {
  Errores.clear();
  std::fill(Sesiones.begin(), Sesiones.end(), QByteArray());
  int n = 0;
  QSet<QByteArray> vistas;
  for (int j = 0; j <= kUltPrueba; ++j) {
    RecorrePrueba(j, IDActual, [&](QByteArrayView nombre, QByteArrayView, qsizetype) {
      const QByteArrayView d = fechaDe(nombre);
      // An empty date part never becomes a session.
      if (d.isEmpty()) return;
      const QByteArray fecha = d.toByteArray();
      // Each date is kept once over all the folders, so a session run in several tests is one row.
      if (vistas.contains(fecha)) return;
      vistas.insert(fecha);
      Sesiones[n] = fecha;
      ++n;
      // The row just written is within the table; growing once n passes MaxFicheros keeps the next
      // row's index valid.
      if (n > MaxFicheros) RedimFicheros();
    });
  }
  NumSesiones = n;
  OrdenaFicheros(n - 1);
  return Sesiones.mid(0, n);
}

QList<QByteArray> SesionesPaciente::BuscaPruebasSesion(const QByteArray& IDActual, int fila) {
  Errores.clear();
  VaciaEnlaces();
  SesionActual = fila;
  // Links are emptied before the range check, so a bad row leaves no rows from an earlier list.
  if (fila < 0 || fila >= NumSesiones) {
    FechaSesion.clear();
    return {};
  }
  FechaSesion = Sesiones[fila];
  int n = 0;
  for (int j = 0; j <= kUltPrueba; ++j) {
    RecorrePrueba(j, IDActual, [&](QByteArrayView nombre, QByteArrayView sistema, qsizetype) {
      if (fechaDe(nombre) != FechaSesion) return;
      TextoEnlace[n] = horaDe(nombre).toByteArray() + ' ' + Cabe.value(j);
      GuardaEnlace(n, nombre, sistema, j);
      ++n;
      if (n > MaxEnlaces) RedimEnlaces();
    });
  }
  UltEnlace = n - 1;
  // TextoEnlace begins with the time, so this byte order sorts by time and, for equal times, by
  // test name.
  if (OrdenPorHora) OrdenaPruebasSesion();
  return TextoEnlace.mid(0, n);
}

QList<QByteArray> SesionesPaciente::BuscaPruebas(const QByteArray& IDActual) {
  Errores.clear();
  QList<QByteArray> lineas;
  if (IDActual.isEmpty()) return lineas;
  int i = 0;
  for (int j = 0; j <= kUltPrueba; ++j) {
    bool hay = false;
    // Any one matching file is enough to list the test.
    RecorrePrueba(j, IDActual, [&hay](QByteArrayView, QByteArrayView, qsizetype) { hay = true; });
    if (!hay) continue;
    // PruebasLista maps row i of the returned list to test number j.
    PruebasLista[i] = j;
    lineas.append(Cabe.value(j));
    ++i;
  }
  return lineas;
}

QList<QByteArray> SesionesPaciente::BuscaSesionesPrueba(const QByteArray& IDActual) {
  Errores.clear();
  VaciaEnlaces();
  int n = 0;
  RecorrePrueba(PruebaActual, IDActual, [&](QByteArrayView nombre, QByteArrayView sistema, qsizetype) {
    // Unlike BuscaSesiones, dates are not merged: each file is its own row, even with an empty
    // date part.
    FechaEnlace[n] = fechaDe(nombre).toByteArray();
    GuardaEnlace(n, nombre, sistema, PruebaActual);
    ++n;
    if (n > MaxEnlaces) RedimEnlaces();
  });
  UltEnlace = n - 1;
  OrdenaSesiones();
  return FechaEnlace.mid(0, n);
}

void SesionesPaciente::OrdenaFicheros(int ultimo) {
  // The clamp keeps the loop inside Sesiones; fewer than two rows need no sort.
  ultimo = std::min(ultimo, static_cast<int>(Sesiones.size()) - 1);
  if (ultimo < 1) return;
  QList<ClaveFecha> claves;
  claves.reserve(ultimo + 1);
  // Each key is built once per row, not once per comparison.
  for (int i = 0; i <= ultimo; ++i) claves.append(ClaveFecha::de(Sesiones[i]));
  const QList<int> orden =
      ordenEstable(ultimo, [&claves](int a, int b) { return ClaveFecha::antes(claves[a], claves[b]); });
  reordena(Sesiones, orden);
}

void SesionesPaciente::OrdenaSesiones() {
  QList<ClaveFecha> claves;
  claves.reserve(UltEnlace + 1);
  for (int i = 0; i <= UltEnlace; ++i) claves.append(ClaveFecha::de(FechaEnlace[i]));
  ReordenaEnlaces(
      ordenEstable(UltEnlace, [&claves](int a, int b) { return ClaveFecha::antes(claves[a], claves[b]); }));
}

void SesionesPaciente::OrdenaPruebasSesion() {
  ReordenaEnlaces(ordenEstable(UltEnlace, [this](int a, int b) { return TextoEnlace[a] < TextoEnlace[b]; }));
}

void SesionesPaciente::RedimFicheros() {
  MaxFicheros += kPaso;
  Sesiones.resize(MaxFicheros + 1);
}

void SesionesPaciente::RedimEnlaces() {
  MaxEnlaces += kPaso;
  // All link tables grow together, so any row index stays valid in each of them.
  for (QList<QByteArray>* t : {&Enlaces, &SistemaEnlace, &TextoEnlace, &FechaEnlace})
    t->resize(MaxEnlaces + 1);
  PruebaEnlace.resize(MaxEnlaces + 1);
}

Resultado SesionesPaciente::LeeEnlace(int r, QByteArray& datos) const {
  return Ficheros::lee(CarpetaDe(PruebaEnlace[r]), Ficheros::FicheroCarpeta{Enlaces[r], SistemaEnlace[r]},
                       datos);
}

void SesionesPaciente::VaciaEnlaces() {
  for (QList<QByteArray>* t : {&Enlaces, &SistemaEnlace, &TextoEnlace, &FechaEnlace})
    std::fill(t->begin(), t->end(), QByteArray());
  std::fill(PruebaEnlace.begin(), PruebaEnlace.end(), 0);
  UltEnlace = -1;
}

void SesionesPaciente::GuardaEnlace(int n, QByteArrayView nombre, QByteArrayView sistema, int prueba) {
  Enlaces[n] = nombre.toByteArray();
  // When the system name is the same bytes as the name, the row shares Enlaces[n] instead of
  // holding a second copy.
  SistemaEnlace[n] = nombre.data() == sistema.data() ? Enlaces[n] : sistema.toByteArray();
  PruebaEnlace[n] = prueba;
}

void SesionesPaciente::ReordenaEnlaces(const QList<int>& orden) {
  if (orden.size() < 2) return;
  reordena(Enlaces, orden);
  reordena(SistemaEnlace, orden);
  reordena(PruebaEnlace, orden);
  reordena(TextoEnlace, orden);
  reordena(FechaEnlace, orden);
}
