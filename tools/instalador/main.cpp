// Writes the installation settings of a suite folder (the file Instalacion beside ZEL_Test).
// PINs not given are drawn at random and printed once, so that a newcomer can log in.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTextStream>

#include "platform/Ficheros.h"
#include "platform/Texto1252.h"
#include "suite/AjustesInstalacion.h"

namespace {

QByteArray claveAlAzar() {
  QByteArray c;
  for (int i = 0; i < 4; ++i) c.append(static_cast<char>('0' + QRandomGenerator::system()->bounded(10)));
  return c;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTextStream salida(stdout), error(stderr);

  QCommandLineParser p;
  p.setApplicationDescription("Escribe los ajustes de instalación de la suite ZEL.");
  p.addHelpOption();
  const QCommandLineOption raiz("raiz", "Carpeta de la suite (la de ZEL_Test).", "carpeta");
  const QCommandLineOption inicial("clave-inicial", "Código de cuatro cifras para Clave.", "cifras");
  const QCommandLineOption maestra("clave-maestra", "Clave maestra (cuatro caracteres); vacía si no se da.",
                                   "clave");
  const QCommandLineOption admin("clave-admin", "Clave del administrador.", "clave");
  const QCommandLineOption codigo("doctor-codigo", "Código del primer doctor.", "codigo", "D1");
  const QCommandLineOption clave("doctor-clave", "Clave del primer doctor.", "clave");
  const QCommandLineOption nombre("doctor-nombre", "Nombre del primer doctor.", "nombre", "Doctor");
  const QCommandLineOption paciente("paciente-nombre", "Nombre del primer paciente (ID 0).", "nombre",
                                    "Paciente de prueba");
  const QCommandLineOption conserva("conserva", "Deja como están unos ajustes que ya existan.");
  p.addOptions({raiz, inicial, maestra, admin, codigo, clave, nombre, paciente, conserva});
  p.process(app);

  if (!p.isSet(raiz)) {
    error << "Falta --raiz.\n";
    return 2;
  }
  QString carpeta = p.value(raiz);
  if (!carpeta.endsWith('/')) carpeta += '/';

  if (p.isSet(conserva) && Ficheros::existeFichero(AjustesInstalacion::ruta(carpeta))) {
    AjustesInstalacion existentes;
    if (existentes.lee(carpeta)) {
      salida << "Se conservan los ajustes de instalación de " << carpeta << ".\n";
      return 0;
    }
  }

  auto valor = [&](const QCommandLineOption& o) { return Texto1252::desdeUnicode(p.value(o)); };
  AjustesInstalacion a;
  QStringList elegidas;
  auto claveDe = [&](const QCommandLineOption& o, const char* nombreClave) {
    QByteArray c = valor(o);
    if (c.isEmpty()) {
      c = claveAlAzar();
      elegidas << QStringLiteral("  %1: %2").arg(QString::fromUtf8(nombreClave), QString::fromLatin1(c));
    }
    return c;
  };
  a.ClaveInicial = claveDe(inicial, "Código inicial (Clave)");
  a.ClaveMaestra = valor(maestra);
  a.ClaveAdmin = claveDe(admin, "Clave del administrador");
  a.CodigoDoctor = valor(codigo);
  a.ClaveDoctor = claveDe(clave, "Clave del doctor");
  a.NombreDoctor = valor(nombre);
  a.NombrePaciente = valor(paciente);

  if (Resultado r = a.compruebaValores(); !r) {
    error << r.mensaje << '\n';
    return 1;
  }
  if (Resultado r = a.graba(carpeta); !r) {
    error << r.mensaje << '\n';
    return 1;
  }
  salida << "Ajustes de instalación escritos en " << AjustesInstalacion::ruta(carpeta) << ".\n";
  if (!elegidas.isEmpty()) {
    salida << "Claves elegidas al azar (anótelas; no se vuelven a mostrar):\n" << elegidas.join('\n') << '\n';
  }
  return 0;
}
