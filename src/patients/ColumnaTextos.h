#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <cstring>
#include <vector>

// A column of texts held one after another in one block, each entry its place and length in
// it: a register of 32,000 patients keeps its IDs in one block and its names in another,
// instead of one allocation for each text. Entries are changed only through `pon`.
class ColumnaTextos {
 public:
  qsizetype size() const { return tramos_.size(); }
  // Entries added at the end are empty.
  void resize(qsizetype n) { tramos_.resize(n); }
  // Every entry empty, their number kept.
  void vacia();

  // Entry i as a text of its own. Const, so that a change cannot be written to the copy.
  const QByteArray operator[](qsizetype i) const { return vista(i).toByteArray(); }
  // Entry i without a copy; it holds until the table is next changed.
  QByteArrayView vista(qsizetype i) const {
    const Tramo t = tramos_.at(i);
    return QByteArrayView(bytes_.constData() + t.inicio, t.largo);
  }
  // Entries pos to pos + n - 1, as texts of their own.
  QList<QByteArray> mid(qsizetype pos, qsizetype n) const;

  void pon(qsizetype i, QByteArrayView texto);
  // Entry i becomes `largo` bytes not yet written; where to write them, valid until the
  // table is next changed. For a text built straight into the table, without a copy.
  char* preparaEntrada(qsizetype i, qsizetype largo);
  // Entry i keeps at most its first `largo` bytes.
  void corta(qsizetype i, qsizetype largo);
  // Entry `hasta` takes the text of entry `desde`, which becomes empty.
  void mueve(qsizetype desde, qsizetype hasta);
  // Entry k + inicio takes what entry orden[k] held, for every k; `orden` is a permutation of
  // inicio .. inicio + orden.size() - 1.
  void reordena(const std::vector<int>& orden, qsizetype inicio);

  class Relleno;

 private:
  struct Tramo {
    quint32 inicio = 0;
    quint32 largo = 0;
  };

  // Rewrites the block with only the bytes the entries hold, once most of it is left over.
  void compacta();

  QByteArray bytes_;
  QList<Tramo> tramos_;
  qsizetype sobrantes_ = 0;  // bytes of the block no entry holds any longer
};

// A whole table filled at once, as a file is loaded: every entry is emptied, then each text
// given is placed after the one before, in room for `bytes` bytes taken at the start, with
// no check per text but that room's. The room not used is given back at the end. Nothing
// else may change the table meanwhile.
class ColumnaTextos::Relleno {
 public:
  Relleno(ColumnaTextos& columna, qsizetype bytes);
  ~Relleno();
  Relleno(const Relleno&) = delete;
  Relleno& operator=(const Relleno&) = delete;

  // Entry i becomes `largo` bytes not yet written; where to write them, valid until the
  // next call.
  char* entrada(qsizetype i, qsizetype largo) {
    if (largo > sitio_ - usado_) crece(largo);
    tramos_[i] = {static_cast<quint32>(usado_), static_cast<quint32>(largo)};
    char* p = base_ + usado_;
    usado_ += largo;
    return p;
  }
  void pon(qsizetype i, QByteArrayView texto) {
    char* p = entrada(i, texto.size());
    if (!texto.isEmpty()) std::memcpy(p, texto.data(), static_cast<size_t>(texto.size()));
  }

 private:
  void crece(qsizetype largo);

  ColumnaTextos& columna_;
  Tramo* tramos_ = nullptr;
  char* base_ = nullptr;
  qsizetype usado_ = 0, sitio_ = 0;
};
