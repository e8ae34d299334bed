#include "platform/hoja/FormatosIntegrados.h"

#include <array>
#include <utility>

namespace FormatosIntegrados {

namespace {

const std::array<std::pair<int, const char*>, 21> kTabla = {{
    {0, "General"},  {1, "0"},          {2, "0.00"},         {3, "#,##0"},
    {4, "#,##0.00"}, {9, "0%"},         {10, "0.00%"},       {11, "0.00E+00"},
    {12, "# ?/?"},   {13, "# ?\?/?\?"}, {14, "m/d/yy"},      {15, "d-mmm-yy"},
    {16, "d-mmm"},   {17, "mmm-yy"},    {18, "h:mm AM/PM"},  {19, "h:mm:ss AM/PM"},
    {20, "h:mm"},    {21, "h:mm:ss"},   {22, "m/d/yy h:mm"}, {48, "##0.0E+0"},
    {49, "@"},
}};

}  // namespace

QString codigo(int indice) {
  for (const auto& [i, c] : kTabla)
    if (i == indice) return QString::fromLatin1(c);
  return {};
}

int indice(const QString& codigo) {
  // Codes that depend on the locale (dates) are not matched: they are stored as they are.
  for (const auto& [i, c] : kTabla)
    if (i < 14 || i > 22)
      if (codigo == QLatin1String(c)) return i;
  if (codigo.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0 || codigo.isEmpty()) return 0;
  return -1;
}

}  // namespace FormatosIntegrados
