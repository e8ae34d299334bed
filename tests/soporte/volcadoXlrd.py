#!/usr/bin/python3
"""Prints as JSON what xlrd reads from a workbook (every sheet: its cells with their fonts,
alignments and number formats, merged ranges, column widths, row heights), for the tests
to check. Exit status 3 when this Python has no xlrd."""
import io
import json
import sys

try:
    import xlrd
except ImportError:
    sys.exit(3)

registro = io.StringIO()
libro = xlrd.open_workbook(sys.argv[1], formatting_info=True, verbosity=1, logfile=registro)
salida = {
    "avisos": [l for l in registro.getvalue().splitlines() if "NOTE" in l or "WARNING" in l or "***" in l],
    "hojas": [],
}
for hoja in libro.sheets():
    celdas = []
    for f in range(hoja.nrows):
        for c in range(hoja.ncols):
            celda = hoja.cell(f, c)
            if celda.ctype == xlrd.XL_CELL_EMPTY:
                continue
            xf = libro.xf_list[celda.xf_index]
            fuente = libro.font_list[xf.font_index]
            formato = libro.format_map.get(xf.format_key)
            celdas.append({
                "fila": f + 1, "columna": c + 1, "tipo": celda.ctype, "valor": celda.value,
                "peso": fuente.weight, "bitNegrita": fuente.bold, "alto": fuente.height,
                "horizontal": xf.alignment.hor_align, "vertical": xf.alignment.vert_align,
                "ajuste": xf.alignment.text_wrapped,
                "formato": formato.format_str if formato else "",
            })
    salida["hojas"].append({
        "nombre": hoja.name, "filas": hoja.nrows, "columnas": hoja.ncols,
        "combinadas": [list(m) for m in hoja.merged_cells],
        "anchos": {str(c): i.width for c, i in hoja.colinfo_map.items()},
        "altos": {str(f): i.height for f, i in hoja.rowinfo_map.items()},
        "celdas": celdas,
    })
json.dump(salida, sys.stdout, ensure_ascii=True)
