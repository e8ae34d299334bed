#include "platform/hoja/HojaCalculo.h"

#include <QHash>
#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/Texto1252.h"
#include "platform/hoja/BytesLE.h"
#include "platform/hoja/CadenaBiff.h"
#include "platform/hoja/CodigosBiff.h"
#include "platform/hoja/ContenidoLibro.h"
#include "platform/hoja/DireccionRango.h"
#include "platform/hoja/ErrorHoja.h"
#include "platform/hoja/LibroHoja.h"

using namespace CodigosBiff;

namespace {

// A range given cell by cell holds at most this many cells (whole columns go by column).
constexpr long long kMaxCeldas = 1 << 20;
constexpr int kMaxCaracteres = 32767;

// The number a single-precision value stands for: its shortest decimal form (-1.25f is
// -1.25, 0.1f is 0.1 and not 0.100000001490116).
double dobleDe(float f) {
  char texto[32];
  const auto fin = std::to_chars(texto, texto + sizeof texto, f).ptr;
  double d = f;
  std::from_chars(texto, fin, d);
  return d;
}

double valorRk(quint32 rk) {
  double v;
  if (rk & 0x02) {
    v = static_cast<qint32>(rk) >> 2;
  } else {
    const quint64 bits = static_cast<quint64>(rk & 0xFFFFFFFCu) << 32;
    std::memcpy(&v, &bits, sizeof v);
  }
  return (rk & 0x01) ? v / 100 : v;
}

int aConstante(int horizontalXF) {
  static const int kTabla[8] = {RangoHoja::kGeneral,
                                RangoHoja::kIzquierda,
                                RangoHoja::kCentro,
                                RangoHoja::kDerecha,
                                RangoHoja::kRelleno,
                                RangoHoja::kJustificado,
                                RangoHoja::kCentradoEnSeleccion,
                                RangoHoja::kDistribuido};
  return kTabla[horizontalXF & 7];
}

int aConstanteVertical(int verticalXF) {
  switch (verticalXF) {
    case 0:
      return RangoHoja::kArriba;
    case 1:
      return RangoHoja::kCentro;
    case 3:
      return RangoHoja::kJustificado;
    case 4:
      return RangoHoja::kDistribuido;
    default:
      return RangoHoja::kAbajo;
  }
}

DatoCelda texto(const QString& t) { return {DatoCelda::Tipo::Texto, Texto1252::desdeUnicode(t), 0}; }

AreaHoja rangoDe(const QByteArray& d) {
  AreaHoja a;
  a.fila1 = BytesLE::u16(d, 0);
  a.fila2 = BytesLE::u16(d, 2);
  a.columna1 = BytesLE::u8(d, 4);
  a.columna2 = BytesLE::u8(d, 5);
  return a;
}

}  // namespace

HojaCalculo::HojaCalculo(LibroHoja& libro, int subflujo) : libro_(libro), subflujo_(subflujo) {}

ContenidoHoja& HojaCalculo::hoja() { return *libro_.contenido().subflujos[subflujo_].hoja; }
const ContenidoHoja& HojaCalculo::hoja() const { return *libro_.contenido().subflujos[subflujo_].hoja; }

void HojaCalculo::setName(const QByteArray& nombre1252) {
  libro_.compruebaAbierto();
  const QString n = Texto1252::aUnicode(nombre1252);
  auto falla = [&n](const QString& motivo) {
    throw ErrorHoja(QStringLiteral("Nombre de hoja no válido \"%1\": %2").arg(n, motivo));
  };
  if (n.isEmpty() || n.size() > 31) falla(QStringLiteral("debe tener de 1 a 31 caracteres"));
  for (QChar c : n)
    if (QStringLiteral(":\\/?*[]").contains(c)) falla(QStringLiteral("no admite : \\ / ? * [ ]"));
  if (n.startsWith('\'') || n.endsWith('\''))
    falla(QStringLiteral("no puede empezar ni acabar en apóstrofo"));
  auto& hojas = libro_.contenido().globales.hojas();
  for (size_t i = 0; i < hojas.size(); ++i)
    if (static_cast<int>(i) != subflujo_ && hojas[i].nombre.compare(n, Qt::CaseInsensitive) == 0)
      falla(QStringLiteral("otra hoja del libro ya se llama así"));
  hojas[subflujo_].nombre = n;
}

