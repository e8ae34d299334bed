#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <optional>
#include <utility>

// The machine's real CUPS queue that writes PDF files (set up by scripts/prepara-impresora.sh)
// and the folder where it leaves them. The tests name the queue; the machine's default
// printer may be any other, or none.
namespace ColaPdf {

inline constexpr int kEsperaSegundos = 30;

// The folder of the queue's PDF files (ZEL_CARPETA_PDF, else the cups-pdf default).
QString carpeta();
// The queue's name (ZEL_COLA_PDF, else "PDF") when it is a cups-pdf queue; empty otherwise
// (never print on paper).
QString cola();
QSet<QString> pdfs();
// Waits, at most kEsperaSegundos, for a new PDF of the folder whose text holds `final` (the
// last text printed, so the file is whole). Returns its path and text.
std::optional<std::pair<QString, QString>> espera(const QSet<QString>& previos, const QString& final);

}  // namespace ColaPdf

// Sets an environment variable for the life of the object. LPDEST set to a queue makes it
// the default printer of this process (and of the programs it starts) alone.
class VariableEntorno {
 public:
  VariableEntorno(const char* nombre, const QByteArray& valor);
  ~VariableEntorno();

 private:
  const char* nombre_;
  bool habia_;
  QByteArray antes_;
};
