// The install step of a suite folder: writes its installation settings (the file Instalacion
// beside ZEL_Test) and prints the PINs it set. A setting not given keeps what the suite has.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include "PasoInstalacion.h"
#include "TextosInstalador.h"
#include "platform/Texto1252.h"
#include "suite/CarpetasSuite.h"
#include "suite/Comunes.h"

// Exits with 2 when --raiz is missing, 1 when Aplica fails with its message on standard error, and
// 0 after printing the report.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTextStream salida(stdout), error(stderr);

  QCommandLineParser p;
  p.setApplicationDescription(
      "Escribe los ajustes de instalación de la suite ZEL. Lo que no se da conserva lo que la suite tiene.");
  p.addHelpOption();
  const QCommandLineOption raiz("raiz", "Carpeta de la suite (la de ZEL_Test).", "carpeta");
  const QCommandLineOption inicial("clave-inicial", "Código de cuatro cifras para Pref/Clave.", "cifras");
  const QCommandLineOption maestra("clave-maestra",
                                   "Clave maestra (cuatro caracteres); vacía quita la que haya.", "clave");
  const QCommandLineOption admin("clave-admin", "Clave del administrador.", "clave");
  const QCommandLineOption codigo("doctor-codigo", "Código del primer doctor (D1 si no se da).", "codigo");
  const QCommandLineOption clave("doctor-clave", "Clave del primer doctor.", "clave");
  const QCommandLineOption nombre("doctor-nombre", "Nombre del primer doctor (Doctor si no se da).",
                                  "nombre");
  const QCommandLineOption paciente(
      "paciente-nombre", "Nombre del primer paciente, ID 0 (Paciente de prueba si no se da).", "nombre");
  p.addOptions({raiz, inicial, maestra, admin, codigo, clave, nombre, paciente});
  // Handles --help itself and ends the program on an unknown option.
  p.process(app);

  if (!p.isSet(raiz)) {
    error << "Falta --raiz.\n";
    return 2;
  }
  QString carpeta = p.value(raiz);
  // Aplica and CarpetasSuite take the root with a trailing "/", so one is added when missing.
  if (!carpeta.endsWith('/')) carpeta += '/';

  // The suite's language, once its Comunes is installed; Spanish before.
  Comunes comunes;
  // Reads the language from the first record of Comunes in the suite's preference folder, so a
  // suite not yet installed falls back to Spanish (0).
  const int NIdioma =
      comunes.LeePrimerRegistro(CarpetasSuite::desdeRaiz(carpeta).DirPref) ? comunes.NIdioma : 0;

  // An option not given stays empty so the suite keeps its value; one given empty becomes an empty
  // byte array, which for the master PIN removes it. Values are converted to the suite's byte
  // encoding.
  auto dado = [&](const QCommandLineOption& o) -> std::optional<QByteArray> {
    if (!p.isSet(o)) return std::nullopt;
    return Texto1252::desdeUnicode(p.value(o));
  };
  PasoInstalacion::Dados d;
  d.ClaveInicial = dado(inicial);
  d.ClaveMaestra = dado(maestra);
  d.ClaveAdmin = dado(admin);
  d.CodigoDoctor = dado(codigo);
  d.ClaveDoctor = dado(clave);
  d.NombreDoctor = dado(nombre);
  d.NombrePaciente = dado(paciente);

  PasoInstalacion::Informe informe;
  if (Resultado r = PasoInstalacion::Aplica(carpeta, d, NIdioma, informe); !r) {
    error << TextosInstalador::Fallo(r.mensaje, NIdioma) << '\n';
    return 1;
  }
  salida << TextosInstalador::Informe(informe, NIdioma);
  return 0;
}