RangoHoja HojaCalculo::Range(const QByteArray& direccion) {
  libro_.compruebaAbierto();
  return RangoHoja(*this, DireccionRango::lee(direccion));
}

void HojaCalculo::setCells(int fila, int columna, const ValorCelda& valor) {
  libro_.compruebaAbierto();
  if (fila < 1 || fila > DireccionRango::kFilas || columna < 1 || columna > DireccionRango::kColumnas)
    throw ErrorHoja(QStringLiteral("Celda fuera de la hoja: fila %1, columna %2").arg(fila).arg(columna));
  CeldaHoja nueva;
  if (const auto* t = std::get_if<QByteArray>(&valor)) {
    nueva.texto = Texto1252::aUnicode(*t);
    if (nueva.texto.size() > kMaxCaracteres)
      throw ErrorHoja(QStringLiteral("Texto demasiado largo para una celda"));
    nueva.tipo = t->isEmpty() ? CeldaHoja::Tipo::Vacia : CeldaHoja::Tipo::Texto;
  } else if (const auto* n = std::get_if<qint16>(&valor)) {
    nueva.tipo = CeldaHoja::Tipo::Numero;
    nueva.numero = *n;
  } else {
    const float f = std::get<float>(valor);
    if (!std::isfinite(f)) throw ErrorHoja(QStringLiteral("Número no representable en una celda"));
    nueva.tipo = CeldaHoja::Tipo::Numero;
    nueva.numero = dobleDe(f);
  }
  const int r = fila - 1;
  const int c = columna - 1;
  auto& h = hoja();
  const quint32 k = ContenidoHoja::clave(r, c);
  // Where the cell goes: rows written in order add each cell at the end, with no search.
  const auto it = h.celdas.lower_bound(k);
  const bool hay = it != h.celdas.end() && it->first == k;
  // Only a cell read from a file can hold a formula.
  if (hay && it->second.tipo == CeldaHoja::Tipo::Leida) compruebaFormulas(AreaHoja{r, r, c, c}, false);
  if (nueva.tipo == CeldaHoja::Tipo::Vacia) {
    if (!hay) return;
    nueva.estilo = it->second.estilo;
    if (nueva.estilo == heredado(r, c))
      h.celdas.erase(it);
    else
      it->second = std::move(nueva);
  } else if (hay) {
    nueva.estilo = it->second.estilo;
    it->second = std::move(nueva);
  } else {
    nueva.estilo = heredado(r, c);
    h.celdas.emplace_hint(it, k, std::move(nueva));
  }
  h.modificada = true;
}

QByteArray HojaCalculo::LeeNombre() const {
  return Texto1252::desdeUnicode(libro_.contenido().globales.hojas()[subflujo_].nombre);
}

