#include "platform/ArrancaPrograma.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace ArrancaPrograma {

QString rutaEjecutable(const QString& rutaSinExtension) {
#ifdef Q_OS_WIN
  return rutaSinExtension + QStringLiteral(".exe");
#else
  return rutaSinExtension;
#endif
}

Resultado arranca(const QString& rutaSinExtension) {
  const QString programa = rutaEjecutable(rutaSinExtension);
  const QFileInfo info(programa);
  if (!info.isFile() || !info.isExecutable())
    return Resultado::Error(
        CodigoError::ProgramaNoArranca,
        QStringLiteral("No se encuentra el programa %1").arg(QDir::toNativeSeparators(programa)));
  QProcess p;
  p.setProgram(programa);
  p.setArguments({});
  if (!p.startDetached())
    return Resultado::Error(CodigoError::ProgramaNoArranca,
                            QStringLiteral("No se pudo arrancar %1").arg(QDir::toNativeSeparators(programa)));
  return Resultado::Bien();
}

}  // namespace ArrancaPrograma
