#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// Raised by every operation of the spreadsheet layer that fails: a bad argument, a closed
// workbook, a file that cannot be read back whole or cannot be written.
class ErrorHoja : public std::exception {
 public:
  explicit ErrorHoja(QString mensaje) : mensaje_(std::move(mensaje)), utf8_(mensaje_.toUtf8()) {}
  const QString& mensaje() const { return mensaje_; }
  const char* what() const noexcept override { return utf8_.constData(); }

 private:
  QString mensaje_;
  QByteArray utf8_;
};
