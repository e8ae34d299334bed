/*
 * Works out the installation settings for a suite folder by merging what Instalacion already
 * holds, what a started suite holds in Doctores and Pref/Clave, and what the caller gave, then
 * writes them. Aplica first reads the suite's state into a local Informe. It then applies the
 * given values: settings the started suite no longer reads are listed as not applied. It draws
 * missing PINs with SorteaClave and refuses any PIN a doctor would share with the administrator or
 * master. Only after every check does it write Doctores and then Instalacion. The caller's Informe
 * is assigned only on success.
 */
#include "PasoInstalacion.h"

#include <QDir>
#include <QRandomGenerator>

#include "TextosInstalador.h"
#include "patients/RegistroDoctores.h"
#include "platform/Ficheros.h"
#include "shell/FicherosClave.h"
#include "suite/AjustesInstalacion.h"
#include "suite/CarpetasSuite.h"

namespace PasoInstalacion {

namespace {

// Four digits that none of the PINs in use has.
QByteArray SorteaClave(const QList<QByteArray>& enUso) {
  // Loops until it draws a code not in enUso; each pass builds four decimal digits from the system
  // generator, so leading zeros are kept and codes run from 0000 to 9999.
  for (;;) {
    QByteArray c;
    for (int i = 0; i < 4; ++i) c.append(static_cast<char>('0' + QRandomGenerator::system()->bounded(10)));
    if (!enUso.contains(c)) return c;
  }
}

// Compares only the seven fields that Aplica can set; equal means Instalacion need not be
// rewritten.
bool mismos(const AjustesInstalacion& a, const AjustesInstalacion& b) {
  return a.ClaveInicial == b.ClaveInicial && a.ClaveMaestra == b.ClaveMaestra &&
         a.ClaveAdmin == b.ClaveAdmin && a.CodigoDoctor == b.CodigoDoctor && a.ClaveDoctor == b.ClaveDoctor &&
         a.NombreDoctor == b.NombreDoctor && a.NombrePaciente == b.NombrePaciente;
}

}  // namespace

Resultado Aplica(const QString& raiz, const Dados& dados, int NIdioma, Informe& informe) {
  // Filled here and copied to the caller's report only at the end, so a failed step leaves that
  // report as it was.
  Informe inf;
  inf.fichero = AjustesInstalacion::ruta(raiz);
  const CarpetasSuite carpetas = CarpetasSuite::desdeRaiz(raiz);
  inf.registrosIniciados = !carpetas.faltaResultados();
  inf.carpetaResultados = QDir(carpetas.RutaResultados).dirName();
  // PrefeZELV marks that the first start has written the preference files, Pref/Clave among them.
  inf.primeraVezHecha = Ficheros::existeFichero(carpetas.DirPref + "PrefeZELV");

  AjustesInstalacion antes;
  const bool habia = Ficheros::existeFichero(inf.fichero);
  // A file that exists but cannot be read counts as not read: the settings are rebuilt from
  // defaults and later reported as Rehechos.
  const bool leidos = habia && antes.lee(raiz).ok();
  AjustesInstalacion a;
  if (leidos) {
    a = antes;
  } else {
    // The same defaults that the command-line help promises for code, doctor name and patient
    // name.
    a.CodigoDoctor = "D1";
    a.NombreDoctor = "Doctor";
    a.NombrePaciente = "Paciente de prueba";
  }

  // What a suite that has started holds in force: the administrator and the doctors in
  // Doctores, the first-run code in Pref/Clave. A damaged register stops the step before it
  // writes anything.
  RegistroDoctores doctores;
  bool hayDoctores = false;
  const QString ficheroDoctores = carpetas.RutaResultados + "Doctores";
  if (inf.registrosIniciados) {
    if (!Ficheros::existeFichero(ficheroDoctores)) {
      inf.faltaDoctores = true;
    } else {
      // A Doctores that fails to load ends the step here, before anything is written.
      if (Resultado r = doctores.CargaDoctores(ficheroDoctores); !r) return r;
      hayDoctores = true;
    }
  }
  QByteArray codigoEnVigor;
  // The first-run code counts as in force only when the first start happened and Pref/Clave can be
  // read.
  const bool hayCodigo = inf.primeraVezHecha && FicherosClave::LeeClave(carpetas.DirPref, codigoEnVigor).ok();
  // Doctor entries are indexed from 1, so index 1 is the first doctor.
  const bool hayPrimerDoctor = hayDoctores && doctores.NumDoctores >= 1;

  // Settings written anew for a suite that has started take what it holds, so that they say
  // what a first run did.
  if (!leidos) {
    if (hayDoctores) a.ClaveAdmin = doctores.ClaveAdmin;
    if (hayPrimerDoctor) {
      a.CodigoDoctor = doctores.CodigosDoctor[1];
      a.ClaveDoctor = doctores.ClavesDoctor[1];
      a.NombreDoctor = doctores.NombresDoctor[1];
    }
    if (hayCodigo) a.ClaveInicial = codigoEnVigor;
  }

  // Records a PIN for the report; for the doctor's PIN it copies the doctor's code and name as
  // they are at the call, so it must run after those are settled.
  auto anota = [&](Ajuste que, const QByteArray& valor, bool alAzar = false) {
    ClavePuesta p{que, valor, alAzar, {}, {}};
    if (que == Ajuste::ClaveDoctor) {
      p.codigoDoctor = a.CodigoDoctor;
      p.nombreDoctor = a.NombreDoctor;
    }
    inf.puestas << p;
  };
  bool cambiaDoctores = false;
  bool cambiaDoctor = false;
  // An empty given master PIN differs from a set one and is recorded with an empty value, meaning
  // removed.
  if (dados.ClaveMaestra && *dados.ClaveMaestra != a.ClaveMaestra) {
    a.ClaveMaestra = *dados.ClaveMaestra;
    anota(Ajuste::ClaveMaestra, a.ClaveMaestra);
  }
  if (dados.ClaveAdmin) {
    // For a suite with Doctores, the PIN it reads is the one there, not the one in Instalacion.
    const QByteArray enVigor = hayDoctores ? doctores.ClaveAdmin : a.ClaveAdmin;
    a.ClaveAdmin = *dados.ClaveAdmin;
    if (*dados.ClaveAdmin != enVigor) {
      if (hayDoctores) {
        doctores.ClaveAdmin = *dados.ClaveAdmin;
        cambiaDoctores = true;
      }
      // With no Doctores in the results folder the new PIN goes only into Instalacion and is not
      // listed as in force.
      if (!inf.faltaDoctores) anota(Ajuste::ClaveAdmin, a.ClaveAdmin);
    }
  }
  // The first doctor and the first patient only go into a results folder that the first
  // start creates; the first-run code only into the preference files that it writes.
  auto ponDeInicio = [&](Ajuste que, const std::optional<QByteArray>& dado, QByteArray& campo,
                         const QByteArray& enVigor, bool fijo) {
    // Returns true only when a value was given, differs from the one in force and the setting is
    // not fixed; a fixed one goes to noAplicados and the field keeps its value.
    if (!dado || *dado == enVigor) return false;
    if (fijo) {
      inf.noAplicados << que;
      return false;
    }
    campo = *dado;
    return true;
  };
  const bool iniciados = inf.registrosIniciados;
  if (ponDeInicio(Ajuste::ClaveInicial, dados.ClaveInicial, a.ClaveInicial,
                  hayCodigo ? codigoEnVigor : a.ClaveInicial, inf.primeraVezHecha))
    anota(Ajuste::ClaveInicial, a.ClaveInicial);
  // Any change to the doctor's code, PIN or name sets cambiaDoctor, so the doctor's PIN is listed
  // once with the final code and name.
  cambiaDoctor |= ponDeInicio(Ajuste::CodigoDoctor, dados.CodigoDoctor, a.CodigoDoctor,
                              hayPrimerDoctor ? doctores.CodigosDoctor[1] : a.CodigoDoctor, iniciados);
  cambiaDoctor |= ponDeInicio(Ajuste::ClaveDoctor, dados.ClaveDoctor, a.ClaveDoctor,
                              hayPrimerDoctor ? doctores.ClavesDoctor[1] : a.ClaveDoctor, iniciados);
  cambiaDoctor |= ponDeInicio(Ajuste::NombreDoctor, dados.NombreDoctor, a.NombreDoctor,
                              hayPrimerDoctor ? doctores.NombresDoctor[1] : a.NombreDoctor, iniciados);
  // The patient name has no copy in force here, so it is compared with Instalacion's own value,
  // and as it is no PIN it is never recorded.
  ponDeInicio(Ajuste::NombrePaciente, dados.NombrePaciente, a.NombrePaciente, a.NombrePaciente, iniciados);

  // PINs still missing are drawn apart from every PIN in use.
  QList<QByteArray> enUso{a.ClaveAdmin, a.ClaveDoctor, a.ClaveMaestra, a.ClaveInicial};
  for (int i = 1; hayDoctores && i <= doctores.NumDoctores; ++i) enUso << doctores.ClavesDoctor[i];
  enUso << doctores.ClaveAdmin;
  // Empty entries stand for PINs not set and are dropped.
  enUso.removeAll(QByteArray());
  // Fills only an empty field, and adds the drawn PIN to enUso so later draws differ from it too.
  auto sortea = [&](QByteArray& campo) {
    if (!campo.isEmpty()) return false;
    campo = SorteaClave(enUso);
    enUso << campo;
    return true;
  };
  if (sortea(a.ClaveAdmin) && !iniciados) anota(Ajuste::ClaveAdmin, a.ClaveAdmin, true);
  // Clearing cambiaDoctor keeps the same PIN from being listed again, without the random mark,
  // just below.
  if (sortea(a.ClaveDoctor) && !iniciados) {
    cambiaDoctor = false;
    anota(Ajuste::ClaveDoctor, a.ClaveDoctor, true);
  }
  if (cambiaDoctor) anota(Ajuste::ClaveDoctor, a.ClaveDoctor);
  // A drawn first-run code is listed only while Pref/Clave has yet to be written.
  if (sortea(a.ClaveInicial) && !inf.primeraVezHecha) anota(Ajuste::ClaveInicial, a.ClaveInicial, true);

  // Value checks run before anything is written, so a bad value leaves the suite as it was.
  if (Resultado r = a.compruebaValores(); !r) return r;
  // CompruebaClave takes the administrator's and the master PIN before the doctors': a
  // doctor with one of them would come in as the administrator.
  const QByteArray admin = hayDoctores ? doctores.ClaveAdmin : a.ClaveAdmin;
  QList<QByteArray> clavesDoctores;
  if (hayDoctores)
    for (int i = 1; i <= doctores.NumDoctores; ++i) clavesDoctores << doctores.ClavesDoctor[i];
  else
    clavesDoctores << a.ClaveDoctor;
  // Only PINs set in this step are checked. Example: a given administrator PIN 1234 while Doctores
  // holds a doctor with 1234 stops the step with ClaveRepetida.
  for (const ClavePuesta& p : inf.puestas) {
    const bool deAdmin = p.ajuste == Ajuste::ClaveAdmin || p.ajuste == Ajuste::ClaveMaestra;
    const bool choca =
        deAdmin ? !p.valor.isEmpty() && clavesDoctores.contains(p.valor)
                : p.ajuste == Ajuste::ClaveDoctor &&
                      (p.valor == admin || (!a.ClaveMaestra.isEmpty() && p.valor == a.ClaveMaestra));
    if (choca)
      return Resultado::Error(CodigoError::FormatoIncorrecto,
                              TextosInstalador::ClaveRepetida(p.valor, NIdioma));
  }

  // Doctores is written before Instalacion; if Instalacion then fails, the error adds that the
  // administrator's PIN is already in force in Doctores.
  if (cambiaDoctores)
    if (Resultado r = doctores.GrabaDoctores(ficheroDoctores); !r) return r;
  // Instalacion is rewritten when it was missing or unreadable or any of the seven fields changed;
  // otherwise escritura stays Conservados.
  if (!leidos || !mismos(a, antes)) {
    if (Resultado r = a.graba(raiz); !r) {
      if (cambiaDoctores)
        r.mensaje += '\n' + TextosInstalador::AdminYaPuesta(doctores.ClaveAdmin, ficheroDoctores, NIdioma);
      return r;
    }
    inf.escritura = !habia   ? Informe::Escritura::Nuevos
                    : leidos ? Informe::Escritura::Cambiados
                             : Informe::Escritura::Rehechos;
  }
  informe = inf;
  return Resultado::Bien();
}

}  // namespace PasoInstalacion
