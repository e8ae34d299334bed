#include "preferences/ListaBinaural.h"

#include "platform/Ficheros.h"

namespace ListaBinaural {

Resultado LlenaBinaural(const QString& RutaBinaural, Preferencias& p) {
  if (!Ficheros::existeCarpeta(RutaBinaural))
    return Resultado::Error(CodigoError::FicheroNoExiste,
                            QStringLiteral("No se encuentra la carpeta %1").arg(RutaBinaural));
  const QList<QByteArray> nombres = Ficheros::listaNombres(RutaBinaural);
  if (nombres.size() > Preferencias::kMaxBinaural)
    return Resultado::Error(CodigoError::FormatoIncorrecto,
                            QStringLiteral("%1: %2 ficheros; caben como mucho %3")
                                .arg(RutaBinaural)
                                .arg(nombres.size())
                                .arg(Preferencias::kMaxBinaural));
  QList<QString> ficheros;
  QList<QByteArray> lista;
  for (const QByteArray& n : nombres) {
    const qsizetype punto = n.indexOf('.');
    if (punto < 0)
      return Resultado::Error(CodigoError::FormatoIncorrecto,
                              QStringLiteral("%1: el nombre de fichero \"%2\" no tiene \".\"")
                                  .arg(RutaBinaural, QString::fromLatin1(n)));
    ficheros.append(Ficheros::ruta(RutaBinaural, n));
    lista.append(n.left(punto));
  }
  p.FicherosBinaural = ficheros;
  p.NombresBinaural = lista;
  return Resultado::Bien();
}

QString LlenaBinauralTolerante(const QString& RutaBinaural, Preferencias& p) {
  p.FicherosBinaural.clear();
  p.NombresBinaural.clear();
  if (!Ficheros::existeCarpeta(RutaBinaural))
    return QStringLiteral("No hay carpeta %1: la lista de sonidos binaurales queda vacía.").arg(RutaBinaural);
  const QList<QByteArray> nombres = Ficheros::listaNombres(RutaBinaural);
  QStringList notas;
  for (const QByteArray& n : nombres) {
    if (p.FicherosBinaural.size() == Preferencias::kMaxBinaural) {
      notas << QStringLiteral("%1 ficheros en %2: solo se listan los %3 primeros.")
                   .arg(nombres.size())
                   .arg(RutaBinaural)
                   .arg(Preferencias::kMaxBinaural);
      break;
    }
    const qsizetype punto = n.indexOf('.');
    p.FicherosBinaural.append(Ficheros::ruta(RutaBinaural, n));
    p.NombresBinaural.append(punto < 0 ? n : n.left(punto));
  }
  return notas.join('\r');
}

}  // namespace ListaBinaural
