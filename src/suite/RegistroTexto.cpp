#include "suite/RegistroTexto.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/CitaTexto.h"
#include "platform/Idioma.h"
#include "platform/Numeros.h"
#include "suite/Cifrado.h"
#include "suite/DecimalSimple.h"

namespace {

constexpr char kFinFichero = '\x1a';  // Ctrl-Z

// What each byte is to the reader, looked up once per byte.
enum Clase : unsigned char {
  kBlanco = 1,    // blank or tab: around items, and on a line after a final comma
  kFinLinea = 2,  // CR or LF
  kAcaba = 4,     // ends a bare item: a comma, a line end, Ctrl-Z
  kEspacio = 8,   // what QByteArray::trimmed takes away
};

constexpr std::array<unsigned char, 256> clases() {
  std::array<unsigned char, 256> c{};
  c[' '] = c['\t'] = kBlanco;
  c['\r'] = c['\n'] = kFinLinea | kAcaba;
  c[','] = c[static_cast<unsigned char>(kFinFichero)] = kAcaba;
  for (unsigned char e : {' ', '\t', '\n', '\v', '\f', '\r'}) c[e] |= kEspacio;
  return c;
}
constexpr std::array<unsigned char, 256> kClases = clases();

unsigned char claseDe(char c) { return kClases[static_cast<unsigned char>(c)]; }
bool esBlanco(char c) { return claseDe(c) & kBlanco; }
bool esFinLinea(char c) { return claseDe(c) & kFinLinea; }

// The kind of item a reader expected ("texto", "numero", "logico"), as its message names it.
QString nombreEsperado(const char* esperado) {
  if (std::strcmp(esperado, "numero") == 0) return Idioma::Elige("un número", "a number");
  if (std::strcmp(esperado, "logico") == 0) return Idioma::Elige("un valor lógico", "a truth value");
  return Idioma::Elige("un texto", "a text");
}

// The text in double quotes at p, its own quotes written as apostrophes; where it ends.
char* escribeEntrecomillado(char* p, QByteArrayView t) {
  const qsizetype n = t.size();
  p[0] = '"';
  if (n > 0) {
    std::memcpy(p + 1, t.data(), static_cast<size_t>(n));
    // Texts seldom hold one: looked for first.
    if (std::memchr(p + 1, '"', static_cast<size_t>(n))) std::replace(p + 1, p + 1 + n, '"', '\'');
  }
  p[n + 1] = '"';
  return p + n + 2;
}

// The same scrambled: a scrambled text holds no double quote.
char* escribeCifrado(char* p, QByteArrayView t) {
  const qsizetype n = t.size();
  p[0] = '"';
  Cifrado::CifraEn(t, p + 1);
  p[n + 1] = '"';
  return p + n + 2;
}

}  // namespace

LectorRegistro::LectorRegistro(QByteArray datos) : datos_(std::move(datos)) {}

bool LectorRegistro::fin() const {
  if (vacioPendiente_) return false;
  const char* d = datos_.constData();
  const qsizetype n = datos_.size();
  qsizetype p = pos_;
  while (p < n && (esBlanco(d[p]) || esFinLinea(d[p]))) ++p;
  return p >= n || d[p] == kFinFichero;
}

void LectorRegistro::falla(const QString& motivo) const {
  throw ErrorRegistro(Idioma::Elige("elemento %1: %2", "item %1: %2").arg(elemento_).arg(motivo));
}

namespace {

// Past the separator that ends an item at p: a comma, a line end, a Ctrl-Z. `vacio` tells
// whether a comma followed by a line end or the end of the file leaves an empty item there.
Q_ALWAYS_INLINE void pasaSeparador(const char* d, qsizetype n, qsizetype& p, bool& vacio) {
  vacio = false;
  if (p >= n) return;
  const char c = d[p];
  if (c == ',') {
    ++p;
    qsizetype q = p;
    while (q < n && esBlanco(d[q])) ++q;
    vacio = q >= n || esFinLinea(d[q]) || d[q] == kFinFichero;
    if (vacio) p = q;
  } else if (c == kFinFichero) {
    p = n;
  } else {
    if (c == '\r') ++p;
    if (p < n && d[p] == '\n') ++p;
  }
}

// Where the quote that closes a text begun before `desde` stands, or -1 when none does.
Q_ALWAYS_INLINE qsizetype cierreComillas(const char* d, qsizetype desde, qsizetype n) {
  const auto* c = static_cast<const char*>(std::memchr(d + desde, '"', static_cast<size_t>(n - desde)));
  return c ? c - d : -1;
}

}  // namespace

