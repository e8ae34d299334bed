/*
 * Fills the binaural file paths and list names of the preferences from a folder listing, in one of
 * two ways: all or nothing, or tolerantly. Both keep the two lists in step, with one entry per
 * file at the same index.
 */
#include "preferences/ListaBinaural.h"

#include "platform/Ficheros.h"
#include "platform/Idioma.h"

namespace ListaBinaural {

Resultado LlenaBinaural(const QString& RutaBinaural, Preferencias& p) {
  if (!Ficheros::existeCarpeta(RutaBinaural))
    return Resultado::Error(
        CodigoError::FicheroNoExiste,
        Idioma::Elige("No se encuentra la carpeta %1", "The folder %1 cannot be found").arg(RutaBinaural));
  const QList<QByteArray> nombres = Ficheros::listaNombres(RutaBinaural);
  // The count is checked before any name, so a folder with too many files fails without building
  // anything.
  if (nombres.size() > Preferencias::kMaxBinaural)
    return Resultado::Error(
        CodigoError::FormatoIncorrecto,
        Idioma::Elige("%1: %2 ficheros; caben como mucho %3", "%1: %2 files; at most %3 fit")
            .arg(RutaBinaural)
            .arg(nombres.size())
            .arg(Preferencias::kMaxBinaural));
  // Built in locals so that `p` changes only once every name has passed.
  QList<QString> ficheros;
  QList<QByteArray> lista;
  for (const QByteArray& n : nombres) {
    const qsizetype punto = n.indexOf('.');
    if (punto < 0)
      return Resultado::Error(CodigoError::FormatoIncorrecto,
                              Idioma::Elige("%1: el nombre de fichero \"%2\" no tiene \".\"",
                                            "%1: the file name \"%2\" has no \".\"")
                                  .arg(RutaBinaural, QString::fromLatin1(n)));
    ficheros.append(Ficheros::ruta(RutaBinaural, n));
    // The name stops at the first '.', so "alpha.10hz.wav" is listed as "alpha".
    lista.append(n.left(punto));
  }
  p.FicherosBinaural = ficheros;
  p.NombresBinaural = lista;
  return Resultado::Bien();
}

QString LlenaBinauralTolerante(const QString& RutaBinaural, Preferencias& p) {
  // Cleared first, so even a missing folder leaves no earlier entries behind.
  p.FicherosBinaural.clear();
  p.NombresBinaural.clear();
  if (!Ficheros::existeCarpeta(RutaBinaural))
    return Idioma::Elige("No hay carpeta %1: la lista de sonidos binaurales queda vacía.",
                         "There is no folder %1: the list of binaural sounds stays empty.")
        .arg(RutaBinaural);
  const QList<QByteArray> nombres = Ficheros::listaNombres(RutaBinaural);
  QStringList notas;
  for (const QByteArray& n : nombres) {
    // Tested before adding, so the note appears only when a file beyond the limit exists.
    if (p.FicherosBinaural.size() == Preferencias::kMaxBinaural) {
      notas << Idioma::Elige("%1 ficheros en %2: solo se listan los %3 primeros.",
                             "%1 files in %2: only the first %3 are listed.")
                   .arg(nombres.size())
                   .arg(RutaBinaural)
                   .arg(Preferencias::kMaxBinaural);
      break;
    }
    const qsizetype punto = n.indexOf('.');
    p.FicherosBinaural.append(Ficheros::ruta(RutaBinaural, n));
    p.NombresBinaural.append(punto < 0 ? n : n.left(punto));
  }
  // At most one note is ever added, so the result is either that note or an empty string.
  return notas.join('\r');
}

}  // namespace ListaBinaural
