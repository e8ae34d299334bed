// The register's whole start-up work as one process, to be timed from outside against the
// bare copy of the same file: `sonda_registro crea FILE` writes a register of 32,000
// patients; `sonda_registro FILE [OUT]` loads it, cleans its IDs, sorts it by ID and saves
// it (to OUT, so that FILE stays unsorted for the next run).
#include <QCoreApplication>
#include <cstdio>

#include "patients/RegistroPacientes.h"
#include "patients/ReglaID.h"

namespace {

constexpr int kPacientes = 32000;

int CreaRegistro(const QString& fichero) {
  RegistroPacientes r;
  quint32 semilla = 12345;
  for (int i = 0; i < kPacientes; ++i) {
    semilla = semilla * 1103515245u + 12345u;
    QByteArray id = QByteArray::number(semilla % 900000000u + 100000u);
    if (i % 50 == 0) id.insert(2, '.');  // a few IDs for the cleaning pass to mend
    r.AnadePaciente(id, "Paciente " + QByteArray::number(semilla % 7919u) + " de Prueba, Ñ");
  }
  return r.GrabaPacientes(fichero) ? 0 : 1;
}

int TrataRegistro(const QString& fichero, const QString& salida) {
  RegistroPacientes r;
  if (!r.CargaPacientes(fichero)) return 1;
  r.LimpiaIDs(ReglaID());
  r.OrdenaPorID();
  return r.GrabaPacientes(salida) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList a = app.arguments();
  if (a.size() == 3 && a[1] == QLatin1String("crea")) return CreaRegistro(a[2]);
  if (a.size() == 2 || a.size() == 3) return TrataRegistro(a[1], a.value(2, a[1]));
  std::fprintf(stderr, "uso: sonda_registro crea FICHERO | sonda_registro FICHERO [SALIDA]\n");
  return 2;
}
