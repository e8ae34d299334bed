#include "Arranque.h"

#include "FicherosClave.h"
#include "FicherosEnlace.h"
#include "Ficheros.h"
#include "Reloj.h"

namespace Arranque {

namespace {

// The registers of a new results folder: the administrator and one doctor, one patient "0".
Resultado CreaRegistrosIniciales(EstadoZEL& e) {
  if (Resultado r = e.Instalacion.lee(e.Carpetas.Raiz); !r)
    return Resultado::Error(r.codigo, QStringLiteral("No se pueden leer los ajustes de la instalación.\n%1").arg(r.mensaje));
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

}  // namespace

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
      return Resultado::Error(r.codigo, QStringLiteral("No se pueden leer los ajustes de la instalación.\n%1").arg(r.mensaje));
  e.ClaveFichero = e.Instalacion.ClaveInicial;
  const QString& pref = e.Carpetas.DirPref;
  if (Resultado r = FicherosClave::GrabaClave(pref, e.ClaveFichero); !r) return r;
  if (Resultado r = e.Compartidos.GrabaComunes(pref); !r) return r;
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

  if (!Ficheros::existeCarpeta(e.Carpetas.Raiz + "Pref")) {
    if (Resultado r = Ficheros::creaCarpeta(e.Carpetas.DirPref); !r) return falla(r);
    if (Resultado r = BloquePrimeraVez(e); !r) return falla(r);
  }
  if (!Ficheros::existeFichero(e.Carpetas.DirPref + "PrefeZELV"))
    if (Resultado r = BloquePrimeraVez(e); !r) return falla(r);

  // The trapped settings reading: its failure is reported with the step reached.
  if (Resultado r = FicherosClave::LeeClave(e.Carpetas.DirPref, e.ClaveFichero); !r)
    inicio.aviso = QStringLiteral("Error: 2\r%1").arg(r.mensaje);
  e.SonidoPlop = e.Carpetas.RutaProgramas + "Sonidos/Plop.wav";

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
