#pragma once

#include <QByteArrayView>
#include <optional>

// The numbers of the result files are nearly all plain decimals ("40", "-2", "-1.25"). This
// reads those without the general conversion, giving the very value it gives; any other
// text is left to it.
namespace DecimalSimple {

// The value of an optional "-", one or more digits and optionally "." and one or more
// digits, at most 15 digits in all, nothing else; nothing for any other text.
std::optional<double> Lee(QByteArrayView texto);

}  // namespace DecimalSimple
