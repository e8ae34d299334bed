#include "platform/ArrancaPrograma.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "platform/Ejecutables.h"

namespace ArrancaPrograma {

QString rutaEjecutable(const QString& rutaSinExtension) {
  return Ejecutables::kSinExtension ? rutaSinExtension : rutaSinExtension + QStringLiteral(".exe");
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
