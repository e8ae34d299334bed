#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

// ZEL_Test's language texts: the message table Men, the menu captions Etiqueta, the test
// names Cabe, the month names Meses, the print texts, the captions of the window's
// controls by name ("Label10", "OptAna(1)", "LbM(3)") and the help folder, loaded from the
// installed Idiomas and General<n>. Every load overwrites only what it reaches.
class TextosZEL {
 public:
  TextosZEL();

  // Reads Idiomas into ListIdioma and General<NIdioma> through the index map; on any error
  // (a missing or short file, a text the map needs and the file lacks) the built-in texts
  // of the language take their targets, and the rest keeps what it had.
  void CargaTextos(const QString& dirPref, const QString& rutaProgramas, int NIdioma, bool Pulgadas);
  // The built-in texts: Spanish for language 0, English for every other.
  void PonTextosFijos(const QString& rutaProgramas, int NIdioma, bool Pulgadas);

  QByteArray rotulo(const QByteArray& control) const { return Rotulos.value(control); }

  static constexpr int kUltimoTexto = 309;  // the index map reads texts 0 to 309
  // The texts of failed file operations (TextosFallo) follow from here; an older file
  // without them leaves the built-in ones of the language.
  static constexpr int kPrimerTextoFallo = 330;

  QList<QByteArray> Men;            // 0 to 30
  QList<QByteArray> Etiqueta;       // 0 to 40
  QList<QByteArray> Cabe;           // 0 to 40
  QList<QByteArray> Meses;          // 0 to 12
  QList<QByteArray> TextosImprime;  // 0 and 1
  QMap<QByteArray, QByteArray> Rotulos;
  QList<QByteArray> ListIdioma;
  int NumIdiomas = 0;
  QString RutaAyuda;      // the programs folder and the help folder's name, no trailing "/"
  bool Respaldo = false;  // the last load fell back on the built-in texts

 private:
  void AplicaMapa(const QList<QByteArray>& tabla, const QString& rutaProgramas, int NIdioma, bool Pulgadas);
};
