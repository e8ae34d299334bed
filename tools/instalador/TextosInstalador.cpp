/*
 * Builds the installer's messages in Spanish or English from a step's report or an error's
 * details. Informe collects lines: how Instalacion was written, the PINs in force from LineaClave,
 * a warning or note for a started suite, and settings not applied. It then joins them with
 * newlines. The other public functions each return one message for Aplica's errors or main's
 * failure output. Every text passes through t, which picks the language.
 */
#include "TextosInstalador.h"

#include <QStringList>

#include "platform/Texto1252.h"

namespace TextosInstalador {

namespace {

using PasoInstalacion::Ajuste;

// Language 0 gives Spanish and any other value English; the literals are UTF-8, so accented
// letters come through.
QString t(int NIdioma, const char* espanol, const char* ingles) {
  return QString::fromUtf8(NIdioma == 0 ? espanol : ingles);
}

// A setting's name in the CMake cache.
QString NombreCache(Ajuste a) {
  // These are the names the user sets at install, which lets the report show how to stop giving a
  // setting.
  switch (a) {
    case Ajuste::ClaveInicial:
      return QStringLiteral("ZEL_CLAVE_INICIAL");
    case Ajuste::ClaveMaestra:
      return QStringLiteral("ZEL_CLAVE_MAESTRA");
    case Ajuste::ClaveAdmin:
      return QStringLiteral("ZEL_CLAVE_ADMIN");
    case Ajuste::CodigoDoctor:
      return QStringLiteral("ZEL_DOCTOR_CODIGO");
    case Ajuste::ClaveDoctor:
      return QStringLiteral("ZEL_DOCTOR_CLAVE");
    case Ajuste::NombreDoctor:
      return QStringLiteral("ZEL_DOCTOR_NOMBRE");
    case Ajuste::NombrePaciente:
      return QStringLiteral("ZEL_PACIENTE_NOMBRE");
  }
  // Not reached for the listed settings; any other value gives an empty name.
  return {};
}

// A setting as the user gave it, with its cache name.
QString NombreAjuste(Ajuste a, int NIdioma) {
  switch (a) {
    case Ajuste::ClaveInicial:
      return t(NIdioma, "el código inicial (ZEL_CLAVE_INICIAL)", "the first-run code (ZEL_CLAVE_INICIAL)");
    case Ajuste::ClaveMaestra:
      return t(NIdioma, "la clave maestra (ZEL_CLAVE_MAESTRA)", "the master PIN (ZEL_CLAVE_MAESTRA)");
    case Ajuste::ClaveAdmin:
      return t(NIdioma, "la clave del administrador (ZEL_CLAVE_ADMIN)",
               "the administrator's PIN (ZEL_CLAVE_ADMIN)");
    case Ajuste::CodigoDoctor:
      return t(NIdioma, "el código del doctor (ZEL_DOCTOR_CODIGO)", "the doctor's code (ZEL_DOCTOR_CODIGO)");
    case Ajuste::ClaveDoctor:
      return t(NIdioma, "la clave del doctor (ZEL_DOCTOR_CLAVE)", "the doctor's PIN (ZEL_DOCTOR_CLAVE)");
    case Ajuste::NombreDoctor:
      return t(NIdioma, "el nombre del doctor (ZEL_DOCTOR_NOMBRE)", "the doctor's name (ZEL_DOCTOR_NOMBRE)");
    case Ajuste::NombrePaciente:
      return t(NIdioma, "el nombre del primer paciente (ZEL_PACIENTE_NOMBRE)",
               "the first patient's name (ZEL_PACIENTE_NOMBRE)");
  }
  return {};
}

QString LineaClave(const PasoInstalacion::ClavePuesta& p, int NIdioma) {
  // PINs are shown as Latin-1, one character per byte, while the doctor's code and name go through
  // Texto1252.
  const QString valor = QString::fromLatin1(p.valor);
  QString linea;
  // Aplica records only these four settings; any other gives an empty line.
  switch (p.ajuste) {
    case Ajuste::ClaveAdmin:
      linea = t(NIdioma, "  Administrador (entradas 0 y 1 del menú): %1",
                "  Administrator (menu entries 0 and 1): %1")
                  .arg(valor);
      break;
    case Ajuste::ClaveDoctor:
      linea = t(NIdioma, "  Doctor %1, %2 (entradas 0 y 1 del menú): %3",
                "  Doctor %1, %2 (menu entries 0 and 1): %3")
                  .arg(Texto1252::aUnicode(p.codigoDoctor), Texto1252::aUnicode(p.nombreDoctor), valor);
      break;
    case Ajuste::ClaveMaestra:
      // An empty value is how Aplica records a removed master PIN.
      linea = p.valor.isEmpty()
                  ? t(NIdioma, "  Clave maestra: ninguna (se ha quitado)", "  Master PIN: none (removed)")
                  : t(NIdioma, "  Clave maestra (entradas 0 y 1 del menú): %1",
                      "  Master PIN (menu entries 0 and 1): %1")
                        .arg(valor);
      break;
    case Ajuste::ClaveInicial:
      linea = t(NIdioma, "  Código inicial, para Pref/Clave en el primer arranque: %1",
                "  First-run code, for Pref/Clave at the first start: %1")
                  .arg(valor);
      break;
    default:
      break;
  }
  // Marks a PIN that Aplica drew rather than one the user gave.
  if (p.alAzar) linea += t(NIdioma, "  (al azar)", "  (drawn at random)");
  return linea;
}

}  // namespace

QString Informe(const PasoInstalacion::Informe& i, int NIdioma) {
  using E = PasoInstalacion::Informe::Escritura;
  QStringList l;
  // The first line says how Instalacion was treated; Conservados is the default when nothing was
  // written.
  switch (i.escritura) {
    case E::Nuevos:
      l << t(NIdioma, "Ajustes de instalación escritos en %1.", "Installation settings written to %1.")
               .arg(i.fichero);
      break;
    case E::Rehechos:
      l << t(NIdioma, "Los ajustes de instalación de %1 no se podían leer: se han escrito de nuevo.",
             "The installation settings %1 could not be read: they were written anew.")
               .arg(i.fichero);
      break;
    case E::Cambiados:
      l << t(NIdioma, "Ajustes de instalación cambiados en %1.", "Installation settings changed in %1.")
               .arg(i.fichero);
      break;
    case E::Conservados:
      l << t(NIdioma, "Se conservan los ajustes de instalación de %1.",
             "The installation settings %1 are kept.")
               .arg(i.fichero);
      break;
  }
  if (i.puestas.isEmpty()) {
    l << t(NIdioma, "No cambia ninguna clave.", "No PIN changes.");
  } else {
    bool alAzar = false;
    // The request to note the PINs appears when at least one of them was drawn at random.
    for (const auto& p : i.puestas) alAzar |= p.alAzar;
    l << (alAzar ? t(NIdioma,
                     "Claves en vigor desde el próximo arranque de ZEL_Test (anótelas; la suite no las "
                     "muestra):",
                     "PINs in force from the next start of ZEL_Test (note them; the suite never shows them):")
                 : t(NIdioma, "Claves en vigor desde el próximo arranque de ZEL_Test:",
                     "PINs in force from the next start of ZEL_Test:"));
    for (const auto& p : i.puestas) l << LineaClave(p, NIdioma);
  }
  // The missing-Doctores warning replaces the started-suite note; Aplica sets faltaDoctores only
  // when the results folder exists.
  if (i.faltaDoctores) {
    l << t(NIdioma,
           "Atención: la carpeta %1 no tiene el registro Doctores; ZEL_Test no puede arrancar sin él.",
           "Warning: the folder %1 has no Doctores register; ZEL_Test cannot start without it.")
             .arg(i.carpetaResultados);
  } else if (i.registrosIniciados) {
    l << t(NIdioma,
           "La suite ya ha arrancado: sus doctores (%1/Doctores) y su primer paciente siguen como están.\n"
           "ZEL_Test no tiene pantalla para cambiar la clave de un doctor; la del administrador y la maestra "
           "cambian al instalar dando otra (ZEL_CLAVE_ADMIN, ZEL_CLAVE_MAESTRA).",
           "The suite has started: its doctors (%1/Doctores) and its first patient stay as they are.\n"
           "ZEL_Test has no screen to change a doctor's PIN; the administrator's and the master PIN change "
           "when the suite is installed with another one (ZEL_CLAVE_ADMIN, ZEL_CLAVE_MAESTRA).")
             .arg(i.carpetaResultados);
  }
  // Only printed once the first start has written Pref/Clave, which Aplica then treats as fixed.
  if (i.primeraVezHecha)
    l << t(NIdioma, "El código inicial de Pref/Clave sigue como está.",
           "The first-run code in Pref/Clave stays as it is.");
  if (!i.noAplicados.isEmpty()) {
    QStringList nombres, vacios;
    for (Ajuste a : i.noAplicados) {
      nombres << NombreAjuste(a, NIdioma);
      // An empty assignment per setting, for example "-DZEL_DOCTOR_CODIGO=", for the user to pass
      // at the next install.
      vacios << "-D" + NombreCache(a) + '=';
    }
    l << t(NIdioma, "No se aplica, porque la suite ya ha arrancado: %1.\nPara no darlo más al instalar: %2",
           "Not applied, as the suite has started: %1.\nSo as not to give it again at every install: %2")
             .arg(nombres.join(QStringLiteral("; ")), vacios.join(' '));
  }
  // Ends with a newline so that main can write the report straight to standard output.
  return l.join('\n') + '\n';
}

// Aplica returns this before writing any file, so the text can say nothing was written.
QString ClaveRepetida(const QByteArray& clave, int NIdioma) {
  return t(NIdioma,
           "La clave %1 sería a la vez la de un doctor y la del administrador o la maestra: ese doctor "
           "entraría "
           "como administrador. Elija otra; no se ha escrito nada.",
           "The PIN %1 would be both a doctor's and the administrator's or the master PIN: that doctor would "
           "log "
           "in as the administrator. Choose another one; nothing was written.")
      .arg(QString::fromLatin1(clave));
}

// Added by Aplica to the error when Doctores was written but Instalacion could not be.
QString AdminYaPuesta(const QByteArray& clave, const QString& ficheroDoctores, int NIdioma) {
  return t(NIdioma, "La clave del administrador %1 ya está en vigor en %2.",
           "The administrator's PIN %1 is already in force in %2.")
      .arg(QString::fromLatin1(clave), ficheroDoctores);
}

// Wraps the error message that Aplica returned, for main to print on standard error.
QString Fallo(const QString& motivo, int NIdioma) {
  return t(NIdioma, "No se han podido escribir los ajustes de instalación:\n%1",
           "The installation settings could not be written:\n%1")
      .arg(motivo);
}

}  // namespace TextosInstalador