DatoCelda HojaCalculo::LeeDato(int fila, int columna) const {
  if (fila < 1 || fila > DireccionRango::kFilas || columna < 1 || columna > DireccionRango::kColumnas)
    return {};
  const auto& h = hoja();
  const auto it = h.celdas.find(ContenidoHoja::clave(fila - 1, columna - 1));
  if (it == h.celdas.end()) return {};
  const CeldaHoja& c = it->second;
  switch (c.tipo) {
    case CeldaHoja::Tipo::Vacia:
      return {};
    case CeldaHoja::Tipo::Numero:
      return {DatoCelda::Tipo::Numero, {}, c.numero};
    case CeldaHoja::Tipo::Texto:
      return texto(c.texto);
    case CeldaHoja::Tipo::Leida:
      break;
  }
  const QByteArray& d = c.registros.front().datos;
  qsizetype p = 6;
  switch (c.registros.front().tipo) {
    case kNumber:
      return {DatoCelda::Tipo::Numero, {}, BytesLE::doble(d, 6)};
    case kRk:
      return {DatoCelda::Tipo::Numero, {}, valorRk(BytesLE::u32(d, 6))};
    case kLabelSst:
      return texto(libro_.contenido().globales.cadenas().texto(static_cast<int>(BytesLE::u32(d, 6))));
    case kLabel:
    case kRString:
      return texto(CadenaBiff::leeLarga(d, p));
    case kBoolErr:
      return {BytesLE::u8(d, 7) ? DatoCelda::Tipo::Error : DatoCelda::Tipo::Logico,
              {},
              double(BytesLE::u8(d, 6))};
    case kFormula:
      if (BytesLE::u16(d, 12) != 0xFFFF) return {DatoCelda::Tipo::Numero, {}, BytesLE::doble(d, 6)};
      switch (BytesLE::u8(d, 6)) {
        case 0:
          for (const auto& r : c.registros)
            if (r.tipo == kString) {
              qsizetype q = 0;
              return texto(CadenaBiff::leeLarga(r.datos, q));
            }
          return texto({});
        case 1:
          return {DatoCelda::Tipo::Logico, {}, double(BytesLE::u8(d, 8))};
        case 2:
          return {DatoCelda::Tipo::Error, {}, double(BytesLE::u8(d, 8))};
        default:
          return texto({});
      }
    default:
      return {};
  }
}

PresentacionCelda HojaCalculo::LeeAspecto(int fila, int columna) const {
  if (fila < 1 || fila > DireccionRango::kFilas || columna < 1 || columna > DireccionRango::kColumnas)
    throw ErrorHoja(QStringLiteral("Celda fuera de la hoja: fila %1, columna %2").arg(fila).arg(columna));
  const auto& libro = libro_.contenido();
  const FormatoCelda& f = libro.estilos.formato(estiloDe(fila - 1, columna - 1));
  PresentacionCelda a;
  a.negrita = f.negrita();
  a.puntos = f.veintavos() / 20.0;
  a.horizontal = aConstante(f.horizontal());
  a.vertical = aConstanteVertical(f.vertical());
  a.ajusteTexto = f.ajuste();
  a.formato = Texto1252::desdeUnicode(libro.globales.codigoFormato(f.formato));
  return a;
}

double HojaCalculo::LeeAnchoColumna(int columna) const {
  if (columna < 1 || columna > DireccionRango::kColumnas)
    throw ErrorHoja(QStringLiteral("Columna fuera de la hoja: %1").arg(columna));
  const auto& h = hoja();
  const auto& col = h.columnas[columna - 1];
  if (col.definida && (col.opciones & 0x0001)) return 0;
  const int ancho = col.definida ? col.ancho : h.anchoPorDefecto;
  // Back from 1/256 of a 7-pixel digit, padding included, to characters.
  const int pixeles = (ancho + 128 / 7) * 7 / 256;
  return std::max(0.0, std::floor((pixeles - 5) / 7.0 * 100 + 0.5) / 100);
}

QList<QByteArray> HojaCalculo::LeeCombinadas() const {
  QList<QByteArray> r;
  for (const auto& a : hoja().combinadas.lista()) r.append(DireccionRango::escribe(a));
  return r;
}

int HojaCalculo::heredado(int fila, int columna) const {
  return hoja().estiloHeredado(fila, columna, libro_.contenido().estilos);
}

int HojaCalculo::estiloDe(int fila, int columna) const {
  const auto& h = hoja();
  const auto it = h.celdas.find(ContenidoHoja::clave(fila, columna));
  return it != h.celdas.end() ? it->second.estilo : heredado(fila, columna);
}

std::vector<quint32> HojaCalculo::clavesEn(const AreaHoja& area) const {
  const auto& h = hoja();
  std::vector<quint32> r;
  const int filas = area.fila2 - area.fila1 + 1;
  if (static_cast<size_t>(filas) > h.celdas.size()) {
    for (const auto& [k, c] : h.celdas)
      if (area.contiene(ContenidoHoja::filaDe(k), ContenidoHoja::columnaDe(k))) r.push_back(k);
    return r;
  }
  for (int f = area.fila1; f <= area.fila2; ++f) {
    const auto hasta = h.celdas.upper_bound(ContenidoHoja::clave(f, area.columna2));
    for (auto it = h.celdas.lower_bound(ContenidoHoja::clave(f, area.columna1)); it != hasta; ++it)
      r.push_back(it->first);
  }
  return r;
}

