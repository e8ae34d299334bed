#include "platform/hoja/GlobalesLibro.h"

#include <algorithm>

#include "platform/hoja/BytesLE.h"
#include "platform/hoja/CadenaBiff.h"
#include "platform/hoja/CodigosBiff.h"
#include "platform/hoja/ErrorHoja.h"
#include "platform/hoja/FormatosIntegrados.h"
#include "platform/hoja/LectorRegistros.h"

using namespace CodigosBiff;

namespace {

constexpr int kMaxFuentes = 510;
constexpr int kMaxXF = 4050;
constexpr int kUltimoFormato = 382;

[[noreturn]] void falla(const QString& motivo) { throw ErrorHoja(motivo); }

int indiceDeRegistroFuente(int k) { return k < 4 ? k : k + 1; }

}  // namespace

qsizetype GlobalesLibro::lee(const QByteArray& flujo) {
  LectorRegistros l(flujo, 0);
  const RegistroBiff bof = l.siguiente();
  if (bof.tipo != kBof || bof.datos.size() < 4) {
    if (bof.tipo == 0x0009 || bof.tipo == 0x0209 || bof.tipo == 0x0409)
      falla(QStringLiteral("libro de una versión antigua de Excel (BIFF2 a BIFF4), no admitido"));
    falla(QStringLiteral("el flujo del libro no empieza por BOF"));
  }
  const quint16 version = BytesLE::u16(bof.datos, 0);
  if (version != kVersionBiff8) {
    if (version == 0x0500) falla(QStringLiteral("libro de Excel 5/95 (BIFF5), no admitido"));
    falla(QStringLiteral("versión de libro no admitida (%1)").arg(version, 4, 16, QChar('0')));
  }
  if (BytesLE::u16(bof.datos, 2) != kBofGlobales)
    falla(QStringLiteral("el libro no empieza por sus datos globales"));
  registros_.append(bof);

  for (;;) {
    RegistroBiff r = l.siguiente();
    switch (r.tipo) {
      case kFilePass:
        falla(QStringLiteral("libro cifrado o protegido con contraseña"));
      case kBof:
        falla(QStringLiteral("datos globales sin EOF"));
      case kSst: {
        if (antesDeCadenas_ >= 0) falla(QStringLiteral("dos tablas de cadenas"));
        QList<QByteArray> trozos{r.datos};
        while (l.tipoSiguiente() == kContinue) trozos.append(l.siguiente().datos);
        cadenas_.lee(trozos);
        antesDeCadenas_ = static_cast<int>(registros_.size());
        continue;
      }
      case kExtSst:
        while (l.tipoSiguiente() == kContinue) l.siguiente();
        continue;
      case kFont:
        if (r.datos.size() < 15) falla(QStringLiteral("registro FONT dañado"));
        fuentes_.push_back(r.datos);
        ultimaFuente_ = static_cast<int>(registros_.size());
        break;
      case kFormat: {
        if (r.datos.size() < 5) falla(QStringLiteral("registro FORMAT dañado"));
        qsizetype p = 2;
        formatos_[BytesLE::u16(r.datos, 0)] = CadenaBiff::leeLarga(r.datos, p);
        ultimoFormato_ = static_cast<int>(registros_.size());
        break;
      }
      case kXf:
        if (r.datos.size() < 20) falla(QStringLiteral("registro XF dañado"));
        xfs_.push_back(r.datos.left(20));
        ultimoXF_ = static_cast<int>(registros_.size());
        break;
      case kBoundSheet: {
        if (r.datos.size() < 8) falla(QStringLiteral("registro BOUNDSHEET dañado"));
        Hoja h;
        h.posicion = BytesLE::u32(r.datos, 0);
        h.estado = BytesLE::u8(r.datos, 4);
        h.tipo = BytesLE::u8(r.datos, 5);
        qsizetype p = 6;
        h.nombre = CadenaBiff::leeCorta(r.datos, p);
        hojas_.push_back(h);
        registrosHojas_.push_back(static_cast<int>(registros_.size()));
        break;
      }
      default:
        break;
    }
    registros_.append(std::move(r));
    if (registros_.last().tipo == kEof) break;
  }
  if (fuentes_.empty()) falla(QStringLiteral("libro sin fuentes"));
  if (xfs_.empty()) falla(QStringLiteral("libro sin formatos de celda"));
  fuentesLeidas_ = static_cast<int>(fuentes_.size());
  xfsLeidos_ = static_cast<int>(xfs_.size());
  return l.posicion();
}

