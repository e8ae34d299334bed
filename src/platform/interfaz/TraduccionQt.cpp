#include "platform/interfaz/TraduccionQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/Idioma.h"

namespace TraduccionQt {

namespace {

void Pon(int nIdioma) {
  static QTranslator* traductor = nullptr;
  if (!QCoreApplication::instance()) return;
  if (!traductor) traductor = new QTranslator(QCoreApplication::instance());
  QCoreApplication::removeTranslator(traductor);
  // Qt speaks English by itself; a machine without Qt's translations keeps it.
  if (LocalDe(nIdioma) == QLatin1String("en")) return;
  if (traductor->load(QLocale(LocalDe(nIdioma)), QStringLiteral("qt"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(traductor);
}

}  // namespace

QString LocalDe(int nIdioma) { return nIdioma == 0 ? QStringLiteral("es") : QStringLiteral("en"); }

void SigueIdioma() {
  Pon(Idioma::EnVigor());
  // Connected once, however many windows are made.
  static const QMetaObject::Connection siguiendo =
      QObject::connect(&Idioma::Aviso(), &Idioma::Avisador::cambiado, &Idioma::Aviso(), Pon);
  Q_UNUSED(siguiendo);
}

}  // namespace TraduccionQt
