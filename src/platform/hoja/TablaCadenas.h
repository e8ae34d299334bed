#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <vector>

// The workbook's shared string table. Strings read from a file keep their position (cells
// of every sheet refer to them by it), their rich-text runs and phonetic data; new texts
// are appended, and a text already present is reused.
class TablaCadenas {
 public:
  // The data of the SST record and of each CONTINUE after it; throws ErrorHoja.
  void lee(const QList<QByteArray>& trozos);

  int cuenta() const { return static_cast<int>(cadenas_.size()); }
  const QString& texto(int indice) const { return cadenas_[indice].texto; }
  int indiceDe(const QString& texto);
  // Room for n more texts, so that adding them does not grow the table step by step.
  void preve(int n);
  // Keeps only the strings marked, in their order; returns each old position's new one,
  // -1 for a string dropped.
  std::vector<int> conserva(const std::vector<bool>& usadas);

  // Appends SST, its CONTINUE records and EXTSST to the stream; positions in EXTSST are
  // those of the stream itself. referencias: LABELSST cells in the whole workbook.
  void escribe(QByteArray& flujo, quint32 referencias) const;

 private:
  struct Cadena {
    QString texto;
    bool anchos = false;
    QByteArray runs;  // 4 bytes each
    QByteArray ext;   // phonetic data
  };
  std::vector<Cadena> cadenas_;
  QHash<QString, int> simples_;
};
