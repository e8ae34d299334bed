#include "platform/hoja/FormatoCelda.h"

#include "platform/hoja/BytesLE.h"

namespace {

// "Used attribute" bits of an XF: this XF supplies the group instead of its style.
constexpr quint8 kGrupoFormato = 0x04;
constexpr quint8 kGrupoFuente = 0x08;
constexpr quint8 kGrupoAlineacion = 0x10;

}  // namespace

bool FormatoCelda::negrita() const { return BytesLE::u16(fuente, 6) >= 700; }
int FormatoCelda::veintavos() const { return BytesLE::u16(fuente, 0); }
int FormatoCelda::horizontal() const { return BytesLE::u8(xf, 6) & 0x07; }
int FormatoCelda::vertical() const { return (BytesLE::u8(xf, 6) >> 4) & 0x07; }
bool FormatoCelda::ajuste() const { return BytesLE::u8(xf, 6) & 0x08; }

void FormatoCelda::marca(quint8 grupo) {
  quint16 tipo = BytesLE::u16(xf, 4);
  quint8 usados = BytesLE::u8(xf, 9);
  if (tipo & 0x0004) {
    // A style's XF given to a cell: the changed copy becomes a cell XF of the Normal
    // style, owning all its groups (a style's bits mean the opposite).
    tipo = static_cast<quint16>(tipo & 0x000B);
    usados = 0xFC;
  }
  BytesLE::pon16(xf, 4, tipo);
  xf[9] = static_cast<char>(usados | grupo);
}

void FormatoCelda::ponNegrita(bool si) {
  BytesLE::pon16(fuente, 6, si ? 700 : 400);
  // Readers that look at the old bold bit (xlrd) see it too.
  const quint16 opciones = BytesLE::u16(fuente, 2);
  BytesLE::pon16(fuente, 2, si ? (opciones | 0x0001) : (opciones & ~0x0001));
  fuenteOriginal = -1;
  marca(kGrupoFuente);
}

void FormatoCelda::ponVeintavos(int veintavos) {
  BytesLE::pon16(fuente, 0, static_cast<quint16>(veintavos));
  fuenteOriginal = -1;
  marca(kGrupoFuente);
}

void FormatoCelda::ponHorizontal(int codigo) {
  xf[6] = static_cast<char>((BytesLE::u8(xf, 6) & ~0x07) | (codigo & 0x07));
  marca(kGrupoAlineacion);
}

void FormatoCelda::ponVertical(int codigo) {
  xf[6] = static_cast<char>((BytesLE::u8(xf, 6) & ~0x70) | ((codigo & 0x07) << 4));
  marca(kGrupoAlineacion);
}

void FormatoCelda::ponAjuste(bool si) {
  xf[6] = static_cast<char>(si ? (BytesLE::u8(xf, 6) | 0x08) : (BytesLE::u8(xf, 6) & ~0x08));
  marca(kGrupoAlineacion);
}

void FormatoCelda::ponFormato(int indice) {
  formato = indice;
  marca(kGrupoFormato);
}

size_t qHash(const FormatoCelda& f, size_t semilla) {
  return qHashMulti(semilla, f.fuente, f.fuenteOriginal, f.formato, f.xf);
}
