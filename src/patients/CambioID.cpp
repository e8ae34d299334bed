#include "patients/CambioID.h"

#include <memory>

#include "patients/CambioPendiente.h"
#include "patients/RenombraResultados.h"

CambioID CambioID::CambiaID(RegistroCompartido& registro, const ReglaID& regla,
                            const QList<QString>& carpetasResultados, const QByteArray& idViejo,
                            const QByteArray& textoID2, const QByteArray& fusionConfirmada) {
  CambioID c;
  c.IDNuevo = regla.FiltraID(textoID2);
  // Nothing to rename; a merge of an ID with itself would drop its only entry.
  if (c.IDNuevo.isEmpty() || c.IDNuevo == idViejo) return c;

  auto renombres = std::make_shared<RenombraResultados>();
  const QString fichero = registro.FicheroPacientes();
  const Resultado r = registro.Modifica([&](RegistroPacientes& t) {
    RegistroCompartido::Cambio cambio;
    const bool registrado = t.BuscaID(c.IDNuevo) != 0;
    if (registrado && fusionConfirmada != c.IDNuevo) {
      c.estado = Estado::Aviso;
      return cambio;
    }
    *renombres = RenombraResultados::Prepara(carpetasResultados, idViejo, c.IDNuevo);
    if (Resultado e = renombres->Comprueba(); !e) {
      cambio.error = e;
      return cambio;
    }
    // Written down before the first rename: a change cut short anywhere from here on is
    // finished or undone the next time the register is taken.
    CambioPendiente pendiente;
    pendiente.Fusion = registrado;
    pendiente.IDViejo = idViejo;
    pendiente.IDNuevo = c.IDNuevo;
    pendiente.Pasos = renombres->Pasos();
    if (Resultado e = pendiente.Anota(fichero); !e) {
      // A record that could not be written whole is none.
      CambioPendiente::Quita(fichero);
      cambio.error = e;
      return cambio;
    }
    if (Resultado e = renombres->Ejecuta(); !e) {
      // Files that could not be put back keep the record, for the next time.
      if (renombres->EnSuSitio()) CambioPendiente::Quita(fichero);
      cambio.error = e;
      return cambio;
    }
    pendiente.AplicaARegistro(t);
    cambio.graba = true;
    cambio.deshaz = [renombres, fichero] {
      Resultado r = renombres->Deshaz();
      if (r) CambioPendiente::Quita(fichero);
      return r;
    };
    cambio.hecho = [fichero] { CambioPendiente::Quita(fichero); };
    c.estado = Estado::Cambiado;
    c.Renombrados = static_cast<int>(renombres->Pasos().size());
    return cambio;
  });
  if (!r) {
    c.estado = Estado::Fallo;
    c.error = r;
    c.Renombrados = 0;
  }
  return c;
}
