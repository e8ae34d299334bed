#include "patients/CambioPendiente.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include "platform/Ficheros.h"
#include "platform/Idioma.h"

namespace {

using Paso = RenombraResultados::Paso;

// The first line of a record, with the version of its form.
const QByteArray kCabecera = "ZEL cambio de ID 1";
const QByteArray kFin = "fin";

QByteArray cifra(const QByteArray& b) { return b.toPercentEncoding(); }

QString carpetaDe(const QString& ficheroPacientes) { return QFileInfo(ficheroPacientes).absolutePath(); }

bool hay(const QString& carpeta, const Ficheros::FicheroCarpeta& f) {
  return Ficheros::sello(carpeta, f).has_value();
}

// Every file that stands under one of its two names and not under the other takes the other
// one (the new name when `haciaNuevo`); the folders are flushed. A file that cannot be
// renamed is left and the first such failure returned.
Resultado mueve(const QList<Paso>& pasos, bool haciaNuevo) {
  Resultado primero;
  QSet<QString> carpetas;
  for (const Paso& p : pasos) {
    const Ficheros::FicheroCarpeta& desde = haciaNuevo ? p.desde : p.hasta;
    const Ficheros::FicheroCarpeta& hasta = haciaNuevo ? p.hasta : p.desde;
    if (!hay(p.carpeta, desde) || hay(p.carpeta, hasta)) continue;
    if (Resultado r = Ficheros::renombra(p.carpeta, desde, hasta); !r) {
      if (primero.ok()) primero = r;
      continue;
    }
    carpetas.insert(p.carpeta);
  }
  for (const QString& c : carpetas)
    if (Resultado r = Ficheros::sincronizaCarpeta(c); !r && primero.ok()) primero = r;
  return primero;
}

}  // namespace

void CambioPendiente::AplicaARegistro(RegistroPacientes& t) const {
  const bool fusion = Fusion && t.BuscaID(IDNuevo) != 0;
  QByteArray nombre;  // the first name of the removed entries, in register order
  for (int i = t.NumPacientes; i >= 1; --i) {
    if (t.IDs.vista(i) != IDViejo) continue;
    if (!fusion) {
      t.IDs.pon(i, IDNuevo);
      continue;
    }
    if (!t.Nombres.vista(i).isEmpty()) nombre = t.Nombres[i];
    t.QuitaEntrada(i);
  }
  if (!fusion || nombre.isEmpty()) return;
  // The entry kept stays as it was, but a name is never lost for an empty one.
  const int k = t.BuscaID(IDNuevo);
  if (t.Nombres.vista(k).isEmpty()) t.Nombres.pon(k, nombre);
}

QString CambioPendiente::Fichero(const QString& ficheroPacientes) {
  return ficheroPacientes + QStringLiteral(".cambio");
}

QByteArray CambioPendiente::datos(const QString& carpetaRegistro) const {
  const QDir base(carpetaRegistro);
  QByteArray d = kCabecera + '\n';
  d += (Fusion ? "fusion " : "cambio ") + cifra(IDViejo) + ' ' + cifra(IDNuevo) + '\n';
  d += QByteArray::number(Pasos.size()) + '\n';
  for (const Paso& p : Pasos) {
    d += cifra(base.relativeFilePath(p.carpeta).toUtf8()) + ' ' + cifra(p.desde.Nombre) + ' ' +
         cifra(p.desde.NombreSistema) + ' ' + cifra(p.hasta.Nombre) + ' ' + cifra(p.hasta.NombreSistema) +
         '\n';
  }
  return d + kFin + '\n';
}

bool CambioPendiente::desdeDatos(const QByteArray& datos, const QString& carpetaRegistro,
                                 CambioPendiente& c) {
  const QList<QByteArray> lineas = datos.split('\n');
  // The header, the IDs, the count, the steps, the end and the empty rest after the last
  // line end.
  if (lineas.size() < 5 || lineas[0] != kCabecera) return false;
  const QList<QByteArray> ids = lineas[1].split(' ');
  if (ids.size() != 3 || (ids[0] != "fusion" && ids[0] != "cambio")) return false;
  bool ok = false;
  const qsizetype n = lineas[2].toLongLong(&ok);
  if (!ok || n < 0 || lineas.size() != n + 5 || lineas[n + 3] != kFin || !lineas[n + 4].isEmpty())
    return false;
  CambioPendiente r;
  r.Fusion = ids[0] == "fusion";
  r.IDViejo = QByteArray::fromPercentEncoding(ids[1]);
  r.IDNuevo = QByteArray::fromPercentEncoding(ids[2]);
  if (r.IDViejo.isEmpty() || r.IDNuevo.isEmpty()) return false;
  const QDir base(carpetaRegistro);
  for (qsizetype i = 0; i < n; ++i) {
    const QList<QByteArray> campos = lineas[3 + i].split(' ');
    if (campos.size() != 5) return false;
    QList<QByteArray> d;
    for (const QByteArray& campo : campos) d << QByteArray::fromPercentEncoding(campo);
    r.Pasos.append(Paso{QDir::cleanPath(base.filePath(QString::fromUtf8(d[0]))), {d[1], d[2]}, {d[3], d[4]}});
  }
  c = std::move(r);
  return true;
}

Resultado CambioPendiente::Anota(const QString& ficheroPacientes) const {
  if (Resultado r = Ficheros::graba(Fichero(ficheroPacientes), datos(carpetaDe(ficheroPacientes))); !r)
    return r;
  return Ficheros::sincronizaCarpeta(carpetaDe(ficheroPacientes));
}

Resultado CambioPendiente::Quita(const QString& ficheroPacientes) {
  if (Resultado r = Ficheros::sincronizaCarpeta(carpetaDe(ficheroPacientes)); !r) return r;
  if (Resultado r = Ficheros::borra(Fichero(ficheroPacientes)); !r) return r;
  return Ficheros::sincronizaCarpeta(carpetaDe(ficheroPacientes));
}

Resultado CambioPendiente::Lee(const QString& ficheroPacientes, CambioPendiente& c, bool& hay) {
  hay = false;
  QByteArray d;
  Resultado r = Ficheros::lee(Fichero(ficheroPacientes), d);
  if (r.codigo == CodigoError::FicheroNoExiste) return Resultado::Bien();
  if (!r) return r;
  hay = true;
  if (desdeDatos(d, carpetaDe(ficheroPacientes), c)) return Resultado::Bien();
  return Resultado::Error(CodigoError::FormatoIncorrecto,
                          Idioma::Elige("El registro de un cambio de ID interrumpido no se puede leer: %1",
                                        "The record of an interrupted change of ID cannot be read: %1")
                              .arg(QDir::toNativeSeparators(Fichero(ficheroPacientes))));
}

Resultado CambioPendiente::Recupera(RegistroPacientes& t, bool& grabaRegistro, bool& terminado) const {
  grabaRegistro = false;
  if (t.BuscaID(IDViejo) == 0) {
    // The register was written: at most the record's removal was left.
    terminado = true;
    return mueve(Pasos, true);
  }
  bool libres = true;
  for (const Paso& p : Pasos)
    if (hay(p.carpeta, p.desde) && hay(p.carpeta, p.hasta)) libres = false;
  if (libres && mueve(Pasos, true)) {
    AplicaARegistro(t);
    grabaRegistro = true;
    terminado = true;
    return Resultado::Bien();
  }
  terminado = false;
  return Deshaz();
}

Resultado CambioPendiente::Deshaz() const { return mueve(Pasos, false); }
