// A second program on the same register, for the tests: it changes the register through
// the same logic as ZEL_Test, so that two of it (or it and a test) run at the same moment.
//   alta FICHERO PREFIJO N      adds N patients, updates each, deletes every third
//   retiene FICHERO MS          holds the register's lock for MS milliseconds
//   mira FICHERO                prints "libre" or "ocupado": whether the lock can be taken now
//   cambia RESUL VIEJO NUEVO [CONFIRMADA]
//                               changes an ID over the result folders RESUL/0 .. RESUL/6;
//                               with the new ID confirmed, a registered one is merged
#include <QCoreApplication>
#include <QThread>
#include <cstdio>

#include "patients/ActualizaPaciente.h"
#include "patients/AltaPaciente.h"
#include "patients/BorraPaciente.h"
#include "patients/CambioID.h"
#include "patients/RegistroCompartido.h"
#include "platform/CerrojoFichero.h"

namespace {

int falla(const Resultado& r) {
  std::fprintf(stderr, "%s\n", qPrintable(r.mensaje));
  return 2;
}

QString diarioDe(const QString& fichero) { return fichero + QStringLiteral("-Cam"); }

int alta(const QString& fichero, const QByteArray& prefijo, int n) {
  RegistroCompartido r(fichero, DiarioCambios(diarioDe(fichero), "2024-03-05"));
  r.EsperaCerrojo = std::chrono::seconds(30);
  if (Resultado e = r.CargaPacientes(); !e) return falla(e);
  const ReglaID regla;
  for (int i = 0; i < n; ++i) {
    const QByteArray id = prefijo + QByteArray::number(i);
    const AltaPaciente a = AltaPaciente::IncluyePaciente(r, regla, id, "Nombre " + id);
    if (a.estado != AltaPaciente::Estado::Incluido) return falla(a.error);
  }
  for (int i = 0; i < n; ++i) {
    const QByteArray id = prefijo + QByteArray::number(i);
    const ActualizaPaciente a =
        ActualizaPaciente::Actualiza(r, regla, PacienteElegido{0, id, "Nombre " + id}, id, "Otro " + id);
    if (a.estado != ActualizaPaciente::Estado::Actualizado) return falla(a.error);
  }
  for (int i = 0; i < n; i += 3) {
    const BorraPaciente b = BorraPaciente::Borra(r, prefijo + QByteArray::number(i), "D1");
    if (b.estado != BorraPaciente::Estado::Borrado) return falla(b.error);
  }
  return 0;
}

int retiene(const QString& fichero, int ms) {
  CerrojoFichero c(fichero + QStringLiteral(".lock"));
  if (Resultado e = c.toma(std::chrono::seconds(10)); !e) return falla(e);
  std::printf("tomado\n");
  std::fflush(stdout);
  QThread::msleep(ms);
  return 0;
}

int mira(const QString& fichero) {
  CerrojoFichero c(fichero + QStringLiteral(".lock"));
  const Resultado e = c.toma(std::chrono::milliseconds(0));
  if (!e && e.codigo != CodigoError::FicheroOcupado) return falla(e);
  std::printf("%s\n", e ? "libre" : "ocupado");
  return 0;
}

int cambia(const QString& resul, const QByteArray& viejo, const QByteArray& nuevo,
           const QByteArray& confirmada) {
  RegistroCompartido r(resul + QStringLiteral("/Pacientes"), DiarioCambios(resul + "/Cam", "2024-03-05"));
  if (Resultado e = r.CargaPacientes(); !e) return falla(e);
  QList<QString> carpetas;
  for (int i = 0; i < 7; ++i) carpetas << resul + '/' + QString::number(i);
  std::printf("empieza\n");
  std::fflush(stdout);
  const CambioID c = CambioID::CambiaID(r, ReglaID(), carpetas, viejo, nuevo, confirmada);
  return c.estado == CambioID::Estado::Cambiado ? 0 : falla(c.error);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList a = app.arguments();
  if (a.size() == 5 && a[1] == "alta") return alta(a[2], a[3].toUtf8(), a[4].toInt());
  if (a.size() == 4 && a[1] == "retiene") return retiene(a[2], a[3].toInt());
  if (a.size() == 3 && a[1] == "mira") return mira(a[2]);
  if ((a.size() == 5 || a.size() == 6) && a[1] == "cambia")
    return cambia(a[2], a[3].toUtf8(), a[4].toUtf8(), a.size() == 6 ? a[5].toUtf8() : QByteArray());
  std::fprintf(stderr, "uso: alta|retiene|mira|cambia ...\n");
  return 1;
}
