#include "shell/Arranque.h"

#include <QDir>
#include <QStringList>

#include "launcher/FicherosEnlace.h"
#include "patients/TextosGestion.h"
#include "platform/Ficheros.h"
#include "platform/Idioma.h"
#include "platform/Reloj.h"
#include "preferences/ComunesPreferencias.h"
#include "preferences/FicherosPreferencias.h"
#include "preferences/ListaBinaural.h"
#include "shell/FicherosClave.h"
#include "suite/Comunes.h"
#include "suite/PruebasSuite.h"

namespace Arranque {

namespace {

Resultado ErrorAjustes(const Resultado& r) {
  return Resultado::Error(r.codigo, Idioma::Elige("No se pueden leer los ajustes de la instalación.\n%1\n"
                                                  "Reinstale la suite.",
                                                  "The installation settings cannot be read.\n%1\n"
                                                  "Reinstall the suite.")
                                        .arg(r.mensaje));
}

// The files of the preferences folder that come with the installation and that no program
// writes, as the user knows them, when they are missing.
QStringList FaltanDeInstalacion(const QString& pref, int nIdioma) {
  QStringList faltan;
  for (const QString& f :
       {QStringLiteral("Color0"), QStringLiteral("Idiomas"), QStringLiteral("General%1").arg(nIdioma)})
    if (!Ficheros::existeFichero(pref + f)) faltan << f;
  return faltan;
}

// The registers of a new results folder: the administrator and one doctor, one patient "0".
// The folder appears with both or not at all, so that a first start stopped part-way leaves
// no results folder and the next start makes it again.
Resultado CreaRegistrosIniciales(ServiciosZEL& e) {
  const AjustesInstalacion& a = e.Suite.Instalacion;
  if (Resultado r = e.Suite.Instalacion.lee(e.Suite.Carpetas.Raiz); !r) return ErrorAjustes(r);
  return Ficheros::creaCarpetaEntera(e.Suite.Carpetas.RutaResultados, [&a](const QString& carpeta) {
    RegistroDoctores d;
    d.NumDoctores = 1;
    d.ClaveAdmin = a.ClaveAdmin;
    d.CodigosDoctor[1] = a.CodigoDoctor;
    d.ClavesDoctor[1] = a.ClaveDoctor;
    d.NombresDoctor[1] = a.NombreDoctor;
    if (Resultado r = d.GrabaDoctores(carpeta + "Doctores"); !r) return r;

    RegistroPacientes p;
    p.AnadePaciente("0", a.NombrePaciente);
    return p.GrabaPacientes(carpeta + "Pacientes");
  });
}

void PonSonidos(ServiciosZEL& e) {
  const QString sonidos = e.Suite.Carpetas.RutaProgramas + "Sonidos/";
  e.Preferencias.Valores.SonidosMetro[0] = sonidos + "Metro1.wav";
  e.Preferencias.Valores.SonidosMetro[1] = sonidos + "Metro2.wav";
  e.Suite.SonidoPlop = sonidos + "Plop.wav";
}

// The settings reading up to step 5; `paso` tells how far it came when it fails.
Resultado LeePreferenciasAtrapado(ServiciosZEL& e, int& paso) {
  Preferencias& p = e.Preferencias.Valores;
  const QString& pref = e.Suite.Carpetas.DirPref;
  paso = 0;
  FicherosPreferencias::ValoresPrefeZELV valores;
  if (Resultado r = FicherosPreferencias::LeePrefeZELV(pref, e.Suite.Separadores, p, valores); !r) return r;
  paso = 1;
  p.SinDibujar = true;
  if (Resultado r = FicherosPreferencias::AplicaValores(valores, p); !r) return r;
  Idioma::Fija(p.NIdioma);
  paso = 2;
  p.Prefe[0] = Numeros::aTextoMaquina(p.AnchoPantalla);
  p.Prefe[1] = Numeros::aTextoMaquina(p.AltoPantalla);
  if (Resultado r = FicherosClave::LeeClave(pref, e.Preferencias.ClaveFichero); !r) return r;
  PonSonidos(e);
  if (Resultado r = ListaBinaural::LlenaBinaural(e.Suite.Carpetas.RutaBinaural, p); !r) return r;
  if (Resultado r = FicherosPreferencias::LeeColorZV(pref, p); !r) return r;
  paso = 4;
  if (Resultado r = FicherosPreferencias::LeeColorSyntonic(pref, p); !r) return r;
  if (Resultado r = FicherosPreferencias::LeeColorNormal(pref, p); !r) return r;
  if (Resultado r = FicherosPreferencias::LeeColor0(pref, p); !r) return r;
  paso = 5;
  return Resultado::Bien();
}

// The second reading after a failure: the sounds, the binaural list and the colour files
// again. A file that still cannot be read leaves its defaults; the return value says which.
QString LeePreferenciasSinTrampa(ServiciosZEL& e) {
  Preferencias& p = e.Preferencias.Valores;
  const QString& pref = e.Suite.Carpetas.DirPref;
  QStringList notas;
  PonSonidos(e);
  if (QString n = ListaBinaural::LlenaBinauralTolerante(e.Suite.Carpetas.RutaBinaural, p); !n.isEmpty())
    notas << n;
  if (Resultado r = FicherosPreferencias::LeeColorZV(pref, p); !r) notas << r.mensaje;
  if (Resultado r = FicherosPreferencias::LeeColorSyntonic(pref, p); !r) {
    p.PonSyntonicDefecto();
    notas << r.mensaje;
  }
  if (Resultado r = FicherosPreferencias::LeeColorNormal(pref, p); !r) {
    p.PonPaletaDefecto();
    notas << r.mensaje;
  }
  if (Resultado r = FicherosPreferencias::LeeColor0(pref, p); !r) {
    p.PonColor0Defecto();
    notas << r.mensaje;
  }
  return notas.join('\r');
}

}  // namespace

void PonPreferenciasDefecto(ServiciosZEL& e) {
  e.Preferencias.Valores.PonPreferenciasDefecto();
  if (e.Suite.Instalacion.ClaveInicial.isEmpty()) e.Suite.Instalacion.lee(e.Suite.Carpetas.Raiz);
  if (!e.Suite.Instalacion.ClaveInicial.isEmpty())
    e.Preferencias.ClaveFichero = e.Suite.Instalacion.ClaveInicial;
}

QString LeePreferencias(ServiciosZEL& e) {
  QString aviso;
  int paso = 0;
  if (Resultado r = LeePreferenciasAtrapado(e, paso); !r) {
    aviso = QStringLiteral("Error: ") + QString::number(paso) + QChar(13) + r.mensaje;
    // Ranges are only set by PrefeZELV: without it the slider would have none.
    if (paso == 0) e.Preferencias.Valores.PonRangosDefecto();
    PonPreferenciasDefecto(e);
    // The file that stopped the first reading usually stops the second too: it is told once.
    QStringList notas = LeePreferenciasSinTrampa(e).split('\r', Qt::SkipEmptyParts);
    notas.removeAll(r.mensaje);
    if (!notas.isEmpty())
      aviso += QStringLiteral("\r\r") +
               Idioma::Elige("Tampoco se pudo leer lo siguiente; se usan los valores por defecto:",
                             "The following could not be read either; the default values are used:") +
               '\r' + notas.join('\r');
  }
  e.Preferencias.Valores.ModoAnaglifo = false;
  e.Preferencias.Valores.SinDibujar = false;
  return aviso;
}

void PreparaFecha(ServiciosZEL& e) {
  const QDate hoy = Reloj::ahora().date();
  e.Suite.AnioHoy = QByteArray::number(hoy.year());
  e.Suite.MesHoy = QByteArray::number(hoy.month()).rightJustified(2, '0');
  e.Suite.DiaHoy = QByteArray::number(hoy.day()).rightJustified(2, '0');
  e.Suite.Hoy = e.Suite.AnioHoy + '-' + e.Suite.MesHoy + '-' + e.Suite.DiaHoy;
  e.Registro.FicheroCambios =
      Ficheros::ruta(e.Suite.Carpetas.RutaResultados, "Cam-" + e.Suite.AnioHoy + '-' + e.Suite.MesHoy);
}

Resultado CargaInicial(ServiciosZEL& e, const QString& raiz) {
  e.Suite.Separadores = Numeros::decideSeparadores();
  e.Suite.Carpetas = CarpetasSuite::desdeRaiz(raiz);
  // The messages of the start-up speak the suite's language from the first one on.
  if (Comunes c; c.LeePrimerRegistro(e.Suite.Carpetas.DirPref)) Idioma::Fija(c.NIdioma);
  if (e.Suite.Carpetas.faltaResultados())
    if (Resultado r = CreaRegistrosIniciales(e); !r) return r;
  e.Registro.FicheroPacientes = e.Suite.Carpetas.RutaResultados + "Pacientes";
  // Screen size, units, language and sounds, which the preference files then mostly set
  // again (the screen's aspect factor only Comunes holds). An installation always ships
  // Comunes; without it the first-run values stand.
  ComunesPreferencias::LeeComunes(e.Suite.Carpetas.DirPref, e.Preferencias.Valores);
  e.Suite.Regla.CargaCaracteresID();
  PreparaFecha(e);
  e.Diapositivas.DiapositivaActual = -1;
  return Resultado::Bien();
}

Resultado BloquePrimeraVez(ServiciosZEL& e) {
  if (e.Suite.Instalacion.ClaveInicial.isEmpty())
    if (Resultado r = e.Suite.Instalacion.lee(e.Suite.Carpetas.Raiz); !r) return ErrorAjustes(r);
  e.Preferencias.ClaveFichero = e.Suite.Instalacion.ClaveInicial;
  const QString& pref = e.Suite.Carpetas.DirPref;
  Preferencias& p = e.Preferencias.Valores;
  if (Resultado r = FicherosClave::GrabaClave(pref, e.Preferencias.ClaveFichero); !r) return r;
  PonPreferenciasDefecto(e);
  p.PonRangosDefecto();
  // PrefeZELV is what tells a start that the first run is done, so it is written last: a
  // first run stopped at any point before leaves it missing, and the next start runs the
  // whole block again. ColorZV, which GrabaPreferencias writes after it, is written first
  // too, so that a stop between the two leaves it there.
  if (Resultado r = FicherosPreferencias::GrabaColorZV(pref, p); !r) return r;
  if (Resultado r = ComunesPreferencias::GrabaComunes(pref, p, e.Actual.CodigoDoctor); !r) return r;
  p.PonSyntonicDefecto();
  if (Resultado r = FicherosPreferencias::GrabaColorSyntonic(pref, p, e.Suite.Hoy); !r) return r;
  p.PonPaletaDefecto();
  if (Resultado r = FicherosPreferencias::GrabaColorNormal(pref, p, e.Suite.Hoy); !r) return r;
  if (Resultado r = FicherosEnlace::GrabaPrograma(pref, "", false); !r) return r;
  if (Resultado r = FicherosClave::GrabaCUE(pref); !r) return r;
  return FicherosPreferencias::GrabaPreferencias(pref, p, e.Suite.Hoy);
}

Inicio IniciaPrograma(ServiciosZEL& e) {
  Inicio inicio;
  auto falla = [&inicio](Resultado r) {
    inicio.fatal = std::move(r);
    return inicio;
  };
  e.Actual.CodigoDoctor.clear();

  e.Suite.Pruebas.llena();
  // A sub-folder that cannot be made in a results folder kept read-only is only missing: its
  // test has no results to list there.
  Resultado sinCarpeta;
  for (const QString& carpeta : PruebasSuite::CarpetasResultados(e.Suite.Carpetas.RutaResultados)) {
    if (!Ficheros::existeCarpeta(carpeta))
      if (Resultado r = Ficheros::creaCarpeta(carpeta); !r && sinCarpeta.ok()) sinCarpeta = r;
  }
  e.Suite.Pruebas.CompruebaVisores(Ficheros::listaNombres(e.Suite.Carpetas.RutaProgramas + "Exe"));

  // Before the first run there is no preferences folder and so nothing to reset.
  if (Ficheros::existeCarpeta(e.Suite.Carpetas.DirPref))
    if (Resultado r = FicherosEnlace::ReponeEnlace(e.Suite.Carpetas.DirPref); !r) return falla(r);

  RegistroCompartido& registro = e.Registro.Registro;
  registro.Prepara(e.Registro.FicheroPacientes, e.Registro.Diario(e.Suite.Hoy));
  ReglaID& regla = e.Suite.Regla;
  // The cleaning works on what the load read, with its lock still held: the file is read
  // once, and no other program can save in between. In a folder that cannot be written it
  // cleans for this run only.
  if (Resultado r = registro.CargaPacientes([&](RegistroPacientes& t) {
        RegistroCompartido::Cambio c;
        if (!sinCarpeta && !registro.SoloLectura()) {
          c.error = sinCarpeta;
          return c;
        }
        regla.CargaCaracteresID();
        c.graba = t.LimpiaIDs(regla);
        if (c.graba) t.OrdenaPorID();
        return c;
      });
      !r) {
    return falla(r);
  }

  e.Preferencias.Valores.SinDibujar = true;
  if (!Ficheros::existeCarpeta(e.Suite.Carpetas.Raiz + "Pref")) {
    if (Resultado r = Ficheros::creaCarpeta(e.Suite.Carpetas.DirPref); !r) return falla(r);
    if (Resultado r = BloquePrimeraVez(e); !r) return falla(r);
  }
  if (!Ficheros::existeFichero(e.Suite.Carpetas.DirPref + "PrefeZELV"))
    if (Resultado r = BloquePrimeraVez(e); !r) return falla(r);

  // The trapped settings reading: its failure is reported with the step reached.
  inicio.aviso = LeePreferencias(e);

  // Step 5, done on both paths: the language texts, then the help slides they point to.
  e.Diapositivas.DiapositivaActual = 1;
  e.Diapositivas.UltDiapositiva = PaseDiapositivas::kDiapositivasPorDefecto;
  e.Textos.CargaTextos(e.Suite.Carpetas.DirPref, e.Suite.Carpetas.RutaProgramas,
                       e.Preferencias.Valores.NIdioma, e.Preferencias.Valores.Pulgadas);
  e.Diapositivas.DiapositivasCargadas = false;
  e.Diapositivas.CargaDiapositivas(e.Textos.RutaAyuda);
  if (registro.SoloLectura())
    inicio.avisoRegistro = TextosGestion::SoloLectura(
        QDir::toNativeSeparators(QDir::cleanPath(e.Suite.Carpetas.RutaResultados)), Idioma::EnVigor());

  // Files of the installation that are gone leave factory values and texts, and an empty
  // language list. Missing language files alone are no cause for a message; when the
  // reading of the settings already has one, it tells which files are gone and how to get
  // them back.
  const QStringList faltan = FaltanDeInstalacion(e.Suite.Carpetas.DirPref, e.Preferencias.Valores.NIdioma);
  if (!inicio.aviso.isEmpty() && !faltan.isEmpty())
    inicio.aviso += QStringLiteral("\r\r") +
                    Idioma::Elige(
                        "Faltan ficheros que se instalan con la suite en la carpeta %1: %2.\rZEL Test "
                        "sigue con los valores y los textos de fábrica. Reinstale la suite para "
                        "recuperarlos.",
                        "Files that come with the suite are missing from the folder %1: %2.\rZEL Test "
                        "goes on with the factory values and texts. Reinstall the suite to get them "
                        "back.")
                        .arg(QDir::toNativeSeparators(QDir::cleanPath(e.Suite.Carpetas.DirPref)),
                             faltan.join(QStringLiteral(", ")));
  return inicio;
}

Resultado CargaFinal(ServiciosZEL& e) {
  if (Resultado r = e.Suite.Doctores.CargaDoctores(e.Suite.Carpetas.RutaResultados + "Doctores"); !r)
    return r;
  // The master PIN is an installation setting; a suite without readable settings has none.
  if (e.Suite.Instalacion.ClaveInicial.isEmpty()) e.Suite.Instalacion.lee(e.Suite.Carpetas.Raiz);
  e.Suite.Modulos.llena();
  e.Suite.Modulos.BuscaModulos(Ficheros::listaNombres(e.Suite.Carpetas.Raiz));
  e.Actual.CambiaID(FicherosEnlace::LeePrograma(e.Suite.Carpetas.DirPref));
  return Resultado::Bien();
}

}  // namespace Arranque
