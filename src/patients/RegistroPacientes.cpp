#include "patients/RegistroPacientes.h"

#include <QDir>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/Ficheros.h"
#include "platform/Idioma.h"
#include "suite/Cifrado.h"
#include "suite/RegistroTexto.h"

namespace {

Resultado errorDeFormato(const QString& fichero, const QString& detalle) {
  return Resultado::Error(
      CodigoError::FormatoIncorrecto,
      Idioma::Elige("El registro de pacientes %1 está dañado (%2).\nZEL Test no lo cambiará. Restaure el "
                    "fichero desde una copia de seguridad o pida ayuda al servicio técnico.",
                    "The patient register %1 is damaged (%2).\nZEL Test will not change it. Restore the file "
                    "from a backup or ask the technical service for help.")
          .arg(QDir::toNativeSeparators(fichero), detalle));
}

// The key of an entry in a sort, one number: the first 6 bytes of its text, big-endian and
// padded with zeros, above its place in the table (a register's count is 16 bits). Keys in
// the order of numbers order the entries as their first bytes do, ties by place: a shorter
// text that begins another gives a number no larger than the other's, so only entries whose
// first 6 bytes are alike need a whole comparison.
constexpr int kBitsLugar = 16;
constexpr quint64 kLugar = (quint64{1} << kBitsLugar) - 1;

quint64 claveDe(QByteArrayView t, int lugar) {
  quint64 n = 0;
  if (t.size() >= 8) {
    n = qFromBigEndian<quint64>(t.data()) >> 16;
  } else {
    const qsizetype largo = std::min<qsizetype>(t.size(), 6);
    const auto* b = reinterpret_cast<const unsigned char*>(t.constData());
    for (qsizetype i = 0; i < 6; ++i) n = (n << 8) | (i < largo ? b[i] : 0);
  }
  return (n << kBitsLugar) | static_cast<quint64>(lugar);
}

int lugarDe(quint64 clave) { return static_cast<int>(clave & kLugar); }
quint64 comienzoDe(quint64 clave) { return clave >> kBitsLugar; }

// Sorts keys as numbers: one pass for each byte of their beginning, from the lowest; the
// places below it are in order already and stay so. A byte that every key has alike needs
// no pass.
void ordenaClaves(std::vector<quint64>& v) {
  constexpr int kBytes = 6;
  std::array<std::array<int, 256>, kBytes> cuentas{};
  for (const quint64 k : v)
    for (int b = 0; b < kBytes; ++b) ++cuentas[b][(k >> (kBitsLugar + 8 * b)) & 0xFF];
  std::vector<quint64> otro(v.size());
  for (int b = 0; b < kBytes; ++b) {
    const int desplaza = kBitsLugar + 8 * b;
    std::array<int, 256>& sitio = cuentas[b];
    if (sitio[(v.front() >> desplaza) & 0xFF] == static_cast<int>(v.size())) continue;
    // Where each byte value's keys begin.
    int suma = 0;
    for (int& c : sitio) suma += std::exchange(c, suma);
    for (const quint64 k : v) otro[sitio[(k >> desplaza) & 0xFF]++] = k;
    v.swap(otro);
  }
}

// A text of a table lent as it stands, without a copy, for a call that only reads it.
QByteArray prestado(QByteArrayView v) { return QByteArray::fromRawData(v.data(), v.size()); }

}  // namespace

RegistroPacientes::RegistroPacientes() {
  IDs.resize(MaxNombres + 1);
  Nombres.resize(MaxNombres + 1);
  PacientesLista.resize(MaxNombres + 1);
}

void RegistroPacientes::RedimNombres() {
  MaxNombres += 100;
  IDs.resize(MaxNombres + 1);
  Nombres.resize(MaxNombres + 1);
  PacientesLista.resize(MaxNombres + 1);
}

void RegistroPacientes::leeDatos(const QByteArray& datos, bool& formatoAntiguo) {
  LectorRegistro r(datos);
  const int cuenta = r.leeEntero16();
  formatoAntiguo = cuenta > 0;
  // The older format holds entries 0 to n: n + 1 patients, names in plain.
  const int n = formatoAntiguo ? cuenta + 1 : -cuenta;
  if (n > kMaximoPacientes)
    throw ErrorRegistro(Idioma::Elige("más de %1 pacientes", "more than %1 patients").arg(kMaximoPacientes));
  if (MaxNombres < n) {
    // The tables grow in steps of 100, here all of them at once.
    MaxNombres += (n - MaxNombres + 99) / 100 * 100;
    IDs.resize(MaxNombres + 1);
    Nombres.resize(MaxNombres + 1);
    PacientesLista.resize(MaxNombres + 1);
  }
  // Nothing is kept of an earlier reading. Each text goes from the file's bytes straight into
  // its table, read in the same step as it is put there, in room for all taken at once: the
  // texts are fewer bytes than the file that holds them.
  NumPacientes = 0;
  {
    ColumnaTextos::Relleno ids(IDs, datos.size());
    ColumnaTextos::Relleno nombres(Nombres, datos.size());
    for (int i = 1; i <= n; ++i) {
      ids.pon(i, r.leeVista());
      if (formatoAntiguo) {
        nombres.pon(i, r.leeVista());
      } else {
        const QByteArrayView cifrado = r.leeVista();
        Cifrado::DescifraEn(cifrado, nombres.entrada(i, cifrado.size()));
      }
    }
  }
  NumPacientes = n;
}

Resultado RegistroPacientes::LeePacientes(const QByteArray& datos, const QString& fichero,
                                          bool& formatoAntiguo) {
  try {
    leeDatos(datos, formatoAntiguo);
  } catch (const ErrorRegistro& e) {
    return errorDeFormato(fichero, e.mensaje());
  }
  return Resultado::Bien();
}