// A formula that is part of a shared formula, an array or a data table cannot lose the
// cell that holds the definition while cells outside the change still depend on it.
void HojaCalculo::compruebaFormulas(const AreaHoja& area, bool salvoPrimera) const {
  const auto& h = hoja();
  auto falla = [](int k) {
    throw ErrorHoja(
        QStringLiteral("No se puede cambiar parte de una fórmula compartida o de matriz (celda %1)")
            .arg(QString::fromLatin1(DireccionRango::escribe(
                AreaHoja{ContenidoHoja::filaDe(k), ContenidoHoja::filaDe(k), ContenidoHoja::columnaDe(k),
                         ContenidoHoja::columnaDe(k)}))));
  };
  const quint32 primera = ContenidoHoja::clave(area.fila1, area.columna1);
  for (quint32 k : clavesEn(area)) {
    if (salvoPrimera && k == primera) continue;
    const CeldaHoja& c = h.celdas.at(k);
    if (c.tipo != CeldaHoja::Tipo::Leida || c.registros.front().tipo != kFormula) continue;
    for (qsizetype i = 1; i < c.registros.size(); ++i) {
      const RegistroBiff& r = c.registros[i];
      if ((r.tipo == kShrFmla || r.tipo == kArray || r.tipo == kTable) && r.datos.size() >= 6 &&
          !area.contiene(rangoDe(r.datos)))
        falla(static_cast<int>(k));
    }
    const QByteArray& d = c.registros.front().datos;
    if (d.size() < 27 || BytesLE::u16(d, 20) < 5) continue;
    const quint8 ficha = BytesLE::u8(d, 22);
    if (ficha != 0x01 && ficha != 0x02) continue;
    const auto ancla = h.celdas.find(ContenidoHoja::clave(BytesLE::u16(d, 23), BytesLE::u8(d, 25)));
    if (ancla == h.celdas.end() || ancla->second.tipo != CeldaHoja::Tipo::Leida) continue;
    for (const auto& r : ancla->second.registros)
      if ((r.tipo == kArray || r.tipo == kTable) && r.datos.size() >= 6 && !area.contiene(rangoDe(r.datos)))
        falla(static_cast<int>(k));
  }
}

void HojaCalculo::formatea(const AreaHoja& area, const Cambio& cambio) {
  libro_.compruebaAbierto();
  auto& h = hoja();
  auto& estilos = libro_.contenido().estilos;
  QHash<int, int> hechos;
  auto cambiado = [&](int id) {
    const auto it = hechos.constFind(id);
    if (it != hechos.constEnd()) return it.value();
    const int nuevo = estilos.cambia(id, cambio);
    hechos.insert(id, nuevo);
    return nuevo;
  };
  if (area.columnasEnteras) {
    for (int c = area.columna1; c <= area.columna2; ++c) {
      auto& col = h.columnas[c];
      if (!col.definida) {
        col.definida = true;
        col.ancho = h.anchoPorDefecto;
        col.estilo = h.estiloPorDefecto;
        col.opciones = 0;
      }
      col.estilo = cambiado(col.estilo);
    }
    for (quint32 k : clavesEn(area)) {
      auto& celda = h.celdas.at(k);
      celda.estilo = cambiado(celda.estilo);
    }
  } else {
    if (area.celdas() > kMaxCeldas)
      throw ErrorHoja(QStringLiteral("Rango demasiado grande para darle formato celda a celda"));
    for (int f = area.fila1; f <= area.fila2; ++f) {
      for (int c = area.columna1; c <= area.columna2; ++c) {
        const quint32 k = ContenidoHoja::clave(f, c);
        const auto it = h.celdas.find(k);
        if (it != h.celdas.end()) {
          it->second.estilo = cambiado(it->second.estilo);
          continue;
        }
        const int base = heredado(f, c);
        const int nuevo = cambiado(base);
        if (nuevo == base) continue;
        CeldaHoja celda;
        celda.estilo = nuevo;
        h.celdas.emplace(k, std::move(celda));
      }
    }
  }
  h.modificada = true;
}

