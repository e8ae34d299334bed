#include "patients/RegistroCompartido.h"

#include <QDir>
#include <QFileInfo>

#include "platform/CerrojoFichero.h"
#include "platform/Ficheros.h"

namespace {

// The failure of a write, after the operation's own work has been undone.
Resultado conDeshecho(const Resultado& fallo, const RegistroCompartido::Cambio& c) {
  if (!c.deshaz) return fallo;
  if (Resultado d = c.deshaz(); !d)
    return Resultado::Error(fallo.codigo, fallo.mensaje + QChar('\n') + d.mensaje);
  return fallo;
}

}  // namespace

RegistroCompartido::RegistroCompartido(QString ficheroPacientes, DiarioCambios diario)
    : fichero_(std::move(ficheroPacientes)), diario_(std::move(diario)) {}

void RegistroCompartido::Prepara(QString ficheroPacientes, DiarioCambios diario) {
  fichero_ = std::move(ficheroPacientes);
  diario_ = std::move(diario);
}

Resultado RegistroCompartido::leeFichero(QByteArray& datos) const { return Ficheros::lee(fichero_, datos); }

// The tables become what `datos` holds; an older-format file is converted first (the caller
// holds the lock), or only read in a folder that cannot be written.
Resultado RegistroCompartido::adopta(const QByteArray& datos) {
  RegistroPacientes nuevo;
  bool antiguo = false;
  if (Resultado r = nuevo.LeePacientes(datos, fichero_, antiguo); !r) return r;
  QByteArray escritos = datos;
  if (antiguo && !soloLectura_) {
    if (Resultado r = nuevo.GrabaPacientes(fichero_); !r) return r;
    escritos = nuevo.datosFichero();
  }
  if (corteIDs_) nuevo.CortaIDs();
  tablas_ = std::move(nuevo);
  leidos_ = std::move(escritos);
  ++version_;
  return Resultado::Bien();
}

Resultado RegistroCompartido::tomaCerrojo(CerrojoFichero& cerrojo) {
  Resultado r = cerrojo.toma(EsperaCerrojo);
  soloLectura_ = r.codigo == CodigoError::CarpetaSoloLectura;
  return r;
}

void RegistroCompartido::anuncia(const std::optional<CambioPendiente::Recuperacion>& recuperada) const {
  if (recuperada && AlRecuperar) AlRecuperar(*recuperada);
}

Resultado RegistroCompartido::recuperaPendiente(std::optional<CambioPendiente::Recuperacion>& recuperada) {
  CambioPendiente c;
  bool hay = false;
  if (Resultado r = CambioPendiente::Lee(fichero_, c, hay); !r || !hay) return r;
  RegistroPacientes trabajo = tablas_;
  CambioPendiente::Recuperacion info;
  info.IDViejo = c.IDViejo;
  info.IDNuevo = c.IDNuevo;
  info.Fusion = c.Fusion;
  const int i = trabajo.BuscaID(c.IDViejo);
  const int j = trabajo.BuscaID(c.IDNuevo);
  if (i != 0 || j != 0) info.Nombre = trabajo.Nombres[i != 0 ? i : j];

  bool graba = false;
  if (Resultado r = c.Recupera(trabajo, graba, info.Terminado); !r) return r;
  if (graba) {
    const QByteArray datos = trabajo.datosFichero();
    if (Resultado r = Ficheros::graba(fichero_, datos); !r) {
      // The register keeps the old ID, and so every file goes back to it.
      if (Resultado v = c.Deshaz(); !v)
        return Resultado::Error(r.codigo, r.mensaje + QChar('\n') + v.mensaje);
      info.Terminado = false;
    } else {
      tablas_ = std::move(trabajo);
      leidos_ = datos;
      ++version_;
    }
  }
  if (Resultado r = CambioPendiente::Quita(fichero_); !r) return r;
  recuperada = std::move(info);
  return Resultado::Bien();
}

Resultado RegistroCompartido::CargaPacientes(const Operacion& despues) {
  std::optional<CambioPendiente::Recuperacion> recuperada;
  Resultado r = cargaBajoCerrojo(despues, recuperada);
  anuncia(recuperada);
  return r;
}

