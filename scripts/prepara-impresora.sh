#!/bin/sh
# Sets up, on this machine, a local CUPS server with a queue that prints to PDF files, so
# that the suite's printing can be tried and tested. The tests print to the queue by its name;
# the machine's default printer is left as it is. What it changes on the machine: the
# packages below (installed with apt-get), the CUPS scheduler (started when it is not
# running), the queue and its options, the cups-pdf settings in /etc/cups/cups-pdf.conf (Out,
# AnonDirName, Label; the file as it was is kept beside it as cups-pdf.conf.zel-original),
# and the folder of the PDFs.
#
#   scripts/prepara-impresora.sh
#
# Safe to run again: every step checks first and only does what is missing. Runs as root,
# or through sudo when it is available without a password. Works without a service manager
# (a container): cupsd is then started directly.
#
# Environment (all optional):
#   ZEL_COLA_PDF      name of the queue              (default PDF)
#   ZEL_CARPETA_PDF   folder where the PDFs are left (default /var/spool/cups-pdf/ZEL)
set -eu

COLA="${ZEL_COLA_PDF:-PDF}"
CARPETA="${ZEL_CARPETA_PDF:-/var/spool/cups-pdf/ZEL}"
CONF_PDF=/etc/cups/cups-pdf.conf
PAQUETES="cups cups-client printer-driver-cups-pdf poppler-utils fonts-dejavu-core"

aviso() { printf 'prepara-impresora: %s\n' "$*" >&2; }
falla() { aviso "ERROR: $*"; exit 1; }

# --- root, or sudo without a password -------------------------------------------------
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    exec sudo -n env ZEL_COLA_PDF="$COLA" ZEL_CARPETA_PDF="$CARPETA" sh "$0" "$@"
  fi
  falla "hace falta ser root (o sudo sin contraseña) para instalar y configurar CUPS"
fi

# --- packages --------------------------------------------------------------------------
faltan=""
for p in $PAQUETES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    faltan="$faltan $p"
  fi
done
if [ -n "$faltan" ]; then
  command -v apt-get >/dev/null 2>&1 || falla "faltan paquetes ($faltan) y no hay apt-get"
  aviso "instalando:$faltan"
  export DEBIAN_FRONTEND=noninteractive
  # shellcheck disable=SC2086  # the list is meant to split into words
  if ! apt-get install -y --no-install-recommends $faltan; then
    apt-get update
    apt-get install -y --no-install-recommends $faltan || falla "no se pudieron instalar:$faltan"
  fi
fi
[ -x /usr/sbin/cupsd ] || falla "no está /usr/sbin/cupsd"
[ -e /usr/lib/cups/backend/cups-pdf ] || falla "no está el backend cups-pdf"

# --- where cups-pdf leaves its files ---------------------------------------------------
# A fixed folder for every user (and for anonymous jobs), each file named with its job number
# so that two documents of the same title never overwrite each other. The folder is
# world-writable with the sticky bit, as cups-pdf writes the file as the job's user.
mkdir -p "$CARPETA"
chgrp lpadmin "$CARPETA" 2>/dev/null || true
chmod 1777 "$CARPETA"

[ -f "$CONF_PDF.zel-original" ] || cp -p "$CONF_PDF" "$CONF_PDF.zel-original" 2>/dev/null || true
[ -f "$CONF_PDF" ] || : >"$CONF_PDF"

# Sets "Clave valor" in cups-pdf.conf: replaces the active line of that key, or appends one.
pon_clave() {
  clave=$1
  valor=$2
  if grep -q "^${clave}[[:space:]]" "$CONF_PDF"; then
    if ! grep -qx "$clave $valor" "$CONF_PDF"; then
      tmp=$(mktemp "$CONF_PDF.XXXXXX")
      awk -v k="$clave" -v v="$valor" \
        '$1 == k && !hecho { print k " " v; hecho = 1; next } $1 == k { next } { print }' \
        "$CONF_PDF" >"$tmp"
      chmod --reference="$CONF_PDF" "$tmp"
      mv "$tmp" "$CONF_PDF"
    fi
  else
    printf '%s %s\n' "$clave" "$valor" >>"$CONF_PDF"
  fi
}
pon_clave Out "$CARPETA"
pon_clave AnonDirName "$CARPETA"
pon_clave Label 1

# --- the scheduler ---------------------------------------------------------------------
planificador_activo() { lpstat -r 2>/dev/null | grep -q 'is running'; }

if ! planificador_activo; then
  mkdir -p /run/cups/certs
  if [ -d /run/systemd/system ] && command -v systemctl >/dev/null 2>&1; then
    aviso "arrancando cups con systemctl"
    systemctl start cups.service || true
  fi
  if ! planificador_activo; then
    # No service manager (or it failed): start the daemon directly; it detaches itself.
    aviso "arrancando cupsd directamente"
    /usr/sbin/cupsd
  fi
  i=0
  while ! planificador_activo; do
    i=$((i + 1))
    [ "$i" -le 30 ] || falla "cupsd no responde (mire /var/log/cups/error_log)"
    sleep 0.5
  done
fi

# --- the PDF queue ---------------------------------------------------------------------
if ! lpstat -v "$COLA" 2>/dev/null | grep -q 'cups-pdf:/'; then
  ppd=""
  for f in /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd /usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd \
    /usr/share/ppd/cups-pdf/CUPS-PDF.ppd; do
    if [ -f "$f" ]; then ppd=$f; break; fi
  done
  [ -n "$ppd" ] || falla "no se encuentra el PPD de cups-pdf en /usr/share/ppd/cups-pdf"
  aviso "creando la cola $COLA (cups-pdf:/)"
  # lpadmin warns that PPD drivers are deprecated; they still work in CUPS 2.x.
  lpadmin -p "$COLA" -v cups-pdf:/ -P "$ppd" || falla "lpadmin no pudo crear la cola $COLA"
fi
# A job that fails is dropped instead of stopping the queue for every later job. The PDF that
# arrives is turned into PostScript for cups-pdf with pdftocairo: the default renderer
# (Ghostscript) turns the fonts into Type 3 glyphs and the text of the PDF is lost.
lpadmin -p "$COLA" -o printer-error-policy=abort-job -o pdftops-renderer-default=pdftocairo
cupsenable "$COLA"
cupsaccept "$COLA"

printf 'Cola %s lista; los PDF quedan en %s\n' "$COLA" "$CARPETA"
