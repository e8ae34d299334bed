/*
 * Starts a suite program detached. Before starting it, the code checks in turn that the file
 * exists, is a file and may be run, so each refusal comes with its own reason and advice.
 * noArranca shapes every message under one error code. When the system still cannot start the
 * program, the file's first bytes decide whether the reason given is a general one or that the
 * file is not a program.
 */
#include "platform/ArrancaPrograma.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cerrno>

#include "platform/Ejecutables.h"
#include "platform/Idioma.h"
#include "platform/TextosFallo.h"

namespace ArrancaPrograma {

namespace {

Resultado noArranca(const QString& programa, const QString& motivo, const QString& consejo) {
  QString m =
      Idioma::Elige("No se puede arrancar el programa %1: %2.", "The program %1 cannot be started: %2.")
          .arg(QDir::toNativeSeparators(programa), motivo);
  // The advice goes on its own line, and only when there is some.
  if (!consejo.isEmpty()) m += '\n' + consejo;
  return Resultado::Error(CodigoError::ProgramaNoArranca, m);
}

// A file the system can run begins as a program of its own kind or as a script.
bool pareceEjecutable(const QString& programa) {
  QFile f(programa);
  // A file that cannot be opened gets the general reason, not the not-a-program one.
  if (!f.open(QIODevice::ReadOnly)) return true;  // nothing more can be told
  const QByteArray comienzo = f.read(4);
#ifdef Q_OS_WIN
  return comienzo.startsWith("MZ");
#else
  // An ELF header or a "#!" line is what a program or a script begins with here.
  return comienzo ==
             "\x7f"
             "ELF" ||
         comienzo.startsWith("#!");
#endif
}

}  // namespace

QString rutaEjecutable(const QString& rutaSinExtension) {
  return Ejecutables::kSinExtension ? rutaSinExtension : rutaSinExtension + QStringLiteral(".exe");
}

Resultado arranca(const QString& rutaSinExtension) {
  const QString programa = rutaEjecutable(rutaSinExtension);
  const QFileInfo info(programa);
  const QString reinstala = Idioma::Elige(
      "Instale ese programa de la suite (o reinstale la suite) y vuelva a "
      "intentarlo.",
      "Install that program of the suite (or reinstall the suite) and try "
      "again.");
  if (!info.exists())
    return noArranca(programa, Idioma::Elige("no está instalado", "it is not installed"), reinstala);
  // A path that is a folder gets the system's text for EISDIR.
  if (!info.isFile()) return noArranca(programa, TextosFallo::Motivo(EISDIR), reinstala);
  if (!info.isExecutable())
    return noArranca(
        programa,
        Idioma::Elige("el fichero no tiene permiso de ejecución", "the file has no permission to run"),
        Idioma::Elige("Pida a quien administre el equipo que le dé permiso de ejecución, o "
                      "reinstale la suite.",
                      "Ask whoever administers this computer to give it permission to run, or "
                      "reinstall the suite."));
  QProcess p;
  p.setProgram(programa);
  p.setArguments({});
  if (!p.startDetached())
    return noArranca(programa,
                     pareceEjecutable(programa) ? Idioma::Elige("el sistema no ha podido arrancarlo",
                                                                "the system could not start it")
                                                : TextosFallo::Motivo(ENOEXEC),
                     reinstala);
  return Resultado::Bien();
}

}  // namespace ArrancaPrograma
