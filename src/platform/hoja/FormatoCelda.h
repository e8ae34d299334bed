#pragma once

#include <QByteArray>
#include <QHashFunctions>

// Everything that decides how a cell looks: its font (the FONT record's data), its number
// format index and its XF record's data. A format read from a file keeps the bytes it had,
// so that changing one property (bold, alignment ...) leaves borders, fills, protection and
// anything else as they were.
class FormatoCelda {
 public:
  QByteArray fuente;        // FONT data
  int fuenteOriginal = -1;  // its index in the file while the font is unchanged
  int formato = 0;          // number format index
  QByteArray xf;            // 20 bytes of XF data; font and format fields kept at 0

  bool negrita() const;
  int veintavos() const;   // size in twentieths of a point
  int horizontal() const;  // XF codes: 0 general, 1 left, 2 centre, 3 right ...
  int vertical() const;    // XF codes: 0 top, 1 centre, 2 bottom ...
  bool ajuste() const;

  void ponNegrita(bool si);
  void ponVeintavos(int veintavos);
  void ponHorizontal(int codigo);
  void ponVertical(int codigo);
  void ponAjuste(bool si);
  void ponFormato(int indice);

  bool operator==(const FormatoCelda& o) const = default;

 private:
  void marca(quint8 grupo);
};

size_t qHash(const FormatoCelda& f, size_t semilla = 0);
