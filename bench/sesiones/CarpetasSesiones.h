#pragma once

// Seven result folders of 10,000 files each, of 500 patients, for the benchmarks of a
// patient's sessions: patient i has 20 results in each folder, on 20 dates.
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

namespace CarpetasSesiones {

constexpr int kFicherosCarpeta = 10000;
constexpr int kPacientes = 500;
inline const QList<QByteArray> kCarpetas = {"AV", "Estereo", "CSF", "Dispar", "Vergencias", "Hess", "Worth"};

// Lays the folders out under `resultados` (ending in "/").
inline void crea(const QString& resultados) {
  for (int j = 0; j < kCarpetas.size(); ++j) {
    const QString carpeta = resultados + QString::fromLatin1(kCarpetas[j]);
    QDir().mkpath(carpeta);
    for (int k = 0; k < kFicherosCarpeta; ++k) {
      const int paciente = k % kPacientes;
      const int dia = 1 + (k / kPacientes) % 28;
      const QString nombre = QStringLiteral("P%1(2024-02-%2)%3h%4m")
                                 .arg(paciente)
                                 .arg(dia, 2, 10, QChar('0'))
                                 .arg(8 + j, 2, 10, QChar('0'))
                                 .arg(k % 60, 2, 10, QChar('0'));
      QFile f(carpeta + '/' + nombre);
      if (f.open(QIODevice::WriteOnly))
        f.write("\"ZEL Vision\",\"v4\",\"2\"\r\n\"Prueba " + kCarpetas[j] +
                "\"\r\n\"Resultado\"\r\n1,2,3\r\n");
    }
  }
}

}  // namespace CarpetasSesiones
