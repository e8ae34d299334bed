#pragma once

#include <QByteArray>

// How the session date of a result-file name sorts. The test programs write the date as
// dd-mm-yyyy or as yyyy-mm-dd (the suite's own stamps are yyyy-mm-dd); either is read as
// the real date it names. The two never mix up: the third character is a digit in
// yyyy-mm-dd and the separator in dd-mm-yyyy. A date part in neither layout, or naming no
// day of the calendar, sorts after every real date, by its text.
struct ClaveFecha {
  bool EsFecha = false;
  QByteArray Clave;  // yyyymmdd for a real date, else the text as it stands

  static ClaveFecha de(const QByteArray& fecha);

  // Whether `a` goes before `b` in a list newest first: real dates before texts, a later
  // date before an earlier one, and texts in descending order of their character codes.
  // Equal keys give false, so a stable sort keeps their order.
  static bool antes(const ClaveFecha& a, const ClaveFecha& b);
};
