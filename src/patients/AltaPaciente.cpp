#include "patients/AltaPaciente.h"

#include "suite/Cifrado.h"

namespace {

void quitaEntrada(RegistroPacientes& r, int i) {
  for (int k = i; k < r.NumPacientes; ++k) {
    r.IDs[k] = r.IDs[k + 1];
    r.Nombres[k] = r.Nombres[k + 1];
  }
  r.IDs[r.NumPacientes].clear();
  r.Nombres[r.NumPacientes].clear();
  --r.NumPacientes;
}

}  // namespace

AltaPaciente AltaPaciente::IncluyePaciente(RegistroPacientes& r, const ReglaID& regla,
                                           const QString& ficheroPacientes, DiarioCambios diario,
                                           const QByteArray& textoDNI2, const QByteArray& textoNombre2) {
  AltaPaciente a;
  a.ID = regla.FiltraID(textoDNI2);
  if (a.ID.isEmpty()) return a;

  if (const int i = r.BuscaID(a.ID); i != 0) {
    a.estado = Estado::YaRegistrado;
    a.NombreRegistrado = r.Nombres[i];
    return a;
  }

  a.estado = Estado::Fallo;
  if (!r.AnadePaciente(a.ID, textoNombre2)) {
    a.error = Resultado::Error(CodigoError::EscrituraFallida,
                               QStringLiteral("El registro de pacientes está lleno (%1 pacientes).")
                                   .arg(RegistroPacientes::kMaximoPacientes));
    return a;
  }
  diario.CambioTipo = 1;
  diario.CambioIndice = r.NumPacientes;
  diario.CambioDato1 = Cifrado::CifraTexto(a.ID);
  diario.CambioDato2 = Cifrado::CifraTexto(textoNombre2);
  diario.CambioDato3.clear();
  if (Resultado g = diario.GrabaCambio(); !g) {
    quitaEntrada(r, r.NumPacientes);
    a.error = g;
    return a;
  }
  r.OrdenaPorID();
  if (Resultado g = r.GrabaPacientes(ficheroPacientes); !g) {
    quitaEntrada(r, r.BuscaID(a.ID));
    a.error = g;
    return a;
  }
  a.estado = Estado::Incluido;
  return a;
}
