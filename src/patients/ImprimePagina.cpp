/*
 * Prints one report page. It checks the printer, starts a job, sets the user scale and writes the
 * header texts. It then writes each indented line of the current page and ends the job.
 */
#include "patients/ImprimePagina.h"

#include "patients/DisenoPizarra.h"
#include "patients/InformeResultados.h"
#include "platform/impresora/Impresora.h"

using namespace DisenoPizarra;

Resultado ImprimePagina(const InformeResultados& informe, const QByteArray& tituloInforme,
                        const QByteArray& IDActual, bool porSesiones, const QByteArray& fechaSesion) {
  // Either failure returns before anything is written.
  if (Resultado r = Impresora::compruebaImpresora(); !r) return r;
  Impresora imp;
  if (Resultado r = imp.comienza(); !r) return r;
  // Every coordinate used below comes from DisenoPizarra and assumes this scale.
  imp.escalaUsuario(kAnchoEscala, kAltoEscala);

  imp.fuente(QStringLiteral("Tahoma"), 12, true);
  imp.escribe(XTitulo(imp.anchoTexto(tituloInforme)), kYTitulo, tituloInforme);
  imp.fuente({}, 10, true);
  imp.escribe(kID.X, kID.Y, "ID: " + IDActual);
  imp.escribe(kPrograma.X, kPrograma.Y, "ZEL Test");
  if (porSesiones) imp.escribe(kFecha.X, kFecha.Y, fechaSesion);
  imp.escribe(kPagina.X, kPagina.Y, informe.RotuloPagina());

  imp.fuente(QStringLiteral("Courier New"), 10, true);
  // Lines arrive with their two- or four-blank indent already included.
  const QList<InformeResultados::LineaPagina> lineas = informe.LineasConSangria(informe.PaginaActual);
  for (int k = 0; k < lineas.size(); ++k) {
    imp.fuente({}, 0, lineas[k].negrita);
    // Row k prints 14 + k user units down, so row 0 is at 14.
    const Punto p = LineaImpresa(k);
    imp.escribe(p.X, p.Y, lineas[k].texto);
  }
  return imp.termina();
}
