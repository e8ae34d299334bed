#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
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
  QByteArrayView leeVista() &;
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
  // texto(t).textoCifrado(c).finRegistro() in one step, the room for the whole record taken
  // at once: the rows of a large register.
  EscritorRegistro& registroTextoYCifrado(const QByteArray& t, const QByteArray& c);
  // Room for about this many bytes, so a large file is not built by repeated growth.
  void reserva(qsizetype bytes) { datos_.reserve(bytes); }

  const QByteArray& datos() const { return datos_; }

 private:
  void separa();
  // Room for n more bytes after the separator the item needs; where they start.
  char* sitio(qsizetype n);
  QByteArray datos_;
  bool enRegistro_ = false;
};

// The same replacement of double quotes, for code that stores texts in another way.
QByteArray QuitaComillas(QByteArray texto);
