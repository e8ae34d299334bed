#pragma once

#include <QByteArray>
#include <QList>

#include "SuiteVisor.h"

// The contents of a contrast-sensitivity result file, item by item; the parts a test may
// want to break are fields of their own.
struct FicheroCSF {
  QByteArray C = "2";  // count of text lines, as the head's third item
  QList<QByteArray> lineas = {"Sensibilidad al contraste", "Paciente de prueba"};
  QByteArray R = "5";
  // Fourth item of each sensitivity row, as it stands in the file (quoted: a text).
  QList<QByteArray> sensib = {"\"20.5\"", "\"45\"", "\"60.25\"", "\"30\"", "\"12.6\""};
  int G1 = -2;
  int G2 = 3;
  QByteArray valorFinal = "17";
  QByteArray resto;  // items after the last one read

  QByteArray datos() const;
};

// A viewer suite with language texts shaped as Mardel needs them: text k is prefix & k,
// except the ones given here as the installed files have them.
class SuiteMardel : public SuiteVisor {
 public:
  explicit SuiteMardel(int nIdioma = 0, int textosGeneral = 310, int textosIdioma = 508);

  // Rewrites a language file with these texts in place of the numbered ones.
  void escribeTextos(const QString& nombre, int cuenta, const QByteArray& prefijo,
                     const QList<std::pair<int, QByteArray>>& textos) const;
  void escribeCSF(const QByteArray& nombre, const QByteArray& datos) const {
    escribeResultado(nombre, datos, QStringLiteral("CSF"));
  }
};