Resultado RegistroCompartido::cargaBajoCerrojo(const Operacion& despues,
                                               std::optional<CambioPendiente::Recuperacion>& recuperada) {
  CerrojoFichero cerrojo(FicheroCerrojo());
  if (Resultado r = tomaCerrojo(cerrojo); !r && !soloLectura_) return r;
  QByteArray datos;
  if (Resultado r = leeFichero(datos); !r) return r;
  if (Resultado r = adopta(datos); !r) return r;
  // Nothing can be finished where nothing can be written.
  if (soloLectura_) return despues ? despues(tablas_).error : Resultado::Bien();
  if (Resultado r = recuperaPendiente(recuperada); !r) return r;
  return despues ? aplica(despues) : Resultado::Bien();
}

bool RegistroCompartido::Refresca(Resultado* error) {
  // A whole-file write is a rename, so a reader without the lock sees the old file or the
  // new one, never a mixture.
  QByteArray datos;
  Resultado r = leeFichero(datos);
  if (r && datos == leidos_) return false;
  if (r && soloLectura_) {
    r = adopta(datos);
  } else if (r) {
    // An older-format file is converted under the lock.
    CerrojoFichero cerrojo(FicheroCerrojo());
    r = tomaCerrojo(cerrojo);
    if (soloLectura_) r = Resultado::Bien();
    if (r) r = leeFichero(datos);
    if (r) r = adopta(datos);
  }
  if (error) *error = r;
  return r.ok();
}

Resultado RegistroCompartido::Modifica(const Operacion& op) {
  std::optional<CambioPendiente::Recuperacion> recuperada;
  Resultado r = modificaBajoCerrojo(op, recuperada);
  anuncia(recuperada);
  return r;
}

Resultado RegistroCompartido::modificaBajoCerrojo(const Operacion& op,
                                                  std::optional<CambioPendiente::Recuperacion>& recuperada) {
  CerrojoFichero cerrojo(FicheroCerrojo());
  if (Resultado r = tomaCerrojo(cerrojo); !r) {
    if (soloLectura_)
      return Resultado::Error(CodigoError::CarpetaSoloLectura,
                              QDir::toNativeSeparators(QFileInfo(fichero_).absolutePath()));
    return r;
  }

  QByteArray antes;
  if (Resultado r = leeFichero(antes); !r) return r;
  if (antes != leidos_)
    if (Resultado r = adopta(antes); !r) return r;
  if (Resultado r = recuperaPendiente(recuperada); !r) return r;
  return aplica(op);
}

Resultado RegistroCompartido::aplica(const Operacion& op) {
  const QByteArray antes = leidos_;
  // The operation works on a copy: until both files are written the tables stay as the
  // file is.
  RegistroPacientes trabajo = tablas_;
  Cambio c = op(trabajo);
  if (!c.error.ok() || !c.graba) return c.error;

  const QByteArray datos = trabajo.datosFichero();
  if (Resultado r = Ficheros::graba(fichero_, datos); !r) return conDeshecho(r, c);
  if (c.anota) {
    diario_.CambioTipo = c.CambioTipo;
    diario_.CambioIndice = c.CambioIndice;
    diario_.CambioDato1 = c.CambioDato1;
    diario_.CambioDato2 = c.CambioDato2;
    diario_.CambioDato3 = c.CambioDato3;
    if (Resultado r = diario_.GrabaCambio(); !r) {
      // No record, no change: the register goes back to what it held.
      if (Resultado v = Ficheros::graba(fichero_, antes); !v) {
        // The change stands without its record; memory follows the file.
        tablas_ = std::move(trabajo);
        leidos_ = datos;
        ++version_;
        return Resultado::Error(r.codigo, r.mensaje + QChar('\n') + v.mensaje);
      }
      return conDeshecho(r, c);
    }
  }
  tablas_ = std::move(trabajo);
  leidos_ = datos;
  ++version_;
  if (c.hecho) c.hecho();
  return Resultado::Bien();
}
