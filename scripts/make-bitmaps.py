#!/usr/bin/env python3
"""Draws the toolbar faces (63 x 39, the 16 VGA colours) and the program icon
as SVG into resources/. Run it again after changing a drawing:
    python3 scripts/make-bitmaps.py
"""
import os

HIER = os.path.dirname(os.path.abspath(__file__))
ZIEL = os.path.join(HIER, "..", "resources")

# The 16 colours of the faces.
SCHWARZ, DUNKELROT, GRUEN, OLIV = "#000000", "#800000", "#008000", "#808000"
MARINE, LILA, PETROL, HELLGRAU = "#000080", "#800080", "#008080", "#c0c0c0"
GRAU, ROT, HELLGRUEN, GELB = "#808080", "#ff0000", "#00ff00", "#ffff00"
BLAU, MAGENTA, TUERKIS, WEISS = "#0000ff", "#ff00ff", "#00ffff", "#ffffff"

B, H = 63, 39


def diskette(x, y):
    return (f'<rect x="{x}" y="{y}" width="17" height="17" fill="{MARINE}" stroke="{SCHWARZ}"/>'
            f'<rect x="{x+4}" y="{y}" width="9" height="6" fill="{HELLGRAU}"/>'
            f'<rect x="{x+10}" y="{y+1}" width="2" height="4" fill="{MARINE}"/>'
            f'<rect x="{x+3}" y="{y+9}" width="11" height="8" fill="{WEISS}"/>')


def pfeil(x1, y1, x2, y2):
    # A red arrow from (x1,y1) to (x2,y2), head at the end.
    import math
    w = math.atan2(y2 - y1, x2 - x1)
    k = 4
    a = (x2 - k * math.cos(w - 0.6), y2 - k * math.sin(w - 0.6))
    b = (x2 - k * math.cos(w + 0.6), y2 - k * math.sin(w + 0.6))
    return (f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{ROT}" stroke-width="2"/>'
            f'<polygon points="{x2},{y2} {a[0]:.1f},{a[1]:.1f} {b[0]:.1f},{b[1]:.1f}" fill="{ROT}"/>')


def cd_reihe(x, y):
    teile = []
    for i, farbe in enumerate((PETROL, MARINE, LILA, PETROL)):
        teile.append(f'<rect x="{x+i*5}" y="{y}" width="4" height="16" fill="{farbe}" stroke="{SCHWARZ}" stroke-width="0.8"/>')
        teile.append(f'<rect x="{x+i*5+1}" y="{y+2}" width="2" height="3" fill="{TUERKIS}"/>')
    return "".join(teile)


def lupe(x, y):
    return (f'<line x1="{x+5}" y1="{y+5}" x2="{x+9}" y2="{y+9}" stroke="{DUNKELROT}" stroke-width="2.5"/>'
            f'<circle cx="{x+2.5}" cy="{y+2.5}" r="3.5" fill="{WEISS}" stroke="{SCHWARZ}" stroke-width="1.2"/>')


def plus(x, y, kasten=True):
    teile = []
    if kasten:
        teile.append(f'<rect x="{x}" y="{y}" width="9" height="9" fill="{ROT}" stroke="{SCHWARZ}" stroke-width="0.8"/>')
        farbe = WEISS
    else:
        farbe = ROT
    teile.append(f'<rect x="{x+3.5}" y="{y+1.5}" width="2" height="6" fill="{farbe}"/>')
    teile.append(f'<rect x="{x+1.5}" y="{y+3.5}" width="6" height="2" fill="{farbe}"/>')
    return "".join(teile)


def liste(x, y):
    zeilen = "".join(f'<line x1="{x+2}" y1="{y+3+i*3}" x2="{x+10}" y2="{y+3+i*3}" stroke="{SCHWARZ}" stroke-width="0.8"/>'
                     for i in range(5))
    return f'<rect x="{x}" y="{y}" width="13" height="18" fill="{GELB}" stroke="{SCHWARZ}"/>' + zeilen


def tapedeck(x, y):
    return (f'<rect x="{x}" y="{y}" width="15" height="8" fill="{GRAU}" stroke="{SCHWARZ}" stroke-width="0.8"/>'
            f'<rect x="{x+2}" y="{y+2}" width="11" height="4" fill="{SCHWARZ}"/>'
            f'<circle cx="{x+5}" cy="{y+4}" r="1.3" fill="{WEISS}"/><circle cx="{x+10}" cy="{y+4}" r="1.3" fill="{WEISS}"/>')


def drucker(x, y):
    return (f'<rect x="{x+4}" y="{y}" width="12" height="8" fill="{WEISS}" stroke="{SCHWARZ}" stroke-width="0.8"/>'
            f'<rect x="{x}" y="{y+7}" width="20" height="9" fill="{GRAU}" stroke="{SCHWARZ}"/>'
            f'<rect x="{x+2}" y="{y+9}" width="3" height="2" fill="{HELLGRUEN}"/>'
            f'<rect x="{x+4}" y="{y+15}" width="12" height="5" fill="{WEISS}" stroke="{SCHWARZ}" stroke-width="0.8"/>')


