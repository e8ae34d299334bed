#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

#include "platform/Resultado.h"

// The install step's work on a suite folder: it writes the installation settings Instalacion
// and, on a suite whose registers already exist, the administrator's PIN in Doctores, and
// says which PINs it set.
//
// A suite keeps its PINs in three places. The master PIN is read from Instalacion at every
// start. The administrator's PIN and the doctors are copied from Instalacion into Doctores
// when the first start creates the results folder, and are read from Doctores from then
// on. The first-run code goes from Instalacion into Pref/Clave when the first start writes
// the preference files. So once a suite has started, only the master PIN and the
// administrator's PIN can still change here; the doctors, the first patient and the
// first-run code stay as they are.
namespace PasoInstalacion {

// What the step was given; a setting not given keeps what the suite has.
struct Dados {
  std::optional<QByteArray> ClaveInicial;
  std::optional<QByteArray> ClaveMaestra;  // empty: no master PIN
  std::optional<QByteArray> ClaveAdmin;
  std::optional<QByteArray> CodigoDoctor;
  std::optional<QByteArray> ClaveDoctor;
  std::optional<QByteArray> NombreDoctor;
  std::optional<QByteArray> NombrePaciente;
};

enum class Ajuste {
  ClaveInicial,
  ClaveMaestra,
  ClaveAdmin,
  CodigoDoctor,
  ClaveDoctor,
  NombreDoctor,
  NombrePaciente
};

// A PIN that the suite takes from its next start on, as this step set it.
struct ClavePuesta {
  Ajuste ajuste;
  QByteArray valor;  // empty: the master PIN was removed
  bool alAzar = false;
  QByteArray codigoDoctor, nombreDoctor;  // for the doctor's PIN
};

struct Informe {
  enum class Escritura { Nuevos, Rehechos, Cambiados, Conservados };
  QString fichero;  // Instalacion
  Escritura escritura = Escritura::Conservados;
  bool registrosIniciados = false;  // the results folder exists
  bool faltaDoctores = false;       // ... without Doctores in it
  bool primeraVezHecha = false;     // Pref/PrefeZELV exists: Pref/Clave holds the code in force
  QString carpetaResultados;        // "Resultados" or "Resul"
  QList<ClavePuesta> puestas;
  QList<Ajuste> noAplicados;  // given, different from what the suite has, and not taken
};

// Applies the settings given to the suite at `raiz` (ending in "/"). PINs not given and
// not yet in the suite are drawn at random, never equal to another PIN in force. A given
// PIN that would let a doctor in as the administrator is refused. On failure the error says
// what, if anything, was already written; its texts are in the language `NIdioma`.
Resultado Aplica(const QString& raiz, const Dados& dados, int NIdioma, Informe& informe);

}  // namespace PasoInstalacion
