#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <optional>
#include <utility>

// The machine's real CUPS queue that writes PDF files (set up by scripts/prepara-impresora.sh)
// and the folder where it leaves them.
namespace ColaPdf {

inline constexpr int kEsperaSegundos = 30;

// The folder of the queue's PDF files (ZEL_CARPETA_PDF, else the cups-pdf default).
QString carpeta();
// The default printer when it is a cups-pdf queue; empty otherwise (never print on paper).
QString predeterminada();
QSet<QString> pdfs();
// Waits, at most kEsperaSegundos, for a new PDF of the folder whose text holds `final` (the
// last text printed, so the file is whole). Returns its path and text.
std::optional<std::pair<QString, QString>> espera(const QSet<QString>& previos, const QString& final);

}  // namespace ColaPdf

// Sets an environment variable for the life of the object.
class VariableEntorno {
 public:
  VariableEntorno(const char* nombre, const QByteArray& valor);
  ~VariableEntorno();

 private:
  const char* nombre_;
  bool habia_;
  QByteArray antes_;
};