Q_ALWAYS_INLINE void LectorRegistro::terminaElemento() {
  pasaSeparador(datos_.constData(), datos_.size(), pos_, vacioPendiente_);
}

LectorRegistro::Elemento LectorRegistro::siguiente(const char* esperado) {
  ++elemento_;
  Elemento e;
  if (vacioPendiente_) {
    terminaElemento();
    return e;
  }
  // The bytes are only read: no access below may make the data detach.
  const char* d = datos_.constData();
  const qsizetype n = datos_.size();
  // Blank lines between records carry no item.
  while (pos_ < n && (claseDe(d[pos_]) & (kBlanco | kFinLinea))) ++pos_;
  if (pos_ >= n || d[pos_] == kFinFichero)
    falla(Idioma::Elige("el fichero termina antes de %1", "the file ends before %1")
              .arg(nombreEsperado(esperado)));

  // An item ends at a comma or a line end; a Ctrl-Z after it, as old writers leave, ends the file.
  if (d[pos_] == '"') {
    e.entrecomillado = true;
    const qsizetype fin = cierreComillas(d, pos_ + 1, n);
    if (fin < 0) falla(Idioma::Elige("texto sin comillas de cierre", "a text without its closing quote"));
    e.texto = QByteArrayView(d + pos_ + 1, fin - pos_ - 1);
    pos_ = fin + 1;
    // Whatever stands between the closing quote and the separator is ignored.
    while (pos_ < n && !(claseDe(d[pos_]) & kAcaba)) ++pos_;
  } else {
    qsizetype inicio = pos_;
    while (pos_ < n && !(claseDe(d[pos_]) & kAcaba)) ++pos_;
    // Blanks around a bare item do not count.
    qsizetype final = pos_;
    while (inicio < final && (claseDe(d[inicio]) & kEspacio)) ++inicio;
    while (final > inicio && (claseDe(d[final - 1]) & kEspacio)) --final;
    e.texto = QByteArrayView(d + inicio, final - inicio);
  }
  terminaElemento();
  return e;
}

QByteArray LectorRegistro::leeTexto() {
  // An empty item at a line end is a null text, any other item a copy of its bytes.
  const QByteArrayView t = siguiente("texto").texto;
  return QByteArray(t.data(), t.size());
}

void LectorRegistro::saltaTextos(qsizetype cuantos) {
  // siguiente without the item's bounds, which nothing here uses: the same checks and errors,
  // the place and the item's number kept in locals meanwhile.
  const char* d = datos_.constData();
  const qsizetype n = datos_.size();
  qsizetype p = pos_;
  bool vacio = vacioPendiente_;
  for (qsizetype i = 0; i < cuantos; ++i) {
    if (!vacio) {
      while (p < n && (claseDe(d[p]) & (kBlanco | kFinLinea))) ++p;
      if (p >= n || d[p] == kFinFichero) {
        pos_ = p;
        elemento_ += static_cast<int>(i + 1);
        falla(Idioma::Elige("el fichero termina antes de %1", "the file ends before %1")
                  .arg(nombreEsperado("texto")));
      }
      if (d[p] == '"') {
        const qsizetype cierre = cierreComillas(d, p + 1, n);
        if (cierre < 0) {
          pos_ = p;
          elemento_ += static_cast<int>(i + 1);
          falla(Idioma::Elige("texto sin comillas de cierre", "a text without its closing quote"));
        }
        p = cierre + 1;
      }
      while (p < n && !(claseDe(d[p]) & kAcaba)) ++p;
    }
    pasaSeparador(d, n, p, vacio);
  }
  elemento_ += static_cast<int>(cuantos);
  pos_ = p;
  vacioPendiente_ = vacio;
}

