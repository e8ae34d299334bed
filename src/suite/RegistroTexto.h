#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstring>
#include <exception>

// The record form of every data file of the suite: one record per line ending in CR LF,
// items separated by commas, texts in double quotes, numbers bare with ".", truth values
// as #TRUE# and #FALSE#, single-byte Windows-1252 text.

// Raised by the reader when a file does not hold what its format says.
class ErrorRegistro : public std::exception {
 public:
  explicit ErrorRegistro(QString mensaje) : mensaje_(std::move(mensaje)), utf8_(mensaje_.toUtf8()) {}
  const QString& mensaje() const { return mensaje_; }
  const char* what() const noexcept override { return utf8_.constData(); }

 private:
  QString mensaje_;
  QByteArray utf8_;
};

// Takes items one after the other, by order and count: line breaks only separate items.
class LectorRegistro {
 public:
  explicit LectorRegistro(QByteArray datos);

  bool fin() const;  // no further item in the data

  QByteArray leeTexto();
  // The next text item as it stands in the data, without a copy: the same checks and errors
  // as leeTexto. It stays valid while the reader lives (its data never change); only a named
  // reader gives one, so that it cannot outlive a temporary reader.
  inline QByteArrayView leeVista() &;
  QByteArrayView leeVista() && = delete;
  // Items read as texts and dropped: the same checks and errors as leeTexto, no copy.
  void saltaTextos(qsizetype cuantos);
  double leeNumero();
  int leeEntero();       // 32-bit, halves to even
  qint16 leeEntero16();  // 16-bit, halves to even; out of range is an error
  bool leeLogico();      // #TRUE#, #FALSE#, True, False, or a number (0 is false)

 private:
  // A view into datos_: only texts that are kept become byte arrays of their own.
  struct Elemento {
    QByteArrayView texto;
    bool entrecomillado = false;
  };
  Elemento siguiente(const char* esperado);
  void terminaElemento();
  [[noreturn]] void falla(const QString& motivo) const;

  QByteArray datos_;
  qsizetype pos_ = 0;
  int elemento_ = 0;
  bool vacioPendiente_ = false;  // the last item ended at a comma right before a line end
};

QByteArrayView LectorRegistro::leeVista() & {
  // Most items of a large file are a text in quotes right where the reader stands, followed
  // by a comma and the next text or by the line's end: read here at once. Any other item,
  // or one the file ends in, takes the whole path with its checks.
  const char* d = datos_.constData();
  const qsizetype n = datos_.size();
  if (!vacioPendiente_ && pos_ + 1 < n && d[pos_] == '"') {
    const auto* cierre =
        static_cast<const char*>(std::memchr(d + pos_ + 1, '"', static_cast<size_t>(n - pos_ - 1)));
    const qsizetype fin = cierre ? cierre - d : n;
    if (fin + 2 < n) {
      const char a = d[fin + 1], b = d[fin + 2];
      const bool coma = a == ',' && b == '"';
      if (coma || (a == '\r' && b == '\n')) {
        ++elemento_;
        const QByteArrayView texto(d + pos_ + 1, fin - pos_ - 1);
        pos_ = fin + (coma ? 2 : 3);
        return texto;
      }
    }
  }
  return siguiente("texto").texto;
}

// Builds records exactly as the suite's files hold them.
class EscritorRegistro {
 public:
  // A double quote inside a text would end the item early and never read back: it is
  // written as an apostrophe.
  EscritorRegistro& texto(const QByteArray& t);
  // The text scrambled as it is written (Cifrado), without a scrambled copy in between.
  EscritorRegistro& textoCifrado(const QByteArray& t);
  EscritorRegistro& entero(long long n);
  EscritorRegistro& numero(double n);
  EscritorRegistro& numero(float n);  // single precision: the shortest text that reads back
  EscritorRegistro& numero(int n) { return entero(n); }
  EscritorRegistro& logico(bool b);
  EscritorRegistro& finRegistro();
  // `filas` records of texto(t).textoCifrado(c).finRegistro(), `fila(k)` giving record k's
  // two texts as a pair of views, with the room for all of them taken at once: the rows of a
  // large register. `fila` is asked twice for each record (once for the room), and gives the
  // same texts both times.
  template <typename Fila>
  EscritorRegistro& registrosTextoYCifrado(qsizetype filas, const Fila& fila);

  const QByteArray& datos() const { return datos_; }

 private:
  void separa();
  // Room for n more bytes after the separator the item needs; where they start.
  char* sitio(qsizetype n);
  // One record of registrosTextoYCifrado written at p; where it ends.
  static char* escribeTextoYCifrado(char* p, QByteArrayView t, QByteArrayView c);
  QByteArray datos_;
  bool enRegistro_ = false;
};

template <typename Fila>
EscritorRegistro& EscritorRegistro::registrosTextoYCifrado(qsizetype filas, const Fila& fila) {
  if (filas <= 0) return *this;
  // Two quotes around each text, the comma between them, CR LF.
  qsizetype bytes = 0;
  for (qsizetype k = 0; k < filas; ++k) {
    const auto [t, c] = fila(k);
    bytes += t.size() + c.size() + 7;
  }
  char* p = sitio(bytes);
  for (qsizetype k = 0; k < filas; ++k) {
    const auto [t, c] = fila(k);
    p = escribeTextoYCifrado(p, t, c);
  }
  enRegistro_ = false;
  return *this;
}

// The same replacement of double quotes, for code that stores texts in another way.
QByteArray QuitaComillas(QByteArray texto);
