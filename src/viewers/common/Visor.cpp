/*
 * Holds the shell logic the viewers share: the folders, the language texts and the listing of
 * result files, each record parsed by the model. CargaCarpetas must come first, then LeeNIdioma,
 * then CargaIdioma, since each uses what the one before set. LlenaListado keeps the parsed records
 * by system name, and LeeFicheroListado hands one back to the model while its file's stamp is
 * unchanged. Every read goes through leeDatos.
 */
#include "viewers/common/Visor.h"

#include <QDir>

#include "platform/Ficheros.h"
#include "platform/Idioma.h"
#include "platform/Reloj.h"
#include "platform/Texto1252.h"
#include "platform/TextosFallo.h"
#include "suite/CarpetasSuite.h"
#include "suite/Comunes.h"
#include "suite/PatronResultado.h"
#include "suite/RegistroTexto.h"
#include "viewers/common/TextosIdioma.h"

namespace {

QByteArray conBlancos(const QByteArray& t) { return ' ' + t + ' '; }

// The listing keeps the records of at most this many bytes of files for the export.
constexpr qsizetype kMaximoGuardado = 32 << 20;

// ZEL_Test's text k is a viewer's text k + 1.
constexpr int kPrimerTextoFallo = 331;

}  // namespace

Visor::Visor(ModeloVisor& modelo) : modelo_(modelo) {}

void Visor::CargaCarpetas(const QString& carpetaPrograma) {
  const CarpetasVisor c =
      CarpetasVisor::desdeCarpetaPrograma(carpetaPrograma, modelo_.descripcion().carpetaPrueba);
  Raiz = c.Raiz;
  DirResultados = c.DirResultados;
  DirProgramas = c.DirProgramas;
  DirPref = c.DirPref;
  DirExcel = c.DirExcel;
  Hoy = CalculaHoy();
}

QByteArray Visor::CalculaHoy() {
  const QDate d = Reloj::ahora().date();
  return QByteArray::number(d.year()) + '-' + QByteArray::number(d.month()).rightJustified(2, '0') + '-' +
         QByteArray::number(d.day()).rightJustified(2, '0');
}

Resultado Visor::LeeNIdioma() {
  Comunes c;
  if (Resultado r = c.LeePrimerRegistro(DirPref); !r) return r;
  NIdioma = static_cast<qint16>(c.NIdioma);
  Idioma::Fija(NIdioma);
  TextosFallo::PonFijos();
  return Resultado::Bien();
}

Resultado Visor::CargaIdioma() {
  TextosIdioma t;
  if (Resultado r = t.carga(DirPref, NIdioma, modelo_.descripcion().ficherosIdioma); !r) return r;
  try {
    Etiqueta = t.General(modelo_.descripcion().textoTitulo);
    DirProgramas = Ficheros::ruta(DirProgramas, CarpetasSuite::CarpetaAyuda(t.General(2), NIdioma));
    constexpr int kHover[5] = {68, 150, 73, 74, 130};
    for (int i = 0; i < 5; ++i) TexCmd[i] = conBlancos(t.Idioma(kHover[i]));
    // Clearing first leaves the slots not set below empty rather than holding an earlier
    // language's texts.
    Mensajes = {};
    Mensajes[0] = conBlancos(t.General(194));
    Mensajes[1] = conBlancos(t.General(282));
    Mensajes[2] = conBlancos(t.General(283));
    Mensajes[3] = conBlancos(t.General(284));
    Mensajes[4] = conBlancos(t.General(285));
    Mensajes[8] = conBlancos(t.General(180));
    Mensajes[9] = conBlancos(t.General(181));
    Mensajes[10] = t.General(67);
    Caption = t.Idioma(73) + " (" + Etiqueta + ')';
    Label1 = t.General(286);
    modelo_.cargaTextos(t, Etiqueta);
  } catch (const ErrorRegistro& e) {
    return Resultado::Error(CodigoError::FormatoIncorrecto, e.mensaje());
  }
  // The texts of failed file operations, numbered from 1 here; an older file may lack them.
  QList<QByteArray> fallos;
  // The first entry of the list is General 331; texts past the file's count stay empty, so an
  // older General still loads.
  for (int k = kPrimerTextoFallo; k < kPrimerTextoFallo + TextosFallo::kNumTextos; ++k)
    fallos.append(k <= t.cuenta("General") ? t.General(k) : QByteArray());
  TextosFallo::Pon(fallos);
  return Resultado::Bien();
}

QByteArray Visor::TextoFalloIdioma() const {
  TextosIdioma t;
  // A failed load, or a missing text 191, gives an empty text rather than an error.
  if (!t.carga(DirPref, NIdioma, {"General"})) return {};
  try {
    return t.General(191);
  } catch (const ErrorRegistro&) {
    return {};
  }
}

bool Visor::PasaFiltro(const QByteArray& nombre, const QByteArray& ID0) {
  // An empty filter lets every name through; otherwise the name must start with it, byte for byte
  // and case-sensitive.
  return ID0.isEmpty() || nombre.startsWith(ID0);
}