double LectorRegistro::leeNumero() {
  const Elemento e = siguiente("numero");
  if (e.texto.isEmpty()) return 0;
  if (const auto simple = DecimalSimple::Lee(e.texto)) return *simple;
  bool ok = false;
  const double v = e.texto.toDouble(&ok);
  if (!ok || !std::isfinite(v))
    falla(Idioma::Elige("se esperaba un número y hay \"%1\"", "a number was expected and there is \"%1\"")
              .arg(CitaTexto(e.texto.toByteArray())));
  return v;
}

int LectorRegistro::leeEntero() {
  const double v = std::nearbyint(leeNumero());
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
    falla(Idioma::Elige("número fuera de rango", "number out of range"));
  return static_cast<int>(v);
}

qint16 LectorRegistro::leeEntero16() {
  const double v = std::nearbyint(leeNumero());
  if (v < -32768 || v > 32767) falla(Idioma::Elige("número fuera de rango", "number out of range"));
  return static_cast<qint16>(v);
}

bool LectorRegistro::leeLogico() {
  const Elemento e = siguiente("logico");
  const QByteArray t = e.texto.trimmed().toByteArray().toUpper();
  if (t == "#TRUE#" || t == "TRUE") return true;
  if (t == "#FALSE#" || t == "FALSE") return false;
  bool ok = false;
  const double v = t.toDouble(&ok);
  if (!ok)
    falla(Idioma::Elige("se esperaba un valor lógico y hay \"%1\"",
                        "a truth value was expected and there is \"%1\"")
              .arg(CitaTexto(e.texto.toByteArray())));
  return v != 0;
}

QByteArray QuitaComillas(QByteArray texto) { return texto.replace('"', '\''); }

void EscritorRegistro::separa() {
  if (enRegistro_) datos_.append(',');
  enRegistro_ = true;
}

char* EscritorRegistro::sitio(qsizetype n) {
  const qsizetype antes = datos_.size();
  const bool coma = enRegistro_;
  enRegistro_ = true;
  datos_.resize(antes + (coma ? 1 : 0) + n);
  char* p = datos_.data() + antes;
  if (coma) *p++ = ',';
  return p;
}

EscritorRegistro& EscritorRegistro::texto(const QByteArray& t) {
  escribeEntrecomillado(sitio(t.size() + 2), t);
  return *this;
}

EscritorRegistro& EscritorRegistro::textoCifrado(const QByteArray& t) {
  escribeCifrado(sitio(t.size() + 2), t);
  return *this;
}

char* EscritorRegistro::escribeTextoYCifrado(char* p, QByteArrayView t, QByteArrayView c) {
  p = escribeEntrecomillado(p, t);
  *p++ = ',';
  p = escribeCifrado(p, c);
  p[0] = '\r';
  p[1] = '\n';
  return p + 2;
}

EscritorRegistro& EscritorRegistro::entero(long long n) {
  separa();
  datos_.append(QByteArray::number(n));
  return *this;
}

EscritorRegistro& EscritorRegistro::numero(double n) {
  separa();
  datos_.append(Numeros::aTextoFichero(n));
  return *this;
}

EscritorRegistro& EscritorRegistro::numero(float n) {
  separa();
  datos_.append(Numeros::aTextoFichero(n));
  return *this;
}

EscritorRegistro& EscritorRegistro::logico(bool b) {
  separa();
  datos_.append(b ? "#TRUE#" : "#FALSE#");
  return *this;
}

EscritorRegistro& EscritorRegistro::finRegistro() {
  const qsizetype antes = datos_.size();
  datos_.resize(antes + 2);
  char* p = datos_.data() + antes;
  p[0] = '\r';
  p[1] = '\n';
  enRegistro_ = false;
  return *this;
}