ZEICHNUNGEN = {
    242: (diskette(3, 16) + pfeil(12, 18, 20, 6), ["Öffnen"]),
    243: (diskette(3, 16) + pfeil(20, 4, 12, 17), ["Sichern"]),
    244: (cd_reihe(2, 6) + pfeil(11, 34, 11, 25), ["CD", "Wählen"]),
    245: (cd_reihe(2, 6) + plus(10, 24), ["CD", "hinzufügen"]),
    246: (cd_reihe(2, 6) + lupe(11, 22), ["CD", "Suchen"]),
    247: (liste(3, 6) + lupe(11, 22), ["Titel", "suchen"]),
    248: (liste(2, 4) + plus(13, 3, False) + tapedeck(3, 25), ["Titel", "dazufügen"]),
    250: (drucker(2, 10), ["CD-", "Sammlung", "drucken"]),
    252: (drucker(2, 10), ["Cover", "drucken"]),
    251: (drucker(2, 10), ["Titelliste", "drucken"]),
}


def beschriftung(zeilen, dx):
    # Captions right of the drawing, each line fitted into 36 pixels.
    groesse = 8 if len(zeilen) < 3 else 7.5
    hoehe = groesse + 1
    y0 = (H - hoehe * len(zeilen)) / 2 + groesse - 1
    teile = []
    for i, text in enumerate(zeilen):
        breite = len(text) * groesse * 0.64
        skala = min(1.0, 35 / breite)
        x = 25 + dx
        teile.append(f'<text transform="translate({x},{y0 + i*hoehe + dx:.1f}) scale({skala:.2f},1)" '
                     f'font-family="DejaVu Sans" font-size="{groesse}" fill="{SCHWARZ}">{text}</text>')
    return "".join(teile)


def gesicht(zeichnung, zeilen, art):
    gedrueckt = art == "gedrueckt"
    dx = 1 if gedrueckt else 0
    hell, dunkel = (GRAU, WEISS) if gedrueckt else (WEISS, GRAU)
    rahmen = (f'<rect x="0" y="0" width="{B}" height="{H}" fill="{HELLGRAU}"/>'
              f'<rect x="0.5" y="0.5" width="{B-1}" height="{H-1}" fill="none" stroke="{SCHWARZ}"/>'
              f'<polyline points="1.5,{H-2} 1.5,1.5 {B-2},1.5" fill="none" stroke="{hell}"/>'
              f'<polyline points="1.5,{H-1.5} {B-1.5},{H-1.5} {B-1.5},1.5" fill="none" stroke="{dunkel}"/>')
    fokus = ""
    if art == "fokus":
        fokus = (f'<rect x="24.5" y="3.5" width="{B-28}" height="{H-7}" fill="none" stroke="{SCHWARZ}" '
                 f'stroke-dasharray="1,1"/>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{B}" height="{H}" viewBox="0 0 {B} {H}">'
            f'{rahmen}<g transform="translate({dx},{dx})">{zeichnung}</g>{beschriftung(zeilen, dx)}{fokus}</svg>\n')


def symbol():
    # The program icon: a disc in front of a cassette.
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 32 32">'
            f'<rect x="1" y="14" width="22" height="14" rx="1" fill="{GRAU}" stroke="{SCHWARZ}"/>'
            f'<rect x="4" y="17" width="16" height="6" fill="{WEISS}" stroke="{SCHWARZ}" stroke-width="0.6"/>'
            f'<circle cx="8" cy="20" r="1.6" fill="{SCHWARZ}"/><circle cx="16" cy="20" r="1.6" fill="{SCHWARZ}"/>'
            f'<circle cx="20" cy="12" r="11" fill="{HELLGRAU}" stroke="{SCHWARZ}"/>'
            f'<circle cx="20" cy="12" r="8" fill="{TUERKIS}"/><circle cx="20" cy="12" r="5" fill="{MAGENTA}"/>'
            f'<circle cx="20" cy="12" r="2.5" fill="{WEISS}" stroke="{SCHWARZ}" stroke-width="0.6"/>'
            f'</svg>\n')


def main():
    os.makedirs(os.path.join(ZIEL, "bitmaps"), exist_ok=True)
    os.makedirs(os.path.join(ZIEL, "icons"), exist_ok=True)
    for knopf, (zeichnung, zeilen) in ZEICHNUNGEN.items():
        for abstand, art in ((1000, "normal"), (3000, "gedrueckt"), (5000, "fokus")):
            with open(os.path.join(ZIEL, "bitmaps", f"{knopf + abstand}.svg"), "w", encoding="utf-8") as f:
                f.write(gesicht(zeichnung, zeilen, art))
    with open(os.path.join(ZIEL, "icons", "varelto.svg"), "w", encoding="utf-8") as f:
        f.write(symbol())
    # The resource list that the program compiles in.
    dateien = sorted(os.listdir(os.path.join(ZIEL, "bitmaps")))
    with open(os.path.join(ZIEL, "varelto.qrc"), "w", encoding="utf-8") as f:
        f.write('<RCC>\n <qresource prefix="/">\n')
        for name in dateien:
            f.write(f'  <file>bitmaps/{name}</file>\n')
        f.write('  <file alias="icons/ICON.svg">icons/varelto.svg</file>\n </qresource>\n</RCC>\n')


if __name__ == "__main__":
    main()
