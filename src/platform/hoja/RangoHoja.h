#pragma once

#include <QByteArray>

#include "platform/hoja/AreaHoja.h"

class HojaCalculo;

// A range of cells of a sheet, as Range(address) gives it. Every operation throws
// ErrorHoja when it fails.
class RangoHoja {
 public:
  static constexpr int kCentro = -4108;
  static constexpr int kIzquierda = -4131;
  static constexpr int kDerecha = -4152;
  static constexpr int kGeneral = 1;
  static constexpr int kArriba = -4160;
  static constexpr int kAbajo = -4107;
  static constexpr int kJustificado = -4130;
  static constexpr int kDistribuido = -4117;
  static constexpr int kRelleno = 5;
  static constexpr int kCentradoEnSeleccion = 7;

  RangoHoja(HojaCalculo& hoja, const AreaHoja& area) : hoja_(&hoja), area_(area) {}

  // Values and formulas go; formats stay.
  void ClearContents();
  // Width of the range's columns in characters of the normal font (0 hides them).
  void setColumnWidth(double caracteres);
  void setFontBold(bool negrita);
  void setFontSize(double puntos);
  void setHorizontalAlignment(int alineacion);
  void setVerticalAlignment(int alineacion);
  // A code in English notation: "###0", "##0.00", "0.0", "General".
  void setNumberFormat(const QByteArray& codigo);
  void setWrapText(bool ajustar);
  // One merged cell; merged ranges it touches become part of it. The top-left cell keeps
  // its value and gives its format to the rest.
  void Merge();

  const AreaHoja& area() const { return area_; }

 private:
  HojaCalculo* hoja_;
  AreaHoja area_;
};
