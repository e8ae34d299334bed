#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <map>
#include <vector>

#include "platform/hoja/RegistroBiff.h"
#include "platform/hoja/TablaCadenas.h"

// The globals substream of a workbook: every record as read, in its order, with the
// tables that the sheets refer to by position (fonts, number formats, XFs, shared
// strings). Those tables only grow: additions go after the last record of their kind, so
// that every index a sheet holds keeps meaning what it meant.
class GlobalesLibro {
 public:
  struct Hoja {
    QString nombre;
    quint32 posicion = 0;  // of its BOF in the stream as read
    quint8 estado = 0;     // visibility
    quint8 tipo = 0;       // 0 worksheet, 1 macro sheet, 2 chart, 6 code module
  };

  // Reads the globals at the start of the stream; returns where they end. Throws
  // ErrorHoja for a stream that is not BIFF8, is encrypted or is damaged.
  qsizetype lee(const QByteArray& flujo);

  // Font indices skip 4, as the format does.
  bool existeFuente(int indice) const;
  QByteArray fuente(int indice) const;  // font 0 for an index that does not exist
  int indiceFuente(const QByteArray& datos);

  QString codigoFormato(int indice) const;
  int indiceFormato(const QString& codigo);

  int numXF() const { return static_cast<int>(xfs_.size()); }
  const QByteArray& xf(int indice) const { return xfs_[indice]; }
  int indiceXF(const QByteArray& datos);
  // The XF of a cell nobody formatted (15 in every usual layout).
  int xfPorDefecto() const;

  std::vector<Hoja>& hojas() { return hojas_; }
  const std::vector<Hoja>& hojas() const { return hojas_; }
  TablaCadenas& cadenas() { return cadenas_; }
  const TablaCadenas& cadenas() const { return cadenas_; }

  // Writes the globals with their additions. Sheet positions are left 0; where each one
  // goes (in the stream) is put in posiciones, in sheet order.
  void escribe(QByteArray& flujo, quint32 referencias, std::vector<qsizetype>& posiciones) const;

 private:
  QList<RegistroBiff> registros_;  // as read, without SST, its CONTINUEs and EXTSST
  int antesDeCadenas_ = -1;        // the record before which the string table goes
  std::vector<int> registrosHojas_;
  int ultimaFuente_ = -1;
  int ultimoFormato_ = -1;
  int ultimoXF_ = -1;

  std::vector<QByteArray> fuentes_;
  int fuentesLeidas_ = 0;
  std::map<int, QString> formatos_;
  std::vector<int> formatosNuevos_;
  std::vector<QByteArray> xfs_;
  int xfsLeidos_ = 0;
  std::vector<Hoja> hojas_;
  TablaCadenas cadenas_;
};