bool GlobalesLibro::existeFuente(int indice) const {
  if (indice < 0 || indice == 4) return false;
  const int k = indice < 4 ? indice : indice - 1;
  return k < static_cast<int>(fuentes_.size());
}

QByteArray GlobalesLibro::fuente(int indice) const {
  if (!existeFuente(indice)) return fuentes_.front();
  return fuentes_[indice < 4 ? indice : indice - 1];
}

int GlobalesLibro::indiceFuente(const QByteArray& datos) {
  for (size_t k = 0; k < fuentes_.size(); ++k)
    if (fuentes_[k] == datos) return indiceDeRegistroFuente(static_cast<int>(k));
  if (fuentes_.size() >= kMaxFuentes) falla(QStringLiteral("demasiadas fuentes en el libro"));
  fuentes_.push_back(datos);
  return indiceDeRegistroFuente(static_cast<int>(fuentes_.size()) - 1);
}

QString GlobalesLibro::codigoFormato(int indice) const {
  const auto it = formatos_.find(indice);
  if (it != formatos_.end()) return it->second;
  return FormatosIntegrados::codigo(indice);
}

int GlobalesLibro::indiceFormato(const QString& codigo) {
  for (const auto& [i, c] : formatos_)
    if (c == codigo) return i;
  const int integrado = FormatosIntegrados::indice(codigo);
  if (integrado >= 0) return integrado;
  int nuevo = FormatosIntegrados::kPrimeroPropio;
  while (formatos_.count(nuevo)) ++nuevo;
  if (nuevo > kUltimoFormato) falla(QStringLiteral("demasiados formatos de número en el libro"));
  formatos_[nuevo] = codigo;
  formatosNuevos_.push_back(nuevo);
  return nuevo;
}

int GlobalesLibro::indiceXF(const QByteArray& datos) {
  for (size_t i = 0; i < xfs_.size(); ++i)
    if (xfs_[i] == datos) return static_cast<int>(i);
  if (xfs_.size() >= kMaxXF) falla(QStringLiteral("demasiados formatos de celda en el libro"));
  xfs_.push_back(datos);
  return static_cast<int>(xfs_.size()) - 1;
}

int GlobalesLibro::xfPorDefecto() const {
  if (xfs_.size() > 15) return 15;
  for (size_t i = 0; i < xfs_.size(); ++i)
    if (!(BytesLE::u16(xfs_[i], 4) & 0x0004)) return static_cast<int>(i);
  return 0;
}

void GlobalesLibro::escribe(QByteArray& flujo, quint32 referencias,
                            std::vector<qsizetype>& posiciones) const {
  posiciones.assign(hojas_.size(), 0);
  const int despuesDeFormatos = ultimoFormato_ >= 0 ? ultimoFormato_ : ultimaFuente_;
  auto escribeCadenas = [&]() { cadenas_.escribe(flujo, referencias); };
  const bool conCadenas = antesDeCadenas_ >= 0 || cadenas_.cuenta() > 0;
  for (int i = 0; i < registros_.size(); ++i) {
    const RegistroBiff& r = registros_[i];
    if (conCadenas && (i == antesDeCadenas_ || (antesDeCadenas_ < 0 && r.tipo == kEof))) escribeCadenas();
    if (r.tipo == kBoundSheet) {
      const size_t h = std::find(registrosHojas_.begin(), registrosHojas_.end(), i) - registrosHojas_.begin();
      const Hoja& hoja = hojas_[h];
      RegistroBiff nuevo{kBoundSheet, {}};
      BytesLE::anade32(nuevo.datos, 0);
      BytesLE::anade8(nuevo.datos, hoja.estado);
      BytesLE::anade8(nuevo.datos, hoja.tipo);
      nuevo.datos.append(CadenaBiff::corta(hoja.nombre));
      posiciones[h] = flujo.size() + 4;
      nuevo.escribeEn(flujo);
    } else {
      r.escribeEn(flujo);
    }
    if (i == ultimaFuente_)
      for (size_t k = fuentesLeidas_; k < fuentes_.size(); ++k)
        RegistroBiff{kFont, fuentes_[k]}.escribeEn(flujo);
    if (i == despuesDeFormatos) {
      for (int indice : formatosNuevos_) {
        RegistroBiff f{kFormat, {}};
        BytesLE::anade16(f.datos, static_cast<quint16>(indice));
        f.datos.append(CadenaBiff::larga(formatos_.at(indice)));
        f.escribeEn(flujo);
      }
    }
    if (i == ultimoXF_)
      for (size_t k = xfsLeidos_; k < xfs_.size(); ++k) RegistroBiff{kXf, xfs_[k]}.escribeEn(flujo);
  }
}
