#include "patients/CambioID.h"

#include <memory>

#include "patients/RenombraResultados.h"

CambioID CambioID::CambiaID(RegistroCompartido& registro, const ReglaID& regla,
                            const QList<QString>& carpetasResultados, const QByteArray& idViejo,
                            const QByteArray& textoID2, const QByteArray& fusionConfirmada) {
  CambioID c;
  c.IDNuevo = regla.FiltraID(textoID2);
  // Nothing to rename; a merge of an ID with itself would drop its only entry.
  if (c.IDNuevo.isEmpty() || c.IDNuevo == idViejo) return c;

  auto renombres = std::make_shared<RenombraResultados>();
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
    if (Resultado e = renombres->Ejecuta(); !e) {
      cambio.error = e;
      return cambio;
    }
    for (int i = t.NumPacientes; i >= 1; --i) {
      if (t.IDs.vista(i) != idViejo) continue;
      if (registrado)
        t.QuitaEntrada(i);
      else
        t.IDs.pon(i, c.IDNuevo);
    }
    cambio.graba = true;
    cambio.deshaz = [renombres] { return renombres->Deshaz(); };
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
