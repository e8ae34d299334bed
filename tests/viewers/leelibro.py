#!/usr/bin/python3
"""Dumps the first sheet of a workbook as JSON, as xlrd reads it with its formatting."""
import json
import sys

import xlrd


def celda(libro, hoja, fila, columna):
    c = hoja.cell(fila, columna)
    xf = libro.xf_list[c.xf_index]
    fuente = libro.font_list[xf.font_index]
    formato = libro.format_map.get(xf.format_key)
    return {
        "valor": c.value,
        "tipo": c.ctype,
        "negrita": bool(fuente.bold),
        "puntos": fuente.height / 20.0,
        "horizontal": xf.alignment.hor_align,
        "vertical": xf.alignment.vert_align,
        "ajuste": bool(xf.alignment.text_wrapped),
        "formato": formato.format_str if formato else "",
    }


def main():
    libro = xlrd.open_workbook(sys.argv[1], formatting_info=True)
    hoja = libro.sheet_by_index(0)
    celdas = {}
    for fila in range(hoja.nrows):
        for columna in range(hoja.ncols):
            celdas["%s%d" % (chr(ord("A") + columna) if columna < 26 else "?", fila + 1)] = celda(libro, hoja, fila, columna)
    anchos = {}
    for columna, info in hoja.colinfo_map.items():
        if columna < 26:
            anchos[chr(ord("A") + columna)] = info.width / 256.0
    json.dump({
        "hojas": libro.sheet_names(),
        "filas": hoja.nrows,
        "columnas": hoja.ncols,
        "celdas": celdas,
        "anchos": anchos,
        "combinadas": [list(r) for r in hoja.merged_cells],
    }, sys.stdout, ensure_ascii=True)


if __name__ == "__main__":
    main()