bool Visor::HayCarpetaResultados() const { return Ficheros::existeCarpeta(DirResultados); }

QString Visor::MensajeSinCarpeta() const {
  return Idioma::Elige(
             "No se encuentra la carpeta de resultados:\r%1\rEl listado queda vacío. ZEL Test "
             "crea esta carpeta al arrancar: ábralo una vez.",
             "The results folder cannot be found:\r%1\rThe list stays empty. ZEL Test creates "
             "this folder when it starts: open it once.")
      .arg(QDir::toNativeSeparators(DirResultados));
}

QByteArray Visor::CambiaGuiones(QByteArray fecha) { return fecha.replace('-', '/'); }

QList<QByteArray> Visor::LlenaListado(const QByteArray& ID0, bool signo, const AvisoFichero& aviso) {
  modelo_.empiezaListado();
  QList<QByteArray> lineas = modelo_.lineasCabecera(signo);
  const QList<Ficheros::FicheroCarpeta> ficheros = Ficheros::listaFicheros(DirResultados);
  const bool todos = modelo_.descripcion().cuentaTodosLosFicheros;
  // When the description counts all files, NumFicheros is the folder's count whatever the filter.
  // Otherwise it counts the files that pass the filter, failed reads included.
  NumFicheros = todos ? static_cast<int>(ficheros.size()) : 0;
  LargoID = static_cast<int>(ID0.size());
  leidos_.clear();
  leidos_.reserve(ficheros.size());
  bytesLeidos_ = 0;
  // One buffer for every file: the reading fills it again.
  QByteArray datos;
  for (const Ficheros::FicheroCarpeta& f : ficheros) {
    if (!PasaFiltro(f.Nombre, ID0)) continue;
    if (!todos) ++NumFicheros;
    // Cleared for each file, so a name that fails to split keeps no parts of the file before it.
    Fichero = {};
    Ficheros::SelloFichero sello;
    Resultado r = Ficheros::lee(DirResultados, f, datos, &sello);
    if (r) r = leeDatos(f.Nombre, datos);
    // Kept for the export, unless it changed a moment ago (a rewrite then might keep its
    // stamp); a folder of unusually large files is read again instead.
    if (r && sello.asentado() && bytesLeidos_ + datos.size() <= kMaximoGuardado) {
      // A model that keeps nothing returns an empty value; then no entry is made and no bytes are
      // counted.
      if (std::any registro = modelo_.registroLeido(); registro.has_value()) {
        bytesLeidos_ += datos.size();
        leidos_.emplace(f.NombreSistema, Leido{Fichero, std::move(registro), sello});
      }
    }
    if (r) {
      lineas.append(modelo_.lineaFichero(Fichero, signo));
      modelo_.anotaFichero(Fichero);
    } else if (aviso) {
      aviso(f.Nombre, r);
    }
  }
  return lineas;
}

Resultado Visor::LeeFichero(const QByteArray& nombre) {
  return LeeFichero(Ficheros::FicheroCarpeta{nombre, Ficheros::nombreSistema(nombre)});
}

Resultado Visor::LeeFichero(const Ficheros::FicheroCarpeta& fichero) {
  Fichero = {};
  QByteArray datos;
  if (Resultado r = Ficheros::lee(DirResultados, fichero, datos); !r) return r;
  return leeDatos(fichero.Nombre, datos);
}

Resultado Visor::LeeFicheroListado(const Ficheros::FicheroCarpeta& fichero) {
  const auto l = leidos_.constFind(fichero.NombreSistema);
  // A missing entry, or a stamp that differs from the one taken at listing, falls back to a full
  // read.
  if (l == leidos_.constEnd() || Ficheros::sello(DirResultados, fichero) != l->sello)
    return LeeFichero(fichero);
  Fichero = l->fichero;
  modelo_.recuperaRegistro(l->registro);
  return Resultado::Bien();
}

Resultado Visor::leeDatos(const QByteArray& nombre, const QByteArray& datos) {
  const auto partes = PatronResultado::separa(nombre);
  if (!partes)
    return Resultado::Error(CodigoError::FormatoIncorrecto,
                            Idioma::Elige("%1: el nombre no tiene \"(\"", "%1: the name has no \"(\"")
                                .arg(Texto1252::aUnicode(nombre)));
  // The name parts are set before the record is parsed, so a record that fails still leaves this
  // file's parts in Fichero.
  Fichero.IdFichero = partes->ID.toByteArray();
  Fichero.FechaFichero = CambiaGuiones(partes->Fecha.toByteArray());
  Fichero.HoraFichero = partes->Hora.toByteArray();
  try {
    LectorRegistro r(datos);
    modelo_.leeRegistro(r);
  } catch (const ErrorRegistro& e) {
    return Resultado::Error(CodigoError::FormatoIncorrecto,
                            QStringLiteral("%1: %2").arg(Texto1252::aUnicode(nombre), e.mensaje()));
  }
  return Resultado::Bien();
}
