#include "shell/Arranque.h"

#include <QStringList>

#include "platform/Ficheros.h"
#include "platform/Reloj.h"
#include "preferences/FicherosPreferencias.h"
#include "preferences/ListaBinaural.h"
#include "shell/FicherosClave.h"
#include "shell/FicherosEnlace.h"

namespace Arranque {

namespace {

// The registers of a new results folder: the administrator and one doctor, one patient "0".
Resultado CreaRegistrosIniciales(EstadoZEL& e) {
  if (Resultado r = e.Instalacion.lee(e.Carpetas.Raiz); !r)
    return Resultado::Error(
        r.codigo, QStringLiteral("No se pueden leer los ajustes de la instalación.\n%1").arg(r.mensaje));
  if (Resultado r = Ficheros::creaCarpeta(e.Carpetas.RutaResultados); !r) return r;

  RegistroDoctores d;
  d.NumDoctores = 1;
  d.ClaveAdmin = e.Instalacion.ClaveAdmin;
  d.CodigosDoctor[1] = e.Instalacion.CodigoDoctor;
  d.ClavesDoctor[1] = e.Instalacion.ClaveDoctor;
  d.NombresDoctor[1] = e.Instalacion.NombreDoctor;
  if (Resultado r = d.GrabaDoctores(e.Carpetas.RutaResultados + "Doctores"); !r) return r;

  RegistroPacientes p;
  p.AnadePaciente("0", e.Instalacion.NombrePaciente);
  return p.GrabaPacientes(e.Carpetas.RutaResultados + "Pacientes");
}

// A single-precision value as the double that writes in the single's shortest form.
double doble(float v) { return Numeros::aTextoFichero(v).toDouble(); }

void PonSonidos(EstadoZEL& e) {
  const QString sonidos = e.Carpetas.RutaProgramas + "Sonidos/";
  e.Preferencias.SonidosMetro[0] = sonidos + "Metro1.wav";
  e.Preferencias.SonidosMetro[1] = sonidos + "Metro2.wav";
  e.SonidoPlop = sonidos + "Plop.wav";
}

// The settings reading up to step 5; `paso` tells how far it came when it fails.
Resultado LeePreferenciasAtrapado(EstadoZEL& e, int& paso) {
  Preferencias& p = e.Preferencias;
  const QString& pref = e.Carpetas.DirPref;
  paso = 0;
  FicherosPreferencias::ValoresPrefeZELV valores;
  if (Resultado r = FicherosPreferencias::LeePrefeZELV(pref, e.Separadores, p, valores); !r) return r;
  paso = 1;
  p.SinDibujar = true;
  if (Resultado r = FicherosPreferencias::AplicaValores(valores, p); !r) return r;
  paso = 2;
  p.Prefe[0] = Numeros::aTextoMaquina(p.AnchoPantalla);
  p.Prefe[1] = Numeros::aTextoMaquina(p.AltoPantalla);
  if (Resultado r = FicherosClave::LeeClave(pref, e.ClaveFichero); !r) return r;
  PonSonidos(e);
  if (Resultado r = ListaBinaural::LlenaBinaural(e.Carpetas.RutaBinaural, p); !r) return r;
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
QString LeePreferenciasSinTrampa(EstadoZEL& e) {
  Preferencias& p = e.Preferencias;
  const QString& pref = e.Carpetas.DirPref;
  QStringList notas;
  PonSonidos(e);
  if (QString n = ListaBinaural::LlenaBinauralTolerante(e.Carpetas.RutaBinaural, p); !n.isEmpty()) notas << n;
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

void TomaDeComunes(const Comunes& c, Preferencias& p) {
  p.AnchoPantalla = static_cast<float>(c.AnchoPantalla);
  p.AltoPantalla = static_cast<float>(c.AltoPantalla);
  p.Pulgadas = c.Pulgadas;
  p.NIdioma = static_cast<qint16>(c.NIdioma);
  p.FactorHV = static_cast<float>(c.FactorHV);
  p.PulsosMetro = static_cast<qint16>(c.PulsosMetro);
  p.VariacionPulsos = static_cast<qint16>(c.VariacionPulsos);
  p.DuracionPitido = c.DuracionPitido;
  p.SonidoAlto = static_cast<qint16>(c.SonidoAlto);
  p.SonidoBajo = static_cast<qint16>(c.SonidoBajo);
}

void PasaAComunes(const Preferencias& p, Comunes& c) {
  c.AnchoPantalla = doble(p.AnchoPantalla);
  c.AltoPantalla = doble(p.AltoPantalla);
  c.Pulgadas = p.Pulgadas;
  c.NIdioma = p.NIdioma;
  c.FactorHV = doble(p.FactorHV);
  c.PulsosMetro = p.PulsosMetro;
  c.VariacionPulsos = p.VariacionPulsos;
  c.DuracionPitido = p.DuracionPitido;
  c.SonidoAlto = p.SonidoAlto;
  c.SonidoBajo = p.SonidoBajo;
}

void PonPreferenciasDefecto(EstadoZEL& e) {
  e.Preferencias.PonPreferenciasDefecto();
  if (e.Instalacion.ClaveInicial.isEmpty()) e.Instalacion.lee(e.Carpetas.Raiz);
  if (!e.Instalacion.ClaveInicial.isEmpty()) e.ClaveFichero = e.Instalacion.ClaveInicial;
}

QString LeePreferencias(EstadoZEL& e) {
  QString aviso;
  int paso = 0;
  if (Resultado r = LeePreferenciasAtrapado(e, paso); !r) {
    aviso = QStringLiteral("Error: ") + QString::number(paso) + QChar(13) + r.mensaje;
    // Ranges are only set by PrefeZELV: without it the slider would have none.
    if (paso == 0) e.Preferencias.PonRangosDefecto();
    PonPreferenciasDefecto(e);
    if (const QString notas = LeePreferenciasSinTrampa(e); !notas.isEmpty())
      aviso +=
          QStringLiteral("\r\rTampoco se pudo leer lo siguiente; se usan los valores por defecto:\r") + notas;
  }
  e.Preferencias.ModoAnaglifo = false;
  e.Preferencias.SinDibujar = false;
  PasaAComunes(e.Preferencias, e.Compartidos);
  return aviso;
}

void PreparaFecha(EstadoZEL& e) {
  const QDate hoy = Reloj::ahora().date();
  e.AnioHoy = QByteArray::number(hoy.year());
  e.MesHoy = QByteArray::number(hoy.month()).rightJustified(2, '0');
  e.DiaHoy = QByteArray::number(hoy.day()).rightJustified(2, '0');
  e.Hoy = e.AnioHoy + '-' + e.MesHoy + '-' + e.DiaHoy;
  e.FicheroCambios = Ficheros::ruta(e.Carpetas.RutaResultados, "Cam-" + e.AnioHoy + '-' + e.MesHoy);
}

Resultado CargaInicial(EstadoZEL& e, const QString& raiz) {
  e.Separadores = Numeros::decideSeparadores();
  e.Carpetas = CarpetasSuite::desdeRaiz(raiz);
  if (e.Carpetas.faltaResultados())
    if (Resultado r = CreaRegistrosIniciales(e); !r) return r;
  e.FicheroPacientes = e.Carpetas.RutaResultados + "Pacientes";
  // An installation always ships Comunes; without it the first-run values stand, and every
  // one of them is set again later in the start-up.
  e.Compartidos.LeeComunes(e.Carpetas.DirPref);
  e.Regla.CargaCaracteresID();
  PreparaFecha(e);
  e.Diapositivas.DiapositivaActual = -1;
  return Resultado::Bien();
}

Resultado BloquePrimeraVez(EstadoZEL& e) {
  if (e.Instalacion.ClaveInicial.isEmpty())
    if (Resultado r = e.Instalacion.lee(e.Carpetas.Raiz); !r)
      return Resultado::Error(
          r.codigo, QStringLiteral("No se pueden leer los ajustes de la instalación.\n%1").arg(r.mensaje));
  e.ClaveFichero = e.Instalacion.ClaveInicial;
  const QString& pref = e.Carpetas.DirPref;
  Preferencias& p = e.Preferencias;
  if (Resultado r = FicherosClave::GrabaClave(pref, e.ClaveFichero); !r) return r;
  PonPreferenciasDefecto(e);
  p.PonRangosDefecto();
  if (Resultado r = FicherosPreferencias::GrabaPreferencias(pref, p, e.Hoy); !r) return r;
  PasaAComunes(p, e.Compartidos);
  if (Resultado r = e.Compartidos.GrabaComunes(pref); !r) return r;
  p.PonSyntonicDefecto();
  if (Resultado r = FicherosPreferencias::GrabaColorSyntonic(pref, p, e.Hoy); !r) return r;
  p.PonPaletaDefecto();
  if (Resultado r = FicherosPreferencias::GrabaColorNormal(pref, p, e.Hoy); !r) return r;
  if (Resultado r = FicherosEnlace::GrabaPrograma(pref, "", false); !r) return r;
  return FicherosClave::GrabaCUE(pref);
}

Inicio IniciaPrograma(EstadoZEL& e) {
  Inicio inicio;
  auto falla = [&inicio](Resultado r) {
    inicio.fatal = std::move(r);
    return inicio;
  };
  e.CodigoDoctor.clear();
  e.Compartidos.CodigoDoctor.clear();

  e.Pruebas.llena();
  for (int i = 0; i <= TablaPruebas::UltPrueba; ++i) {
    const QString carpeta = Ficheros::ruta(e.Carpetas.RutaResultados, e.Pruebas.CarpetasPrueba[i]);
    if (!Ficheros::existeCarpeta(carpeta))
      if (Resultado r = Ficheros::creaCarpeta(carpeta); !r) return falla(r);
  }
  e.Pruebas.CompruebaVisores(Ficheros::listaNombres(e.Carpetas.RutaProgramas + "Exe"));

  // Before the first run there is no preferences folder and so nothing to reset.
  if (Ficheros::existeCarpeta(e.Carpetas.DirPref))
    if (Resultado r = FicherosEnlace::ReponeEnlace(e.Carpetas.DirPref); !r) return falla(r);

  if (Resultado r = e.Pacientes.CargaPacientes(e.FicheroPacientes); !r) return falla(r);
  e.Regla.CargaCaracteresID();
  if (e.Pacientes.LimpiaIDs(e.Regla)) {
    e.Pacientes.OrdenaPorID();
    if (Resultado r = e.Pacientes.GrabaPacientes(e.FicheroPacientes); !r) return falla(r);
  }

  e.Preferencias.SinDibujar = true;
  // Screen size, units, language and sounds are one set of values with those of Comunes.
  TomaDeComunes(e.Compartidos, e.Preferencias);
  if (!Ficheros::existeCarpeta(e.Carpetas.Raiz + "Pref")) {
    if (Resultado r = Ficheros::creaCarpeta(e.Carpetas.DirPref); !r) return falla(r);
    if (Resultado r = BloquePrimeraVez(e); !r) return falla(r);
  }
  if (!Ficheros::existeFichero(e.Carpetas.DirPref + "PrefeZELV"))
    if (Resultado r = BloquePrimeraVez(e); !r) return falla(r);

  // The trapped settings reading: its failure is reported with the step reached.
  inicio.aviso = LeePreferencias(e);

  // Step 5, done on both paths: the language texts, then the help slides they point to.
  e.Diapositivas.DiapositivaActual = 1;
  e.Diapositivas.UltDiapositiva = PaseDiapositivas::kDiapositivasPorDefecto;
  e.Textos.CargaTextos(e.Carpetas.DirPref, e.Carpetas.RutaProgramas, e.Compartidos.NIdioma,
                       e.Compartidos.Pulgadas);
  e.Diapositivas.DiapositivasCargadas = false;
  e.Diapositivas.CargaDiapositivas(e.Textos.RutaAyuda);
  return inicio;
}

Resultado CargaFinal(EstadoZEL& e) {
  if (Resultado r = e.Doctores.CargaDoctores(e.Carpetas.RutaResultados + "Doctores"); !r) return r;
  // The master PIN is an installation setting; a suite without readable settings has none.
  if (e.Instalacion.ClaveInicial.isEmpty()) e.Instalacion.lee(e.Carpetas.Raiz);
  e.Modulos.llena();
  e.Modulos.BuscaModulos(Ficheros::listaNombres(e.Carpetas.Raiz));
  e.IDActual = FicherosEnlace::LeePrograma(e.Carpetas.DirPref);
  e.PorSesiones = false;
  e.PrimeraGestion = true;
  return Resultado::Bien();
}

}  // namespace Arranque