Resultado RegistroPacientes::CargaPacientes(const QString& fichero) {
  QByteArray datos;
  if (Resultado r = Ficheros::lee(fichero, datos); !r) return r;
  bool antiguo = false;
  try {
    leeDatos(datos, antiguo);
  } catch (const ErrorRegistro& e) {
    NumPacientes = 0;
    return errorDeFormato(fichero, e.mensaje());
  }
  if (!antiguo) return Resultado::Bien();

  // The converted file is written first and read back, so what is in memory is what the
  // file now holds.
  if (Resultado r = GrabaPacientes(fichero); !r) return r;
  if (Resultado r = Ficheros::lee(fichero, datos); !r) return r;
  try {
    leeDatos(datos, antiguo);
  } catch (const ErrorRegistro& e) {
    return errorDeFormato(fichero, e.mensaje());
  }
  return Resultado::Bien();
}

QByteArray RegistroPacientes::datosFichero() const {
  EscritorRegistro e;
  e.entero(-std::abs(NumPacientes)).finRegistro();
  // The texts are lent to the writer as they stand in the tables, without copies.
  e.registrosTextoYCifrado(NumPacientes,
                           [this](qsizetype k) { return std::pair(IDs.vista(k + 1), Nombres.vista(k + 1)); });
  return e.datos();
}

Resultado RegistroPacientes::GrabaPacientes(const QString& fichero) const {
  return Ficheros::graba(fichero, datosFichero());
}

void RegistroPacientes::ordena(bool porNombre) {
  if (NumPacientes < 2) return;
  // Every place fits below the key's beginning.
  static_assert(kMaximoPacientes <= kLugar);
  const ColumnaTextos& clave = porNombre ? Nombres : IDs;
  std::vector<quint64> claves(NumPacientes);
  for (int i = 0; i < NumPacientes; ++i) claves[i] = claveDe(clave.vista(i + 1), i + 1);
  // Binary (unsigned byte) order, equal keys in their order: the order of an exchange sort of
  // neighbours.
  const auto antes = [&clave](quint64 a, quint64 b) {
    if (comienzoDe(a) != comienzoDe(b)) return a < b;
    if (const int c = clave.vista(lugarDe(a)).compare(clave.vista(lugarDe(b)))) return c < 0;
    return a < b;
  };
  // Listing all patients sorts again each time; a register already in order stays as it is.
  if (std::is_sorted(claves.begin(), claves.end(), antes)) return;
  // A few entries are sorted at once; many by their first bytes first, after which only
  // entries alike in them, standing together in their order, are sorted further by the whole
  // text. The place breaks ties, so no stable sort is needed.
  constexpr int kPocas = 64;
  if (NumPacientes <= kPocas) {
    std::sort(claves.begin(), claves.end(), antes);
  } else {
    ordenaClaves(claves);
    for (auto a = claves.begin(); a != claves.end();) {
      auto b = a + 1;
      while (b != claves.end() && comienzoDe(*b) == comienzoDe(*a)) ++b;
      if (b - a > 1) std::sort(a, b, antes);
      a = b;
    }
  }
  std::vector<int> orden(NumPacientes);
  for (int i = 0; i < NumPacientes; ++i) orden[i] = lugarDe(claves[i]);
  IDs.reordena(orden, 1);
  Nombres.reordena(orden, 1);
}

void RegistroPacientes::OrdenaPorID() { ordena(false); }
void RegistroPacientes::OrdenaPorNombre() { ordena(true); }

bool RegistroPacientes::LimpiaIDs(const ReglaID& regla) {
  bool cambio = false;
  int p = 1;
  for (int i = 1; i <= NumPacientes; ++i) {
    // A clean ID stays where it is, looked at without a copy; only a mended one is written
    // again. Every byte is looked at, without a branch for each.
    const QByteArrayView id = IDs.vista(i);
    bool limpio = true;
    for (char c : id) limpio &= regla.valido(static_cast<unsigned char>(c));
    if (!limpio) {
      IDs.pon(i, regla.limpia(prestado(id)));
      cambio = true;
    }
    if (IDs.vista(i).isEmpty()) {
      cambio = true;
      continue;
    }
    if (p != i) {
      IDs.mueve(i, p);
      Nombres.mueve(i, p);
    }
    ++p;
  }
  for (int i = p; i <= NumPacientes; ++i) {
    IDs.pon(i, {});
    Nombres.pon(i, {});
  }
  NumPacientes = p - 1;
  return cambio;
}

int RegistroPacientes::BuscaID(const QByteArray& id) const {
  for (int i = 1; i <= NumPacientes; ++i)
    if (IDs.vista(i) == id) return i;
  return 0;
}

bool RegistroPacientes::AnadePaciente(const QByteArray& id, const QByteArray& nombre) {
  if (NumPacientes >= kMaximoPacientes) return false;
  ++NumPacientes;
  while (MaxNombres < NumPacientes) RedimNombres();
  IDs.pon(NumPacientes, id);
  Nombres.pon(NumPacientes, nombre);
  return true;
}

void RegistroPacientes::QuitaEntrada(int i) {
  for (int k = i; k < NumPacientes; ++k) {
    IDs.mueve(k + 1, k);
    Nombres.mueve(k + 1, k);
  }
  IDs.pon(NumPacientes, {});
  Nombres.pon(NumPacientes, {});
  --NumPacientes;
}

void RegistroPacientes::CortaIDs() {
  for (int i = 1; i <= NumPacientes; ++i) IDs.corta(i, ReglaID::kLargoMaximo);
}