void HojaCalculo::borraContenido(const AreaHoja& area) {
  libro_.compruebaAbierto();
  compruebaFormulas(area, false);
  auto& h = hoja();
  bool cambio = false;
  for (quint32 k : clavesEn(area)) {
    auto it = h.celdas.find(k);
    CeldaHoja& c = it->second;
    if (c.tipo != CeldaHoja::Tipo::Vacia) {
      c.tipo = CeldaHoja::Tipo::Vacia;
      c.registros.clear();
      c.texto.clear();
      cambio = true;
    }
    if (c.estilo == heredado(ContenidoHoja::filaDe(k), ContenidoHoja::columnaDe(k))) {
      h.celdas.erase(it);
      cambio = true;
    }
  }
  if (cambio) h.modificada = true;
}

void HojaCalculo::ponAncho(const AreaHoja& area, double caracteres) {
  libro_.compruebaAbierto();
  if (!(caracteres >= 0 && caracteres <= 255))
    throw ErrorHoja(QStringLiteral("Ancho de columna no válido: %1").arg(caracteres));
  // 1/256 of the normal font's digit (7 pixels), with the cell's 5 pixels of padding.
  const quint16 ancho =
      caracteres == 0 ? 0 : static_cast<quint16>(std::floor((std::round(caracteres * 7) + 5) * 256 / 7));
  auto& h = hoja();
  for (int c = area.columna1; c <= area.columna2; ++c) {
    auto& col = h.columnas[c];
    if (!col.definida) {
      col.definida = true;
      col.estilo = h.estiloPorDefecto;
      col.opciones = 0;
    }
    col.ancho = ancho;
    col.opciones = static_cast<quint16>((col.opciones & ~0x0005) | 0x0002 | (caracteres == 0 ? 0x0001 : 0));
  }
  h.modificada = true;
}

void HojaCalculo::combina(const AreaHoja& area) {
  libro_.compruebaAbierto();
  if (area.fila1 == area.fila2 && area.columna1 == area.columna2) return;
  auto& h = hoja();
  AreaHoja a = area;
  a.columnasEnteras = false;
  // The merge takes in every range it meets, and grows with each until it meets no more.
  std::vector<TablaCombinadas::Entrada> tomadas;
  for (;;) {
    const std::vector<TablaCombinadas::Entrada> cortan = h.combinadas.sacaLasQueCortan(a);
    if (cortan.empty()) break;
    for (const auto& [m, orden] : cortan) {
      a.fila1 = std::min(a.fila1, m.fila1);
      a.fila2 = std::max(a.fila2, m.fila2);
      a.columna1 = std::min(a.columna1, m.columna1);
      a.columna2 = std::max(a.columna2, m.columna2);
    }
    tomadas.insert(tomadas.end(), cortan.begin(), cortan.end());
  }
  try {
    compruebaFormulas(a, true);
  } catch (...) {
    h.combinadas.devuelve(tomadas);
    throw;
  }
  const quint32 ancla = ContenidoHoja::clave(a.fila1, a.columna1);
  const int estiloAncla = estiloDe(a.fila1, a.columna1);
  for (quint32 k : clavesEn(a)) {
    if (k == ancla) continue;
    CeldaHoja& c = h.celdas.at(k);
    c.tipo = CeldaHoja::Tipo::Vacia;
    c.registros.clear();
    c.texto.clear();
    c.estilo = estiloAncla;
  }
  if (a.celdas() <= kMaxCeldas) {
    for (int f = a.fila1; f <= a.fila2; ++f)
      for (int c = a.columna1; c <= a.columna2; ++c) {
        const quint32 k = ContenidoHoja::clave(f, c);
        if (k == ancla || h.celdas.count(k) || heredado(f, c) == estiloAncla) continue;
        CeldaHoja celda;
        celda.estilo = estiloAncla;
        h.celdas.emplace(k, std::move(celda));
      }
  }
  h.combinadas.anade(a);
  h.modificada = true;
}
